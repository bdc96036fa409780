// The two round-end screens' layouts as the location scene installs them:
// each copy's installer serves the copy's own screen as the face the round
// reads, injected from the scene with everything it shows wired up.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "game/features/reward_screens/tests/result_screens_fixture.h"
#include "game/fishing/states/round_end_settings.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/di_container.h"
#include "platform/engine/transform.h"

namespace game::features::reward_screens::testing {
namespace {

namespace da = services::dynamic_assets;

// Plays the part of the scene's container: SetUp binds what the two screens need, and the test
// then lets each layout copy's installer add its own screen. The fixture keeps concrete pointers
// to several bound fakes, so changing one after the install still reaches the screens.
class ResultScreensInstallersTest : public ResultScreensTest {
 protected:
  void SetUp() override {
    // Runs first because the inventory, overlay, combo counter and state bound below are created
    // there; bound earlier, they would be null pointers.
    ResultScreensTest::SetUp();
    auto hostObject = platform::engine::GameObject::Create("Routines");
    objects.push_back(hostObject);
    // The coroutine manager is a component, so it needs a game object of its own to live on.
    host = hostObject->AddComponent<Quellbay::Utils::CoroutineManager>();
    auto& c = *scene;
    c.Bind<services::localisation::LocalisationDataProvider>().FromInstance(localisation);
    c.Bind<ps::UserInventory>().FromInstance(inventory);
    // Bound under the interface type, since the container is asked for the interface and not for
    // the fake. The same holds for the other casts below.
    c.Bind<cr::ICollectionRewardsModel>().FromInstance(std::static_pointer_cast<cr::ICollectionRewardsModel>(milestone));
    c.Bind<cr::ICollectionRewardsData>().FromInstance(std::static_pointer_cast<cr::ICollectionRewardsData>(rewardsData));
    c.Bind<services::balancing::IStarBalancingProvider>().FromInstance(
        std::static_pointer_cast<services::balancing::IStarBalancingProvider>(blockedStars));
    c.Bind<ui::UpperComboCounterController>().FromInstance(combo);
    c.Bind<ps::IFishingResultBalancingProvider>().FromInstance(std::static_pointer_cast<ps::IFishingResultBalancingProvider>(resultStats));
    c.Bind<ui::GameUiOverlay>().FromInstance(overlay);
    c.Bind<services::app_services::IVibrationSystem>().FromInstance(
        std::static_pointer_cast<services::app_services::IVibrationSystem>(vibrations));
    c.Bind<ps::ICardsSettingsAccessor>().FromInstance(std::static_pointer_cast<ps::ICardsSettingsAccessor>(cardsSettings));
    c.Bind<Quellbay::Utils::CoroutineManager>().FromInstance(host);
    c.Bind<da::AddressableSpriteFactory>().FromInstance(
        std::make_shared<da::AddressableSpriteFactory>(localisation, std::make_shared<NoGenericPopups>()));
    c.Bind<da::ILureCardAddressablesLoadDataProvider>().FromInstance(
        std::static_pointer_cast<da::ILureCardAddressablesLoadDataProvider>(std::make_shared<ui::testing::AreaLureAddresses>()));
    c.Bind<fishing::UnsuccessfulFishingSettings>().FromInstance(std::make_shared<fishing::UnsuccessfulFishingSettings>());
    c.Bind<ps::ICardsSystem>().FromInstance(std::static_pointer_cast<ps::ICardsSystem>(std::make_shared<ps::testing::FakeCardsSystem>()));
    c.Bind<ps::FishingStateModel>().FromInstance(state);
  }
  std::shared_ptr<platform::engine::GameObject> Place(const std::shared_ptr<platform::engine::GameObject>& layout) {
    // Works on a copy, as a scene does with a layout, so links between parts must survive the
    // copying. The copy is added to objects to keep it alive.
    auto copy = platform::engine::Instantiate(*layout);
    objects.push_back(copy);
    return copy;
  }

