#pragma once
// Waits that the frame loop completes. Each is polled once per frame at its
// phase, from the next time that phase comes round, and completes there; the
// awaiting code then continues inside that phase. A cancelled token ends the
// wait at once with TaskCanceledException.
#include <cstdint>
#include <functional>

#include "platform/async/cancellation.h"
#include "platform/async/scheduler.h"
#include "platform/async/task.h"

namespace platform::async {

// Completes at `timing` of the next frame.
Task<void> NextFrame(FramePhase timing = FramePhase::Update, CancellationToken token = {});
// Completes the next time `timing` comes round, which may be later in this frame.
Task<void> Yield(FramePhase timing = FramePhase::Update, CancellationToken token = {});
// Completes once `millisecondsDelay` of game time has passed (frame time
// without the time scale when `ignoreTimeScale`), checked at `delayTiming`.
Task<void> Delay(int64_t millisecondsDelay, bool ignoreTimeScale = false,
                 FramePhase delayTiming = FramePhase::Update, CancellationToken token = {});
// The same on the real-time clock.
Task<void> DelayRealtime(int64_t millisecondsDelay, FramePhase delayTiming = FramePhase::Update,
                         CancellationToken token = {});
// Completes at the first check, once per frame, at which `predicate` holds; a
// throwing predicate faults the task.
Task<void> WaitUntil(std::function<bool()> predicate, FramePhase timing = FramePhase::Update,
                     CancellationToken token = {});

}  // namespace platform::async
