/*
 * Checks the hub view through its public calls and its widgets: which callback a click runs, what
 * locks a button, which animator flags follow the duel interface, and when a show counts as
 * finished. The fixture builds the hub over a duel model, records its button events as words in a
 * log and shows it once, so each test starts with the hub already shown. Tests then compare the
 * log or read the widgets' state.
 */
#include "game/fishing/hud/fishing_game_interface_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/hud/hud_layouts.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/player_state/duel_state_model.h"
#include "libs/game_utils/scene_components.h"
#include "platform/engine/frame_driver.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::fishing {
namespace {

using Log = std::vector<std::string>;

class HubInterface : public ::testing::Test {
 protected:
  HubInterface() {
    // One handler serves all three events. Each lambda copies the pointer to its own event and
    // compares it with the hub's members to choose the word to log.
    for (auto* event : {&hub->OnStartFishingButtonPressed, &hub->OnMainDuelsButtonPressed, &hub->OnLuresButtonPressed})
      subscriptions.push_back(event->Add([this, event] {
        log.push_back(event == &hub->OnStartFishingButtonPressed ? "start" : event == &hub->OnMainDuelsButtonPressed ? "duel" : "lures");
      }));
    hub->Show();
  }
  // The handlers write to the log through this, so they are disposed before the members are
  // destroyed.
  ~HubInterface() override {
    for (const auto& s : subscriptions) s->Dispose();
  }

