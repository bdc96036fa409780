/*
 * Runs a countdown as a coroutine on a shared manager and raises TimeIsUp at its end; the
 * subclasses decide which clock is waited on.
 */
#include "game/fishing/radar/radar_timers.h"

#include "libs/foundation/custom_date.h"
#include "libs/game_utils/coroutine_manager.h"

namespace game::fishing::radar {

using Orvendal::Common::CustomDate;
using platform::engine::Routine;

RoutineTimer::RoutineTimer(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
    : _coroutineManager(std::move(coroutineManager)) {}

RoutineTimer::~RoutineTimer() {
  // The routine refers to this timer: it must not outlive it.
  if (_runningRoutine && HostExists()) _coroutineManager->TerminateCoroutine(_runningRoutine);
}

// Stopping first leaves one countdown at a time, so a restart counts the full duration.
void RoutineTimer::Start(float duration) {
  Stop();
  _runningRoutine = _coroutineManager->RunCoroutine(Run(duration));
}

void RoutineTimer::Stop() {
  if (!_runningRoutine) return;
  if (!StopsOnDestroyedHost() && !HostExists()) return;
  _coroutineManager->TerminateCoroutine(_runningRoutine);
  _runningRoutine = {};
}

bool RoutineTimer::HostExists() const { return _coroutineManager && !_coroutineManager->IsDestroyed(); }

Routine RoutineTimer::Run(float duration) {
  co_yield WaitFor(duration);
  // Cleared before the event, since a handler may call Start, whose Stop would otherwise terminate
  // the routine that is still running here.
  _runningRoutine = {};
  if (TimeIsUp.HasSubscribers()) TimeIsUp();
}

Routine ServerSyncedTimer::WaitFor(float duration) {
  // A fixed end time is compared with the clock, so uneven frames add no drift.
  _completionTime = CustomDate::RealNow() + duration;
  co_yield platform::engine::WaitUntil{[this] { return CustomDate::RealNow() >= _completionTime; }};
}

Routine EngineSyncedTimer::WaitFor(float duration) { co_yield platform::engine::WaitForSeconds{duration}; }

}  // namespace game::fishing::radar
