/*
 * Drives the lure selection step of a duel. Start asks the factory for a mechanic that suits the
 * duel's type, listens for its failure and launches StateRoutine, which loops the mechanic and
 * then reports ExitState. A failure travels the other way, from the mechanic's event through
 * OnLureSelectionFailed to the callbacks. Exit and the destructor both end the routine and drop
 * the subscription.
 */
#include "game/features/duels/states/lure_selection_state_strategy.h"

#include <utility>

#include "game/features/duels/states/lure_selection_mechanics_factory.h"
#include "game/player_state/duel_state_model.h"
#include "game/ui/duel_faces.h"
#include "game/ui/widgets/snapshot_capture_guard.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/system/exceptions.h"

namespace game::features::duels {

using Orvendal::Logger::Log;
using platform::engine::Routine;

LureSelectionStateStrategy::LureSelectionStateStrategy(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                                       std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                                       std::shared_ptr<ui::IDuelInterfaceController> duelInterfaceController,
                                                       std::shared_ptr<LureSelectionMechanicsFactory> mechanicsFactory)
    : _duelStateModel(std::move(duelStateModel)),
      _coroutineManager(std::move(coroutineManager)),
      _duelInterfaceController(std::move(duelInterfaceController)),
      _mechanicsFactory(std::move(mechanicsFactory)) {}

LureSelectionStateStrategy::~LureSelectionStateStrategy() {
  if (_failedSubscription) _failedSubscription->Dispose();
  // StateRoutine uses this object's members, so it must not be resumed once the object is gone.
  _coroutineManager->TerminateCoroutine(_stateRoutine);
}

void LureSelectionStateStrategy::Start(std::shared_ptr<LureSelectionStateCallbacks> callbacks) {
  BaseGameState::Start(std::move(callbacks));
  if (const auto capturer = _duelInterfaceController->BurredEffectCapturer()) capturer->Capture([](auto) {});
  _mechanics = _mechanicsFactory->Create(_duelStateModel->DuelType);
  // A repeated Start replaces the mechanic, so the listener on the previous one goes first.
  if (_failedSubscription) _failedSubscription->Dispose();
  // Subscribed before the mechanic starts, so a failure raised during its Start is heard too.
  _failedSubscription = _mechanics->LureSelectionFailed.Add({this, &LureSelectionStateStrategy::OnLureSelectionFailed});
  _mechanics->Start();
  _stateRoutine = _coroutineManager->RunCoroutine(StateRoutine());
}

Routine LureSelectionStateStrategy::StateRoutine() {
  _duelStateModel->IsDuelUiActive.SetValue(true);
  // Any end of Loop, an early co_return included, leads on to ExitState unless the routine has
  // been terminated by then.
  co_yield _mechanics->Loop();
  _callbacks->ExitState();
}

void LureSelectionStateStrategy::OnLureSelectionFailed(std::exception_ptr error) {
  std::string message = "Unknown error";
  try {
    // Rethrowing is how the text is read from an exception_ptr; something not derived from
    // std::exception keeps the default message.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
  }
  Log::Error("{0} Lure selection failed: {1}", LogPrefix, message);
  _callbacks->LureSelectionFailed();
}

void LureSelectionStateStrategy::Exit() {
  // Null when Exit comes without a Start before it.
  if (_mechanics) _mechanics->Exit();
  if (_failedSubscription) _failedSubscription->Dispose();
  _failedSubscription = nullptr;
  _coroutineManager->TerminateCoroutine(_stateRoutine);
}

}  // namespace game::features::duels
