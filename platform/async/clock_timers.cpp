#include "platform/async/clock_timers.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/async/error_sink.h"
#include "platform/async/outside_work.h"
#include "platform/async/scheduler.h"
#include "platform/async/thread_pool.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"

namespace platform::async {

namespace {

int64_t DeviceNow() { return DeviceClock::Current().UtcNowTicks(); }

// A throwing callback is reported and its timer keeps its rhythm.
void Call(const std::function<void()>& callback) {
  try {
    callback();
  } catch (...) {
    ReportError(std::current_exception());
  }
}

class PoolTimer final : public IDisposable, public std::enable_shared_from_this<PoolTimer> {
 public:
  PoolTimer(ThreadPool& pool, int64_t due, TimeSpan period, std::function<void()> callback)
      : pool_(pool), due_(due), period_(period.Ticks), callback_(std::move(callback)) {}

  void Start() {
    std::lock_guard lock(mutex_);
    Arm();
  }

  // From a lockstep settle, on a pool thread: fires what the device clock
  // has reached without waiting for the wall-clock slice.
  void FireIfDue() {
    std::lock_guard lock(mutex_);
    if (!disposed_ && DeviceNow() >= due_) Fire();
  }
  bool IsDue() const {
    std::lock_guard lock(mutex_);
    return !disposed_ && DeviceNow() >= due_;
  }
  bool IsDisposed() const {
    std::lock_guard lock(mutex_);
    return disposed_;
  }

  void Dispose() override {
    // Waits for a call under way on another thread; from within the call
    // the lock is this thread's already.
    std::lock_guard lock(mutex_);
    disposed_ = true;
    callback_ = nullptr;
  }

  // Once lockstep ends, the wall-clock watch that a lockstep run never keeps.
  void Resume() {
    std::lock_guard lock(mutex_);
    if (!disposed_) Arm();
  }

 private:
  // One wall-clock wait is pending at a time; a settle's firing replaces it.
  // In lockstep there is none: only the settles fire, so a timer's calls
  // land in the same frames on every run, and no waiting job counts as work
  // under way that the frames and the headless player would wait for.
  void Arm() {
    if (OutsideWork::Lockstep()) return;
    const uint64_t arm = ++arms_;
    const int64_t wait = std::clamp<int64_t>(due_ - DeviceNow(), 0, PoolClockTimers::kRecheckSpan.Ticks);
    pool_.QueueAt(ThreadPool::Clock::now() +
                      std::chrono::duration_cast<ThreadPool::Clock::duration>(std::chrono::nanoseconds(wait * 100)),
                  [self = shared_from_this(), arm] { self->Tick(arm); });
  }

  void Tick(uint64_t arm) {
    std::lock_guard lock(mutex_);
    if (disposed_ || arm != arms_) return;
    Fire();
  }

  // Every occurrence the clock has reached, then the wait for the next.
  void Fire() {
    while (!disposed_ && DeviceNow() >= due_) {
      // A copy: the callback may dispose its own timer.
      const auto callback = callback_;
      Call(callback);
      if (disposed_) return;
      if (period_ <= 0) {
        disposed_ = true;
        callback_ = nullptr;
        return;
      }
      due_ += period_;
    }
    if (!disposed_) Arm();
  }

  ThreadPool& pool_;
  mutable std::recursive_mutex mutex_;
  int64_t due_;
  const int64_t period_;
  std::function<void()> callback_;
  uint64_t arms_ = 0;
  bool disposed_ = false;
};

}  // namespace

Task<void> IClockTimers::Delay(TimeSpan span, CancellationToken token) {
  TaskCompletionSource<void> source;
  if (token.IsCancellationRequested()) {
    source.TrySetCanceled();
    return source.Task();
  }
  // Whichever of the timer and the token comes first ends the other.
  struct State {
    std::mutex mutex;
    bool done = false;
    DisposablePtr timer;
    CancellationTokenRegistration registration;
  };
  auto state = std::make_shared<State>();
  auto timer = StartTimer(span, TimeSpan::Zero(), [source, state] {
    CancellationTokenRegistration registration;
    {
      std::lock_guard lock(state->mutex);
      state->done = true;
      state->timer.reset();
      registration = std::move(state->registration);
    }
    registration.Unregister();
    source.TrySetResult();
  });
  {
    std::lock_guard lock(state->mutex);
    if (!state->done) state->timer = timer;
  }
  auto registration = token.Register([source, state] {
    DisposablePtr running;
    {
      std::lock_guard lock(state->mutex);
      state->done = true;
      running = std::move(state->timer);
    }
    if (running) running->Dispose();
    source.TrySetCanceled();
  });
  bool done = false;
  {
    std::lock_guard lock(state->mutex);
    done = state->done;
    if (!done) state->registration = registration;
  }
  if (done) registration.Unregister();
  return source.Task();
}

struct PoolClockTimers::Live {
  std::mutex mutex;
  std::vector<std::weak_ptr<PoolTimer>> timers;