  // Declared first so that the engine exists before the hub is built and is destroyed after it.
  platform::engine::FrameDriver engine;
  std::shared_ptr<player_state::DuelStateModel> duel = radar::testing::MakeDuel();
  std::shared_ptr<FishingGameInterfaceController> hub = testing::MakeHub(duel);
  std::vector<platform::DisposablePtr> subscriptions;
  Log log;
};

TEST_F(HubInterface, AStoredFishingCallbackRunsInsteadOfTheEventUntilReverted) {
  auto& button = *hub->_startFishingButton;
  ASSERT_TRUE(button.Click());
  hub->ReplaceFishingButtonClickCallback([this] { log.push_back("tutorial"); });
  ASSERT_TRUE(button.Click());
  EXPECT_FALSE(button.interactable()) << "the replaced action locks the button";
  EXPECT_FALSE(button.Click());
  hub->RevertOriginalFishingButtonClickCallback();
  EXPECT_TRUE(button.interactable());
  ASSERT_TRUE(button.Click());
  // The second tutorial callback is stored but never clicked. Reverting with invoke runs the
  // original without a click, so the log ends in a second start in a row.
  hub->ReplaceFishingButtonClickCallback([this] { log.push_back("tutorial"); });
  hub->RevertAndInvokeOriginalFishingButtonClickCallback();
  EXPECT_EQ(log, (Log{"start", "tutorial", "start", "start"}));
}

TEST_F(HubInterface, RevertingTheDuelCallbackKeepsTheDuelsButtonLocked) {
  auto& button = *hub->_duelsButton;
  hub->ReplaceDuelButtonClickCallback([this] { log.push_back("tutorial"); });
  ASSERT_TRUE(button.Click());
  hub->RevertOriginalDuelButtonClickCallback();
  EXPECT_FALSE(button.interactable());
  // Reverting the fishing callback unlocks its button, but the duel one leaves the lock from the
  // replaced click in place, so the test must unlock it before clicking again.
  button.SetInteractable(true);
  ASSERT_TRUE(button.Click());
  // A null replacement is accepted, and the original still runs on revert, which gives the last
  // duel in the log.
  hub->ReplaceDuelButtonClickCallback(nullptr);
  hub->RevertAndInvokeOriginalDuelButtonClickCallback();
  EXPECT_EQ(log, (Log{"tutorial", "duel", "duel"}));
}

TEST_F(HubInterface, TheLuresToggleSwitchesTheButtonTheCardsGroupAndTheFade) {
  // The cards' group and the fade are the inverse of the button: both are on while it is locked.
  // Going to false and then back to true covers both directions.
  for (const bool value : {false, true}) {
    hub->ToggleLureButtonInteractable(value);
    EXPECT_EQ(hub->_luresButton->interactable(), value);
    EXPECT_EQ(hub->_lureCardCanvasGroup->enabled(), !value);
    EXPECT_EQ(hub->_luresButtonFade->activeSelf(), !value);
  }
}

TEST_F(HubInterface, ShowingTwiceFollowsTheStartButtonOnceAndPlayFollowsTheDuelInterface) {
  auto& play = *hub->_startFishingButtonAnimator;
  hub->Show();
  duel->IsDuelUiActive.SetValue(true);
  hub->StartFishingButton->Deactivate();
  // The flag is cleared by hand so that the true below can only come from the activation that
  // follows.
  play.SetBool(FishingGameInterfaceController::FishingButtonPlayKey, false);
  hub->StartFishingButton->Activate();
  EXPECT_TRUE(play.GetBool(FishingGameInterfaceController::FishingButtonPlayKey));
  duel->IsDuelUiActive.SetValue(false);
  hub->StartFishingButton->Activate();
  EXPECT_FALSE(play.GetBool(FishingGameInterfaceController::FishingButtonPlayKey));

  // Shown twice, hidden once: no handler is left behind.
  hub->Hide();
  EXPECT_FALSE(hub->gameObject().activeSelf());
  EXPECT_FALSE(hub->_startFishingButtonContainerWithAnimator->activeSelf());
  // Had either of the two shows left a handler behind, this activation would set the flag to true
  // again.
  duel->IsDuelUiActive.SetValue(true);
  hub->StartFishingButton->Activate();
  EXPECT_FALSE(play.GetBool(FishingGameInterfaceController::FishingButtonPlayKey)) << "a hidden hub no longer follows it";
}

TEST_F(HubInterface, TheShowEndsWhenTheChildAnimationsHaveReportedAndAtOnceAfterwards) {
  EXPECT_TRUE(hub->IsAnimating());
  engine.StepUntil([&] { return !hub->IsAnimating(); }, 60);
  EXPECT_FALSE(hub->IsAnimating()) << "both show clips end with their event";
  // Deactivate, unlike Hide, does not reset the aggregator, so the next show ends at once. After
  // Hide the show has to wait for the child animations again.
  hub->Deactivate();
  hub->Show();
  EXPECT_FALSE(hub->IsAnimating()) << "the aggregator has already fired";
  hub->Hide();
  hub->Show();
  EXPECT_TRUE(hub->IsAnimating()) << "a completed hide resets the aggregator";
}

TEST_F(HubInterface, TheGroupsFollowTheirAnimatorsAndTheStartButtonItsPositions) {
  hub->SetInterfaceActive(false);
  EXPECT_TRUE(hub->_mainScreenAnimator->GetBool(FishingGameInterfaceController::HideKey));
  hub->SetInterfaceActive(true);
  EXPECT_FALSE(hub->_mainScreenAnimator->GetBool(FishingGameInterfaceController::HideKey));

  hub->SkipLocationButtonShowAnimation = true;
  // Deactivated first so that Activate is a real change; the skip flag must be set before it,
  // because it is passed to the animator then.
  hub->ExtendedPart->Deactivate();
  hub->ExtendedPart->Activate();
  EXPECT_TRUE(hub->_locationButtonAnimator->GetBool(FishingGameInterfaceController::SkipShowAnimationKey));
  hub->gameObject().SetActive(false);
  EXPECT_FALSE(hub->SkipLocationButtonShowAnimation) << "disabling the view clears it";

  hub->MoveFishingButtonToDuelPos();
  EXPECT_EQ(hub->_fishingButtonRectTransform->anchoredPosition().y, hub->fishingButtonDuelPos.y);
  hub->MoveFishingButtonToRegularPos();
  EXPECT_EQ(hub->_fishingButtonRectTransform->anchoredPosition().y, hub->fishingButtonRegularPos.y);

  hub->ToggleShopGroup(false);
  EXPECT_FALSE(hub->_shopButton->interactable());
  EXPECT_FALSE(hub->_offerButton->interactable());
  hub->ToggleDailyChallengeButtonState(false);
  EXPECT_FALSE(testing::Shown(*hub->DailyChallengeBadgeButton));
  hub->ShowLocationName("Bay");
  EXPECT_EQ(hub->LocationName(), "Bay");
}

}  // namespace
}  // namespace game::fishing
