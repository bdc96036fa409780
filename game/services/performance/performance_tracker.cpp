/*
 * Runs one coroutine per tracker that sums a measure and frame time until the interval is reached.
 * Average reads those same two sums, so they are reset only after the batch event returns.
 */
#include "game/services/performance/performance_tracker.h"

#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/time.h"

namespace game::services::performance {

BasePerformanceTracker::BasePerformanceTracker(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                               float interval)
    : _coroutineManager(std::move(coroutineManager)), _interval(interval) {}

BasePerformanceTracker::~BasePerformanceTracker() {
  // The coroutine works on this object's fields and must not outlive it.
  if (_routine.IsRunning()) _coroutineManager->TerminateCoroutine(_routine);
}

bool BasePerformanceTracker::IsTracking() const { return _routine.IsRunning(); }

void BasePerformanceTracker::StartTracking() {
  if (_routine.IsRunning()) return;
  _routine = _coroutineManager->RunCoroutine(Track());
}

void BasePerformanceTracker::StopTracking(bool completeBatch) {
  if (_routine.IsRunning()) _coroutineManager->TerminateCoroutine(_routine);
  _routine = {};
  // The sums stay until the next run, so handlers can read the partial window.
  if (completeBatch) _measuringBatchFinished();
}

platform::engine::Routine BasePerformanceTracker::Track() {
  _measure = 0;
  _time = 0;
  for (;;) {
    // Checked before adding: with 0.5-second frames and an interval of 10, 20 frames fill the
    // window and the 21st pass closes it, then counts towards the next.
    if (_time >= _interval) {
      _measuringBatchFinished();
      _measure = 0;
      _time = 0;
    }
    _measure += GetMeasureDelta();
    _time += platform::engine::Time::deltaTime();
    co_yield nullptr;
  }
}

}  // namespace game::services::performance
