#pragma once
// Hands out the same task again while it is younger than the throttle span,
// whatever its state; then starts a new one. Ages are measured on the local
// wall clock. One instance belongs to one thread.
#include <functional>
#include <optional>
#include <utility>

#include "platform/async/cancellation.h"
#include "platform/system/date_time.h"
#include "platform/system/device_clock.h"

namespace Quellbay::Utils::Async {

template <class T>
class TimeThrottledTask {
 public:
  using TaskFactory = std::function<T(platform::async::CancellationToken)>;

  TimeThrottledTask(TaskFactory taskFactory, platform::TimeSpan throttleTimeSpan,
                    platform::async::CancellationToken cancellationToken = {})
      : _taskFactory(std::move(taskFactory)),
        _throttleTimeSpan(throttleTimeSpan),
        _cancellationToken(std::move(cancellationToken)) {}
  virtual ~TimeThrottledTask() = default;

  virtual T GetTask() {
    const platform::DateTime now = platform::DeviceClock::Now();
    if (_cachedTask && now - _taskCacheTime <= _throttleTimeSpan) return *_cachedTask;
    _cachedTask = _taskFactory(_cancellationToken);
    _taskCacheTime = now;
    return *_cachedTask;
  }

 private:
  TaskFactory _taskFactory;
  platform::TimeSpan _throttleTimeSpan;
  platform::async::CancellationToken _cancellationToken;
  std::optional<T> _cachedTask;
  platform::DateTime _taskCacheTime;
};

}  // namespace Quellbay::Utils::Async
