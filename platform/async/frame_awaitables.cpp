#include "platform/async/frame_awaitables.h"

namespace platform::async {
namespace {

// Clock comparisons allow for the rounding of frame deltas summed as floats.
constexpr double kClockTolerance = 1e-6;

// The item is the wait's only producer: dropped unfinished, it abandons the task.
template <class Ready>
class FrameWaitItem final : public IPhaseItem {
 public:
  FrameWaitItem(Ready ready, const CancellationToken& token)
      : state_(std::make_shared<detail::TaskState<void>>()), ready_(std::move(ready)) {
    if (token.CanBeCanceled()) registration_ = token.Register([state = state_] { state->TrySetCanceled(); });
  }
  FrameWaitItem(const FrameWaitItem&) = delete;
  ~FrameWaitItem() override { state_->Abandon(); }

  Task<void> GetTask() const { return Task<void>(state_); }

  bool Poll() override {
    if (state_->IsCompleted()) return true;
    bool ready = false;
    try {
      ready = ready_();
    } catch (...) {
      registration_.Dispose();
      state_->TrySetException(std::current_exception());
      return true;
    }
    if (!ready) return false;
    registration_.Dispose();
    state_->TrySetResult();
    return true;
  }

 private:
  std::shared_ptr<detail::TaskState<void>> state_;
  Ready ready_;
  CancellationTokenRegistration registration_;
};

template <class Ready>
Task<void> Wait(FramePhase phase, const CancellationToken& token, Ready ready) {
  if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
  auto& scheduler = Scheduler::Require();
  auto item = std::make_unique<FrameWaitItem<Ready>>(std::move(ready), token);
  auto task = item->GetTask();
  scheduler.AddPhaseItem(phase, std::move(item));
  return task;
}

Task<void> WaitFor(TimeKind kind, int64_t milliseconds, FramePhase phase, CancellationToken token) {
  if (milliseconds < 0) throw ArgumentOutOfRangeException("millisecondsDelay");
  auto& scheduler = Scheduler::Require();
  const double due = scheduler.Clock(kind) + static_cast<double>(milliseconds) / 1000.0 - kClockTolerance;
  return Wait(phase, token, [&scheduler, kind, due] { return scheduler.Clock(kind) >= due; });
}

}  // namespace

Task<void> NextFrame(FramePhase timing, CancellationToken token) {
  auto& scheduler = Scheduler::Require();
  const int64_t frame = scheduler.FrameCount();
  return Wait(timing, token, [&scheduler, frame] { return scheduler.FrameCount() > frame; });
}

Task<void> Yield(FramePhase timing, CancellationToken token) {
  return Wait(timing, token, [] { return true; });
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
  return Wait(timing, token, std::move(predicate));
}

}  // namespace platform::async
