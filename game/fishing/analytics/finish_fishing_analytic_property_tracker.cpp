/*
 * Follows one pull at a time and keeps two figures for the event sent at its end. The pulling
 * state's start begins a routine and a power move subscription, and either result state ends both.
 * The routine samples energy at each end of frame while the subscription counts activations, and
 * the getters combine the two without changing them.
 */
#include "game/fishing/analytics/finish_fishing_analytic_property_tracker.h"

#include "game/player_state/fishing_state_model.h"
#include "game/services/performance/quality_switchers.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/end_of_frame_action.h"

namespace game::fishing {

FinishFishingAnalyticPropertyTracker::FinishFishingAnalyticPropertyTracker(
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
    std::shared_ptr<player_state::FishingStateModel> fishingState,
    std::shared_ptr<services::performance::ISceneDestroyNotifier> sceneController,
    Strategy<state_machine::PullingStateCallbacks> pullingStrategy,
    Strategy<state_machine::BasicStateCallbacks> successfulFishingStrategy,
    Strategy<state_machine::BasicStateCallbacks> unsuccessfulFishingStrategy)
    : _coroutineManager(std::move(coroutineManager)),
      _fishingState(std::move(fishingState)),
      _sceneController(std::move(sceneController)),
      _pullingStrategy(std::move(pullingStrategy)),
      _successfulFishingStrategy(std::move(successfulFishingStrategy)),
      _unsuccessfulFishingStrategy(std::move(unsuccessfulFishingStrategy)) {
  // These callbacks hold a bare pointer to the tracker, so they must be taken off before it is
  // gone.
  _stateAndSceneSubscriptions.Add(_sceneController->OnSceneDestroy().Add([this] { OnSceneDestroy(); }));
  _stateAndSceneSubscriptions.Add(_pullingStrategy->OnStarted.Add([this] { StartTracking(); }));
  _stateAndSceneSubscriptions.Add(_successfulFishingStrategy->OnStarted.Add([this] { StopTracking(); }));
  _stateAndSceneSubscriptions.Add(_unsuccessfulFishingStrategy->OnStarted.Add([this] { StopTracking(); }));
}

FinishFishingAnalyticPropertyTracker::~FinishFishingAnalyticPropertyTracker() {
  // The routine and the power move subscription also point back here but are not in the shared
  // set, so they are ended separately.
  StopTracking();
  _stateAndSceneSubscriptions.Dispose();
}

void FinishFishingAnalyticPropertyTracker::StartTracking() {
  StopTracking();
  // Kept apart from the other subscriptions because it lasts for one pull only. Only switching on
  // counts: on, off, on gives 2.
  _powerMoveSubscription = _fishingState->OnPowerMoveStateChanged.Add([this](bool active) {
    if (active) ++_powerMoveActivations;
  });
  _routine = _coroutineManager->RunCoroutine(TrackingRoutine());
}

void FinishFishingAnalyticPropertyTracker::StopTracking() {
  platform::DisposeOf(_powerMoveSubscription);
  // Clearing the handle afterwards makes a repeated stop harmless, which matters because
  // StartTracking and the destructor both call this whether or not a pull is running.
  if (_routine) _coroutineManager->TerminateCoroutine(_routine);
  _routine = {};
}

void FinishFishingAnalyticPropertyTracker::OnSceneDestroy() { _stateAndSceneSubscriptions.Clear(); }

platform::engine::Routine FinishFishingAnalyticPropertyTracker::TrackingRoutine() {
  // The reset is part of the routine's body, so the previous pull's figures stand until that body
  // first runs.
  _powerMoveActivations = 0;
  _lastEnergy = 0;
  while (true) {
    // The local stays in the routine's frame across the yield, as only its wait is handed out;
    // each pass makes a new one.
    auto atEnd = Quellbay::Utils::AtEndOfFrame([this] { SampleEnergy(); });
    co_yield std::move(atEnd.wait);
  }
}

// If energy is 0.4 in the last frame with health above 0, it stays 0.4 after health reaches 0;
// with 2 activations EnergySum gives 2.4.
void FinishFishingAnalyticPropertyTracker::SampleEnergy() {
  // Once the fish is spent, the energy of its last live frame stands.
  if (_fishingState->FishData.Health > 0) _lastEnergy = _fishingState->EnergyBar();
}

}  // namespace game::fishing