  std::shared_ptr<platform::di::DiContainer> scene = std::make_shared<platform::di::DiContainer>("scene");
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
};

TEST_F(ResultScreensInstallersTest, EachCopyServesItsOwnScreenWiredForARound) {
  // One setting is given a value here so that the test can follow it from the JSON through the
  // layout and its copy to the installed controller.
  const auto success = Place(MakeSuccessfulFishingLayout(nlohmann::json{{"_countReachedAnimDuration", 0.5}}));
  const auto failure = Place(MakeUnsuccessfulFishingLayout(nlohmann::json::object()));
  // Both installers must run before ResolveRoots, and the faces are resolved after it, so that
  // both sets of bindings are in place when the objects are created.
  success->GetComponent<SuccessfulFishingPopupInstaller>()->InstallInto(*scene);
  failure->GetComponent<UnsuccessfulFishingPopupInstaller>()->InstallInto(*scene);
  scene->ResolveRoots();

  const auto won = scene->Resolve<fishing::SuccessfulFishingController>();
  const auto own = success->GetComponentInChildren<SuccessfulFishingController>(true);
  // Two classes share this name: the face in the fishing namespace and the screen in this one.
  // Comparing pointers proves that the container serves the component on this copy, not merely
  // some object of the right type.
  ASSERT_EQ(dynamic_cast<SuccessfulFishingController*>(won.get()), own.get());
  EXPECT_FLOAT_EQ(own->_countReachedAnimDuration, 0.5f);
  EXPECT_EQ(won->StarsRect, own->_starsList->gameObject().GetComponent<platform::engine::RectTransform>());
  EXPECT_EQ(won->PointsContainer, own->_pointsMover->gameObject().GetComponent<platform::engine::RectTransform>());
  const auto lost = scene->Resolve<fishing::UnsuccessfulFishingController>();
  ASSERT_EQ(dynamic_cast<UnsuccessfulFishingController*>(lost.get()),
            failure->GetComponentInChildren<UnsuccessfulFishingController>(true).get());

  // The round's data has to be complete before ShowAndUpdate reads it: 40 gold becomes the coin
  // text checked below.
  Catch(2, 1);
  // The collection total the badge should end on. The later wait runs until CurrentStars reaches
  // this same 5.
  rewardsData->stars.SetValue(5);
  bool claimed = false;
  won->ClaimClicked += [&] { claimed = true; };
  won->ShowAndUpdate(*state);
  // The frame limit turns a screen that never finishes presenting into a failure instead of an
  // endless loop.
  ASSERT_TRUE(net.engine.StepUntil([&] { return won->IsResultPresented.Value(); }, 120));
  EXPECT_EQ(own->_coinsText->text(), "40");
  ASSERT_TRUE(net.engine.StepUntil([&] { return own->_faBadge->CurrentStars() == 5; }, 600)) << "the earned star landed";
  EXPECT_TRUE(own->_claimButton->Click());
  EXPECT_TRUE(claimed);
  // Just the first haptic is checked, so the test does not depend on how many follow it.
  EXPECT_EQ(events.front(), "haptic 2");
  won->Hide();
  auto target = platform::engine::GameObject::Create("Coins");
  objects.push_back(target);
  const auto targetRect = target->AddComponent<platform::engine::RectTransform>();
  // Called after Hide on purpose: the flight must not depend on the popup still being on screen.
  // The icons are looked for after two frames, while they are still moving.
  won->MoveCoins(targetRect.get(), 40);
  net.engine.Step(2);
  EXPECT_FALSE(own->_coinsMover->GetMovingIcons().empty()) << "the coins fly on after the hide";

  state->ThrowRetryPrice = 0;
  bool shown = false;
  lost->OnShown += [&] { shown = true; };
  lost->ShowAndUpdate(*state);
  // Checked without stepping a frame, so OnShown has to fire inside ShowAndUpdate itself.
  EXPECT_TRUE(shown);
  // The face has no access to the buttons, so the test casts to the concrete screen to reach them.
  const auto lostView = std::dynamic_pointer_cast<UnsuccessfulFishingController>(lost);
  // Giving up is not offered at once. The button has to be inactive right after the show and
  // appear within 200 frames, and the click is tried only after that.
  EXPECT_FALSE(lostView->_giveUpButton->gameObject().activeSelf());
  ASSERT_TRUE(net.engine.StepUntil([&] { return lostView->_giveUpButton->gameObject().activeSelf(); }, 200));
  bool gaveUp = false;
  lost->GiveUpClicked += [&] { gaveUp = true; };
  EXPECT_TRUE(lostView->_giveUpButton->Click());
  EXPECT_TRUE(gaveUp);
}

}  // namespace
}  // namespace game::features::reward_screens::testing
