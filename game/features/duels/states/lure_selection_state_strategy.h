/*
 * Declares the state that owns one lure selection mechanic at a time, together with the two things
 * that tie it to this object: a failure subscription and a running routine. Start fills all three,
 * and Exit releases the subscription and the routine but keeps the mechanic until the next Start
 * or destruction.
 */
#pragma once
// Lure selection: a new mechanic of the duel's type per entry, looped to its
// end before the duel starts; a failed choice leaves the duel. The screen
// behind the selection is captured blurred.
#include <exception>
#include <memory>

#include "game/features/duels/flow/duel_state_callbacks.h"
#include "game/state_machine/base_game_state.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::player_state {
class DuelStateModel;
}
namespace game::ui {
class IDuelInterfaceController;
}

namespace game::features::duels {

class ILureSelectionMechanics;
class LureSelectionMechanicsFactory;

class LureSelectionStateStrategy final : public state_machine::BaseGameState<LureSelectionStateCallbacks> {
 public:
  static constexpr const char* LogPrefix = "[Duel]";
  using Dependencies = platform::di::Deps<player_state::DuelStateModel, Quellbay::Utils::CoroutineManager,
                                          ui::IDuelInterfaceController, LureSelectionMechanicsFactory>;

  LureSelectionStateStrategy(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                             std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                             std::shared_ptr<ui::IDuelInterfaceController> duelInterfaceController,
                             std::shared_ptr<LureSelectionMechanicsFactory> mechanicsFactory);
  // Ends the subscription and the routine itself, as destruction may come without Exit; it does
  // not call the mechanic's Exit.
  ~LureSelectionStateStrategy() override;

  void Start(std::shared_ptr<LureSelectionStateCallbacks> callbacks) override;
  void Exit() override;

 private:
  platform::engine::Routine StateRoutine();
  void OnLureSelectionFailed(std::exception_ptr error);

  const std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  const std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  const std::shared_ptr<ui::IDuelInterfaceController> _duelInterfaceController;
  const std::shared_ptr<LureSelectionMechanicsFactory> _mechanicsFactory;
  // Null until the first Start.
  std::shared_ptr<ILureSelectionMechanics> _mechanics;
  // The handler is bound to the raw this pointer, so this has to be disposed before the object
  // dies.
  platform::DisposablePtr _failedSubscription;
  // Kept so that Exit and the destructor can stop a StateRoutine that has not finished.
  platform::engine::RoutineHandle _stateRoutine;
};

}  // namespace game::features::duels
