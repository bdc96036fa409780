/*
 * Assembles the duel flow for tests and supplies the trigger sequences that drive it. SetUp hands
 * the recording states to the configurator together with the duel machine, then builds the flow
 * manager over that same machine. RoadTo lists the triggers from Idle to a given state and Walk
 * fires them in order, so the two combine as long as the machine is still in Idle.
 */
#include "game/features/duels/tests/duel_flow_fixture.h"

#include "game/services/balancing/game_balancing_provider.h"
#include "platform/engine/game_object.h"

namespace game::features::duels::testing {

namespace sm = game::state_machine;
using S = sm::DuelGameStates;
using T = sm::DuelTriggers;

void DuelFlowTest::SetUp() {
  BotInputTest::SetUp();
  BuildModels();
  coroutines = platform::engine::GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  configurator = std::make_shared<DuelStatesConfigurator>(
      duelMachine, prepare, matchmaking, lureSelection, duelState, duelResult, duelWon, duelLost, cleanUp,
      std::make_shared<DuelTutorialMatchmakingStateStrategy>(tutorial),
      std::make_shared<DuelStateTutorialResultStrategy>(tutorial));
  flow = std::make_shared<DuelFlowManager>(duel, duelMachine, round, session, analytics, coroutines, Facade());
}

// Undoes SetUp in reverse: the flow is disposed while the machine and configurator still exist,
// and the base fixture goes last.
void DuelFlowTest::TearDown() {
  flow->Dispose();
  flow.reset();
  configurator.reset();
  BotInputTest::TearDown();
}

void DuelFlowTest::Walk(const std::vector<sm::DuelTriggers>& triggers) {
  for (const auto trigger : triggers) duelMachine->Fire(trigger);
}

std::vector<sm::DuelTriggers> RoadTo(sm::DuelGameStates state) {
  switch (state) {
    case S::Idle:
      return {};
    case S::Prepare:
      return {T::StartPreparation};
    case S::Matchmaking:
      return {T::StartPreparation, T::DuelPrepared};
    case S::LuresSelection:
      return {T::StartPreparation, T::DuelPrepared, T::OpponentFound};
    case S::Duel:
      return {T::StartPreparation, T::DuelPrepared, T::OpponentFound, T::StartDuel};
    case S::DuelResult:
      return {T::StartPreparation, T::DuelPrepared, T::OpponentFound, T::StartDuel, T::DuelEnded};
    case S::DuelWon:
      return {T::StartPreparation, T::DuelPrepared, T::OpponentFound, T::StartDuel, T::DuelEnded, T::DuelWon};
    case S::DuelLost:
      return {T::StartPreparation, T::DuelPrepared, T::OpponentFound, T::StartDuel, T::DuelEnded, T::DuelLost};
    // Branches off after matchmaking starts, so the lure selection, duel and result states never
    // run on this road.
    case S::CleanUp:
      return {T::StartPreparation, T::DuelPrepared, T::ExitDuel};
  }
  // Reached for a value outside the listed states; the empty road is the same as for Idle.
  return {};
}

}  // namespace game::features::duels::testing
