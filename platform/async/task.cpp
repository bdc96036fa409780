#include "platform/async/task.h"

#include <thread>

#include "platform/async/error_sink.h"
#include "platform/async/main_thread.h"
#include "platform/async/scheduler.h"
#include "platform/async/unobserved_task_exception.h"

namespace platform::async::detail {
namespace {

// Owns a coroutine handle on its way to the main thread; a queue torn down
// before it ran destroys the coroutine instead of leaking it.
struct PostedResume {
  std::coroutine_handle<> handle;
  explicit PostedResume(std::coroutine_handle<> h) : handle(h) {}
  PostedResume(const PostedResume&) = delete;
  ~PostedResume() {
    if (handle) handle.destroy();
  }
  void Resume() { std::exchange(handle, {}).resume(); }
};

void Run(Continuation& continuation) {
  if (continuation.coroutine) {
    continuation.coroutine.resume();
    return;
  }
  try {
    continuation.action();
  } catch (...) {
    ReportError(std::current_exception());
  }
}

}  // namespace

void SpinLock::WaitWhileHeld() noexcept {
  // The holder is a few stores from letting go unless it was preempted.
  for (int spins = 0; held_.load(std::memory_order_relaxed); ++spins) {
    if (spins >= 64) {
      std::this_thread::yield();
    } else {
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
  }
}

TaskStateBase::~TaskStateBase() {
  if (status_.load(std::memory_order_relaxed) == TaskStatus::Faulted && !observed_.load(std::memory_order_relaxed) &&
      !RaiseUnobservedTaskException(error_))
    ReportError(error_);
}

bool TaskStateBase::TryAddContinuation(Continuation&& continuation) {
  std::lock_guard lock(lock_);
  if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) return false;
  if (first_.Empty())
    first_ = std::move(continuation);
  else
    continuations_.push_back(std::move(continuation));
  return true;
}

std::exception_ptr TaskStateBase::Error() {
  if (!IsCompleted()) return nullptr;
  MarkObserved();
  return error_;
}

void TaskStateBase::ThrowIfNotSucceeded() {
  switch (Status()) {
    case TaskStatus::Succeeded:
      return;
    case TaskStatus::Pending:
      throw InvalidOperationException("The task has not completed yet.");
    default:
      MarkObserved();
      std::rethrow_exception(error_);
  }
}

void TaskStateBase::Abandon() {
  Continuation first;
  std::vector<Continuation> dropped;
  {
    std::lock_guard lock(lock_);
    if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) return;
    first = std::exchange(first_, {});
    dropped.swap(continuations_);
  }
  if (first.coroutine) first.coroutine.destroy();
  for (auto& continuation : dropped)
    if (continuation.coroutine) continuation.coroutine.destroy();
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
  if (!error) error = std::make_exception_ptr(ArgumentNullException("exception"));
  return Complete(TaskStatus::Faulted, std::move(error), [] {});
}

bool TaskStateBase::TrySetCanceled(std::exception_ptr error) {
  if (!error) error = std::make_exception_ptr(TaskCanceledException());
  return Complete(TaskStatus::Canceled, std::move(error), [] {});
}

void TaskStateBase::RunContinuations(Continuation& first, std::vector<Continuation>& rest) {
  if (first.Empty()) return;
  const bool onMain = IsMainThread();
  auto dispatch = [onMain](Continuation& continuation) {
    if (continuation.anyThread || onMain) {
      Run(continuation);
    } else if (continuation.coroutine) {
      auto posted = std::make_shared<PostedResume>(continuation.coroutine);
      Scheduler::Post([posted] { posted->Resume(); });
    } else {
      Scheduler::Post(std::move(continuation.action));
    }
  };
  dispatch(first);
  for (auto& continuation : rest) dispatch(continuation);
}

void ReportForgottenFault(TaskStatus status, const std::exception_ptr& error) {
  if (status == TaskStatus::Faulted) ReportError(error);
}

}  // namespace platform::async::detail
