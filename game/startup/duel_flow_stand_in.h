#pragma once
// The duel flow until the duels subsystem replaces it: a duel begun from the
// hub walks the duel machine from Prepare to CleanUp and back to Idle, one
// state a frame, and is lost, with no opponent and no server call. The
// lessons that follow the duel machine (the lure selection, the duel's end)
// see each state once.
#include <memory>

#include "game/stand_ins/duels_services.h"
#include "game/state_machine/duel_state_machine.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::startup {

class DuelFlowStandIn final : public stand_ins::DuelFlowManager, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<state_machine::DuelStateMachine, Quellbay::Utils::CoroutineManager>;
  // The triggers of a lost duel's road from Idle back to Idle, in order.
  static constexpr state_machine::DuelTriggers Walk[] = {
      state_machine::DuelTriggers::StartPreparation, state_machine::DuelTriggers::DuelPrepared,
      state_machine::DuelTriggers::OpponentFound,    state_machine::DuelTriggers::StartDuel,
      state_machine::DuelTriggers::DuelEnded,        state_machine::DuelTriggers::DuelLost,
      state_machine::DuelTriggers::ExitDuel,         state_machine::DuelTriggers::CleanUpFinished};

  DuelFlowStandIn(std::shared_ptr<state_machine::DuelStateMachine> machine,
                  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines);
  ~DuelFlowStandIn() override;

  // Starts the walk when no duel runs; a second call meanwhile does nothing.
  void BeginDuel(::Common::Base::Types::Enums::DuelType duelType, stand_ins::DuelStartSource source) override;
  void Dispose() override;

 private:
  platform::engine::Routine WalkRoutine();

  std::shared_ptr<state_machine::DuelStateMachine> _machine;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutines;
  platform::engine::RoutineHandle _walk;
  bool _walking = false;
};

}  // namespace game::startup
