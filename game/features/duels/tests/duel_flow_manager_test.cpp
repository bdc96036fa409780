// The duel entry: where a duel was started from, its type, the interrupt of
// the round, the start once the background snapshot is taken, the mirror of
// the duel machine, and handing the screen back to the round.
#include <gtest/gtest.h>

#include "game/features/duels/tests/duel_flow_fixture.h"
#include "game/player_state/duel_state_model.h"

namespace game::features::duels::testing {
namespace {

namespace sm = game::state_machine;
using S = sm::DuelGameStates;
using T = sm::DuelTriggers;
using F = sm::FishingGameStates;
using Source = ui::DuelStartSource;
using platform::engine::LogType;

class DuelEntry : public DuelFlowTest {
 protected:
  // The round in its first state, where it can be interrupted.
  void RoundInitial() { round->StartGame(); }
  // The round on its main screen, interruptible again after a duel.
  void RoundBackToMainScreen() {
    round->Fire(sm::FishingGameTriggers::PreFishingCeremoniesCompleted);
  }
};

TEST_F(DuelEntry, AnUnfinishedDuelKeepsItsOwnTypeWhateverEitherEntryAsksFor) {
  RoundInitial();
  duel->LastDuelWasNotFinished = true;
  duel->DuelType = DuelType::Simple;
  auto start = flow->BeginDuelWheneverPossible(DuelType::Master, Source::QuestEvent);
  EXPECT_EQ(duel->DuelType, DuelType::Simple);
  ASSERT_TRUE(engine.StepUntil([&] { return duelMachine->State() == S::Prepare; }, 3));
  Walk({T::DuelPrepared, T::ExitDuel, T::CleanUpFinished});
  flow->BeginDuel(DuelType::Master, Source::Unfinished);
  EXPECT_EQ(duel->DuelType, DuelType::Simple);
}

TEST_F(DuelEntry, ARoundThatCannotBeInterruptedWritesItsErrorLineAndTheDuelStartsAllTheSame) {
  ASSERT_EQ(round->State(), F::Idle);
  flow->BeginDuel(DuelType::Simple, Source::MainScreen);
  EXPECT_EQ(EngineLines(LogType::Error), (Log{"Could not interrupt the game from Idle"}));
  // The start waits for the snapshot, which answers on the next frame.
  EXPECT_EQ(duelMachine->State(), S::Idle);
  engine.Step();
  EXPECT_EQ(duelMachine->State(), S::Prepare);
  EXPECT_EQ(round->State(), F::Idle);
}

TEST_F(DuelEntry, BeginDuelInterruptsTheRoundAndStartsPreparationOnceTheSnapshotIsTaken) {
  RoundInitial();
  flow->BeginDuel(DuelType::Master, Source::Popup);
  EXPECT_EQ(analytics->DuelStartSource(), Source::Popup);
  EXPECT_EQ(duel->DuelType, DuelType::Master);
  EXPECT_EQ(round->State(), F::Interrupt);
  EXPECT_EQ(log, Log{});
  engine.Step();
  EXPECT_EQ(log, Log{"Prepare.Start"});
  EXPECT_TRUE(EngineLines(LogType::Error).empty());
  EXPECT_FALSE(flow->DuelEntryRequested().Value());
}

TEST_F(DuelEntry, AWheneverPossibleStartWritesItsSourceAtOnceAndWaitsForTheFirstFrameTheRoundCanBeInterrupted) {
  flow->RequestBeginDuel();
  auto start = flow->BeginDuelWheneverPossible(DuelType::Simple, Source::DuelChests);
  EXPECT_EQ(analytics->DuelStartSource(), Source::DuelChests);
  engine.Step(5);
  EXPECT_EQ(round->State(), F::Idle);
  EXPECT_EQ(duelMachine->State(), S::Idle);
  EXPECT_FALSE(start.IsCompleted());
  EXPECT_TRUE(flow->DuelEntryRequested().Value());

  RoundInitial();
  ASSERT_TRUE(engine.StepUntil([&] { return start.IsCompleted(); }, 3));
  EXPECT_EQ(round->State(), F::Interrupt);
  // The snapshot, then the start with the request cleared.
  bool requestedAtPrepare = true;
  prepare->OnStart = [&](PrepareStateCallbacks&) { requestedAtPrepare = flow->DuelEntryRequested().Value(); };
  ASSERT_TRUE(engine.StepUntil([&] { return duelMachine->State() == S::Prepare; }, 2));
  EXPECT_FALSE(requestedAtPrepare);
  EXPECT_FALSE(flow->DuelEntryRequested().Value());
  EXPECT_TRUE(EngineLines(LogType::Error).empty());
}

// The quest page's go-to-duel, through the two faces it holds: the main
// duel type, then the request and the whenever-possible start.
TEST_F(DuelEntry, TheQuestPagesGoToDuelStartsTheMainDuelFromTheQuestEventOnceTheRoundAllows) {
  ui::IDuelFlowManager& entry = *flow;
  const ui::IMainDuelTypeProvider& types = *flow;
  const auto mainType = types.MainDuelType();
  entry.RequestBeginDuel();
  auto start = entry.BeginDuelWheneverPossible(mainType, Source::QuestEvent);
  EXPECT_EQ(analytics->DuelStartSource(), Source::QuestEvent);
  EXPECT_TRUE(entry.DuelEntryRequested().Value());
  RoundInitial();
  ASSERT_TRUE(engine.StepUntil([&] { return duelMachine->State() == S::Prepare; }, 5));
  EXPECT_TRUE(start.IsCompleted());
  EXPECT_EQ(duel->DuelType, mainType);
  EXPECT_TRUE(entry.IsInDuelStates().Value());
  EXPECT_FALSE(entry.DuelEntryRequested().Value());
}

TEST_F(DuelEntry, ARequestAloneKeepsTheEntryRequested) {
  flow->RequestBeginDuel();
  RoundInitial();
  engine.Step(3);
  EXPECT_TRUE(flow->DuelEntryRequested().Value());
  EXPECT_EQ(duelMachine->State(), S::Idle);
}

TEST_F(DuelEntry, FinishingTheDuelStateWhereItIsNotPermittedOnlyWarns) {
  flow->FinishDuelState();
  EXPECT_EQ(duelMachine->State(), S::Idle);
  ASSERT_EQ(EngineLines(LogType::Warning).size(), 1u);
  EXPECT_NE(EngineLines(LogType::Warning)[0].find("ExitDuel"), std::string::npos);
  // Where it is permitted, the duel is left.
  Walk(RoadTo(S::DuelLost));
  flow->FinishDuelState();
  EXPECT_EQ(duelMachine->State(), S::CleanUp);
}

TEST_F(DuelEntry, TheDuelCountsFromTheFirstStateAfterIdleUntilCleanUp) {
  Log seen;
  auto subscription = flow->IsInDuelStates().Subscribe([&](bool value) { seen.push_back(value ? "in" : "out"); });
  EXPECT_FALSE(flow->IsInDuelStates().Value());
  EXPECT_FALSE(flow->CurrentState().HasValue());
  bool inDuelAtPrepare = false;
  prepare->OnStart = [&](PrepareStateCallbacks&) { inDuelAtPrepare = flow->IsInDuelStates().Value(); };
  Log states;
  auto transitions = flow->TransitionEvent.Add([&](S state) { states.push_back(sm::ToString(state)); });

  Walk(RoadTo(S::DuelLost));
  EXPECT_TRUE(inDuelAtPrepare);
  EXPECT_EQ(flow->CurrentState().Value(), S::DuelLost);
  Walk({T::ExitDuel});
  EXPECT_FALSE(flow->IsInDuelStates().Value());
  EXPECT_EQ(flow->CurrentState().Value(), S::CleanUp);
  Walk({T::CleanUpFinished});
  EXPECT_FALSE(flow->IsInDuelStates().Value());
  EXPECT_EQ(seen, (Log{"out", "in", "out"}));
  EXPECT_EQ(states, (Log{"Prepare", "Matchmaking", "LuresSelection", "Duel", "DuelResult", "DuelLost", "CleanUp", "Idle"}));
  subscription->Dispose();
  transitions->Dispose();
}

TEST_F(DuelEntry, HandingTheScreenBackWhereTheRoundCanNeitherLeaveNorTakeAnInterruptInvalidatesTheSession) {
  RoundInitial();
  round->Fire(sm::FishingGameTriggers::StartGame);
  ASSERT_EQ(round->State(), F::PreFishingCeremonies);
  flow->StartFishingGame();
  EXPECT_EQ(session->invalidated, 1);

  // From the interrupt the round goes back to its ceremonies.
  RoundBackToMainScreen();
  flow->TriggerInterrupt();
  ASSERT_EQ(round->State(), F::Interrupt);
  flow->StartFishingGame();
  EXPECT_EQ(round->State(), F::PreFishingCeremonies);
  EXPECT_EQ(session->invalidated, 1);
}

TEST_F(DuelEntry, ASecondBeginDuringADuelDoesNothing) {
  RoundInitial();
  flow->BeginDuel(DuelType::Simple, Source::MainScreen);
  // Before the snapshot answered, and in the duel.
  flow->BeginDuel(DuelType::Master, Source::Popup);
  engine.Step();
  ASSERT_EQ(duelMachine->State(), S::Prepare);
  flow->BeginDuel(DuelType::Master, Source::Popup);
  engine.Step(2);
  EXPECT_EQ(analytics->DuelStartSource(), Source::MainScreen);
  EXPECT_EQ(duel->DuelType, DuelType::Simple);
  EXPECT_EQ(prepare->Started.size(), 1u);
  EXPECT_TRUE(EngineLines(LogType::Error).empty());
}

// Clean-up may wait for a chest's flight while the round is already back on
// its main screen: a duel begun meanwhile starts once the machine is in Idle.
TEST_F(DuelEntry, ADuelBegunDuringCleanUpStartsOnceTheMachineIsBackInIdle) {
  Walk(RoadTo(S::CleanUp));
  RoundInitial();
  flow->BeginDuel(DuelType::Simple, Source::MainScreen);
  engine.Step(2);
  EXPECT_EQ(duelMachine->State(), S::CleanUp);
  log.clear();
  cleanUp->Last().ExitState();
  EXPECT_EQ(duelMachine->State(), S::Prepare);
  EXPECT_EQ(log, (Log{"CleanUp.Exit", "Prepare.Start"}));
  EXPECT_TRUE(EngineLines(LogType::Error).empty());
}

// The daily challenge's duel button while a result screen is up: the
// request, the forced exit, then the new duel once clean-up has handed the
// round back and it can be interrupted again.
TEST_F(DuelEntry, TheDailyChallengesButtonLeavesTheShownResultAndStartsTheNextDuelWhenTheRoundAllows) {
  cleanUp->OnStart = [this](BasicStateCallbacks& callbacks) {
    flow->StartFishingGame();
    callbacks.ExitState();
  };
  RoundInitial();
  flow->BeginDuel(DuelType::Simple, Source::MainScreen);
  engine.Step();
  Walk({T::DuelPrepared, T::OpponentFound, T::StartDuel, T::DuelEnded, T::DuelWon});
  log.clear();

  flow->RequestBeginDuel();
  flow->FinishDuelState();
  auto start = flow->BeginDuelWheneverPossible(DuelType::Master, Source::DailyChallenge);
  EXPECT_EQ(duelMachine->State(), S::Idle);
  EXPECT_EQ(round->State(), F::PreFishingCeremonies);
  engine.Step(3);
  EXPECT_EQ(log, (Log{"DuelWon.Exit", "CleanUp.Start", "CleanUp.Exit"}));
  RoundBackToMainScreen();
  ASSERT_TRUE(engine.StepUntil([&] { return duelMachine->State() == S::Prepare; }, 4));
  EXPECT_TRUE(start.IsCompleted());
  EXPECT_EQ(analytics->DuelStartSource(), Source::DailyChallenge);
  EXPECT_EQ(duel->DuelType, DuelType::Master);
  EXPECT_FALSE(flow->DuelEntryRequested().Value());
}

}  // namespace
}  // namespace game::features::duels::testing
