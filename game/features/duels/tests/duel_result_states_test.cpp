// After the duel: the won or the lost screen as the server's result says,
// their claims and the won chest's upgrade, and the clean-up that flies the
// won chest into its slot before the round comes back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/duels/states/clean_up_state_strategy.h"
#include "game/features/duels/states/duel_chest_mechanics.h"
#include "game/features/duels/states/duel_result_state_strategy.h"
#include "game/features/duels/tests/duel_states_fixture.h"
#include "game/player_state/chest_records.h"

namespace game::features::duels {
namespace {

using testing::CallLog;
using testing::ChestSlot;
using testing::FS;
using testing::Starting;
using ChestState = player_state::ChestState;
using DuelStateEnum = player_state::DuelStateEnum;

// Runs the result and clean-up strategies over recording fakes. Most of what they do lands in one
// shared call list, so the tests can check order as well as presence.
class DuelResultStates : public testing::DuelStatesTest {
 protected:
  void SetUp() override {
    DuelStatesTest::SetUp();
    SetUpChestSlots();
    // The mechanics object is made first because clean-up holds it. It shares the result screen
    // with the won and lost states, and that screen's chest icon is what flies.
    mechanics = std::make_shared<DuelChestMechanics>(duel, chests, chestPopups, flights, resultScreen);
    cleanUp = std::make_shared<CleanUpStateStrategy>(fishing, duel, flow, mechanics, chestSlots);
    won = std::make_shared<DuelWonStateStrategy>(duel, resultScreen, host, dailyChallenge, chests);
    lost = std::make_shared<DuelLostStateStrategy>(duel, resultScreen, dailyChallenge);
    // Opening the chest slots is seen through their view state: whenever a state arrives enabled,
    // a line goes into the call list.
    slotsShown = chestSlotsData->State().Subscribe([this](const ui::ChestSlotsViewEntryState& state) {
      if (state.Enabled) calls.push_back("ChestSlots Show");
    });
  }
  void TearDown() override {
    // The subscription captures this fixture and writes to its call list, so it is let go before
    // the base fixture is torn down.
    slotsShown->Dispose();
    DuelStatesTest::TearDown();
  }
  void StartCleanUp() {
    // The round is interrupted first, as clean-up either leaves it so after a finished duel or
    // releases it after an abandoned one.
    InterruptRound();
    cleanUp->Start(Basic());
  }
  int64_t Player() const { return duel->PlayerModel->Id(); }

