#include "platform/async/frame_awaitables.h"

namespace platform::async {
namespace {

// Clock comparisons allow for the rounding of frame deltas summed as floats.
constexpr double kClockTolerance = 1e-6;

class FrameWaitItem final : public IPhaseItem {
 public:
  FrameWaitItem(std::function<bool()> ready, CancellationToken token)
      : ready_(std::move(ready)), token_(std::move(token)) {}

  Task<void> Start(FramePhase phase, IScheduler& scheduler) && {
    auto task = source_.Task();
    registration_ = token_.Register([source = source_] { source.TrySetCanceled(); });
    scheduler.AddPhaseItem(phase, std::make_unique<FrameWaitItem>(std::move(*this)));
    return task;
  }

  FrameWaitItem(FrameWaitItem&&) = default;

  bool Poll() override {
    if (source_.Task().IsCompleted()) return true;
    bool ready = false;
    try {
      ready = ready_();
    } catch (...) {
      registration_.Dispose();
      source_.TrySetException(std::current_exception());
      return true;
    }
    if (!ready) return false;
    registration_.Dispose();
    source_.TrySetResult();
    return true;
  }

 private:
  TaskCompletionSource<void> source_;
  std::function<bool()> ready_;
  CancellationToken token_;
  CancellationTokenRegistration registration_;
};

Task<void> Wait(FramePhase phase, CancellationToken token, std::function<bool()> ready) {
  if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
  auto& scheduler = Scheduler::Require();
  return FrameWaitItem(std::move(ready), std::move(token)).Start(phase, scheduler);
}

Task<void> WaitFor(TimeKind kind, int64_t milliseconds, FramePhase phase, CancellationToken token) {
  if (milliseconds < 0) throw ArgumentOutOfRangeException("millisecondsDelay");
  auto& scheduler = Scheduler::Require();
  const double due = scheduler.Clock(kind) + static_cast<double>(milliseconds) / 1000.0 - kClockTolerance;
  return Wait(phase, std::move(token), [&scheduler, kind, due] { return scheduler.Clock(kind) >= due; });
}

}  // namespace

Task<void> NextFrame(FramePhase timing, CancellationToken token) {
  auto& scheduler = Scheduler::Require();
  const int64_t frame = scheduler.FrameCount();
  return Wait(timing, std::move(token), [&scheduler, frame] { return scheduler.FrameCount() > frame; });
}

Task<void> Yield(FramePhase timing, CancellationToken token) {
  return Wait(timing, std::move(token), [] { return true; });
}

Task<void> Delay(int64_t millisecondsDelay, bool ignoreTimeScale, FramePhase delayTiming, CancellationToken token) {
  return WaitFor(ignoreTimeScale ? TimeKind::Unscaled : TimeKind::Scaled, millisecondsDelay, delayTiming,
                 std::move(token));
}

Task<void> DelayRealtime(int64_t millisecondsDelay, FramePhase delayTiming, CancellationToken token) {
  return WaitFor(TimeKind::Realtime, millisecondsDelay, delayTiming, std::move(token));
}

Task<void> WaitUntil(std::function<bool()> predicate, FramePhase timing, CancellationToken token) {
  if (!predicate) throw ArgumentNullException("predicate");
  return Wait(timing, std::move(token), std::move(predicate));
}

}  // namespace platform::async
