#include "game/startup/duel_flow_stand_in.h"

#include "game/state_machine/state_machine.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/log_console.h"

namespace game::startup {

namespace sm = game::state_machine;

namespace {
// Each step's trigger is named after the state it leads to.
sm::DuelTriggers Into(sm::DuelGameStates state) { return static_cast<sm::DuelTriggers>(static_cast<int32_t>(state)); }
}  // namespace

DuelFlowStandIn::DuelFlowStandIn(std::shared_ptr<sm::DuelStateMachine> machine,
                                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines)
    : _machine(std::move(machine)), _coroutines(std::move(coroutines)) {
  sm::DuelGameStates from = sm::DuelGameStates::Idle;
  for (const auto to : Walk) {
    _machine->Configure(from).Permit(Into(to), to);
    from = to;
  }
}

DuelFlowStandIn::~DuelFlowStandIn() { Dispose(); }

void DuelFlowStandIn::BeginDuel(::Common::Base::Types::Enums::DuelType, stand_ins::DuelStartSource) {
  if (_walking || _machine->State() != sm::DuelGameStates::Idle) return;
  platform::engine::EngineLog::Log("duel: stand-in");
  _walking = true;
  IsInDuelStates.SetValue(true);
  _walk = _coroutines->RunCoroutine(WalkRoutine());
}

platform::engine::Routine DuelFlowStandIn::WalkRoutine() {
  for (const auto to : Walk) {
    if (to == sm::DuelGameStates::Idle) {
      // Back in Idle the next duel may begin, even from its entry.
      _walking = false;
      IsInDuelStates.SetValue(false);
      _machine->Fire(Into(to));
      co_return;
    }
    _machine->Fire(Into(to));
    co_yield nullptr;
  }
}

void DuelFlowStandIn::Dispose() {
  if (_walking && _coroutines) _coroutines->TerminateCoroutine(_walk);
  _walking = false;
}

}  // namespace game::startup
