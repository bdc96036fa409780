// The ceremonies before a round: which steps run at which visit, and what
// holds the exit, on hand-driven frames with stand-in neighbours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fishing/tests/pre_fishing_ceremonies_fixture.h"
#include "game/ui/view_entry_systems.h"

namespace game::fishing::testing::ceremonies {
namespace {

using Steps = std::vector<std::string>;

// Both cases have an area reward, a daily reward and an extra ceremony pending, and the visit
// still consists of the exit step alone.
TEST_F(CeremoniesTest, RetryModeAndDuelsPassOverTheSkippableStepsAndLeave) {
  struct Case {
    const char* name;
    std::function<void(CeremoniesTest&)> given;
  };
  const Case cases[] = {
      {"retry mode", [](CeremoniesTest& t) { t.state->RetryIsActive = true; }},
      {"a duel", [](CeremoniesTest& t) { t.duelFlow->InDuel.SetValue(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives the second case a run of its own after the first has spent the selector.
    PreFishingCeremoniesStateStrategy::ResetForNewRun();
    // In retry mode the selector is spent beforehand; in the duel case it is left available, so
    // the single exit step also shows that a duel passes over it.
    if (std::string(c.name) == "retry mode") UseTheSelector();
    PendAll();
    c.given(*this);
    EXPECT_EQ(Visit(), Steps{"ExitStateIfPossible"}) << "no selector, extras, area or daily reward";
    EXPECT_EQ(exits, 1) << "the pending needs of skipped steps do not hold the exit";
    EXPECT_EQ(extra->runs, 0);
    EXPECT_EQ(chests->received, std::vector<int32_t>{});
    EXPECT_FALSE(screensData->DailyChallengeRewardReady().Value()) << "no daily reward popup data";
    Leave();
    state->RetryIsActive = false;
    duelFlow->InDuel.SetValue(false);
    // PendAll adds the extra again in the next round of the loop.
    extras->ExtraPreFishingCeremonies().Remove(extra);
  }
  // The duel left the run's selector to the first visit outside a duel.
  EXPECT_TRUE(strategy->NeedToShowAreaSelector());
}

TEST_F(CeremoniesTest, TheSelectorShowsAtTheFirstVisitOfTheRunOnly) {
  EXPECT_EQ(Visit(), Steps{"ShowAreaSelector"});
  EXPECT_TRUE(selector->State().Value().Enabled);
  EXPECT_EQ(exits, 0) << "the selector's flow leaves through a screen";
  Leave();
  // Nothing in the test closes the selector, so its entry is put back to disabled by hand before
  // the second visit.
  selector->WriteState().SetValue({false, false, false});
  EXPECT_EQ(Visit(), Steps{"ExitStateIfPossible"});
  EXPECT_EQ(exits, 1);
}

TEST_F(CeremoniesTest, WithNothingDueTheStateLeavesTheFrameAfterTheExitStep) {
  UseTheSelector();
  strategy->Start(std::make_shared<sm::PreFishingCeremoniesCallbacks>([this] { ++exits; }));
  // Stops in the frame where the first step starts, within ten frames at most, so the checks below
  // see that very frame. Visit would run on past it.
  ASSERT_TRUE(engine.StepUntil([this] { return !strategy->Queue().Started.empty(); }, 10));
  EXPECT_EQ(strategy->Queue().Started, Steps{"ExitStateIfPossible"});
  EXPECT_EQ(setUp->hooks, 1);
  EXPECT_EQ(setUp->rods, 1);
  EXPECT_EQ(exits, 0) << "not in the frame of the exit step";
  engine.Step(1);
  EXPECT_EQ(exits, 1);
  // Ten more frames without Leave must not request the exit a second time.
  engine.Step(10);
  EXPECT_EQ(exits, 1);
}

TEST_F(CeremoniesTest, AnOpenPopupHoldsTheExitUntilItCloses) {
  UseTheSelector();
  popups->open = 1;
  // Sixty frames instead of the usual ten, to show that the exit is held and not merely late.
  EXPECT_EQ(Visit(60), Steps{"ExitStateIfPossible"});
  EXPECT_EQ(exits, 0);
  popups->open = 0;
  engine.Step(2);
  EXPECT_EQ(exits, 1);
}

TEST_F(CeremoniesTest, AnAreaRewardPendingInRetryModeWaitsForTheNextVisitThatDoesNotSkip) {
  UseTheSelector();
  auto reward = std::make_shared<ps::AreaReward>();
  reward->AreaId = 4;
  areaRewards->reward = reward;
  state->RetryIsActive = true;
  EXPECT_EQ(Visit(), Steps{"ExitStateIfPossible"});
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(chests->received, std::vector<int32_t>{});
  Leave();
  state->RetryIsActive = false;
  // The reward survived the skipped visit because nothing received it; now area 4 is received, and
  // the receipt clears it.
  EXPECT_EQ(Visit(), Steps{"ShowAreaRewards"});
  EXPECT_EQ(chests->received, std::vector<int32_t>{4});
}

TEST_F(CeremoniesTest, AWaitingDailyRewardRaisesThePopupDataAndTheClaimAnnouncesItOnceBeforeTheNextStep) {
  UseTheSelector();
  inventory->Items[ps::UserInventory::PersonalId(ps::PersonalItemType::DailyChallengeRewardAvailable)] = 3;
  EXPECT_EQ(Visit(), Steps{"ShowDailyChallengeRewardPopup"});
  const auto raised = screensData->DailyChallengeRewardReady().Value();
  ASSERT_TRUE(raised);
  EXPECT_TRUE(raised->Status());
  ASSERT_TRUE(raised->Params());
  // The amount stored under the inventory item is the place itself, 3 here.
  EXPECT_EQ(raised->Params()->Place, 3);
  EXPECT_EQ(daily->claims, 0) << "nothing is announced before the popup's claim";
  EXPECT_EQ(exits, 0);

  // The popup's claim; the server has meanwhile taken the waiting place away.
  inventory->Items[ps::UserInventory::PersonalId(ps::PersonalItemType::DailyChallengeRewardAvailable)] = 0;
  // The stored amount is already 0, so the announcement has to follow from the claim and not from
  // a fresh look at the inventory.
  rewardModel->ClaimReward();
  EXPECT_EQ(daily->claims, 1);
  // The popup returns to this state; that visit goes on past the step.
  Leave();
  EXPECT_EQ(Visit(), Steps{"ExitStateIfPossible"});
  EXPECT_EQ(exits, 1);
  rewardModel->ClaimReward();
  EXPECT_EQ(daily->claims, 1) << "the step unsubscribed at its claim";
}

TEST_F(CeremoniesTest, ADueRateUsPromptOpensItsEntryAndTheNextVisitAfterItLeaves) {
  UseTheSelector();
  rateUs->due.SetValue(true);
  EXPECT_EQ(Visit(30), Steps{"ShowRateUs"});
  EXPECT_TRUE(rateUsEntry->State().Value().Enabled);
  EXPECT_EQ(exits, 0) << "the prompt's popup takes the machine to its screen";

  // The prompt is done: no longer due, its entry closed; the machine comes back.
  rateUs->due.SetValue(false);
  // A temporary system is enough, as it works on the same entry data that the strategy's own
  // system holds.
  ui::RateUsViewEntrySystem(rateUsEntry).RateUsUnavailable();
  Leave();
  EXPECT_EQ(Visit(), Steps{"ExitStateIfPossible"});
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace game::fishing::testing::ceremonies
