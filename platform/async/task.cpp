#include "platform/async/task.h"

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

// Resumes or runs one waiter, here or on the main thread; an action's node
// goes once the action is run or posted.
void Dispatch(Waiter& waiter, bool onMain) {
  if (waiter.coroutine) {
    if (waiter.anyThread || onMain) {
      waiter.coroutine.resume();
    } else {
      auto posted = std::make_shared<PostedResume>(waiter.coroutine);
      Scheduler::Post([posted] { posted->Resume(); });
    }
    return;
  }
  std::unique_ptr<ActionWaiter> node(static_cast<ActionWaiter*>(&waiter));
  if (!node->anyThread && !onMain) {
    Scheduler::Post(std::move(node->action));
    return;
  }
  try {
    node->action();
  } catch (...) {
    ReportError(std::current_exception());
  }
}

// Coroutine waiters of an abandoned task are destroyed, actions dropped.
void Drop(Waiter* waiter) {
  while (waiter) {
    Waiter* next = waiter->next;
    if (waiter->coroutine)
      waiter->coroutine.destroy();
    else
      delete static_cast<ActionWaiter*>(waiter);
    waiter = next;
  }
}

// A waiter on its way to the main thread, which registers it on a main-only
// state; dropped unrun (a queue torn down), it goes as an abandoned one would.
class WaiterHandoff {
 public:
  WaiterHandoff(TaskStateBase& state, Waiter& waiter) : state_(&state), waiter_(&waiter) {
    waiter.next = nullptr;
    state.AddRef();
  }
  WaiterHandoff(const WaiterHandoff&) = delete;
  ~WaiterHandoff() {
    Drop(waiter_);
    state_->Release();
  }
  void Register() {
    Waiter& waiter = *std::exchange(waiter_, nullptr);
    if (!state_->TryAddWaiter(waiter)) Dispatch(waiter, true);
  }

 private:
  TaskStateBase* state_;
  Waiter* waiter_;
};

}  // namespace

bool TaskStateBase::HandWaiterToMainThread(Waiter& waiter) {
  auto handoff = std::make_shared<WaiterHandoff>(*this, waiter);
  Scheduler::Post([handoff] { handoff->Register(); });
  return true;
}

TaskStateBase::~TaskStateBase() {
  const uintptr_t word = word_.load(std::memory_order_relaxed);
  if (word == FinalWord(TaskStatus::Faulted) && !observed_.load(std::memory_order_relaxed) &&
      !RaiseUnobservedTaskException(error_))
    ReportError(error_);
  // Only actions can be left: a suspended coroutine's awaiter holds a reference.
  if (!(word & kFinal)) Drop(reinterpret_cast<Waiter*>(word & ~kTagMask));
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
  uintptr_t word = word_.load(std::memory_order_acquire);
  do {
    // A claimed task is being completed: its completer runs the waiters.
    if (word == 0 || (word & kTagMask)) return;
  } while (!Replace(word, 0));
  Drop(reinterpret_cast<Waiter*>(word));
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
  if (!error) error = std::make_exception_ptr(ArgumentNullException("exception"));
  return Complete(TaskStatus::Faulted, std::move(error), [] {});
}

bool TaskStateBase::TrySetCanceled(std::exception_ptr error) {
  if (!error) error = std::make_exception_ptr(TaskCanceledException());
  return Complete(TaskStatus::Canceled, std::move(error), [] {});
}

bool TaskStateBase::Finish(TaskStatus status) {
  uintptr_t word = word_.load(std::memory_order_relaxed);
  do {
    if (word & kTagMask) return false;
  } while (!Replace(word, FinalWord(status)));
  RunWaiters(word);
  return true;
}

bool TaskStateBase::Claim() noexcept {
  uintptr_t word = word_.load(std::memory_order_relaxed);
  do {
    if (word & kTagMask) return false;
  } while (!Replace(word, word | kClaimed));
  return true;
}

void TaskStateBase::Unclaim() noexcept {
  uintptr_t word = word_.load(std::memory_order_relaxed);
  while (!Replace(word, word & ~kClaimed)) {
  }
}

void TaskStateBase::Publish(TaskStatus status) {
  uintptr_t word = word_.load(std::memory_order_relaxed);
  while (!Replace(word, FinalWord(status))) {
  }
  RunWaiters(word);
}

void TaskStateBase::RunWaiters(uintptr_t word) {
  Waiter* newest = reinterpret_cast<Waiter*>(word & ~kTagMask);
  if (!newest) return;
  Waiter* oldest = nullptr;
  while (newest) {
    Waiter* next = newest->next;
    newest->next = oldest;
    oldest = newest;
    newest = next;
  }
  const bool onMain = IsMainThread();
  while (oldest) {
    // A waiter that ran may be gone: read its link first.
    Waiter* waiter = oldest;
    oldest = waiter->next;
    Dispatch(*waiter, onMain);
  }
}

void ReportForgottenFault(TaskStatus status, const std::exception_ptr& error) {
  if (status == TaskStatus::Faulted) ReportError(error);
}

}  // namespace platform::async::detail
