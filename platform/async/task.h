#pragma once
// Task<T>: an eagerly started coroutine whose outcome lives in shared state, so
// one task may be awaited by many. Awaiting a task that has already completed
// continues inline, in the same call.
//
// Where awaiters resume. A task completed on the main thread resumes its
// awaiters at once, inside the completing call (SetResult, a body's
// co_return), in the order they began to wait, before that call returns. The
// call is reentrant: an awaiter may complete, start or await other tasks, or
// change what the completing code looks at next, so complete a task last and
// never while holding a lock. A task completed on another thread resumes its
// awaiters through the frame loop's main-thread queue, the same queue that
// RunInMainThread posts to, so what one thread posts and completes runs on
// the main thread in that order. While no frame loop exists the resumptions
// are held and run in the first loop's first drain, never on the completing
// thread. ConfigureAwait(false) resumes on the completing thread instead.
//
// Each awaiter (and each Result()) gets its own copy of the value; one
// awaiter changing what it got is not seen by another.
//
// Outcomes: succeeded (with a value), faulted (with an exception) or cancelled
// (a body that throws OperationCanceledException is cancelled, not faulted).
// A fault that nobody observes (by awaiting, Result, Exception or Forget)
// reaches the error sink when the last reference to the task goes.
//
// A task whose producer goes away without completing it (a dropped completion
// source, a frame loop torn down under a delay) is abandoned: it stays pending
// and the coroutines suspended on it are destroyed, so nothing leaks.
#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/flow_local.h"
#include "platform/async/main_thread.h"
#include "platform/system/exceptions.h"

namespace platform::async {

enum class TaskStatus : uint8_t { Pending, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;

namespace detail {

// One party waiting for a task: an awaiting coroutine, whose node lives in
// its awaiter inside the coroutine's frame, or an action on a node of its own.
struct Waiter {
  Waiter* next = nullptr;
  std::coroutine_handle<> coroutine;  // null for an ActionWaiter
  bool anyThread = false;
};

struct ActionWaiter final : Waiter {
  explicit ActionWaiter(std::function<void()> run, bool onAnyThread) : action(std::move(run)) {
    anyThread = onAnyThread;
  }
  std::function<void()> action;
};

// A task's outcome and waiters behind one atomic word, so that registering a
// waiter and completing are one atomic operation each and neither side ever
// waits for the other: whichever comes second sees the other's work. The
// word holds the newest waiter (each links to the one before it) and a tag:
// open, claimed (an outcome is being stored; waiters still join), or final
// (the status sits above the tag). The state counts its own references.
//
// A main-only state is completed and abandoned by the main thread alone (a
// frame wait without a token): there the main thread writes the word with
// plain stores, and a waiter from another thread is handed to the main
// thread through its queue, joining the waiters at the next drain.
class TaskStateBase {
 public:
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;

  TaskStatus Status() const {
    const uintptr_t word = word_.load(std::memory_order_acquire);
    return (word & kFinal) ? static_cast<TaskStatus>(word >> kTagBits) : TaskStatus::Pending;
  }
  bool IsCompleted() const { return (word_.load(std::memory_order_acquire) & kFinal) != 0; }

  // Adds `waiter`, run at completion; false when the task has completed
  // already, and the caller continues itself.
  bool TryAddWaiter(Waiter& waiter) {
    uintptr_t word = word_.load(std::memory_order_acquire);
    if (mainOnly_ && !(word & kFinal) && !IsMainThread()) return HandWaiterToMainThread(waiter);
    do {
      if (word & kFinal) return false;
      waiter.next = reinterpret_cast<Waiter*>(word & ~kTagMask);
    } while (!Replace(word, reinterpret_cast<uintptr_t>(&waiter) | (word & kClaimed)));
    return true;
  }
  // The error of a fault or cancellation (null otherwise); marks it observed.
  std::exception_ptr Error();
  void MarkObserved() { observed_.store(true, std::memory_order_relaxed); }
  // Rethrows the error of a failed task; InvalidOperationException while pending.
  void ThrowIfNotSucceeded();
  // The producer is gone without completing: drop what waits on the task.
  void Abandon();

  bool TrySetException(std::exception_ptr error);
  bool TrySetCanceled(std::exception_ptr error = nullptr);

  void AddRef() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
  void Release() noexcept {
    // A sole holder needs no atomic operation: no one else can add a reference.
    if (refs_.load(std::memory_order_acquire) == 1 || refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) Destroy();
  }

