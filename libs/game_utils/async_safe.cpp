/*
 * Awaits the platform delay with the caller's settings and swallows whatever it throws, so the
 * task ends normally.
 */
#include "libs/game_utils/async_safe.h"

#include "platform/async/frame_awaitables.h"

namespace Quellbay::Utils::Async {

platform::async::Task<void> AsyncSafe::Delay(int64_t millisecondsDelay, bool ignoreTimeScale,
                                             platform::async::FramePhase delayTiming,
                                             platform::async::CancellationToken cancellationToken) {
  // The await stays inside the try, where a failed wait rethrows.
  try {
    co_await platform::async::Delay(millisecondsDelay, ignoreTimeScale, delayTiming, std::move(cancellationToken));
  } catch (...) {
  }
}

}  // namespace Quellbay::Utils::Async