  std::shared_ptr<DuelChestMechanics> mechanics;
  std::shared_ptr<CleanUpStateStrategy> cleanUp;
  std::shared_ptr<DuelWonStateStrategy> won;
  std::shared_ptr<DuelLostStateStrategy> lost;
  platform::DisposablePtr slotsShown;
};

TEST_F(DuelResultStates, AFinishedDuelWithoutAChestToFlyEndsCleanUpAtOnceAfterOpeningTheChestSlots) {
  // The server's accumulative chest record with no chest in it is Empty.
  for (const auto& chest : {std::shared_ptr<::Common::Protocol::Data::ChestSlotDTO>(), ChestSlot(2, 0)}) {
    SCOPED_TRACE(chest ? "an empty chest" : "no chest");
    calls.clear();
    // The view state is cleared between the two cases, so that opening the slots in the second one
    // is a new change to an enabled state.
    chestSlotsData->Reset();
    PlayFinished(Player(), chest);
    StartCleanUp();
    EXPECT_EQ(Starting(calls, "ChestSlots").size(), 1u);
    // No engine step runs between the start and this check, so the exit was fired inside Start,
    // after the slots were opened.
    EXPECT_EQ(calls.back(), "fire ExitState") << "left inside its own entry";
    EXPECT_TRUE(Starting(calls, "Fly").empty());
    EXPECT_EQ(duel->DuelId, 0) << "the duel model is reset";
    EXPECT_EQ(round->State(), FS::Interrupt) << "a finished duel leaves the round to the result's way back";
  }
}

TEST_F(DuelResultStates, AChestThatFitsFliesToItsSlotAndOpensNoPopup) {
  PlayFinished(Player(), ChestSlot(2, 1));
  StartCleanUp();
  EXPECT_EQ(Starting(calls, "Fly"), (CallLog{"Fly chest to slot 2 variant 1"}));
  EXPECT_EQ(flights->flown.front(), resultScreen->chest->icon.get()) << "the result screen's chest icon flies";
  EXPECT_EQ(Starting(calls, "ChestSlots").size(), 1u);
  EXPECT_TRUE(Starting(calls, "fire").empty()) << "clean-up waits for the landing";
  // Disposing the fake flight stands for its landing. The exit is then awaited over engine steps,
  // since it need not come within the same call.
  flights->flights.front()->Dispose();
  EXPECT_TRUE(StepUntil([&] { return !Starting(calls, "fire").empty(); }));
  EXPECT_TRUE(Starting(calls, "ChestScene").empty());
  EXPECT_EQ(chests->GetChest(2)->StorageId, 1) << "the landed chest is in its slot";
  EXPECT_FALSE(duel->DuelChestShowRequired);
}

TEST_F(DuelResultStates, ANonListedChestFliesAndOpensItsPopupOnLanding) {
  // Index 0 is the non-listed chest. Unlike slot 2 above, it raises the show flag when clean-up
  // starts, and landing consumes the flag by opening the popup.
  PlayFinished(Player(), ChestSlot(0, 1));
  StartCleanUp();
  EXPECT_TRUE(duel->DuelChestShowRequired);
  EXPECT_TRUE(Starting(calls, "ChestScene").empty()) << "nothing opens before the landing";
  flights->flights.front()->Dispose();
  EXPECT_EQ(Starting(calls, "ChestScene"), (CallLog{"ChestScene OpenNonListedChest 0"}));
  EXPECT_FALSE(duel->DuelChestShowRequired);
  EXPECT_TRUE(StepUntil([&] { return !Starting(calls, "fire").empty(); }));
}

TEST_F(DuelResultStates, APopupRequestClearedBeforeTheLandingOpensNothing) {
  PlayFinished(Player(), ChestSlot(0, 1));
  StartCleanUp();
  // The flag is read at landing and not at take-off, so clearing it in mid-flight is enough to
  // cancel the popup.
  duel->DuelChestShowRequired = false;
  flights->flights.front()->Dispose();
  EXPECT_TRUE(Starting(calls, "ChestScene").empty());
}

TEST_F(DuelResultStates, ADuelLeftBeforeItsEndFliesNoChestAndReleasesTheRound) {
  struct Case {
    const char* name;
    bool opponentFound;
  };
  for (const auto& c : {Case{"left in matchmaking", false}, Case{"left in lure selection", true}}) {
    SCOPED_TRACE(c.name);
    calls.clear();
    if (c.opponentFound) ReachLureSelected(DuelType::Simple);
    // Both flags are set by hand before clean-up so that the checks below prove it clears them,
    // rather than finding them false already.
    fishing->RetryIsActive = true;
    duel->LostScreenShouldBeSkipped = true;
    StartCleanUp();
    // The whole list is compared, so this also proves that the chest slots were not opened and
    // that nothing flew.
    EXPECT_EQ(calls, (CallLog{"fire ExitState"}));
    EXPECT_EQ(round->State(), FS::ReadyToFishing) << "the round left its interrupt";
    EXPECT_FALSE(fishing->RetryIsActive);
    EXPECT_FALSE(duel->LostScreenShouldBeSkipped);
    EXPECT_FALSE(duel->IsDuelUiActive.Value());
    EXPECT_EQ(duel->DuelId, 0);
  }
}

TEST_F(DuelResultStates, AFlightThatDoesNotLandInTenSecondsIsReportedAndCleanUpEnds) {
  PlayFinished(Player(), ChestSlot(3, 1));
  StartCleanUp();
  // 95 steps of 0.1 s make 9.5 s, just short of the limit. The 10 steps allowed next reach 10.5 s,
  // so the exit has to fall in the window around 10 s.
  EXPECT_FALSE(StepUntil([&] { return !Starting(calls, "fire").empty(); }, 95)) << "still waiting at 9.5 s";
  EXPECT_TRUE(StepUntil([&] { return !Starting(calls, "fire").empty(); }, 10));
  EXPECT_EQ(Starting(logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning), "DuelChestMechanics"),
            (CallLog{"DuelChestMechanics TryShowFlyingChest timed out: TaskCanceledException: A task was canceled."}));
  // The crash report gets the message without the exception text, and no exception is recorded: a
  // late flight counts as a logged event.
  EXPECT_EQ(crashReports->Logs(), (CallLog{"DuelChestMechanics TryShowFlyingChest timed out"}));
  EXPECT_TRUE(crashReports->Exceptions().empty());

