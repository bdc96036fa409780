// The two area popups' layouts as the location scene installs them: each
// copy's installer binds the presenter under its popup state's id and serves
// the copy's own view for its popup id, and the selector's presenter builds
// its row into that view.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/features/reward_screens/tests/area_screens_fixture.h"
#include "game/fishing/strategy_ids.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/game_session.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/sprite_load_data_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "platform/di/di_container.h"
#include "platform/engine/transform.h"

namespace game::features::reward_screens::testing {
namespace {

namespace da = services::dynamic_assets;

// Runs the layouts' own installers against a real container, in place of the presenters the
// fixture wires by hand.
class AreaScreensInstallersTest : public AreaScreensTest {
 protected:
  // Call it after Build: it binds the pointers that Build fills, and before that the boosters,
  // hub, player state and others are still null. The container gets the same instances the fixture
  // holds, so both see one state.
  void BindScene(platform::di::DiContainer& c) {
    // The one binding left for the container to make; the others below hand over a finished
    // instance.
    c.Bind<networking::GameSessionData>().AsSingle();
    auto pool = platform::engine::GameObject::Create("Pool");
    objects.push_back(pool);
    // Bound under the id "Pool", so a plain request for a Transform does not mean this one. Only
    // the transform is bound, and the objects list keeps its game object.
    c.Bind<platform::engine::Transform>().WithId("Pool").FromInstance(platform::engine::SharedOf(pool->transform()));
    c.Bind<services::localisation::LocalisationDataProvider>().FromInstance(localisation);
    c.Bind<ll::LocationDependeciesLoader>().FromInstance(dependencies);
    // Bind names the interface while the fixture holds the concrete double, so the pointer is cast
    // up to the type that was bound.
    c.Bind<ll::IScreenLocationLoaderStrategy>().FromInstance(std::static_pointer_cast<ll::IScreenLocationLoaderStrategy>(loader));
    c.Bind<ps::PlayerStateModel>().FromInstance(playerState);
    c.Bind<ps::UserInventory>().FromInstance(inventory);
    c.Bind<services::balancing::GameBalancingProvider>().FromInstance(facade);
    c.Bind<networking::LocationNetworkOperations>().FromInstance(std::make_shared<networking::LocationNetworkOperations>(net.network));
    c.Bind<ap::IAreaUnlockProgressService>().FromInstance(std::static_pointer_cast<ap::IAreaUnlockProgressService>(progress));
    c.Bind<ui::IQbPopupService>().FromInstance(std::static_pointer_cast<ui::IQbPopupService>(rig.service));
    c.Bind<cards::BoostersService>().FromInstance(boosters);
    c.Bind<da::AddressableSpriteFactory>().FromInstance(
        std::make_shared<da::AddressableSpriteFactory>(localisation, std::make_shared<NoGenericPopups>()));
    c.Bind<da::AreasSpriteLoadDataFactory>().FromInstance(std::make_shared<da::AreasSpriteLoadDataFactory>(itemConsts));
    c.Bind<da::ChestSpriteProvider>().FromInstance(std::make_shared<da::ChestSpriteProvider>(nullptr));
    c.Bind<fishing::FishingGameInterfaceController>().FromInstance(hub);
    c.Bind<ui::IScreensModel>().FromInstance(std::static_pointer_cast<ui::IScreensModel>(screens));
    c.Bind<ui::LuresMenuViewEntrySystem>().FromInstance(luresEntry);
    c.Bind<ui::AreaSelectorViewEntrySystem>().FromInstance(selectorEntry);
    c.Bind<ui::AreaSelectorViewEntryData>().FromInstance(selectorEntryData);
    c.Bind<ui::AreaRewardViewEntrySystem>().FromInstance(rewardEntry);
    c.Bind<ui::AreaRewardViewEntryData>().FromInstance(rewardEntryData);
    c.Bind<ui::CardMenuSharedData>().FromInstance(cardMenu);
    c.Bind<ps::IAreaRewardsSystem>().FromInstance(std::static_pointer_cast<ps::IAreaRewardsSystem>(areaRewards));
  }
  // The popup service holds the providers, whose container holds the service.
  void TearDown() override {
    // Breaks that ring of shared pointers; otherwise the container and all it holds would outlive
    // the test. It is done before the base teardown releases the presenters.
    rig.popups.manager->Providers().clear();
    AreaScreensTest::TearDown();
  }
  // Returns a fresh copy and leaves the layout alone, so the test works on a clone whose inner
  // pointers had to be remapped.
  std::shared_ptr<platform::engine::GameObject> Place(const std::shared_ptr<platform::engine::GameObject>& layout) {
    auto copy = platform::engine::Instantiate(*layout);
    objects.push_back(copy);
    return copy;
  }
};

TEST_F(AreaScreensInstallersTest, EachCopyServesItsOwnViewAndTheSelectorBuildsItsRowThere) {
  // Three areas and no item that names a current one, so the player is in area 1. The three
  // buttons and the selected area 1 expected at the end follow from this.
  Build({{1, 0}, {2, 10}, {3, 30}}, {Stars(12)});
  auto scene = std::make_shared<platform::di::DiContainer>("scene");
  BindScene(*scene);
  // The delay is set to 0.5 to be found again on the copy's view: it has to pass from the JSON
  // into the template and from there into the clone.
  const auto selector = Place(MakeAreaSelectorPopupLayout(nlohmann::json{{"_nextAreaButtonAnimationDelay", 0.5}}));
  const auto rewards = Place(MakeNewAreaRewardsLayout(nlohmann::json::object()));
  // Both installers write into one container, and the roots are resolved only when both sets of
  // bindings are in, so that either popup can depend on what the other binds.
  selector->GetComponent<AreaSelectorInstaller>()->InstallInto(*scene);
  rewards->GetComponent<NewAreaRewardsPopupInstaller>()->InstallInto(*scene);
  scene->ResolveRoots();

  std::map<int, std::shared_ptr<ui::IPopupProvider>> providers;
  // Keyed by popup id, so the size counts distinct ids: two providers that both claimed 10 would
  // leave one entry, and the check for two would fail.
  for (const auto& provider : scene->ResolveAll<ui::IPopupProvider>()) providers[provider->PopupId()] = provider;
  ASSERT_EQ(providers.size(), 2u);
  // at() throws when the id is missing, so a provider under a wrong id ends the test here instead
  // of adding an empty entry to the map.
  const auto selectorView = ui::CastView<AreaSelectorView>(providers.at(10)->Provide());
  const auto rewardsView = ui::CastView<NewAreaRewardsPopupView>(providers.at(15)->Provide());
  // Compares pointers, not contents: a provider that still served the template's view would look
  // alike but fail.
  EXPECT_EQ(selectorView, selector->GetComponentInChildren<AreaSelectorView>(true));
  EXPECT_EQ(rewardsView, rewards->GetComponentInChildren<NewAreaRewardsPopupView>(true));
  EXPECT_FLOAT_EQ(selectorView->_nextAreaButtonAnimationDelay, 0.5f);
  // The template pointer lies inside the view, so this shows that cloning remapped it too.
  EXPECT_EQ(selectorView->_areaButtonTemplate, selector->GetComponentInChildren<AreaButtonView>(true)) << "the copy's own template";

  // The popup states share one interface and are told apart by id alone; the casts show that each
  // id leads to the right presenter.
  const auto selectorState = scene->Resolve<ui::IPopupState>(fishing::strategy_ids::AreaSelector.value);
  EXPECT_TRUE(std::dynamic_pointer_cast<AreaSelectorPresenter>(selectorState));
  EXPECT_TRUE(std::dynamic_pointer_cast<NewAreaRewardsPopupPresenter>(
      scene->Resolve<ui::IPopupState>(fishing::strategy_ids::NewAreaRewards.value)));
  // The hub's face and the cards menu's read are the one model and data.
  EXPECT_EQ(std::dynamic_pointer_cast<AreaSelectorModel>(scene->Resolve<fishing::IAreaSelectorModel>()),
            scene->Resolve<AreaSelectorModel>());
  // Casting back to the concrete type and comparing with the direct resolve proves a shared
  // instance; a second data object would hold a selection of its own.
  EXPECT_EQ(std::dynamic_pointer_cast<AreaSelectorData>(scene->Resolve<ui::IAreaSelectorDataAccess>()),
            scene->Resolve<AreaSelectorData>());

  // Takes the place of the view that Build provided for the selector. It must come before
  // Initialize, or the scene's presenter would build its row into the fixture's view and the copy
  // would stay without buttons.
  rig.popups.manager->Providers()[ui::QuellbayPopups::AreaSelector] = providers.at(10);
  for (const auto& initializable : scene->ResolveAll<platform::di::IInitializable>()) initializable->Initialize();
  // One button for each of the three areas given to Build. An assert, since the loop below would
  // pass without checking anything on an empty row.
  ASSERT_EQ(selectorView->AreaButtons().size(), 3u);
  // The scene resolves its own AreaSelectorData, not the fixture's data member, so this value
  // comes from the presenter initialised just above.
  EXPECT_EQ(scene->Resolve<AreaSelectorData>()->SelectedAreaId().Value(), 1) << "reset to the current area";
  // Looks at where each button hangs as well as at the list, since a button could be listed by the
  // view and still sit under another parent.
  for (const auto& button : selectorView->AreaButtons())
    EXPECT_TRUE(button->gameObject().transform().IsChildOf(*selectorView->_areaViewsRoot));
}

}  // namespace
}  // namespace game::features::reward_screens::testing
