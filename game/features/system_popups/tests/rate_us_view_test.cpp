// The rate-us popup: its stars and buttons, and the popup in the location
// scene as its installer binds it, shown and hidden by its entry state with
// its presenter reaching the prompt's system.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/system_popups/rate_us/rate_us_data.h"
#include "game/features/system_popups/rate_us/rate_us_system.h"
#include "game/features/system_popups/rate_us/rate_us_view.h"
#include "game/features/system_popups/rate_us/rate_us_view_installer.h"
#include "game/features/system_popups/system_popups_layouts.h"
#include "game/features/system_popups/tests/system_popups_rig.h"
#include "game/networking/game_session.h"
#include "game/player_state/user_inventory.h"
#include "game/ui/popup_providers.h"
#include "game/ui/view_entry_systems.h"
#include "platform/di/assert_exception.h"
#include "platform/di/di_container.h"
#include "platform/engine/asset_types.h"
#include "platform/sdk/store_review.h"
#include "platform/ui/widgets.h"

namespace game::features::system_popups {
namespace {

// Tests the view alone, with no system or presenter behind it. The two handlers write the view's
// events to `log` in the order they come, so a test can check both how often an event was raised
// and what came before it.
class RateUsPopup : public testing::SystemPopupsTest {
 protected:
  RateUsPopup() {
    // The view has no parent here, so its object is put on the base fixture's list.
    view = BuildRateUsView(nullptr);
    objects.push_back(platform::engine::SharedOf(view->gameObject()));
    view->RateClicked += [this](int32_t rate) { log.push_back("rate " + std::to_string(rate)); };
    view->SkipClicked += [this] { log.push_back("skip"); };
  }
  // "*" for a lit star, "." for an unlit one.
  std::string Stars() const {
    // Reads the stars from first to last by comparing sprite pointers, so a rating of 3 gives
    // "***..".
    std::string stars;
    for (const auto& star : view->_starViews) stars += star->_image->sprite() == star->_rateSprite ? '*' : '.';
    return stars;
  }
  void Open() { view->Show(); }

