/*
 * Cancels a view's work when the view is disabled, reports failed steps to both the crash reporter
 * and the log, and drives tweens frame by frame.
 */
#include "game/fishing/radar/view_steps.h"

#include <algorithm>
#include <utility>

#include "platform/async/frame_awaitables.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/format.h"

namespace game::fishing::radar {

// A second call finds no source and does nothing; after the drop, Token() must not be called until
// the next Begin().
void ViewCancellation::End() {
  if (!_source) return;
  _source->Cancel();
  _source->Dispose();
  _source.reset();
}

void ReportViewFailure(std::string_view format, const std::exception_ptr& failure) {
  platform::sdk::CrashReporter::Current().RecordException(failure);
  platform::engine::EngineLog::LogError(platform::FormatText(format, failure));
}

platform::async::Task<> ProgressTweenAsync(float duration, std::function<void(float)> step,
                                           platform::async::CancellationToken token) {
  token.ThrowIfCancellationRequested();
  float elapsed = 0;
  // The first step runs before any wait: a duration of 0.5 with frames of 0.2 steps with 0, 0.4
  // and 0.8, then the closing 1.
  while (duration > 0 && elapsed < duration) {
    step(std::clamp(elapsed / duration, 0.0f, 1.0f));
    co_await platform::async::NextFrame(platform::async::FramePhase::Update, token);
    elapsed += static_cast<float>(platform::engine::Time::deltaTime());
  }
  step(1.0f);
}

}  // namespace game::fishing::radar
