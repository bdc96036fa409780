#pragma once
// A wait handle (an event another thread signals) as a task. Nothing blocks:
// the wait is registered on the worker pool, and awaiters resume on the main
// thread. A timeout gives false, not a failure; only the token cancels.
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/async/wait_handle.h"
#include "platform/system/date_time.h"

namespace Quellbay::Utils::Async {

class WaitHandleAsyncFactory {
 public:
  static constexpr platform::TimeSpan InfiniteTimeout = platform::TimeSpan::FromMilliseconds(-1);

  // Shared, already completed tasks: the fast paths return these.
  static const platform::async::Task<bool>& TrueTask();
  static const platform::async::Task<bool>& FalseTask();
  static const platform::async::Task<bool>& CanceledTask();

  static platform::async::Task<void> FromWaitHandle(platform::async::WaitHandle& handle);
  static platform::async::Task<bool> FromWaitHandle(platform::async::WaitHandle& handle, platform::TimeSpan timeout);
  static platform::async::Task<void> FromWaitHandle(platform::async::WaitHandle& handle,
                                                    platform::async::CancellationToken token);
  // True when signalled, false when `timeout` passed first, cancelled by `token`.
  // An already signalled handle wins over a zero timeout and a cancelled token.
  static platform::async::Task<bool> FromWaitHandle(platform::async::WaitHandle& handle, platform::TimeSpan timeout,
                                                    platform::async::CancellationToken token);
};

}  // namespace Quellbay::Utils::Async
