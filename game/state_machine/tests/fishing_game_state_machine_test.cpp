/*
 * Checks the fishing round's state machine against a hand-written table of permitted moves. The
 * table serves three ends: it gives the expected destinations, it supplies the shortest route by
 * which a fresh machine is walked to a wanted state, and what it leaves out must be rejected. The
 * later tests cover the helpers built on top: interrupts, screens, and actions tied to a state or
 * to the end of a firing. A new state or trigger must be added to the table, or the sweeps fail.
 */
#include "game/state_machine/fishing_game_state_machine.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace game::state_machine {
namespace {

using S = FishingGameStates;
using T = FishingGameTriggers;
using Log = std::vector<std::string>;

struct Row {
  S state;
  T trigger;
  // Screen's CloseScreen goes wherever BackFromScreenState says.
  std::optional<S> destination;
};

// The round's whole table.
const std::vector<Row> kTable = {
    {S::Idle, T::StartGame, S::Initial},
    {S::Initial, T::StartGame, S::PreFishingCeremonies},
    {S::Initial, T::Interrupted, S::Interrupt},
    {S::Initial, T::ShowScreen, S::Screen},
    {S::PreFishingCeremonies, T::PreFishingCeremoniesCompleted, S::ReadyToFishing},
    {S::PreFishingCeremonies, T::ShowScreen, S::Screen},
    {S::PreFishingCeremonies, T::CloseScreen, S::PreFishingCeremonies},
    {S::ReadyToFishing, T::StartBaitThrowingGame, S::BaitThrowingMiniGame},
    {S::ReadyToFishing, T::OpenShop, S::Shop},
    {S::ReadyToFishing, T::Interrupted, S::Interrupt},
    {S::ReadyToFishing, T::ShowScreen, S::Screen},
    {S::StartCast, T::StartFishing, S::Casting},
    {S::BaitThrowingMiniGame, T::CompleteBaitThrowingGame, S::StartCast},
    {S::BaitThrowingMiniGame, T::CancelBaitThrowingGame, S::ReadyToFishing},
    {S::BaitThrowingMiniGame, T::OpenShop, S::Shop},
    {S::Casting, T::CompleteCasting, S::Waiting},
    {S::Casting, T::CanceledWaiting, S::ReadyToFishing},
    {S::Waiting, T::CompleteWaiting, S::Biting},
    {S::Waiting, T::CanceledWaiting, S::ReadyToFishing},
    {S::Biting, T::CompleteBiting, S::Pulling},
    {S::Pulling, T::GotOut, S::PullUp},
    {S::Pulling, T::UnsuccessfulFishingComplete, S::UnsuccessfulFishing},
    {S::PullUp, T::SuccessfulFishingComplete, S::SuccessfulFishing},
    {S::SuccessfulFishing, T::Claim, S::PreFishingCeremonies},
    {S::UnsuccessfulFishing, T::RetryAfterRodBreak, S::PreFishingCeremonies},
    {S::Shop, T::CloseShopToMainScreen, S::PreFishingCeremonies},
    {S::Shop, T::CloseShopToMinigame, S::BaitThrowingMiniGame},
    {S::Shop, T::ShowScreen, S::Screen},
    {S::Interrupt, T::InterruptHandled, S::PreFishingCeremonies},
    {S::Interrupt, T::ShowScreen, S::Screen},
    {S::Screen, T::OpenShop, S::Shop},
    {S::Screen, T::ShowScreen, S::Screen},
    {S::Screen, T::CloseScreen, std::nullopt},
};

// The shortest trigger sequence from Idle to every state, over the table's
// fixed rows.
std::map<S, std::vector<T>> Routes() {
  // A breadth-first search, so the first route found to a state is a shortest one. Shop, for
  // example, gets StartGame, ShowScreen, OpenShop by way of Screen, which is one trigger shorter
  // than going through ReadyToFishing.
  std::map<S, std::vector<T>> routes{{S::Idle, {}}};
  std::deque<S> open{S::Idle};
  while (!open.empty()) {
    const S from = open.front();
    open.pop_front();
    for (const auto& row : kTable) {
      // Skipping states that already have a route keeps the shortest one and ends the search,
      // since the table has loops such as Screen's ShowScreen. A row without a destination cannot
      // be part of a route.
      if (row.state != from || !row.destination || routes.contains(*row.destination)) continue;
      // Must be a copy, because appending to the stored route would spoil the one for `from`.
      auto route = routes[from];
      route.push_back(row.trigger);
      routes[*row.destination] = route;
      open.push_back(*row.destination);
    }
  }
  return routes;
}

// A machine walked to `state`.
std::unique_ptr<FishingGameStateMachine> MachineIn(S state) {
  static const auto routes = Routes();
  auto machine = std::make_unique<FishingGameStateMachine>();
  // The lookup throws for a state that has no route, so every state asked for must be reachable
  // through the table's fixed rows.
  for (T trigger : routes.at(state)) machine->Fire(trigger);
  EXPECT_EQ(machine->State(), state);
  return machine;
}

TEST(FishingGameStateMachine, EveryRowOfTheTableLeadsWhereItSays) {
  ASSERT_EQ(kTable.size(), 33u);
  for (const auto& row : kTable) {
    SCOPED_TRACE(ToString(row.state) + " " + ToString(row.trigger));
    auto machine = MachineIn(row.state);
    // Matters only for the row with no destination, where the check below falls back to Biting.
    // PreFishingCeremonies also has a CloseScreen row, and that one must stay where it is despite
    // this setting.
    machine->SetBackFromScreenState(S::Biting);
    machine->Fire(row.trigger);
    EXPECT_EQ(machine->State(), row.destination.value_or(S::Biting));
  }
}

TEST(FishingGameStateMachine, EveryOtherTriggerIsRejectedAndLeavesTheStateAsItWas) {
  std::set<std::pair<S, T>> permitted;
  for (const auto& row : kTable) permitted.insert({row.state, row.trigger});
  int rejected = 0;
  for (int32_t s = 0; s < kFishingGameStatesCount; ++s) {
    for (int32_t t = 0; t < kFishingGameTriggersCount; ++t) {
      const auto state = static_cast<S>(s);
      const auto trigger = static_cast<T>(t);
      if (permitted.contains({state, trigger})) continue;
      SCOPED_TRACE(ToString(state) + " " + ToString(trigger));
      auto machine = MachineIn(state);
      try {
        machine->Fire(trigger);
        ADD_FAILURE() << "no error";
      } catch (const platform::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(),
                  "NoTransitionsPermitted " + ToString(trigger) + ", " + ToString(state) + ", current state: " + ToString(state));
      }
      EXPECT_EQ(machine->State(), state);
      ++rejected;
    }
  }
  // Also guards the table against duplicates: a repeated row would shrink the permitted set to 32
  // pairs, and one more pair would be counted as rejected.
  EXPECT_EQ(rejected, kFishingGameStatesCount * kFishingGameTriggersCount - 33);
}

