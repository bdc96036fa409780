/*
 * Sources and their tokens share one state object, which holds the cancelled flag, the callbacks
 * and the links to parent tokens; registrations and pending timers refer to it weakly. Explicit
 * cancels, expired delays and cancelled parents all end in the state's static Cancel, which flips
 * the flag once and runs the callbacks. Lists are changed under the state's mutex, but callbacks
 * run and are destroyed after it is released, because they may come back to the same state.
 */
#include "platform/async/cancellation.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/async/error_sink.h"
#include "platform/async/scheduler.h"
#include "platform/system/exceptions.h"

namespace platform::async {
namespace detail {

class CancellationState {
 public:
  std::mutex mutex;
  std::atomic<bool> canceled{false};
  bool disposed = false;
  // Ids start at 1 and are not reused within a state, so a stale registration cannot remove a
  // later callback.
  uint64_t lastId = 0;
  // Raised by each CancelAfter that gets past its checks; a queued timer carrying an older number
  // retires without cancelling.
  uint64_t timerGeneration = 0;
  std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
  // This state's own registrations on its parent tokens, kept so that they can be withdrawn.
  std::vector<CancellationTokenRegistration> links;

  // Callbacks run outside the lock, newest first; their destructors too, as
  // they may release tasks whose coroutines touch this state again.
  static void Cancel(const std::shared_ptr<CancellationState>& state) {
    decltype(callbacks) run;
    decltype(links) parents;
    {
      std::lock_guard lock(state->mutex);
      if (state->canceled.load(std::memory_order_relaxed)) return;
      state->canceled.store(true, std::memory_order_release);
      // Emptying the list under the lock settles the race with Unregister: a callback taken here
      // can no longer be removed and will run.
      run.swap(state->callbacks);
      parents.swap(state->links);
    }
    for (auto& link : parents) link.Dispose();
    std::vector<std::exception_ptr> errors;
    for (auto it = run.rbegin(); it != run.rend(); ++it) {
      try {
        it->second();
      } catch (...) {
        errors.push_back(std::current_exception());
      }
    }
    if (!errors.empty()) throw AggregateException(std::move(errors));
  }
};

}  // namespace detail

using detail::CancellationState;

namespace {

[[noreturn]] void ThrowDisposed() {
  throw ObjectDisposedException("CancellationTokenSource", "The CancellationTokenSource has been disposed.");
}

class CancelAfterItem final : public IPhaseItem {
 public:
  CancelAfterItem(std::weak_ptr<CancellationState> state, uint64_t generation, double due)
      : state_(std::move(state)), generation_(generation), due_(due) {}

  bool Poll() override {
    auto state = state_.lock();
    if (!state) return true;
    {
      std::lock_guard lock(state->mutex);
      // True ends the item: the source was disposed or cancelled, or a later CancelAfter replaced
      // this delay.
      if (state->disposed || state->timerGeneration != generation_ || state->canceled.load()) return true;
    }
    if (Scheduler::Require().Clock(TimeKind::Realtime) < due_) return false;
    try {
      // The lock above has been released by now; Cancel takes the same mutex.
      CancellationState::Cancel(state);
    } catch (...) {
      ReportError(std::current_exception());
    }
    return true;
  }

 private:
  std::weak_ptr<CancellationState> state_;
  uint64_t generation_;
  double due_;
};

}  // namespace

bool CancellationTokenRegistration::Unregister() {
  auto state = state_.lock();
  state_.reset();
  if (!state) return false;
  // Declared before the lock so that the callback's captures are destroyed after the mutex is
  // free.
  std::function<void()> removed;
  {
    std::lock_guard lock(state->mutex);
    auto& list = state->callbacks;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.first == id_; });
    // The callback has been taken by Cancel or dropped by Dispose.
    if (it == list.end()) return false;
    removed = std::move(it->second);
    list.erase(it);
  }
  return true;
}

