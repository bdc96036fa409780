/*
 * Holds one wait that ends by a report through Complete or by a time-out, whichever is first;
 * Begin opens it and Forget drops it.
 */
#include "game/fishing/radar/view_report_wait.h"

#include "platform/async/frame_awaitables.h"
#include "platform/system/exceptions.h"

namespace game::fishing::radar {

namespace async = platform::async;

namespace {

// Works on its own source, not on _source, which a later Begin may replace. Cancellation leaves
// the source uncompleted.
async::Task<> CompleteAfterTimeout(async::TaskCompletionSource<void> source, async::CancellationToken token) {
  try {
    co_await async::DelayRealtime(ViewReportWait::TimeoutMilliseconds, async::FramePhase::Update, token);
  } catch (const platform::OperationCanceledException&) {
    co_return;
  }
  source.TrySetResult();
}

}  // namespace

void ViewReportWait::Begin() {
  StopTimeout();
  _source.emplace();
  _timeout.emplace();
  CompleteAfterTimeout(*_source, _timeout->Token()).Forget();
}

// Returns whether a wait was begun and not forgotten, so it is still true after the time-out.
bool ViewReportWait::Complete() {
  StopTimeout();
  if (!_source) return false;
  _source->TrySetResult();
  return true;
}

void ViewReportWait::Forget() {
  StopTimeout();
  _source.reset();
}

void ViewReportWait::StopTimeout() {
  if (!_timeout) return;
  // Cancelled before it is disposed: disposing alone would drop the
  // delay's registration and leave the time-out running.
  _timeout->Cancel();
  _timeout->Dispose();
  _timeout.reset();
}

// With no wait begun, awaiting this continues at once.
async::Task<> ViewReportWait::Task() const { return _source ? _source->Task() : async::Task<>::CompletedTask(); }

}  // namespace game::fishing::radar
