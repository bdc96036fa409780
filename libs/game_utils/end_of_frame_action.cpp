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
  return {EndOfFrameAction::Subscription(std::move(handle)), platform::engine::WaitUntil{[done] { return *done; }}};
}

}  // namespace Quellbay::Utils
