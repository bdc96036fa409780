#pragma once
// What the radar's views and presenters share: a failure of a view step
// written as an error line and sent as a non-fatal crash report, and a
// progress tween stepped once per frame on scaled time.
#include <exception>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/system/event.h"

namespace game::fishing::radar {

// The cancellation source a view holds while it is enabled: made on enable,
// cancelled and dropped on disable. A copy of the view starts without one.
class ViewCancellation {
 public:
  ViewCancellation() = default;
  ViewCancellation(const ViewCancellation&) {}
  ViewCancellation& operator=(const ViewCancellation&) { return *this; }
  void Begin() { _source.emplace(); }
  void End();
  // False while the view is disabled.
  bool Active() const { return _source.has_value(); }
  bool IsCancellationRequested() const { return _source && _source->IsCancellationRequested(); }
  platform::async::CancellationToken Token() const { return _source->Token(); }

 private:
  std::optional<platform::async::CancellationTokenSource> _source;
};

// An event of a view component; a copy of the view starts without listeners.
template <class... A>
class ViewEvent : public platform::Event<A...> {
 public:
  ViewEvent() = default;
  ViewEvent(const ViewEvent&) : platform::Event<A...>() {}
  ViewEvent& operator=(const ViewEvent&) { return *this; }
};

// `format` holds one {0}, the failure.
void ReportViewFailure(std::string_view format, const std::exception_ptr& failure);

// Calls `step` with the linear progress of each frame's update, the last
// call with 1, over `duration` seconds of scaled time (at once with 1 for no
// duration); cancelled by `token` between frames.
platform::async::Task<> ProgressTweenAsync(float duration, std::function<void(float)> step,
                                           platform::async::CancellationToken token);

}  // namespace game::fishing::radar
