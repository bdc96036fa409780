#include "game/fishing/radar/radar_result.h"

#include "platform/async/frame_awaitables.h"

namespace game::fishing::radar {

namespace async = platform::async;

void RadarResultModel::ResetResult() {
  _data->SetProbabilityResult({});
  _data->SetResult({});
  // A wait still pending on the old result ends here rather than never.
  _presentation.Complete();
  _presentation.Forget();
  _presentedBeforeWait = false;
  ++_cycle;
}

void RadarResultModel::SaveResult(MinigameResult result) {
  _data->SetProbabilityResult(result.ProbabilityResult);
  _data->SetResult(result);
}

async::Task<> RadarResultModel::WaitForPresentationAsync(async::CancellationToken token) {
  if (_presentedBeforeWait || _presentation.IsCompleted()) return async::Task<>::CompletedTask();
  if (_presentation.IsKept()) return _presentation.Task();
  if (_data->ProbabilityResult().ResultType == RadarResultType::None)
    return async::Delay(static_cast<int64_t>(AbsentResultWaitTime * 1000));
  return WaitPresented(token);
}

async::Task<> RadarResultModel::WaitPresented(async::CancellationToken token) {
  _presentation.Begin();
  auto presented = _presentation.Task();
  // Cancelling the caller's token ends the wait as a report would, unless
  // the result was reset meanwhile.
  auto registration = token.Register([this, cycle = _cycle] {
    if (cycle == _cycle) ReportPresented();
  });
  co_await presented;
  registration.Dispose();
}

void RadarResultModel::ReportPresented() {
  if (!_presentation.Complete()) _presentedBeforeWait = true;
}

}  // namespace game::fishing::radar
