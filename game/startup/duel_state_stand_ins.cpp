/*
 * Binds duel state strategies that start and then invoke one delegate of their callbacks a frame
 * later. CallOnNextFrameStandIn does the waiting for both the template and the clean-up class, and
 * the template's member pointer picks the way out: ExitState for Duel, DuelLost for DuelResult.
 */
#include "game/startup/duel_state_stand_ins.h"

#include "game/features/duels/flow/duel_flow_manager.h"
#include "game/features/duels/flow/duel_states_configurator.h"
#include "game/features/duels/flow/duels_state_machine_installer.h"
#include "libs/game_utils/coroutine_manager.h"

namespace game::startup {

namespace fd = game::features::duels;
using state_machine::BasicStateCallbacks;

void CallOnNextFrameStandIn(Quellbay::Utils::CoroutineManager& coroutines, platform::Action action) {
  // The action is moved into the lambda, so the delayed call holds its own and needs no reference
  // to the caller's.
  coroutines.DelayedCall([action = std::move(action)] { action(); });
}

void CleanUpStateStandIn::Start(std::shared_ptr<BasicStateCallbacks> callbacks) {
  BaseGameState::Start(callbacks);
  // Called before the exit is scheduled, so the fishing game has been asked to start by the time
  // the state is left.
  _duelFlowManager->StartFishingGame();
  CallOnNextFrameStandIn(*_coroutines, callbacks->ExitState);
}

void BindDuelStateStandIns(platform::di::DiContainer& container) {
  fd::BindDuelStateStrategy<NextFrameDuelStateStandIn<fd::DuelStateCallbacks, &fd::DuelStateCallbacks::ExitState>,
                            fd::DuelStateCallbacks>(container, "Duel");
  fd::BindDuelStateStrategy<
      NextFrameDuelStateStandIn<fd::DuelResultStateCallbacks, &fd::DuelResultStateCallbacks::DuelLost>,
      fd::DuelResultStateCallbacks>(container, "DuelResult");
  // The road never wins; won and lost leave alike.
  using Leave = NextFrameDuelStateStandIn<BasicStateCallbacks, &BasicStateCallbacks::ExitState>;
  // Bound once as a single; FromResolve then points both ids below at it, so DuelWon and DuelLost
  // share one instance.
  container.Bind<Leave>().AsSingle();
  container.Bind<state_machine::BaseGameState<BasicStateCallbacks>>().To<Leave>().WithId("DuelWon").FromResolve();
  container.Bind<state_machine::BaseGameState<BasicStateCallbacks>>().To<Leave>().WithId("DuelLost").FromResolve();
  fd::BindDuelStateStrategy<CleanUpStateStandIn, BasicStateCallbacks>(container, "CleanUp");
}

}  // namespace game::startup
