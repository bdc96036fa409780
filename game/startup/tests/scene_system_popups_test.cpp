// The location scene's profile screen and rate-us popup: the laid-out views
// under the scene's canvas, served as the one instance of their popup ids,
// injected on the scene's services; the hub opens and closes the profile,
// and the rate-us popup follows its entry state through the review flow.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "game/features/system_popups/rate_us/rate_us_data.h"
#include "game/features/system_popups/rate_us/rate_us_root_view.h"
#include "game/features/system_popups/rate_us/rate_us_view.h"
#include "game/features/system_popups/rate_us/rate_us_view_installer.h"
#include "game/networking/local_preferences.h"
#include "game/networking/local_user_data.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/tests/scene_fixture.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_manager.h"
#include "game/ui/popup_providers.h"
#include "game/ui/popup_service.h"
#include "game/ui/system_popups/profile_screen.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/location_loading_strategy.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/sdk/store_review.h"
#include "platform/ui/input_field.h"
#include "platform/ui/widgets.h"

namespace game::startup::testing {
namespace {

namespace sp = features::system_popups;
using Popups = game::ui::QuellbayPopups;
using S = state_machine::FishingGameStates;

class SceneSystemPopups : public SceneInstallers {
 protected:
  // The scene loaded and its round walked to the hub.
  void LoadToTheHub() {
    Load({});
    ASSERT_TRUE(location.context->HasRun()) << ::testing::PrintToString(engineLog->Texts(platform::engine::LogType::Exception));
    machine = Scene()->Resolve<state_machine::FishingGameStateMachine>();
    Project()->Resolve<Quellbay::Utils::ILocationLoadingStrategy>()->OnSceneLoaded()();
    ASSERT_TRUE(engine.StepUntil([&] { return machine->State() == S::Initial; }, 10));
    machine->OpenScreen(S::ReadyToFishing);
    machine->CloseScreen();
    ASSERT_EQ(machine->State(), S::ReadyToFishing);
  }
  // What failed in the scene; the equipped rod's model, which this
  // catalogue lacks, aside.
  std::vector<std::string> Failures() const {
    std::vector<std::string> failures = engineLog->Texts(platform::engine::LogType::Exception);
    for (const auto& error : unhandled) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        failures.emplace_back(e.what());
      }
    }
    std::erase_if(failures, [](const std::string& text) { return text.find("Rods/rod_1.prefab") != std::string::npos; });
    return failures;
  }

  std::shared_ptr<state_machine::FishingGameStateMachine> machine;
};

TEST_F(SceneSystemPopups, TheProfileScreenAndTheRateUsPopupAreTheLaidOutOnesServedForTheirPopups) {
  Load({});
  ASSERT_TRUE(location.context->HasRun()) << ::testing::PrintToString(engineLog->Texts(platform::engine::LogType::Exception));
  ASSERT_TRUE(location.profileScreen && location.rateUs);
  const auto screen = location.profileScreen->_profileScreenController;
  const auto rateUs = location.rateUs->_chestsRewardView;
  ASSERT_TRUE(screen && rateUs);
  const auto& canvas = location.ui->_mainCanvas->transform();
  EXPECT_TRUE(screen->transform().IsChildOf(canvas));
  EXPECT_TRUE(rateUs->transform().IsChildOf(canvas));
  EXPECT_FALSE(screen->gameObject().activeSelf());
  EXPECT_FALSE(rateUs->gameObject().activeSelf());
  EXPECT_EQ(screen->_avatarSelection->_avatarItems.size(), 12u);
  EXPECT_EQ(rateUs->_starViews.size(), 5u);

  const auto scene = Scene();
  auto& providers = scene->Resolve<game::ui::IPopupProvidersCollection<Popups>>()->Providers();
  ASSERT_TRUE(providers.contains(Popups::Profile));
  ASSERT_TRUE(providers.contains(Popups::RateUs));
  EXPECT_EQ(providers.at(Popups::Profile)->Provide(), screen->AsPopup());
  EXPECT_EQ(providers.at(Popups::RateUs)->Provide(), rateUs->AsPopup());
  EXPECT_NE(scene->Resolve<sp::RateUsRootView>(), nullptr);
  Unload();
}

// As the player info's avatar opens it: the stored name and the user id,
// Apply off until something changes; the close button returns to the hub.
TEST_F(SceneSystemPopups, TheHubOpensTheProfileOnTheScenesServicesAndItsCloseReturnsThere) {
  LoadToTheHub();
  const auto screen = location.profileScreen->_profileScreenController;
  const auto user = Project()->Resolve<networking::LocalUserData>();
  game::ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*Scene()->Resolve<game::ui::IQbPopupService>(), Popups::Profile,
                                                      S::ReadyToFishing);
  ASSERT_TRUE(engine.StepUntil([&] { return screen->gameObject().activeInHierarchy(); }, 120));
  engine.Step(5);
  EXPECT_EQ(screen->_userId->text(), std::to_string(user->UserId().Value()));
  EXPECT_EQ(screen->_nameInputField->text(), user->Name());
  EXPECT_FALSE(screen->_applyButton->interactable());
  EXPECT_FALSE(screen->_appleButtonRoot->activeSelf());
  // The balance's avatars fill the grid's first cells.
  int shown = 0;
  for (const auto& cell : screen->_avatarSelection->_avatarItems)
    if (cell->gameObject().activeSelf()) ++shown;
  EXPECT_GT(shown, 0);

  ASSERT_TRUE(screen->_closeButton->Click());
  ASSERT_TRUE(engine.StepUntil([&] { return !screen->gameObject().activeInHierarchy(); }, 120));
  ASSERT_TRUE(engine.StepUntil([&] { return machine->State() == S::ReadyToFishing; }, 120));
  EXPECT_TRUE(Failures().empty()) << ::testing::PrintToString(Failures());
  Unload();
}

// Wanted, the popup shows with its presenter; its rate button runs the
// store's review, which stores the prompt as done and hides the popup.
TEST_F(SceneSystemPopups, TheRateUsPopupFollowsItsEntryStateAndARateRunsTheReviewThatEndsThePrompt) {
  platform::sdk::ScopedStoreReview review;
  LoadToTheHub();
  const auto view = location.rateUs->_chestsRewardView;
  const auto entry = Scene()->Resolve<game::ui::RateUsViewEntrySystem>();
  entry->RateUsAvailable();
  ASSERT_TRUE(engine.StepUntil([&] { return view->gameObject().activeInHierarchy(); }, 120));
  EXPECT_TRUE(entry->IsShowing());
  engine.Step(5);

  ASSERT_TRUE(view->_starViews[2]->_button->Click());
  EXPECT_EQ(view->Rate(), 3);
  ASSERT_TRUE(view->_rateButton->Click());
  ASSERT_TRUE(engine.StepUntil([&] { return !view->gameObject().activeInHierarchy(); }, 120));
  EXPECT_EQ(review->Requests(), 1);
  EXPECT_EQ(review->Launched().size(), 1u);
  EXPECT_EQ(Project()->Resolve<networking::LocalPreferences>()->Plain().GetInt("RateUsShown", 0), 1);
  const auto data = Project()->Resolve<sp::RateUsData>();
  EXPECT_TRUE(data->Shown());
  EXPECT_FALSE(data->NeedToShow().Value());
  EXPECT_FALSE(entry->IsShowing());
  EXPECT_TRUE(Failures().empty()) << ::testing::PrintToString(Failures());
  Unload();
}

}  // namespace
}  // namespace game::startup::testing
