#pragma once
// What the radar's views and presenters share: a failure of a view step
// written as an error line and sent as a non-fatal crash report, and a
// progress tween stepped once per frame on scaled time.
#include <exception>
#include <functional>
#include <string_view>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace game::fishing::radar {

// `format` holds one {0}, the failure.
void ReportViewFailure(std::string_view format, const std::exception_ptr& failure);

// Calls `step` with the linear progress of each frame's update, the last
// call with 1, over `duration` seconds of scaled time (at once with 1 for no
// duration); cancelled by `token` between frames.
platform::async::Task<> ProgressTweenAsync(float duration, std::function<void(float)> step,
                                           platform::async::CancellationToken token);

}  // namespace game::fishing::radar