TEST(FishingGameStateMachine, StartGameLeadsToInitialThenToTheCeremoniesThenIsRejected) {
  FishingGameStateMachine machine;
  EXPECT_EQ(machine.State(), S::Idle);
  machine.StartGame();
  EXPECT_EQ(machine.State(), S::Initial);
  machine.StartGame();
  EXPECT_EQ(machine.State(), S::PreFishingCeremonies);
  EXPECT_THROW(machine.StartGame(), platform::InvalidOperationException);
  EXPECT_EQ(machine.State(), S::PreFishingCeremonies);
}

// Entries and exits of every state, as one log.
void Trace(FishingGameStateMachine& machine, Log& log) {
  // Called after the machine has been walked to its state, so the walk is not logged. The actions
  // hold log by reference, so it must live as long as the machine is fired.
  for (int32_t s = 0; s < kFishingGameStatesCount; ++s) {
    const auto state = static_cast<S>(s);
    machine.Configure(state)
        .OnEntry(platform::Action([&log, state] { log.push_back("entry " + ToString(state)); }))
        .OnExit(platform::Action([&log, state] { log.push_back("exit " + ToString(state)); }));
  }
}

TEST(FishingGameStateMachine, InterruptingOnlyFromInitialOrTheHub) {
  platform::engine::ScopedLogCapture engineLog;
  {
    auto machine = MachineIn(S::Waiting);
    // Waiting has no Interrupted row; in the table only Initial and ReadyToFishing do. Interrupt
    // then logs an error and does nothing, where a plain Fire would throw.
    EXPECT_FALSE(machine->CanBeInterrupted());
    machine->Interrupt();
    EXPECT_EQ(machine->State(), S::Waiting);
    EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Error), Log{"Could not interrupt the game from Waiting"});
  }
  // The capture is shared by the blocks, and the next one compares the full list of errors.
  engineLog->Clear();
  {
    // Leaving an interrupt that never began starts one and leaves it.
    auto machine = MachineIn(S::ReadyToFishing);
    Log log;
    Trace(*machine, log);
    // Two moves in one call: Interrupted leads to Interrupt, then InterruptHandled leads to
    // PreFishingCeremonies, not back to the hub.
    machine->ExitInterrupt();
    EXPECT_EQ(machine->State(), S::PreFishingCeremonies);
    EXPECT_EQ(log, (Log{"exit ReadyToFishing", "entry Interrupt", "exit Interrupt", "entry PreFishingCeremonies"}));
    EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Error),
              Log{"Could not exit interrupt from ReadyToFishing, starting new interrupt"});
  }
  {
    auto machine = MachineIn(S::Pulling);
    try {
      // Pulling cannot be interrupted, so no new interrupt can be started here and the call throws
      // instead of logging.
      machine->ExitInterrupt();
      ADD_FAILURE() << "no error";
    } catch (const platform::InvalidOperationException& e) {
      EXPECT_EQ(e.Message(), "Could not exit interrupt from Pulling");
    }
    EXPECT_EQ(machine->State(), S::Pulling);
  }
  {
    auto machine = MachineIn(S::Interrupt);
    machine->ExitInterrupt();
    EXPECT_EQ(machine->State(), S::PreFishingCeremonies);
  }
}