  std::shared_ptr<RateUsView> view;
};

// The index is one less than the star's number: _starViews[2] rates 3. Going from one star to four
// shows that a click sets the rating afresh, lighting stars as well as putting them out.
TEST_F(RateUsPopup, ItOpensWithEveryStarLitAndAStarRatesWithItsNumber) {
  Open();
  EXPECT_EQ(Stars(), "*****");
  EXPECT_EQ(view->Rate(), 5);
  ASSERT_TRUE(view->_starViews[2]->_button->Click());
  EXPECT_EQ(Stars(), "***..");
  EXPECT_EQ(view->Rate(), 3);
  ASSERT_TRUE(view->_starViews[0]->_button->Click());
  EXPECT_EQ(Stars(), "*....");
  ASSERT_TRUE(view->_starViews[3]->_button->Click());
  EXPECT_EQ(Stars(), "****.");
  EXPECT_EQ(view->Rate(), 4);
}

TEST_F(RateUsPopup, TheRateButtonSendsOneRatingAShowingAndTheCloseButtonSkipsAndHides) {
  Open();
  view->_starViews[2]->_button->Click();
  view->_rateButton->Click();
  // The second click in the same showing must add nothing to the log.
  view->_rateButton->Click();
  EXPECT_EQ(log, (ui::testing::Log{"rate 3"}));
  EXPECT_TRUE(view->gameObject().activeSelf()) << "rating leaves the popup up";
  view->_closeButton->Click();
  EXPECT_EQ(log, (ui::testing::Log{"rate 3", "skip"}));
  EXPECT_FALSE(view->gameObject().activeSelf());

  // A new showing: all stars again, one more rating allowed, one handler each.
  log.clear();
  Open();
  EXPECT_EQ(Stars(), "*****");
  // Had the spent rate carried over from the first showing, no "rate 2" would follow; had the
  // handlers been added twice, it would appear twice.
  view->_starViews[1]->_button->Click();
  view->_rateButton->Click();
  view->_rateButton->Click();
  EXPECT_EQ(log, (ui::testing::Log{"rate 2"}));
  view->_closeButton->Click();
  EXPECT_EQ(log, (ui::testing::Log{"rate 2", "skip"}));
}

TEST_F(RateUsPopup, AnEmptyViewFieldFailsTheScenesBuildNamingIt) {
  auto object = platform::engine::GameObject::Create("Installers");
  objects.push_back(object);
  platform::di::DiContainer container;
  try {
    // The installer's view field is left unset, so InstallInto has to throw. The next line is
    // reached only if it does not, and then fails the test.
    object->AddComponent<RateUsViewInstaller>()->InstallInto(container);
    ADD_FAILURE() << "installed with no view";
  } catch (const platform::di::AssertException& error) {
    EXPECT_NE(std::string(error.what()).find("RateUsViewInstaller._chestsRewardView"), std::string::npos) << error.what();
  }
}

// The scene's installer over the project's real rate-us data and system.
class RateUsScene : public RateUsPopup {
 protected:
  // Builds the two containers in the order the game needs them: the project's bindings, its eager
  // objects, the synced inventory, and only then the scene's installer, which relies on the
  // project's bindings.
  RateUsScene() {
    project->Bind<ui::IQbPopupService>().FromInstance(std::shared_ptr<ui::IQbPopupService>(rig.service));
    // The entry and its system are bound as the test's own instances, so the test can open the
    // popup through them and read the state the presenter reacts to.
    project->Bind<ui::RateUsViewEntryData>().FromInstance(entry);
    project->Bind<ui::RateUsViewEntrySystem>().FromInstance(entrySystem);
    project->BindInterfacesAndSelfTo<RateUsData>().AsSingle();
    BindInventory(*project, inventory);
    project->Bind<networking::LocalPreferences>().FromInstance(preferences);
    project->Bind<startup::AppEventsData>().FromInstance(appEvents);
    // Nothing in the project asks for the system by itself, so NonLazy makes ResolveRoots create
    // it.
    project->BindInterfacesAndSelfTo<RateUsSystem>().AsSingle().NonLazy();
    project->Bind<networking::GameSessionData>().AsSingle();
    auto pool = platform::engine::GameObject::Create("Pool");
    objects.push_back(pool);
    project->Bind<platform::engine::Transform>().WithId("Pool").FromInstance(platform::engine::SharedOf(pool->transform()));
    project->ResolveRoots();
    // Fired after the roots are resolved, as the system has to exist to hear it.
    appEvents->OnInventorySynced.Trigger();
    auto installers = platform::engine::GameObject::Create("Installers");
    objects.push_back(installers);
    auto installer = installers->AddComponent<RateUsViewInstaller>();
    // Despite its name, this field takes the rate-us view; it is the one the previous test leaves
    // empty.
    installer->_chestsRewardView = view;
    installer->InstallInto(*scene);
    scene->ResolveRoots();
    // As the project's provider updater hands the scene's providers to the popup manager.
    for (const auto& provider : scene->ResolveAll<ui::IPopupProvider>())
      rig.popups.manager->Providers()[static_cast<ui::QuellbayPopups>(provider->PopupId())] = provider;
  }
  // The scene goes first, because its objects use those of the project.
  ~RateUsScene() override {
    for (const auto& container : {scene, project}) {
      container->Disposables().Dispose();
      container->Disposables().LateDispose();
    }
  }
  bool Shown() const { return view->gameObject().activeSelf(); }
  // Raises the total by one per frame, so that each round reaches the system as a change of its
  // own.
  void PlayRounds(int rounds) {
    for (int round = 0; round < rounds; ++round) {
      SetFishingTotal(*inventory, inventory->GetFishingTotalCount() + 1);
      engine.Step();
    }
  }
  std::shared_ptr<RateUsData> Data() const { return project->Resolve<RateUsData>(); }