bool CancellationToken::IsCancellationRequested() const {
  // Pairs with the release store in Cancel: a thread that sees true also sees what the canceller
  // wrote before it.
  return state_ && state_->canceled.load(std::memory_order_acquire);
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_ || !callback) return {};
  {
    std::lock_guard lock(state_->mutex);
    // Checked under the mutex that Cancel holds while it sets the flag, so a callback is either in
    // the list Cancel takes or run below, never missed. Testing this before disposed lets a source
    // that was cancelled and then disposed still run new callbacks.
    if (!state_->canceled.load(std::memory_order_relaxed)) {
      if (state_->disposed) return {};
      const uint64_t id = ++state_->lastId;
      state_->callbacks.emplace_back(id, std::move(callback));
      return {state_, id};
    }
  }
  // Runs without the lock, and an exception from it reaches the caller of Register.
  callback();
  return {};
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(int64_t millisecondsDelay) : CancellationTokenSource() {
  CancelAfter(millisecondsDelay);
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens) {
  return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
  CancellationTokenSource source;
  std::weak_ptr<CancellationState> weak = source.state_;
  for (const auto& token : tokens) {
    // A token that is already cancelled runs this inside Register, so the source's mutex must not
    // be held yet. With a live A, a cancelled B and then C, A is linked, B cancels the source and
    // thereby unlinks A, and the loop stops before C.
    auto link = token.Register([weak] {
      if (auto state = weak.lock()) CancellationState::Cancel(state);
    });
    std::lock_guard lock(source.state_->mutex);
    if (source.state_->canceled.load()) break;
    source.state_->links.push_back(std::move(link));
  }
  return source;
}

CancellationToken CancellationTokenSource::Token() const {
  if (IsDisposed()) ThrowDisposed();
  return CancellationToken(state_);
}

bool CancellationTokenSource::IsCancellationRequested() const {
  return state_ && state_->canceled.load(std::memory_order_acquire);
}

void CancellationTokenSource::Cancel() {
  if (IsDisposed()) ThrowDisposed();
  CancellationState::Cancel(state_);
}

void CancellationTokenSource::CancelAfter(int64_t millisecondsDelay) {
  if (millisecondsDelay < -1) throw ArgumentOutOfRangeException("millisecondsDelay");
  uint64_t generation = 0;
  {
    if (!state_) ThrowDisposed();
    std::lock_guard lock(state_->mutex);
    if (state_->disposed) ThrowDisposed();
    if (state_->canceled.load()) return;
    // Raised before the delay is looked at, so -1 also switches off an earlier timer: after
    // CancelAfter(5000) as generation 1, CancelAfter(-1) moves to 2 and the queued item retires at
    // its next poll.
    generation = ++state_->timerGeneration;
  }
  if (millisecondsDelay == -1) return;
  if (millisecondsDelay == 0) {
    CancellationState::Cancel(state_);
    return;
  }
  auto& scheduler = Scheduler::Require();
  // The clock counts in seconds, so a delay of 1500 is due 1.5 after now.
  const double due = scheduler.Clock(TimeKind::Realtime) + static_cast<double>(millisecondsDelay) / 1000.0;
  scheduler.AddPhaseItem(FramePhase::Update, std::make_unique<CancelAfterItem>(state_, generation, due));
}

void CancellationTokenSource::Dispose() {
  if (!state_) return;
  // Both lists outlive the lock below, so captured objects are destroyed and parents unlinked
  // without holding this mutex.
  decltype(state_->callbacks) dropped;
  decltype(state_->links) parents;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->disposed) return;
    state_->disposed = true;
    dropped.swap(state_->callbacks);
    parents.swap(state_->links);
  }
  for (auto& link : parents) link.Dispose();
}

bool CancellationTokenSource::IsDisposed() const {
  // A moved-from source has no state and counts as disposed.
  if (!state_) return true;
  std::lock_guard lock(state_->mutex);
  return state_->disposed;
}

}  // namespace platform::async