 protected:
  explicit TaskStateBase(uint32_t refs = 1, bool mainOnly = false) : refs_(refs), mainOnly_(mainOnly) {}
  virtual ~TaskStateBase();
  // Frees the state once its last reference goes.
  virtual void Destroy() noexcept { delete this; }

  // Completes with nothing to store: a single exchange.
  bool Finish(TaskStatus status);
  template <class Store>
  bool Complete(TaskStatus status, std::exception_ptr error, Store&& store) {
    if (!Claim()) return false;
    try {
      store();
    } catch (...) {
      Unclaim();
      throw;
    }
    error_ = std::move(error);
    Publish(status);
    return true;
  }

 private:
  static constexpr uintptr_t kClaimed = 1;
  static constexpr uintptr_t kFinal = 2;
  static constexpr uintptr_t kTagMask = 3;
  static constexpr int kTagBits = 2;
  static_assert(alignof(Waiter) > kTagMask);
  static constexpr uintptr_t FinalWord(TaskStatus status) {
    return kFinal | (static_cast<uintptr_t>(status) << kTagBits);
  }

  // Moves the word on from `word`, which a failed attempt refreshes.
  bool Replace(uintptr_t& word, uintptr_t next) noexcept {
    if (mainOnly_) {
      word_.store(next, std::memory_order_release);
      return true;
    }
    return word_.compare_exchange_weak(word, next, std::memory_order_acq_rel, std::memory_order_acquire);
  }
  bool HandWaiterToMainThread(Waiter& waiter);
  bool Claim() noexcept;
  void Unclaim() noexcept;
  void Publish(TaskStatus status);
  // Runs (or posts) the waiters of `word`, oldest first.
  static void RunWaiters(uintptr_t word);

  std::atomic<uintptr_t> word_{0};
  std::atomic<uint32_t> refs_;
  std::atomic<bool> observed_{false};
  const bool mainOnly_;
  std::exception_ptr error_;
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  explicit TaskState(uint32_t refs = 1) : TaskStateBase(refs) {}
  template <class U>
  bool TrySetResult(U&& value) {
    return Complete(TaskStatus::Succeeded, nullptr, [&] { value_.emplace(std::forward<U>(value)); });
  }
  T Get() {
    ThrowIfNotSucceeded();
    return *value_;
  }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
 public:
  explicit TaskState(uint32_t refs = 1, bool mainOnly = false) : TaskStateBase(refs, mainOnly) {}
  bool TrySetResult() { return Finish(TaskStatus::Succeeded); }
  void Get() { ThrowIfNotSucceeded(); }
};

// A counted reference to a task's state.
template <class S>
class StateRef {
 public:
  StateRef() = default;
  // Shares `state`.
  explicit StateRef(S* state) noexcept : state_(state) {
    if (state_) state_->AddRef();
  }
  // Takes over a reference `state` already counts for its new holder.
  static StateRef Adopt(S* state) noexcept {
    StateRef ref;
    ref.state_ = state;
    return ref;
  }
  // A fresh state whose count already includes `holders` - 1 other holders.
  static StateRef Make(uint32_t holders = 1) { return Adopt(new S(holders)); }

