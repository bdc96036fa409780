#pragma once
// The outcome of the last radar mini-game, kept for whoever needs it after
// the game (the presentation, the cast's point and the probability sent to
// the server, duels, analytics), and the handshake between the bait-throwing
// state, which saves the result and waits, and the result's presentation,
// which reports when it has finished. The data lives in the application
// container and so outlives a change of location; the model lives with the
// location scene's radar. Main thread.
#include <cstdint>
#include <memory>

#include "game/fishing/radar/radar_records.h"
#include "game/fishing/radar/view_report_wait.h"
#include "game/services/analytics/fishing_analytics_faces.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::fishing::radar {

class IRadarResultData {
 public:
  virtual ~IRadarResultData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<MinigameResult>& Result() const = 0;
  virtual radar::ProbabilityResult ProbabilityResult() const = 0;
};
class IRadarResultMutableData : public IRadarResultData {
 public:
  virtual void SetResult(MinigameResult result) = 0;
  virtual void SetProbabilityResult(radar::ProbabilityResult result) = 0;
};

// Also the rod-throw event's view of the last probability.
class RadarResultData final : public IRadarResultMutableData, public services::analytics::IRadarProbabilityData {
 public:
  using Interfaces =
      platform::di::Contracts<IRadarResultData, IRadarResultMutableData, services::analytics::IRadarProbabilityData>;
  const platform::reactive::IReadOnlyReactiveProperty<MinigameResult>& Result() const override { return _result; }
  radar::ProbabilityResult ProbabilityResult() const override { return _probabilityResult; }
  void SetResult(MinigameResult result) override { _result.SetValue(result); }
  void SetProbabilityResult(radar::ProbabilityResult result) override { _probabilityResult = result; }
  float LastProbability() const override { return _probabilityResult.Probability; }

 private:
  radar::ProbabilityResult _probabilityResult;
  platform::reactive::ReactiveProperty<MinigameResult> _result{MinigameResult{}};
};

class IRadarResultModel {
 public:
  virtual ~IRadarResultModel() = default;
  // The empty result, and a new presentation cycle.
  virtual void ResetResult() = 0;
  // The probability result is stored before the result is announced.
  virtual void SaveResult(MinigameResult result) = 0;
  // Completes when the current result has been presented: at once when its
  // presentation was reported already; after the ungraded wait for a result
  // without a grade; else at the report, after ten seconds of real time, or
  // when `token` is cancelled, never with a failure.
  virtual platform::async::Task<> WaitForPresentationAsync(platform::async::CancellationToken token) = 0;
  virtual void ReportPresented() = 0;
};

class RadarResultModel final : public IRadarResultModel {
 public:
  // Seconds of game time waited in place of a presentation when the result has no grade.
  static constexpr float AbsentResultWaitTime = 0.67f;
  using Interfaces = platform::di::Contracts<IRadarResultModel>;
  using Dependencies = platform::di::Deps<IRadarResultMutableData>;
  explicit RadarResultModel(std::shared_ptr<IRadarResultMutableData> data) : _data(std::move(data)) {}

  void ResetResult() override;
  void SaveResult(MinigameResult result) override;
  // A second wait while one is pending is that same wait.
  platform::async::Task<> WaitForPresentationAsync(platform::async::CancellationToken token) override;
  // A report before any wait of the cycle marks the result presented, so
  // that wait completes at once (the presenter of an inactive view reports
  // before the state waits).
  void ReportPresented() override;

 private:
  platform::async::Task<> WaitPresented(platform::async::CancellationToken token);

  std::shared_ptr<IRadarResultMutableData> _data;
  ViewReportWait _presentation;
  bool _presentedBeforeWait = false;
  uint64_t _cycle = 0;
};

}  // namespace game::fishing::radar
