/*
 * Fires the triggers of Walk into the duel machine from a coroutine, with IsInDuelStates true from
 * BeginDuel until just before the last trigger. _walking is the guard that BeginDuel, the routine
 * and Dispose share.
 */
#include "game/startup/duel_flow_stand_in.h"

#include "game/state_machine/duel_state_machine.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/log_console.h"

namespace game::startup {

namespace sm = game::state_machine;

DuelFlowStandIn::DuelFlowStandIn(std::shared_ptr<sm::DuelStateMachine> machine,
                                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines)
    : _machine(std::move(machine)), _coroutines(std::move(coroutines)) {}

DuelFlowStandIn::~DuelFlowStandIn() { Dispose(); }

void DuelFlowStandIn::BeginDuel(::Common::Base::Types::Enums::DuelType, stand_ins::DuelStartSource) {
  // _walking covers a walk that has begun but not yet left Idle; the state check covers a machine
  // that is away from Idle for another reason.
  if (_walking || _machine->State() != sm::DuelGameStates::Idle) return;
  platform::engine::EngineLog::Log("duel: stand-in");
  _walking = true;
  IsInDuelStates.SetValue(true);
  _walk = _coroutines->RunCoroutine(WalkRoutine());
}

platform::engine::Routine DuelFlowStandIn::WalkRoutine() {
  for (const auto trigger : Walk) {
    if (trigger == sm::DuelTriggers::CleanUpFinished) {
      // Back in Idle the next duel may begin, even from its entry.
      _walking = false;
      // Set after Fire, these values would overwrite those of a duel begun inside that call.
      IsInDuelStates.SetValue(false);
      _machine->Fire(trigger);
      co_return;
    }
    _machine->Fire(trigger);
    co_yield nullptr;
  }
}

void DuelFlowStandIn::Dispose() {
  // The routine uses this object's members after each yield, so an unfinished walk is stopped
  // here.
  if (_walking && _coroutines) _coroutines->TerminateCoroutine(_walk);
  _walking = false;
}

}  // namespace game::startup
