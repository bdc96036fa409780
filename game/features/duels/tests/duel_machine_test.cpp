// The duel machine's fixed table, and the configurator that starts a
// strategy with fresh callbacks on each entry, runs the two tutorial
// companions first, and lets a state leave from inside its own entry.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "game/features/duels/tests/duel_flow_fixture.h"

namespace game::features::duels::testing {
namespace {

namespace sm = game::state_machine;
using S = sm::DuelGameStates;
using T = sm::DuelTriggers;

// Written out by hand, as is the list of triggers: a value added to either enum has to be added
// here too, or the table test passes over it.
constexpr S AllStates[] = {S::Idle, S::Prepare, S::Matchmaking, S::LuresSelection, S::Duel,
                           S::DuelResult, S::DuelWon, S::DuelLost, S::CleanUp};
constexpr T AllTriggers[] = {T::StartPreparation, T::DuelPrepared, T::OpponentFound, T::StartDuel, T::DuelEnded,
                             T::DuelWon, T::DuelLost, T::ExitDuel, T::CleanUpFinished};

// Idle has a single way out, the start of the preparation. A refused trigger throws, and the throw
// leaves the machine usable in the state it was in.
TEST(DuelMachine, AFreshMachineRestsInIdleAndRefusesTheExitAndTheEnd) {
  sm::DuelStateMachine machine;
  EXPECT_EQ(machine.State(), S::Idle);
  EXPECT_THROW(machine.Fire(T::ExitDuel), platform::InvalidOperationException);
  EXPECT_THROW(machine.Fire(T::DuelEnded), platform::InvalidOperationException);
  EXPECT_EQ(machine.State(), S::Idle);
}

// Nine states by nine triggers give 81 pairs: 16 must lead to the state listed and the other 65
// must throw. A transition added to the machine fails here until it is listed.
TEST(DuelMachine, PermitsExactlyItsSixteenPairsAndEveryOtherTriggerLeavesTheStateAsItWas) {
  // From the state and the trigger to the state reached. Prepare has four ways out, since a duel
  // may be resumed at a later stage, but no ExitDuel.
  const std::map<std::pair<S, T>, S> permitted = {
      {{S::Idle, T::StartPreparation}, S::Prepare},        {{S::Prepare, T::DuelPrepared}, S::Matchmaking},
      {{S::Prepare, T::StartDuel}, S::Duel},               {{S::Prepare, T::OpponentFound}, S::LuresSelection},
      {{S::Prepare, T::DuelEnded}, S::DuelResult},         {{S::Matchmaking, T::OpponentFound}, S::LuresSelection},
      {{S::Matchmaking, T::ExitDuel}, S::CleanUp},         {{S::LuresSelection, T::StartDuel}, S::Duel},
      {{S::LuresSelection, T::ExitDuel}, S::CleanUp},      {{S::Duel, T::DuelEnded}, S::DuelResult},
      {{S::Duel, T::ExitDuel}, S::CleanUp},                {{S::DuelResult, T::DuelWon}, S::DuelWon},
      {{S::DuelResult, T::DuelLost}, S::DuelLost},         {{S::DuelWon, T::ExitDuel}, S::CleanUp},
      {{S::DuelLost, T::ExitDuel}, S::CleanUp},            {{S::CleanUp, T::CleanUpFinished}, S::Idle}};
  for (const S state : AllStates)
    for (const T trigger : AllTriggers) {
      SCOPED_TRACE(sm::ToString(state) + " + " + sm::ToString(trigger));
      sm::DuelStateMachine machine;
      // A new machine is walked to the state for each pair, because a permitted trigger moves it
      // on and would spoil the next check.
      for (const T step : RoadTo(state)) machine.Fire(step);
      ASSERT_EQ(machine.State(), state);
      const auto pair = permitted.find({state, trigger});
      if (pair == permitted.end()) {
        EXPECT_THROW(machine.Fire(trigger), platform::InvalidOperationException);
        EXPECT_EQ(machine.State(), state);
      } else {
        machine.Fire(trigger);
        EXPECT_EQ(machine.State(), pair->second);
      }
    }
}

// The machine is in Idle at the first call, so the action is dropped and entering Prepare later
// runs nothing. The second call finds the machine in Prepare and runs the action at once, giving a
// count of 1.
TEST(DuelMachine, AnActionForAnotherStateIsDroppedAndNotKeptForItsEntry) {
  sm::DuelStateMachine machine;
  int runs = 0;
  const platform::Action action = [&runs] { ++runs; };
  machine.RunActionIfAlreadyReadyOnState(action, S::Prepare);
  machine.Fire(T::StartPreparation);
  EXPECT_EQ(runs, 0);
  machine.RunActionIfAlreadyReadyOnState(action, S::Prepare);
  EXPECT_EQ(runs, 1);
}

class DuelStates : public DuelFlowTest {};

// Each callback of each state's callbacks object, and where it leads.
struct CallbackCase {
  const char* name;
  S state;
  // A function and not the callback itself: the callbacks object exists only after the state has
  // been entered, so Last() must be looked up when the case runs.
  std::function<void()> call;
  S destination;
};

// ExitState does not mean the same thing everywhere: from the lure selection it goes on to the
// duel, from matchmaking it leaves through the clean-up, and from the result it counts as a loss.
TEST_F(DuelStates, EachCallbackFiresItsOneTrigger) {
  const std::vector<CallbackCase> cases = {
      {"Prepare.ExitState", S::Prepare, [this] { prepare->Last().ExitState(); }, S::Matchmaking},
      {"Prepare.SkipToDuel", S::Prepare, [this] { prepare->Last().SkipToDuel(); }, S::Duel},
      {"Prepare.SkipToResult", S::Prepare, [this] { prepare->Last().SkipToResult(); }, S::DuelResult},
      {"Prepare.SkipToLureSelection", S::Prepare, [this] { prepare->Last().SkipToLureSelection(); },
       S::LuresSelection},
      {"Matchmaking.ExitState", S::Matchmaking, [this] { matchmaking->Last().ExitState(); }, S::CleanUp},
      {"Matchmaking.OpponentChosen", S::Matchmaking, [this] { matchmaking->Last().OpponentChosen(); },
       S::LuresSelection},
      {"LuresSelection.ExitState", S::LuresSelection, [this] { lureSelection->Last().ExitState(); },
       S::Duel},
      {"LuresSelection.LureSelectionFailed", S::LuresSelection,
       [this] { lureSelection->Last().LureSelectionFailed(); }, S::CleanUp},
      {"Duel.ExitState", S::Duel, [this] { duelState->Last().ExitState(); }, S::DuelResult},
      {"Duel.DuelStateFailed", S::Duel, [this] { duelState->Last().DuelStateFailed(); }, S::CleanUp},
      {"DuelResult.DuelWon", S::DuelResult, [this] { duelResult->Last().DuelWon(); }, S::DuelWon},
      {"DuelResult.DuelLost", S::DuelResult, [this] { duelResult->Last().DuelLost(); }, S::DuelLost},
      {"DuelResult.ExitState", S::DuelResult, [this] { duelResult->Last().ExitState(); }, S::DuelLost},
      {"DuelWon.ExitState", S::DuelWon, [this] { duelWon->Last().ExitState(); }, S::CleanUp},
      {"DuelLost.ExitState", S::DuelLost, [this] { duelLost->Last().ExitState(); }, S::CleanUp},
      {"CleanUp.ExitState", S::CleanUp, [this] { cleanUp->Last().ExitState(); }, S::Idle}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's one machine serves all cases, so this walk relies on the previous case having
    // ended in Idle.
    Walk(RoadTo(c.state));
    ASSERT_EQ(duelMachine->State(), c.state);
    c.call();
    EXPECT_EQ(duelMachine->State(), c.destination);
    // Back to Idle for the next case.
    switch (duelMachine->State()) {
      case S::Idle:
        break;
      case S::CleanUp:
        Walk({T::CleanUpFinished});
        break;
      case S::Matchmaking:
      case S::LuresSelection:
      case S::Duel:
        // These three states all permit ExitDuel, so one walk through the clean-up serves them.
        Walk({T::ExitDuel, T::CleanUpFinished});
        break;
      case S::DuelResult:
        // The result state has no ExitDuel; a winner or loser must be chosen before the duel can
        // be left.
        Walk({T::DuelLost, T::ExitDuel, T::CleanUpFinished});
        break;
      default:
        // Reached for a won or a lost duel. Prepare would fail here, as it does not permit
        // ExitDuel, but no case ends there.
        Walk({T::ExitDuel, T::CleanUpFinished});
        break;
    }
    // Stops the test at once, since a machine left elsewhere would make the following cases fail
    // for no reason of their own.
    ASSERT_EQ(duelMachine->State(), S::Idle);
  }
}

// The callbacks objects differ between entries, but the actions in them compare equal, so code
// that removes or compares an action by value works across duels.
TEST_F(DuelStates, ASecondEntryStartsANewCallbacksObjectHoldingTheFirstEntrysActions) {
  Walk(RoadTo(S::CleanUp));
  Walk({T::CleanUpFinished});
  Walk(RoadTo(S::CleanUp));
  ASSERT_EQ(matchmaking->Started.size(), 2u);
  const auto& first = *matchmaking->Started[0];
  const auto& second = *matchmaking->Started[1];
  EXPECT_NE(matchmaking->Started[0], matchmaking->Started[1]);
  EXPECT_TRUE(first.ExitState == second.ExitState);
  EXPECT_TRUE(first.OpponentChosen == second.OpponentChosen);
  // Shows that the comparison does tell two different actions apart; without this the equalities
  // above would prove little.
  EXPECT_FALSE(first.ExitState == first.OpponentChosen);
}

// A trigger fired from inside an entry action is held until the remaining entry actions of that
// state have run. Without that, the later action would run with the machine already in Idle.
TEST_F(DuelStates, ACleanUpThatLeavesInsideItsEntryReachesIdleAfterEveryEntryActionOfCleanUp) {
  cleanUp->OnStart = [](BasicStateCallbacks& callbacks) { callbacks.ExitState(); };
  // Added after the fixture's own configuration, so it runs after the strategy's start, and it
  // logs the state to show that the machine has not moved yet.
  duelMachine->Configure(S::CleanUp).OnEntry([this] { log.push_back("later entry in " + sm::ToString(duelMachine->State())); });
  duelMachine->Configure(S::Idle).OnEntry([this] { log.push_back("Idle entered"); });
  Walk(RoadTo(S::Matchmaking));
  log.clear();
  matchmaking->Last().ExitState();
  EXPECT_EQ(log, (Log{"Matchmaking.Exit", "CleanUp.Start", "later entry in CleanUp", "CleanUp.Exit", "Idle entered"}));
  EXPECT_EQ(duelMachine->State(), S::Idle);
}

// Despite their names, the first-duel flags are set in all the duels played here, not just in the
// first. A flag's line must come before the strategy's own line for the same entry or exit.
TEST_F(DuelStates, EveryDuelTellsTheTutorialOfTheMatchmakingsEndAndTheFirstResultBeforeTheStatesOwnStrategy) {
  const auto watch = [this](platform::reactive::ReactiveProperty<bool>& flag, std::string name) {
    return flag.Subscribe([this, name](bool value) {
      // Setting a flag back to false, or subscribing while it is false, leaves no line in the log.
      if (value) log.push_back(name);
    });
  };
  auto endMatchmaking = watch(tutorial->EndMatchmaking, "EndMatchmaking");
  auto firstEnd = watch(tutorial->FirstDuelEnd, "FirstDuelEnd");
  auto confirmed = watch(tutorial->FirstDuelEndConfirmed, "FirstDuelEndConfirmed");
  // Each duel starts from flags the tutorial has not seen set.
  const auto nextDuel = [this] {
    for (auto* flag : {&tutorial->EndMatchmaking, &tutorial->FirstDuelEnd, &tutorial->FirstDuelEndConfirmed})
      flag->SetValue(false);
    // Also drops the previous duel's "CleanUp.Exit", so the next log begins with "Prepare.Start".
    log.clear();
  };
  // Left by the back button.
  Walk(RoadTo(S::CleanUp));
  // The flag is raised on leaving matchmaking, whichever way it is left: here by the exit, in the
  // next duel by an opponent being found.
  EXPECT_EQ(log, (Log{"Prepare.Start", "Prepare.Exit", "Matchmaking.Start", "EndMatchmaking", "Matchmaking.Exit",
                      "CleanUp.Start"}));
  Walk({T::CleanUpFinished});
  nextDuel();
  Walk(RoadTo(S::DuelWon));
  Walk({T::ExitDuel});
  // One flag is raised on entering the won state and the other on leaving it, both ahead of the
  // strategy.
  EXPECT_EQ(log, (Log{"Prepare.Start", "Prepare.Exit", "Matchmaking.Start", "EndMatchmaking", "Matchmaking.Exit",
                      "LuresSelection.Start", "LuresSelection.Exit", "Duel.Start", "Duel.Exit", "DuelResult.Start",
                      "DuelResult.Exit", "FirstDuelEnd", "DuelWon.Start", "FirstDuelEndConfirmed", "DuelWon.Exit",
                      "CleanUp.Start"}));
  Walk({T::CleanUpFinished});
  nextDuel();
  Walk(RoadTo(S::DuelLost));
  Walk({T::ExitDuel});
  // Only the last five lines are compared: the eleven before them, up to "DuelResult.Exit", are
  // the same road as in the won duel.
  EXPECT_EQ(Log(log.end() - 5, log.end()),
            (Log{"FirstDuelEnd", "DuelLost.Start", "FirstDuelEndConfirmed", "DuelLost.Exit", "CleanUp.Start"}));
  endMatchmaking->Dispose();
  firstEnd->Dispose();
  confirmed->Dispose();
}

}  // namespace
}  // namespace game::features::duels::testing
