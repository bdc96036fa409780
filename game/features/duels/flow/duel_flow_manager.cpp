/*
 * Carries a duel from the request to the start of the duel machine and publishes that machine's
 * transitions to the rest of the game. Both ways in record the source and type, get the fishing
 * round interrupted and request a snapshot, whose callback reaches StartPreparation; that fires
 * the trigger, or waits for Idle if clean-up is still running. Transitions feed _currentState, and
 * _isInDuelStates is refreshed from it. _startPending covers the gap between the snapshot request
 * and the trigger, when the machine's own state does not yet show that a duel is coming.
 */
#include "game/features/duels/flow/duel_flow_manager.h"

#include <exception>
#include <utility>

#include "game/features/duels/flow/duel_analytics_data.h"
#include "game/networking/game_session_system.h"
#include "game/player_state/duel_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/ui/screen_snapshot.h"

namespace game::features::duels {

namespace sm = game::state_machine;
using S = sm::DuelGameStates;

// _currentState is built over _transitions, so _transitions must stay declared before it in the
// class.
DuelFlowManager::DuelFlowManager(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                 std::shared_ptr<sm::DuelStateMachine> duelStateMachine,
                                 std::shared_ptr<sm::FishingGameStateMachine> fishingStateMachine,
                                 std::shared_ptr<networking::IGameSessionSystem> gameSessionSystem,
                                 std::shared_ptr<DuelAnalyticsData> duelAnalyticsData,
                                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                 std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider)
    : _duelStateModel(std::move(duelStateModel)),
      _duelStateMachine(std::move(duelStateMachine)),
      _fishingStateMachine(std::move(fishingStateMachine)),
      _gameSessionSystem(std::move(gameSessionSystem)),
      _duelAnalyticsData(std::move(duelAnalyticsData)),
      _coroutineManager(std::move(coroutineManager)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _currentState(std::make_unique<platform::reactive::ReadOnlyReactiveProperty<sm::DuelGameStates>>(_transitions)) {
  _currentStateSubscription = _currentState->Subscribe([this](const sm::DuelGameStates&) {
    _isInDuelStates.SetValue(!_duelStateMachine->IsInState(S::Idle) && !_duelStateMachine->IsInState(S::CleanUp));
  });
  // The machine keeps its observers for its whole life; this one goes quiet
  // with the manager.
  _duelStateMachine->OnTransitioned(
      [this, alive = std::weak_ptr<bool>(_alive)](sm::DuelStateMachine::TransitionType transition) {
        if (alive.expired()) return;
        // Handlers of TransitionEvent run before CurrentState and IsInDuelStates are updated for
        // this transition, so they should rely on the destination they are given.
        TransitionEvent(transition.Destination);
        _transitions.OnNext(transition.Destination);
      });
}

DuelFlowManager::~DuelFlowManager() { Dispose(); }

// Dropping _alive first silences the machine's observer and any snapshot callback still
// outstanding. Each later step checks its pointer, so the destructor can repeat an earlier
// explicit Dispose without effect.
void DuelFlowManager::Dispose() {
  _alive.reset();
  if (_startAfterCleanUp) std::exchange(_startAfterCleanUp, nullptr)->Dispose();
  if (_currentStateSubscription) _currentStateSubscription->Dispose();
  _currentStateSubscription.reset();
}

void DuelFlowManager::FixDuelType(DuelType duelType) {
  if (!_duelStateModel->LastDuelWasNotFinished) _duelStateModel->DuelType = duelType;
}

void DuelFlowManager::SetDuelSource(ui::DuelStartSource duelStartSource) {
  _duelAnalyticsData->SetDuelStartSource(duelStartSource);
}

void DuelFlowManager::BeginDuel(DuelType duelType, ui::DuelStartSource duelStartSource) {
  // A duel runs or is about to: a second entry would interrupt the round a
  // second time and fire a start the machine refuses. Clean-up is no duel
  // any more: the start waits for Idle.
  if (_startPending || _isInDuelStates.Value()) return;
  SetDuelSource(duelStartSource);
  FixDuelType(duelType);
  // Writes its error line when the round is in a state it cannot leave for a
  // duel; the duel starts all the same.
  _fishingStateMachine->Interrupt();
  // Capturing this alone is enough, because RequestBackgroundSnapshot runs the callback only while
  // _alive exists.
  RequestBackgroundSnapshot([this] { StartPreparation(); });
}

platform::engine::Routine DuelFlowManager::BeginDuelWheneverPossibleRoutine(DuelType duelType,
                                                                           ui::DuelStartSource duelStartSource) {
  SetDuelSource(duelStartSource);
  FixDuelType(duelType);
  co_yield WaitForInterruptAndTrigger();
  RequestBackgroundSnapshot([this] {
    // The request flag stays up through the wait and the snapshot, and is lowered before the
    // machine is asked to start.
    _duelEntryRequested.SetValue(false);
    StartPreparation();
  });
}

platform::async::Task<void> DuelFlowManager::BeginDuelWheneverPossible(DuelType duelType,
                                                                      ui::DuelStartSource duelStartSource) {
  // The task completes when the routine ends, which is once the snapshot has been requested. Its
  // completion alone does not mean that the duel machine has started.
  platform::async::TaskCompletionSource<void> done;
  _coroutineManager->RunCoroutine(BeginDuelWheneverPossibleRoutine(duelType, duelStartSource),
                                  [done] { done.SetResult(); });
  return done.Task();
}

void DuelFlowManager::StartPreparation() {
  // The snapshot answers from the frame loop, which must not see the
  // machine's refusal.
  if (_duelStateMachine->State() == S::CleanUp) {
    // The round may be back on its main screen while clean-up still waits
    // for the chest's flight; the start follows the machine into Idle.
    _startAfterCleanUp = TransitionEvent.Add([this](S destination) {
      if (destination != S::Idle) return;
      // The member is emptied before the subscription is disposed, so no stale handle remains when
      // StartPreparation runs again.
      if (_startAfterCleanUp) std::exchange(_startAfterCleanUp, nullptr)->Dispose();
      StartPreparation();
    });
    // _startPending stays true on this path, so BeginDuel keeps turning away further requests
    // until the machine reaches Idle.
    return;
  }
  // Lowered before the trigger is fired, so a start the machine refuses does not block the next
  // BeginDuel.
  _startPending = false;
  try {
    _duelStateMachine->Fire(sm::DuelTriggers::StartPreparation);
  } catch (const std::exception& error) {
    platform::engine::EngineLog::LogError(error.what());
  }
}

// Raises the flag and starts nothing itself; the snapshot callback of
// BeginDuelWheneverPossibleRoutine lowers it again.
void DuelFlowManager::RequestBeginDuel() { _duelEntryRequested.SetValue(true); }

// An exit the machine refuses ends here as a warning, and the caller carries on.
void DuelFlowManager::FinishDuelState() {
  try {
    _duelStateMachine->Fire(sm::DuelTriggers::ExitDuel);
  } catch (const std::exception& error) {
    platform::engine::EngineLog::LogWarning(error.what());
  }
}

DuelFlowManager::DuelType DuelFlowManager::MainDuelType() const { return _gameBalancingProvider->MainDuelType(); }

void DuelFlowManager::StartFishingGame() {
  try {
    _fishingStateMachine->ExitInterrupt();
  } catch (const platform::InvalidOperationException&) {
    _gameSessionSystem->InvalidateSession(std::current_exception());
  }
}

platform::engine::Routine DuelFlowManager::WaitForInterruptAndTrigger() {
  co_yield _fishingStateMachine->WaitForInterruptAndTrigger();
}

platform::engine::Routine DuelFlowManager::WaitForInterruptAndVisitMainScreen() {
  co_yield _fishingStateMachine->WaitForInterruptAndTrigger();
  _fishingStateMachine->Fire(sm::FishingGameTriggers::InterruptHandled);
}

platform::engine::Routine DuelFlowManager::WaitForInterrupt() { co_yield _fishingStateMachine->WaitForInterrupt(); }

void DuelFlowManager::TriggerInterrupt() { _fishingStateMachine->Interrupt(); }

void DuelFlowManager::RequestBackgroundSnapshot(std::function<void()> onTaken) {
  // Set before Capture, so the pending mark is already in place whenever the callback comes.
  _startPending = true;
  // The snapshot object is created on first use and kept for later duels.
  if (!_snapshot) {
    _snapshotObject = platform::engine::GameObject::Create("DuelBackgroundSnapshot");
    _snapshot = _snapshotObject->AddComponent<platform::ui::ScreenSnapshot>();
  }
  _snapshot->Capture([alive = std::weak_ptr<bool>(_alive), onTaken = std::move(onTaken)](
                         platform::ui::SnapshotCaptureRequest) {
    if (alive.expired()) return;
    onTaken();
  });
}

}  // namespace game::features::duels