  platform::sdk::ScopedStoreReview store;
  // The order of these members matters: the entry system is built from the entry and the scene
  // container from the project, so each source must be declared first.
  std::shared_ptr<player_state::UserInventory> inventory = MakeInventory();
  std::shared_ptr<ui::RateUsViewEntryData> entry = std::make_shared<ui::RateUsViewEntryData>();
  std::shared_ptr<ui::RateUsViewEntrySystem> entrySystem = std::make_shared<ui::RateUsViewEntrySystem>(entry);
  std::shared_ptr<platform::di::DiContainer> project = std::make_shared<platform::di::DiContainer>("project");
  std::shared_ptr<platform::di::DiContainer> scene = project->CreateSubContainer("scene");
};

TEST_F(RateUsScene, TheDuePromptShownByItsEntryRunsTheReviewAndTheCompletedReviewClosesIt) {
  PlayRounds(4);
  ASSERT_TRUE(Data()->NeedToShow().Value());
  // A due prompt alone opens nothing; the popup waits for the entry to be enabled.
  EXPECT_FALSE(Shown());
  entrySystem->RateUsAvailable();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(rig.popups.stack->PopupsInStack(), 1);
  view->_starViews[3]->_button->Click();
  view->_rateButton->Click();
  // The review takes some frames, so the popup is given up to 30 to close by itself.
  ASSERT_TRUE(engine.StepUntil([this] { return !Shown(); }, 30));
  EXPECT_EQ(store->Requests(), 1);
  EXPECT_EQ(plain->GetInt(RateUsSystem::PREFS_RATE_US_SHOWN), 1);
  EXPECT_FALSE(Data()->NeedToShow().Value());
  EXPECT_FALSE(entry->State().Value().Enabled);
  EXPECT_EQ(rig.popups.stack->PopupsInStack(), 0);
}

TEST_F(RateUsScene, ClosingThePopupSkipsThePromptForThisRunAndStoresNothing) {
  PlayRounds(4);
  entrySystem->RateUsAvailable();
  ASSERT_TRUE(Shown());
  view->_closeButton->Click();
  engine.Step(2);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(Data()->Shown());
  EXPECT_FALSE(Data()->NeedToShow().Value());
  EXPECT_FALSE(entry->State().Value().Enabled);
  EXPECT_FALSE(plain->HasKey(RateUsSystem::PREFS_RATE_US_SHOWN));
  EXPECT_EQ(store->Requests(), 0);
  // Eight more rounds would complete two further countdowns of four, so the prompt is off for the
  // rest of the run and not merely put back.
  PlayRounds(8);
  EXPECT_FALSE(Data()->NeedToShow().Value());
}

TEST_F(RateUsScene, WithoutAFlowThePopupStaysUpWithItsRateSpentAndCanStillBeClosed) {
  store->SetRequestWithoutResult(true);
  // The entry opens the popup without any rounds played, since the view follows the entry's state
  // and not the countdown.
  entrySystem->RateUsAvailable();
  view->_rateButton->Click();
  engine.Step(5);
  EXPECT_TRUE(Shown());
  view->_rateButton->Click();
  engine.Step(5);
  // With no flow the rating ends in false, which keeps the popup open, but the view has already
  // sent its one rating and the second click never reaches the store.
  EXPECT_EQ(store->Requests(), 1) << "the rate button acts once a showing";
  EXPECT_FALSE(plain->HasKey(RateUsSystem::PREFS_RATE_US_SHOWN));
  view->_closeButton->Click();
  engine.Step(2);
  EXPECT_FALSE(Shown());
  // Closing counts as a skip, so the prompt is marked as shown for this run although nothing was
  // stored.
  EXPECT_TRUE(Data()->Shown());
}

}  // namespace
}  // namespace game::features::system_popups