  StateRef(const StateRef& other) noexcept : StateRef(other.state_) {}
  StateRef(StateRef&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  StateRef& operator=(StateRef other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~StateRef() {
    if (state_) state_->Release();
  }

  S* get() const noexcept { return state_; }
  S* operator->() const noexcept { return state_; }
  S& operator*() const noexcept { return *state_; }
  explicit operator bool() const noexcept { return state_ != nullptr; }
  friend bool operator==(const StateRef& a, const StateRef& b) { return a.state_ == b.state_; }

 private:
  S* state_ = nullptr;
};

// The awaiter is its own waiter node, so an await allocates nothing.
template <class T>
struct TaskAwaiter : Waiter {
  StateRef<TaskState<T>> state;

  TaskAwaiter(StateRef<TaskState<T>> awaited, bool onAnyThread) : state(std::move(awaited)) {
    anyThread = onAnyThread;
  }
  bool await_ready() const {
    if (!state) throw NullReferenceException("An empty task was awaited.");
    return state->IsCompleted();
  }
  bool await_suspend(std::coroutine_handle<> handle) {
    coroutine = handle;
    return state->TryAddWaiter(*this);
  }
  T await_resume() const { return state->Get(); }
};

// Awaits a task without rethrowing its failure (the caller inspects it).
template <class T>
struct CompletionAwaiter : TaskAwaiter<T> {
  using TaskAwaiter<T>::TaskAwaiter;
  void await_resume() const { this->state->MarkObserved(); }
};

// A forgotten task that faulted; cancellation stays quiet.
void ReportForgottenFault(TaskStatus status, const std::exception_ptr& error);

template <class A>
decltype(auto) GetAwaiter(A&& awaitable) {
  if constexpr (requires { std::forward<A>(awaitable).operator co_await(); })
    return std::forward<A>(awaitable).operator co_await();
  else
    return std::forward<A>(awaitable);
}

// The flow-context bookkeeping shared by every task coroutine: `outer` is the
// context of whoever runs the coroutine at the moment (put back on every
// suspension), `flow` the coroutine's own across a suspension.
struct PromiseBase {
  FlowContext::Ptr flow;
  FlowContext::Ptr outer;
  std::exception_ptr error;
  bool canceled = false;

  void unhandled_exception() {
    error = std::current_exception();
    try {
      throw;
    } catch (const OperationCanceledException&) {
      canceled = true;
    } catch (...) {
    }
  }

  struct InitialAwaiter {
    PromiseBase* promise;
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept { promise->outer = FlowContext::Current(); }
  };
  InitialAwaiter initial_suspend() noexcept { return {this}; }

  template <class Inner>
  struct FlowAwaiter {
    Inner inner;
    PromiseBase* promise;
    bool suspended = false;

    bool await_ready() { return inner.await_ready(); }

    template <class P>
    auto await_suspend(std::coroutine_handle<P> handle) {
      using R = decltype(inner.await_suspend(handle));
      // Once `inner` has taken the handle the coroutine may run elsewhere:
      // from then on only locals are touched.
      suspended = true;
      promise->flow = FlowContext::Current();
      FlowContext::Ptr outerContext = promise->outer;
      if constexpr (std::is_void_v<R>) {
        inner.await_suspend(handle);
        FlowContext::Exchange(std::move(outerContext));
      } else if constexpr (std::is_same_v<R, bool>) {
        if (!inner.await_suspend(handle)) {
          suspended = false;
          return false;
        }
        FlowContext::Exchange(std::move(outerContext));
        return true;
      } else {
        auto next = inner.await_suspend(handle);
        FlowContext::Exchange(std::move(outerContext));
        return next;
      }
    }

    decltype(auto) await_resume() {
      if (suspended) promise->outer = FlowContext::Exchange(promise->flow);
      return inner.await_resume();
    }
  };

  template <class A>
  auto await_transform(A&& awaitable) {
    using Inner = std::decay_t<decltype(GetAwaiter(std::forward<A>(awaitable)))>;
    return FlowAwaiter<Inner>{GetAwaiter(std::forward<A>(awaitable)), this};
  }
};

template <class T>
struct PromiseResult {
  std::optional<T> value;
  template <class U = T>
  void return_value(U&& result) {
    value.emplace(std::forward<U>(result));
  }
  void PublishValue(TaskState<T>& state) { state.TrySetResult(std::move(*value)); }
};

template <>
struct PromiseResult<void> {
  void return_void() {}
  void PublishValue(TaskState<void>& state) { state.TrySetResult(); }
};

template <class T>
struct TaskPromise : PromiseBase, PromiseResult<T> {
  // Held by the promise and by the task get_return_object hands out.
  StateRef<TaskState<T>> state = StateRef<TaskState<T>>::Make(2);

  TaskPromise() = default;
  TaskPromise(const TaskPromise&) = delete;
  ~TaskPromise() {
    // Only an abandoned coroutine is destroyed before it finishes.
    if (state) state->Abandon();
  }

  Task<T> get_return_object();

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<TaskPromise> handle) const noexcept {
      auto& promise = handle.promise();
      auto state = std::move(promise.state);
      FlowContext::Exchange(std::move(promise.outer));
      if (promise.error) {
        if (promise.canceled)
          state->TrySetCanceled(std::move(promise.error));
        else
          state->TrySetException(std::move(promise.error));
      } else {
        promise.PublishValue(*state);
      }
      handle.destroy();
    }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using State = detail::TaskState<T>;

  // An empty task; awaiting it throws NullReferenceException.
  Task() = default;
  explicit Task(detail::StateRef<State> state) : state_(std::move(state)) {}

  bool IsValid() const { return static_cast<bool>(state_); }
  TaskStatus Status() const { return RequireState().Status(); }
  bool IsCompleted() const { return Status() != TaskStatus::Pending; }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

  // The error of a faulted or cancelled task, null otherwise; marks it observed.
  std::exception_ptr Exception() const { return RequireState().Error(); }
  // The outcome of a completed task: its value, or its error rethrown.
  // InvalidOperationException while pending (the main thread never blocks).
  T Result() const { return RequireState().Get(); }

  detail::TaskAwaiter<T> operator co_await() const& { return {state_, false}; }
  // A temporary task hands its state to the awaiter instead of sharing it.
  detail::TaskAwaiter<T> operator co_await() && { return {std::move(state_), false}; }

  // Awaitable; with false the continuation runs on the completing thread.
  detail::TaskAwaiter<T> ConfigureAwait(bool continueOnCapturedContext) const {
    return {state_, !continueOnCapturedContext};
  }
  // Awaitable that completes with the task but never rethrows its failure.
  detail::CompletionAwaiter<T> WhenCompleted() const { return {state_, false}; }

  // Runs `action` when the task completes: at once when it already has; on
  // the completing thread when `anyThread`, else as an awaiting coroutine would.
  void OnCompleted(std::function<void()> action, bool anyThread = false) const {
    auto waiter = std::make_unique<detail::ActionWaiter>(std::move(action), anyThread);
    if (RequireState().TryAddWaiter(*waiter))
      waiter.release();
    else
      waiter->action();
  }

  // Fire and forget: a later fault goes to the error sink; cancellation is quiet.
  void Forget() const {
    if (!state_) return;
    state_->MarkObserved();
    // A raw pointer: the continuation only runs while the state completes.
    State* raw = state_.get();
    OnCompleted([raw] { detail::ReportForgottenFault(raw->Status(), raw->Error()); }, true);
  }

  static Task FromException(std::exception_ptr error) {
    auto state = detail::StateRef<State>::Make();
    state->TrySetException(std::move(error));
    return Task(std::move(state));
  }
  // A cancelled task; awaiting it throws `error`, by default TaskCanceledException.
  static Task FromCanceled(std::exception_ptr error = nullptr) {
    auto state = detail::StateRef<State>::Make();
    state->TrySetCanceled(std::move(error));
    return Task(std::move(state));
  }
  template <class U>
    requires(!std::is_void_v<T> && std::is_constructible_v<T, U &&>)
  static Task FromResult(U&& value) {
    auto state = detail::StateRef<State>::Make();
    state->TrySetResult(std::forward<U>(value));
    return Task(std::move(state));
  }
  static Task CompletedTask()
    requires std::is_void_v<T>
  {
    auto state = detail::StateRef<State>::Make();
    state->TrySetResult();
    return Task(std::move(state));
  }

  // The shared state itself, for combinators.
  const detail::StateRef<State>& SharedState() const { return state_; }

  friend bool operator==(const Task& a, const Task& b) { return a.state_ == b.state_; }

 private:
  State& RequireState() const {
    if (!state_) throw NullReferenceException("The task is empty.");
    return *state_;
  }

  detail::StateRef<State> state_;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() {
  return Task<T>(StateRef<TaskState<T>>::Adopt(state.get()));
}

template <class T>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : core_(std::make_shared<Core>()) {}

  ::platform::async::Task<T> Task() const { return ::platform::async::Task<T>(core_->state); }

  template <class U>
    requires(!std::is_void_v<T> && std::is_constructible_v<T, U &&>)
  bool TrySetResult(U&& value) const {
    return core_->state->TrySetResult(std::forward<U>(value));
  }
  bool TrySetResult() const
    requires std::is_void_v<T>
  {
    return core_->state->TrySetResult();
  }
  template <class... U>
  void SetResult(U&&... value) const {
    if (!TrySetResult(std::forward<U>(value)...)) ThrowCompleted();
  }
  bool TrySetException(std::exception_ptr error) const { return core_->state->TrySetException(std::move(error)); }
  void SetException(std::exception_ptr error) const {
    if (!TrySetException(std::move(error))) ThrowCompleted();
  }
  bool TrySetCanceled(std::exception_ptr error = nullptr) const {
    return core_->state->TrySetCanceled(std::move(error));
  }
  void SetCanceled() const {
    if (!TrySetCanceled()) ThrowCompleted();
  }

 private:
  struct Core {
    detail::StateRef<detail::TaskState<T>> state = detail::StateRef<detail::TaskState<T>>::Make();
    Core() = default;
    Core(const Core&) = delete;
    ~Core() { state->Abandon(); }
  };
  [[noreturn]] static void ThrowCompleted() {
    throw InvalidOperationException(
        "An attempt was made to transition a task to a final state when it had already completed.");
  }

  std::shared_ptr<Core> core_;
};

}  // namespace platform::async
