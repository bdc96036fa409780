/*
 * Turns a wait handle into a task in two stages: the last overload settles what can be known at
 * once with a shared completed task, and hands the rest to a coroutine that waits on the pool.
 * There the pool callback and the token race to complete one task source, and the first to arrive
 * decides the result. The other overloads fill in an infinite timeout or a default token and
 * forward to that one.
 */
#include "libs/game_utils/wait_handle_async_factory.h"

#include "platform/async/thread_pool.h"

namespace Quellbay::Utils::Async {

using platform::TimeSpan;
using platform::async::CancellationToken;
using platform::async::Task;
using platform::async::TaskCompletionSource;
using platform::async::WaitHandle;

namespace {

// A one-shot wait on the pool that completes `source` with whether the
// handle was signalled; disposing it unregisters without a signal.
class ThreadPoolRegistration {
 public:
  ThreadPoolRegistration(WaitHandle& handle, int64_t timeoutMs, const TaskCompletionSource<bool>& source)
      : _registeredWaitHandle(platform::async::ThreadPoolWaits::RegisterWaitForSingleObject(
            handle, [source](bool timedOut) { source.TrySetResult(!timedOut); }, timeoutMs)) {}
  ThreadPoolRegistration(const ThreadPoolRegistration&) = delete;
  ThreadPoolRegistration& operator=(const ThreadPoolRegistration&) = delete;

  void Dispose() { _registeredWaitHandle.Unregister(); }

 private:
  platform::async::RegisteredWaitHandle _registeredWaitHandle;
};

// `handle` is held by reference across the await, so it must stay alive until the task ends.
Task<bool> WaitOnPool(WaitHandle& handle, int64_t timeoutMs, CancellationToken token) {
  TaskCompletionSource<bool> source;
  ThreadPoolRegistration registration(handle, timeoutMs, source);
  // Runs on the cancelling thread.
  auto cancellation = token.Register([source] { source.TrySetCanceled(); });
  bool signaled = false;
  std::exception_ptr error;
  try {
    signaled = co_await source.Task().ConfigureAwait(false);
  } catch (...) {
    // Kept aside so that both registrations are released before the cancellation or failure goes
    // on to the awaiter.
    error = std::current_exception();
  }
  cancellation.Dispose();
  registration.Dispose();
  if (error) std::rethrow_exception(error);
  co_return signaled;
}

Task<void> Discard(Task<bool> task) { co_await task.ConfigureAwait(false); }

// Whole milliseconds, the fraction cut off: 1.5 ms gives 1, and InfiniteTimeout gives -1.
int64_t Milliseconds(TimeSpan timeout) { return timeout.Ticks / TimeSpan::TicksPerMillisecond; }

}  // namespace

const Task<bool>& WaitHandleAsyncFactory::TrueTask() {
  static const Task<bool> task = Task<bool>::FromResult(true);
  return task;
}

const Task<bool>& WaitHandleAsyncFactory::FalseTask() {
  static const Task<bool> task = Task<bool>::FromResult(false);
  return task;
}

const Task<bool>& WaitHandleAsyncFactory::CanceledTask() {
  static const Task<bool> task = Task<bool>::FromCanceled();
  return task;
}

Task<void> WaitHandleAsyncFactory::FromWaitHandle(WaitHandle& handle) {
  return Discard(FromWaitHandle(handle, InfiniteTimeout, {}));
}

Task<bool> WaitHandleAsyncFactory::FromWaitHandle(WaitHandle& handle, TimeSpan timeout) {
  return FromWaitHandle(handle, timeout, {});
}

Task<void> WaitHandleAsyncFactory::FromWaitHandle(WaitHandle& handle, CancellationToken token) {
  return Discard(FromWaitHandle(handle, InfiniteTimeout, std::move(token)));
}

Task<bool> WaitHandleAsyncFactory::FromWaitHandle(WaitHandle& handle, TimeSpan timeout, CancellationToken token) {
  if (handle.WaitOne(0)) return TrueTask();
  if (timeout == TimeSpan::Zero()) return FalseTask();
  // Tested after the timeout, so an unsignalled handle with a zero timeout and a cancelled token
  // gives false, not a cancelled task.
  if (token.IsCancellationRequested()) return CanceledTask();
  return WaitOnPool(handle, Milliseconds(timeout), std::move(token));
}

}  // namespace Quellbay::Utils::Async
