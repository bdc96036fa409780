#pragma once
// A frame-loop delay that ends quietly: a cancelled or failed wait completes
// the task normally, so callers cannot tell it from an elapsed one.
#include <cstdint>

#include "platform/async/cancellation.h"
#include "platform/async/scheduler.h"
#include "platform/async/task.h"

namespace Quellbay::Utils::Async {

class AsyncSafe {
 public:
  static platform::async::Task<void> Delay(
      int64_t millisecondsDelay, bool ignoreTimeScale = false,
      platform::async::FramePhase delayTiming = platform::async::FramePhase::Update,
      platform::async::CancellationToken cancellationToken = {});
};

}  // namespace Quellbay::Utils::Async