  // The flight goes on and still lands.
  flights->flights.front()->Dispose();
  EXPECT_EQ(chests->GetChest(3)->StorageId, 1);
  // The late landing still puts the chest in its slot but must not fire a second exit, as the
  // state machine has already been told to leave.
  EXPECT_EQ(Starting(calls, "fire").size(), 1u);
}

TEST_F(DuelResultStates, WaitersOfTheFlyingChestsAreReleasedWhenTheChestLands) {
  auto idle = mechanics->WaitForFlyingChests();
  EXPECT_TRUE(idle.IsCompletedSuccessfully() && idle.Result()) << "nothing flies: at once";

  PlayFinished(Player(), ChestSlot(1, 1));
  StartCleanUp();
  // Four waits share one flight and differ in how they may end: without limit, after 30 s, after 1
  // s, or by cancellation. The first two must outlive the other two.
  auto unlimited = mechanics->WaitForFlyingChests();
  auto limited = mechanics->WaitForFlyingChests(platform::TimeSpan::FromSeconds(30));
  auto shortWait = mechanics->WaitForFlyingChests(platform::TimeSpan::FromSeconds(1));
  platform::async::CancellationTokenSource cancel;
  auto cancelled = mechanics->WaitForFlyingChests(std::nullopt, cancel.Token());
  // Up to 20 steps, or 2 s, cover the 1 s limit while staying far below both the 30 s wait and the
  // flight's own 10 s limit.
  EXPECT_TRUE(StepUntil([&] { return shortWait.IsCompleted(); }, 20));
  EXPECT_FALSE(shortWait.Result()) << "a timeout gives false";
  cancel.Cancel();
  EXPECT_TRUE(StepUntil([&] { return cancelled.IsCompleted(); }, 2));
  // Cancelling ends the wait as a cancelled task, whereas a timeout completes normally with false.
  // A caller has to handle the two differently.
  EXPECT_TRUE(cancelled.IsCanceled());
  EXPECT_FALSE(unlimited.IsCompleted());
  EXPECT_FALSE(limited.IsCompleted());

  flights->flights.front()->Dispose();
  EXPECT_TRUE(StepUntil([&] { return unlimited.IsCompleted() && limited.IsCompleted(); }, 2));
  EXPECT_TRUE(unlimited.Result());
  EXPECT_TRUE(limited.Result());
  EXPECT_TRUE(mechanics->WaitForFlyingChests().IsCompletedSuccessfully());
}

TEST_F(DuelResultStates, TheResultFollowsTheWinner) {
  for (const bool playerWon : {true, false}) {
    calls.clear();
    duel->FinishData.WinnerId = playerWon ? Player() : testing::BotId;
    // The strategy decides inside Start by the winner's id alone, so the event is expected without
    // stepping the engine.
    DuelResultStateStrategy(duel).Start(ResultCallbacks());
    EXPECT_EQ(calls, (CallLog{playerWon ? "fire DuelWon" : "fire DuelLost"}));
  }
}

TEST_F(DuelResultStates, AResumedExpiredDuelSkipsTheLostScreenButShowsTheWonOne) {
  duel->LostScreenShouldBeSkipped = true;
  lost->Start(Basic());
  EXPECT_EQ(calls, (CallLog{"fire ExitState"}));
  // Exit after a skipped screen must stay silent: the list still holds just the exit event, with
  // no call to the result screen.
  lost->Exit();
  EXPECT_EQ(calls.size(), 1u) << "nothing to hide";

  calls.clear();
  won->Start(Basic());
  EXPECT_EQ(calls, (CallLog{"Result AssignData", "Result Show"}));
}

TEST_F(DuelResultStates, TheWonClaimWaitsForTheCloseAnimationTheLostOneDoesNot) {
  resultScreen->closeAnimation = 0.5f;
  won->Start(Basic());
  resultScreen->ClaimButtonClicked();
  resultScreen->ClaimButtonClicked();
  EXPECT_TRUE(Starting(calls, "fire").empty());
  // Four steps reach 0.4 s of the 0.5 s animation. Up to three more are allowed for the end, and
  // ten further steps give a duplicate claim time to show itself.
  engine.Step(4, 0.1f);
  EXPECT_TRUE(Starting(calls, "fire").empty()) << "0.4 s of 0.5 s";
  EXPECT_TRUE(StepUntil([&] { return !Starting(calls, "fire").empty(); }, 3));
  engine.Step(10, 0.1f);
  EXPECT_EQ(Starting(calls, "fire").size(), 1u) << "a second claim while closing is the same claim";
  won->Exit();

  calls.clear();
  lost->Start(Basic());
  // The 0.5 s close animation is still set, yet the exit is fired within the click itself, with no
  // engine step.
  resultScreen->ClaimButtonClicked();
  EXPECT_EQ(calls, (CallLog{"Result AssignData", "Result Show", "fire ExitState"}));
  lost->Exit();
  // Start made two screen calls and the claim none, so the other two come from Exit.
  EXPECT_EQ(Starting(calls, "Result").size(), 4u);
  resultScreen->ClaimButtonClicked();
  EXPECT_EQ(Starting(calls, "fire").size(), 1u) << "the left screen's buttons are let go";
}

TEST_F(DuelResultStates, BothScreensOpenTheDailyChallengeLeaderboardAsAnOverlay) {
  for (auto* state : std::initializer_list<state_machine::BaseGameState<BasicStateCallbacks>*>{won.get(), lost.get()}) {
    // The view state is reset for each screen. Otherwise the lost screen could pass on what the
    // won screen had enabled.
    dailyChallengeData->Reset();
    state->Start(Basic());
    resultScreen->DailyChallengeButtonClicked();
    EXPECT_TRUE(dailyChallengeData->State().Value().Enabled);
    EXPECT_TRUE(dailyChallengeData->State().Value().IsOverlay);
    // Leaving the state releases its button handlers, so the won state does not answer the click
    // meant for the lost one.
    state->Exit();
  }
}

TEST_F(DuelResultStates, AnUpgradedChestReplacesTheWonOneAndARefusedUpgradeLeavesItAndTheScreenAsTheyWere) {
  PlayFinished(Player(), ChestSlot(2, 1));
  // The pointer is kept because the upgraded chest below has the same index and storage id;
  // identity is what shows a replacement.
  const auto original = duel->FinishData.Chest;
  won->Start(Basic());

  // No upgrade answer: the request is refused.
  resultScreen->AdButtonClicked();
  // The answer reaches the state asynchronously, so the engine is stepped before the outcome is
  // checked.
  engine.Step(2, 0.1f);
  EXPECT_EQ(duel->FinishData.Chest, original);
  EXPECT_TRUE(Starting(calls, "Chest").empty());
  EXPECT_EQ(Starting(Errors(), "[Duel]"),
            (CallLog{"[Duel] Chest upgrade failed, the chest stays as it was: InvalidOperationException: no chest operations here"}));

  *upgradedChest = ChestSlot(2, 1);
  (*upgradedChest)->SpeedupChestPercent = 50;
  // The fake network holds the same holder that was just filled, so this second click gets the
  // chest although the services were built in SetUp.
  resultScreen->AdButtonClicked();
  engine.Step(2, 0.1f);
  ASSERT_NE(duel->FinishData.Chest, original);
  EXPECT_EQ(duel->FinishData.Chest->Id, 2);
  EXPECT_EQ(Starting(calls, "Chest UpdateForPresentation").size(), 1u);

  resultScreen->ClaimButtonClicked();
  EXPECT_TRUE(StepUntil([&] { return !Starting(calls, "fire").empty(); })) << "the screen still claims";
  won->Exit();
}

}  // namespace
}  // namespace game::features::duels