  // Main thread, in a settle: each due timer fires in a pool job that the
  // settle waits for, so its posts are drained in the frame that follows.
  void Settle(ThreadPool& pool) {
    std::vector<std::shared_ptr<PoolTimer>> due;
    {
      std::lock_guard lock(mutex);
      std::erase_if(timers, [&](const std::weak_ptr<PoolTimer>& weak) {
        auto timer = weak.lock();
        if (!timer || timer->IsDisposed()) return true;
        if (timer->IsDue()) due.push_back(std::move(timer));
        return false;
      });
    }
    for (auto& timer : due) pool.QueueUserWorkItem([timer] { timer->FireIfDue(); });
  }
  // Main thread, once lockstep has gone off.
  void Resume() {
    std::vector<std::shared_ptr<PoolTimer>> live;
    {
      std::lock_guard lock(mutex);
      for (const auto& weak : timers)
        if (auto timer = weak.lock()) live.push_back(std::move(timer));
    }
    for (auto& timer : live) timer->Resume();
  }
};

PoolClockTimers::PoolClockTimers() : PoolClockTimers(ThreadPool::Default()) {}

PoolClockTimers::PoolClockTimers(ThreadPool& pool) : pool_(pool), live_(std::make_shared<Live>()) {
  settler_ = OutsideWork::AddSettler([live = live_, &pool] { live->Settle(pool); });
  // Holders are released at every settle and once lockstep goes off.
  resumer_ = OutsideWork::AddHolder([live = live_] {
    if (!OutsideWork::Lockstep()) live->Resume();
  });
}

PoolClockTimers::~PoolClockTimers() {
  settler_->Dispose();
  resumer_->Dispose();
}

DisposablePtr PoolClockTimers::StartTimer(TimeSpan due, TimeSpan period, std::function<void()> callback) {
  if (!callback) throw ArgumentNullException("callback");
  auto timer = std::make_shared<PoolTimer>(pool_, DeviceNow() + due.Ticks, period, std::move(callback));
  {
    std::lock_guard lock(live_->mutex);
    live_->timers.push_back(timer);
  }
  timer->Start();
  return timer;
}

struct ManualClockTimers::Core {
  struct Timer {
    int64_t due = 0;
    uint64_t order = 0;
    int64_t period = 0;
    std::function<void()> callback;
    bool live = true;
  };
  using Key = std::pair<int64_t, uint64_t>;

  void FireDue() {
    const int64_t now = DeviceNow();
    for (;;) {
      std::function<void()> callback;
      {
        std::lock_guard lock(mutex);
        if (queue.empty() || queue.begin()->first.first > now) return;
        auto timer = queue.begin()->second;
        queue.erase(queue.begin());
        callback = timer->callback;
        if (timer->period > 0) {
          timer->due += timer->period;
          queue.emplace(Key{timer->due, timer->order}, timer);
        } else {
          timer->live = false;
          timer->callback = nullptr;
        }
      }
      Call(callback);
    }
  }

  void Dispose(Timer& timer) {
    std::lock_guard lock(mutex);
    if (!timer.live) return;
    timer.live = false;
    timer.callback = nullptr;
    queue.erase(Key{timer.due, timer.order});
  }

  mutable std::mutex mutex;
  std::map<Key, std::shared_ptr<Timer>> queue;
  uint64_t nextOrder = 0;
};

namespace {

class ManualTimerHandle final : public IDisposable {
 public:
  ManualTimerHandle(std::weak_ptr<ManualClockTimers::Core> core, std::shared_ptr<ManualClockTimers::Core::Timer> timer)
      : core_(std::move(core)), timer_(std::move(timer)) {}
  void Dispose() override {
    if (auto core = core_.lock()) core->Dispose(*timer_);
  }

 private:
  std::weak_ptr<ManualClockTimers::Core> core_;
  std::shared_ptr<ManualClockTimers::Core::Timer> timer_;
};

class FireAtUpdate final : public IPhaseItem {
 public:
  explicit FireAtUpdate(std::weak_ptr<ManualClockTimers::Core> core) : core_(std::move(core)) {}
  bool Poll() override {
    auto core = core_.lock();
    if (!core) return true;
    core->FireDue();
    return false;
  }

 private:
  std::weak_ptr<ManualClockTimers::Core> core_;
};

}  // namespace

ManualClockTimers::ManualClockTimers() : core_(std::make_shared<Core>()) {
  Scheduler::Require().AddPhaseItem(FramePhase::Update, std::make_unique<FireAtUpdate>(core_));
}

ManualClockTimers::~ManualClockTimers() = default;

DisposablePtr ManualClockTimers::StartTimer(TimeSpan due, TimeSpan period, std::function<void()> callback) {
  if (!callback) throw ArgumentNullException("callback");
  auto timer = std::make_shared<Core::Timer>();
  timer->period = period.Ticks;
  timer->callback = std::move(callback);
  {
    std::lock_guard lock(core_->mutex);
    timer->due = DeviceNow() + due.Ticks;
    timer->order = core_->nextOrder++;
    core_->queue.emplace(Core::Key{timer->due, timer->order}, timer);
  }
  return std::make_shared<ManualTimerHandle>(core_, std::move(timer));
}

void ManualClockTimers::FireDue() { core_->FireDue(); }

size_t ManualClockTimers::Pending() const {
  std::lock_guard lock(core_->mutex);
  return core_->queue.size();
}

}  // namespace platform::async