TEST(FishingGameStateMachine, AScreenOverTheHubLeavesItAndReturnsToIt) {
  auto machine = MachineIn(S::ReadyToFishing);
  Log log;
  Trace(*machine, log);
  machine->OpenScreen(S::ReadyToFishing);
  EXPECT_EQ(machine->State(), S::Screen);
  machine->CloseScreen();
  EXPECT_EQ(machine->State(), S::ReadyToFishing);
  EXPECT_EQ(log, (Log{"exit ReadyToFishing", "entry Screen", "exit Screen", "entry ReadyToFishing"}));
}

TEST(FishingGameStateMachine, WaitingForAnInterruptHoldsUntilTheRoundCanBeInterrupted) {
  platform::engine::FrameDriver engine;
  Quellbay::Utils::CoroutineManager host;
  auto machine = MachineIn(S::Pulling);
  host.RunCoroutine(machine->WaitForInterruptAndTrigger());
  engine.Step(5);
  EXPECT_EQ(machine->State(), S::Pulling);
  // Goes from Pulling through PullUp, SuccessfulFishing and PreFishingCeremonies to the hub
  // without a frame in between, so the waiting coroutine first sees the change on the next step.
  for (T trigger : {T::GotOut, T::SuccessfulFishingComplete, T::Claim, T::PreFishingCeremoniesCompleted})
    machine->Fire(trigger);
  ASSERT_EQ(machine->State(), S::ReadyToFishing);
  engine.Step();
  EXPECT_EQ(machine->State(), S::Interrupt);
}

TEST(FishingGameStateMachine, ActionsForAStateRunNowOrOnItsNextEntryOnce) {
  auto machine = MachineIn(S::ReadyToFishing);
  Log log;
  // what is captured by value because some actions run long after the argument string is gone.
  const auto note = [&log](const std::string& what) { return platform::Action([&log, what] { log.push_back(what); }); };

  machine->RunActionIfAlreadyReadyToFishing(note("hub now"));
  // Neither run nor kept: the machine is not in Waiting now, and the note stays out of the log
  // when Waiting is entered later.
  machine->RunActionIfAlreadyReadyOnState(note("waiting now"), S::Waiting);
  machine->RunActionDependingOnState(note("on waiting"), S::Waiting);
  machine->RunActionNextStepEntry(note("next biting 1"), S::Biting);
  machine->RunActionNextStepEntry(note("next biting 2"), S::Biting);
  machine->RunActionNextStepEntry(nullptr, S::Biting);
  // The state already matches, so only the first action runs. The second is dropped, not stored:
  // the hub is entered again below and "later" is not logged.
  machine->RunActionDependingOnState(note("already"), note("later"), S::ReadyToFishing);
  EXPECT_EQ(log, (Log{"hub now", "already"}));

  log.clear();
  // Enters Waiting twice, with a cancelled round in between, and then Biting. "on waiting" is
  // logged for the first entry only, and the null action given for Biting adds nothing.
  for (T trigger : {T::StartBaitThrowingGame, T::CompleteBaitThrowingGame, T::StartFishing, T::CompleteCasting,
                    T::CanceledWaiting, T::StartBaitThrowingGame, T::CompleteBaitThrowingGame, T::StartFishing,
                    T::CompleteCasting, T::CompleteWaiting})
    machine->Fire(trigger);
  EXPECT_EQ(log, (Log{"on waiting", "next biting 1", "next biting 2"}));
}

TEST(FishingGameStateMachine, AnActionAfterTheFiringRunsOnceWhenItHasDrained) {
  FishingGameStateMachine machine;
  Log log;
  machine.Configure(S::Initial).OnEntry(platform::Action([&] {
    // Asked for while Initial is being entered, but the StartGame fired next is handled before the
    // action runs. It reads the state only then, so it logs PreFishingCeremonies and not Initial.
    machine.RunActionAfterFireCompleted(platform::Action([&] { log.push_back("after " + ToString(machine.State())); }));
    machine.StartGame();
  }));
  machine.StartGame();
  EXPECT_EQ(log, Log{"after PreFishingCeremonies"});
  // A second complete firing, which shows that the action was not kept.
  machine.Fire(T::PreFishingCeremoniesCompleted);
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace game::state_machine
