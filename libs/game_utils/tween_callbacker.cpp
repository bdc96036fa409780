/*
 * Implements the frame loop behind the tween routines. Tween wraps its update callback into a step
 * function and hands it to Run, which calls it with the eased progress, waits on the routine it
 * returns and then takes off one frame delta.
 */
#include "libs/game_utils/tween_callbacker.h"

#include "platform/engine/time.h"
#include "platform/system/exceptions.h"

namespace Quellbay::Utils {

using platform::engine::Time;

namespace {

float Identity(float time) { return time; }

}  // namespace

TweenCallbacker::Routine TweenCallbacker::Tween(std::function<void()> onStart, std::function<void(float)> onUpdate,
                                                std::function<void()> onComplete, float duration,
                                                EasingFunctions function, bool useUnscaledTime) {
  // This function is not a coroutine itself, so the check throws at the call and not when the
  // routine is first resumed.
  if (!onUpdate) throw platform::ArgumentNullException("onUpdate");
  return Run(
      [onUpdate = std::move(onUpdate), useUnscaledTime](float progress) -> std::optional<Routine> {
        onUpdate(progress);
        return WaitForSeconds(0, useUnscaledTime);
      },
      duration, function, useUnscaledTime, std::move(onStart), std::move(onComplete));
}

TweenCallbacker::Routine TweenCallbacker::WaitForSeconds(float time, bool useUnscaledTime) {
  if (useUnscaledTime)
    co_yield platform::engine::WaitForSecondsRealtime{time};
  else
    co_yield platform::engine::WaitForSeconds{time};
}

// The callbacks are taken by value because the coroutine outlives the call, and references to the
// caller's temporaries would dangle after the first suspension.
TweenCallbacker::Routine TweenCallbacker::Run(std::function<std::optional<Routine>(float)> step, float duration,
                                              std::optional<EasingFunctions> function, bool useUnscaledTime,
                                              std::function<void()> onStart, std::function<void()> onComplete) {
  const EasingDelegate ease = function ? EasingFunctionsUtils::GetEasingMethod(*function) : &Identity;
  if (onStart) onStart();
  float remaining = duration;
  while (true) {
    // A zero duration would divide zero by zero: it is over at once.
    const bool last = remaining < 0 || duration == 0;
    // With a duration of 1 and deltas of 0.4, `remaining` runs 1, 0.6, 0.2, -0.2 and the linear
    // progress 0, 0.4, 0.8, 1. The last step bypasses the easing, so it does not depend on the
    // curve or on overshoot.
    auto wait = step(last ? 1.0f : ease(1.0f - remaining / duration));
    // Ending here skips `onComplete`, which is reserved for a full run.
    if (!wait) co_return;
    co_yield std::move(*wait);
    if (last) break;
    // Read after the wait, so it is the delta of the frame in which the routine resumed.
    remaining -= useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  }
  if (onComplete) onComplete();
}

}  // namespace Quellbay::Utils
