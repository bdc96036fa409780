#include "libs/game_utils/end_of_frame_action.h"

#include <exception>
#include <memory>

#include "platform/async/error_sink.h"
#include "platform/engine/frame_loop.h"

namespace Quellbay::Utils {

EndOfFrameAction AtEndOfFrame(std::function<void()> action) {
  auto done = std::make_shared<bool>(false);
  auto handle = platform::engine::FrameLoop::Current()->OnEndOfFrame.Add(platform::Action([done, action] {
    if (*done) return;
    *done = true;
    try {
      action();
    } catch (...) {
      platform::async::ReportError(std::current_exception());
    }
  }));
  // Letting go of the action also marks it done: an end of frame already
  // under way calls the handlers it listed before, and this one must then
  // not reach what its owner has freed.
  auto release = platform::Disposable::Create([done, handle = std::move(handle)] {
    *done = true;
    handle->Dispose();
  });
  return {EndOfFrameAction::Subscription(std::move(release)), platform::engine::WaitUntil{[done] { return *done; }}};
}

}  // namespace Quellbay::Utils
