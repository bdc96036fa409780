// The radar's timers, field and marker, catch probability and result, each
// on its own over a stepped frame loop.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fishing/radar/probability_calculator.h"
#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_timers.h"
#include "game/fishing/tests/radar_test_support.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/time.h"
#include "platform/system/date_time.h"
#include "platform/system/device_clock.h"

namespace game::fishing::radar {
namespace {

using platform::TimeSpan;
using platform::engine::Time;
using testing::FakeRadarBalancing;

// Fires counted; the clock is the device's, which the game clock follows.
class Timers : public ::testing::Test, protected testing::Frames {
 protected:
  // The time scale is global, so a test that slowed or stopped it would otherwise pass that on to
  // the next one.
  ~Timers() override { Time::SetTimeScale(1); }
  template <class T>
  std::shared_ptr<T> Make() {
    auto timer = std::make_shared<T>(host);
    // The fixture keeps one handle, so a second Make in the same test replaces the first, while
    // both timers count into the same `fired`.
    subscription = timer->TimeIsUp.Add(platform::Action([this] { ++fired; }));
    return timer;
  }
  // One frame after the device clock moved by `seconds`.
  void WallSeconds(double seconds) {
    // The clock moves before the frame, so the frame already sees the new time.
    clock->Advance(TimeSpan::FromMilliseconds(seconds * 1000));
    engine.Step(1);
  }

  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>();
  // Declared after `clock` because it is initialised from it, and destroyed before it for the same
  // reason.
  platform::ScopedDeviceClock installed{clock};
  int fired = 0;
  platform::DisposablePtr subscription;
};

TEST_F(Timers, TheGameClockPeriodCountsThroughSlowMotionAndASuspend) {
  auto timer = Make<ServerSyncedTimer>();
  timer->Start(5);
  Time::SetTimeScale(0.1f);
  for (int i = 0; i < 40; ++i) WallSeconds(0.1);  // 4 s of wall time, 0.4 s of game time
  EXPECT_EQ(fired, 0);
  // Suspended: no frames while the wall clock runs on.
  clock->Advance(TimeSpan::FromSeconds(30));
  EXPECT_EQ(fired, 0);
  // The wall clock now stands 34 s after the start of a 5 s period. The end is noticed on a frame,
  // not when the clock moves, and the long overrun still fires once.
  engine.Step(1);
  EXPECT_EQ(fired, 1);
  engine.Step(10);
  EXPECT_EQ(fired, 1);
}

TEST_F(Timers, TheEnginePeriodStretchesWithTheTimeScaleAndStandsAtZero) {
  auto timer = Make<EngineSyncedTimer>();
  Time::SetTimeScale(0.5f);
  timer->Start(1);
  // At half speed a 1 s period needs 2 s of frames: 1.9 s gives 0.95 s of engine time, and the
  // next 0.2 s brings it to 1.05 s.
  Seconds(1.9);
  EXPECT_EQ(fired, 0);
  Seconds(0.2);
  EXPECT_EQ(fired, 1);

  timer->Start(1);
  Time::SetTimeScale(0);
  // Neither the device clock's minute nor five seconds of frames may use up the period while the
  // scale is zero. Once the scale is back at 1, the full second still has to pass.
  clock->Advance(TimeSpan::FromSeconds(60));
  Seconds(5);
  EXPECT_EQ(fired, 1);
  Time::SetTimeScale(1);
  Seconds(1.1);
  EXPECT_EQ(fired, 2);
}

TEST_F(Timers, ARestartReplacesThePeriodAndStopEndsItSilently) {
  auto timer = Make<ServerSyncedTimer>();
  timer->Start(1);
  WallSeconds(0.6);
  timer->Start(1);
  // 1.2 s have passed since the first Start but 0.6 s since the second, so a surviving first
  // period would fire here. The next 0.5 s ends the second one at 1.1 s.
  WallSeconds(0.6);
  EXPECT_EQ(fired, 0);
  WallSeconds(0.5);
  EXPECT_EQ(fired, 1);
  WallSeconds(2);
  EXPECT_EQ(fired, 1);

  // Stop has to accept a timer with no period running, both before a Start and twice in a row.
  timer->Stop();  // idle
  timer->Start(1);
  timer->Stop();
  timer->Stop();
  WallSeconds(2);
  EXPECT_EQ(fired, 1);
}

TEST_F(Timers, AZeroPeriodEndsOnTheNextFrame) {
  for (const bool engineTime : {false, true}) {
    SCOPED_TRACE(engineTime ? "engine" : "game clock");
    // The counter is shared by both passes, so each timer starts from zero.
    fired = 0;
    std::shared_ptr<ITimer> timer = engineTime ? std::shared_ptr<ITimer>(Make<EngineSyncedTimer>())
                                               : std::shared_ptr<ITimer>(Make<ServerSyncedTimer>());
    // Even a period that is already over does not fire inside Start, so a caller can finish its
    // own work before the event. The negative period below behaves the same way.
    timer->Start(0);
    EXPECT_EQ(fired, 0);
    engine.Step(1);
    EXPECT_EQ(fired, 1);
    timer->Start(-3);
    EXPECT_EQ(fired, 1);
    engine.Step(1);
    EXPECT_EQ(fired, 2);
  }
}

TEST_F(Timers, AHandlerThatRestartsItsTimerCanStillStopIt) {
  auto timer = Make<ServerSyncedTimer>();
  // This handler starts a new period while the event for the old one is still being raised, so the
  // timer must not wipe the new period when the event returns. The counter was added earlier, in
  // Make.
  auto restart = timer->TimeIsUp.Add(platform::Action([&] { timer->Start(1); }));
  timer->Start(1);
  WallSeconds(1);
  EXPECT_EQ(fired, 1);
  WallSeconds(1);
  EXPECT_EQ(fired, 2);
  // The handle cleared before the event: Stop reaches the restarted period.
  timer->Stop();
  // Long enough for the restarted 1 s period to end if Stop had missed it.
  WallSeconds(3);
  EXPECT_EQ(fired, 2);
  // The handler captures the local `timer` by reference, so it is detached before that local goes
  // away.
  restart->Dispose();
}

class FieldAndMarker : public ::testing::Test, protected testing::Frames {
 protected:
  std::shared_ptr<FakeRadarBalancing> balancing = std::make_shared<FakeRadarBalancing>();
  std::shared_ptr<FieldData> fieldData = std::make_shared<FieldData>();
  std::shared_ptr<MarkerData> markerData = std::make_shared<MarkerData>();
  std::shared_ptr<FieldModel> field = std::make_shared<FieldModel>(fieldData, balancing);
  // The marker reads the field's extent through the same `fieldData` that the field model is
  // given, and the one balancing fake fills both of its configuration parameters.
  std::shared_ptr<MarkerModel> marker = std::make_shared<MarkerModel>(markerData, fieldData, balancing, balancing);
};

// The extent is the larger side of a field from -40 to 60, and it is applied to both sides:
// relative = (angle + 60) / 120. So -40 gives 20 / 120 = 1/6 rather than 0, 0 gives 0.5 and 60
// gives 1.
TEST_F(FieldAndMarker, TheFieldsExtentMapsTheMarkerOntoZeroToOne) {
  EXPECT_TRUE(fieldData->Initialized().Value());
  EXPECT_EQ(fieldData->MaxFieldExtent(), 60);
  struct Row {
    float angle;
    float relative;
  };
  for (const auto& row : std::vector<Row>{{-40, 1.0f / 6}, {60, 1}, {0, 0.5f}}) {
    SCOPED_TRACE(row.angle);
    // The relative value is written first: a subscriber of the angle reads the new one.
    std::optional<float> seen;
    // Skip(1) drops the value handed over on subscribing, so `seen` is filled by the reset itself.
    auto subscription = markerData->Position().Skip(1).Subscribe([&](float) { seen = markerData->RelativePosition(); });
    marker->ResetMovement(0, 1, 1, row.angle);
    EXPECT_EQ(markerData->Position().Value(), row.angle);
    EXPECT_FLOAT_EQ(markerData->RelativePosition(), row.relative);
    if (row.angle != 0) {
      ASSERT_TRUE(seen.has_value());
      EXPECT_FLOAT_EQ(*seen, row.relative);
    }
    subscription->Dispose();
  }
}

// At 60 degrees a second a 1/60 s frame moves one degree. From 59.5 the step would reach 60.5, so
// the marker stops at 60 and goes to 59 on the next frame. The overshoot is dropped, not
// reflected: a 3 s frame would cover 180 degrees and still ends on the edge.
TEST_F(FieldAndMarker, TheMarkerStopsOnAnEdgeAndTurnsOnTheNextFrame) {
  struct Row {
    const char* name;
    float start;
    int32_t direction;
    float frame;  // seconds
    std::vector<float> angles;
  };
  // 60 degrees a second over a field from -40 to 60.
  for (const auto& row : std::vector<Row>{{"right edge", 59.5f, 1, 1.0f / 60, {60, 59, 58}},
                                          {"left edge", -39.5f, -1, 1.0f / 60, {-40, -39}},
                                          {"a frame longer than the field", 0, 1, 3, {60, -40, 60}}}) {
    SCOPED_TRACE(row.name);
    marker->ResetMovement(60, 1, row.direction, row.start);
    for (float expected : row.angles) {
      // The frame is stepped first because Update moves the marker by the length of the current
      // frame.
      engine.Step(1, row.frame);
      marker->Update();
      EXPECT_FLOAT_EQ(markerData->Position().Value(), expected);
    }
  }
}

TEST_F(FieldAndMarker, TheConfiguredMovementIsSpeedTimesTheCoefficient) {
  balancing->common->speedCoefficient = 2;
  // The coefficient was changed after the marker was built, so the configuration has to be read at
  // the reset, not in the constructor.
  marker->ResetMovement();
  EXPECT_EQ(markerData->Position().Value(), 0);
  engine.Step(1, 0.5f);
  marker->Update();
  EXPECT_FLOAT_EQ(markerData->Position().Value(), 30);  // 30 degrees a second, twice, for half a second
}

TEST_F(FieldAndMarker, AShowWithoutAReportEndsAfterTenSecondsOfRealTime) {
  // The field counts as shown as soon as the call is made; the task stands for the view's report.
  // Running out of time completes it successfully, so a caller is never left waiting on a view
  // that stays silent.
  auto shown = field->ShowAsync();
  EXPECT_TRUE(fieldData->Shown().Value());
  Seconds(9.9);
  EXPECT_FALSE(shown.IsCompleted());
  Seconds(0.2);
  EXPECT_TRUE(shown.IsCompletedSuccessfully());
  field->Hide();
  EXPECT_FALSE(fieldData->Shown().Value());
}

TEST_F(FieldAndMarker, AReportFromInsideTheShowCompletesItAndLeavesNoTimeOutBehind) {
  auto presenter = fieldData->Shown().Subscribe([&](bool shown) {
    // The report arrives while ShowAsync is still setting Shown, so the pending show must be in
    // place before the property changes. The condition skips the false value that Hide brings.
    if (shown) field->ReportShown();
  });
  EXPECT_TRUE(field->ShowAsync().IsCompletedSuccessfully());
  presenter->Dispose();
  field->Hide();
  Seconds(5);
  // The next show waits its own ten seconds: the first one's time-out is gone.
  auto second = field->ShowAsync();
  // A time-out left from the first show would fall due five seconds into this one, well inside
  // these nine seconds.
  Seconds(9);
  EXPECT_FALSE(second.IsCompleted());
  field->ReportShown();
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  field->ReportShown();  // nothing pending: nothing happens
}

class Probability : public ::testing::Test {
 protected:
  // The members declared further down are already built when this body runs, so `targets` can be
  // filled here.
  Probability() {
    auto composite = Target(0);
    targets->AddTarget(composite);
  }
  // The calculator writes through the target's model: this one stores it.
  struct Recorder final : ITargetModel {
    explicit Recorder(std::shared_ptr<TargetData> data) : data(std::move(data)) {}
    void TrackLure(const player_state::LureCardData&) override {}
    void GenerateNewPosition() override {}
    void ReportWorldPosition(Vector3, Vector3) override {}
    void StartTimer() override {}
    void StopTimer() override {}
    void ResetProbability() override {}
    void UpdateProbability(ProbabilityResult result) override { data->SetProbabilityResult(result); }
    platform::async::Task<> ShootAsync() override { return platform::async::Task<>::CompletedTask(); }
    void ReportShootConfirmed() override {}
    void Show() override {}
    void Hide() override {}
    void Dispose() override {}
    std::shared_ptr<TargetData> data;
  };
  // The sizes are full widths, while distances are measured from the centre: 8 reaches 4 to each
  // side, 16 reaches 8 and the dead zone of 2 reaches 1.
  TargetComposite Target(int32_t index) {
    auto data = std::make_shared<TargetData>(index);
    data->SetTargetSize({8, 16, 2});
    return {std::make_shared<Recorder>(data), data};
  }
  // Takes the two steps the calculator offers, distance to probability and probability to grade,
  // without a marker or a target.
  ProbabilityResult At(float distance, TargetSize size = {8, 16, 2}) {
    return calculator.GetProbabilityResult(calculator.ProbabilityAt(distance, size));
  }

  std::shared_ptr<FakeRadarBalancing> balancing = std::make_shared<FakeRadarBalancing>();
  std::shared_ptr<MarkerData> marker = std::make_shared<MarkerData>();
  std::shared_ptr<TargetsCollectionData> targets = std::make_shared<TargetsCollectionData>();
  ProbabilityCalculator calculator{marker, targets, balancing};
};

// The probability stays at 0.75 inside the dead zone, falls to 0.5 at distance 4 and to 0.25 at
// distance 8, then stays there. The fall is measured from the centre, not from the dead zone's
// edge: at 1 it is 0.75 - 0.25 * 1/4 = 0.6875. At 6, halfway through the outer part, it is 0.375.
TEST_F(Probability, FallsThroughTheZonesAndGradesByTheThresholds) {
  using R = RadarResultType;
  struct Row {
    float distance;
    float probability;
    R grade;
  };
  for (const auto& row : std::vector<Row>{{0, 0.75f, R::Perfect},
                                          {0.5f, 0.75f, R::Perfect},
                                          {1, 0.6875f, R::Great},  // the dead zone's edge is outside it
                                          {4, 0.5f, R::Great},
                                          {6, 0.375f, R::Nice},
                                          {8, 0.25f, R::None},
                                          {10, 0.25f, R::None}}) {
    SCOPED_TRACE(row.distance);
    const auto result = At(row.distance);
    EXPECT_FLOAT_EQ(result.Probability, row.probability);
    EXPECT_EQ(result.ResultType, row.grade);
  }
}

TEST_F(Probability, OnlyTheAngleCountsAndEveryTargetIsWritten) {
  targets->AddTarget(Target(1));
  const auto first = targets->TryGetTarget(0)->Data;
  const auto second = targets->TryGetTarget(1)->Data;
  // The second coordinate, 9, must not count: the first target's distance is |12 - 12| = 0. The
  // other target is |18 - 12| = 6 away, which gives 0.375.
  std::static_pointer_cast<TargetData>(first)->SetPosition({12, 9});
  std::static_pointer_cast<TargetData>(second)->SetPosition({18, 0});
  marker->SetPosition(12);
  calculator.CalculateProbability();
  EXPECT_EQ(first->ProbabilityResult().Value(), ProbabilityResult(0.75f, RadarResultType::Perfect));
  EXPECT_EQ(second->ProbabilityResult().Value(), ProbabilityResult(0.375f, RadarResultType::Nice));
  // An index past the end or below zero gives an empty optional.
  EXPECT_FALSE(targets->TryGetTarget(2).has_value());
  EXPECT_FALSE(targets->TryGetTarget(-1).has_value());
}

TEST_F(Probability, ZonesWithoutWidthStillGradeTheCentre) {
  EXPECT_EQ(At(0, {8, 16, 0}).ResultType, RadarResultType::Perfect);  // no dead zone
  // With every width at zero there is nothing to divide by: the exact centre gets the maximum and
  // the smallest step away gets the minimum.
  EXPECT_FLOAT_EQ(At(0, {}).Probability, 0.75f);                     // no size at all
  EXPECT_FLOAT_EQ(At(0.01f, {}).Probability, 0.25f);
  // A zero zone no wider than the zone: nothing between them to fall through.
  EXPECT_FLOAT_EQ(At(5, {8, 8, 2}).Probability, 0.25f);
  // The locked radar's probability is the zone's minimum: Great below the maximum.
  EXPECT_EQ(calculator.GetProbabilityResult(0.5f).ResultType, RadarResultType::Great);
}

class Result : public ::testing::Test, protected testing::Frames {
 protected:
  // The grade is set by hand and need not match the 0.6 beside it, so a test can choose the
  // waiting rule it wants.
  MinigameResult Graded(RadarResultType grade) { return {3, 0, {1, 2, 3}, {1, 1, 1}, {0.6f, grade}}; }
  std::shared_ptr<RadarResultData> data = std::make_shared<RadarResultData>();
  RadarResultModel model{data};
};

TEST_F(Result, TheProbabilityIsStoredBeforeTheResultIsAnnounced) {
  std::optional<ProbabilityResult> seen;
  // Reads the probability from inside the announcement; if it were stored afterwards, the
  // subscriber would see the previous one.
  auto subscription = data->Result().Skip(1).Subscribe([&](const MinigameResult&) { seen = data->ProbabilityResult(); });
  model.SaveResult(Graded(RadarResultType::Great));
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(*seen, ProbabilityResult(0.6f, RadarResultType::Great));
  model.ResetResult();
  EXPECT_EQ(data->Result().Value(), MinigameResult{});
  EXPECT_EQ(data->ProbabilityResult(), ProbabilityResult{});
  subscription->Dispose();
}

TEST_F(Result, AnUngradedResultWaitsTwoThirdsOfASecondOfGameTime) {
  model.SaveResult(Graded(RadarResultType::None));
  platform::async::CancellationTokenSource cancel;
  auto waiting = model.WaitForPresentationAsync(cancel.Token());
  cancel.Cancel();  // not consulted
  // Two thirds of a second is about 0.667, so the wait is still open at 0.65 and over at 0.70.
  Seconds(0.65);
  EXPECT_FALSE(waiting.IsCompleted());
  Seconds(0.05);
  EXPECT_TRUE(waiting.IsCompletedSuccessfully());
}

TEST_F(Result, AGradedResultWaitsForItsReportAndNeverLongerThanTenSeconds) {
  struct Row {
    const char* name;
    std::function<void(RadarResultModel&, platform::async::CancellationTokenSource&)> end;
    // Counted from the start of the wait, including the second that passes before `end` is called.
    double seconds;
  };
  for (const auto& row : std::vector<Row>{
           {"reported", [](RadarResultModel& m, platform::async::CancellationTokenSource&) { m.ReportPresented(); }, 1.05},
           {"cancelled", [](RadarResultModel&, platform::async::CancellationTokenSource& c) { c.Cancel(); }, 1.05},
           {"never reported", [](RadarResultModel&, platform::async::CancellationTokenSource&) {}, 10.1}}) {
    SCOPED_TRACE(row.name);
    // The rows share one model, and the previous row left its result marked as presented; without
    // the reset this wait would complete at once.
    model.ResetResult();
    model.SaveResult(Graded(RadarResultType::Perfect));
    platform::async::CancellationTokenSource cancel;
    auto waiting = model.WaitForPresentationAsync(cancel.Token());
    Seconds(1);
    EXPECT_FALSE(waiting.IsCompleted());
    // Cancelling ends a graded wait early, and as a success rather than a cancelled task, unlike
    // the ungraded wait, which ignores the token.
    row.end(model, cancel);
    Seconds(row.seconds - 1);
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    // Presented: a later wait of the same result completes at once.
    EXPECT_TRUE(model.WaitForPresentationAsync({}).IsCompletedSuccessfully());
  }
}

TEST_F(Result, AReportBeforeTheWaitCompletesItAtOnceUntilTheNextReset) {
  model.SaveResult(Graded(RadarResultType::Nice));
  model.ReportPresented();  // an inactive view's presenter, before the state waits
  EXPECT_TRUE(model.WaitForPresentationAsync({}).IsCompletedSuccessfully());

  // Clears the early report, so the same grade has to be presented again before a wait can end.
  model.ResetResult();
  model.SaveResult(Graded(RadarResultType::Nice));
  auto waiting = model.WaitForPresentationAsync({});
  EXPECT_FALSE(waiting.IsCompleted());
  // A second wait while one is pending is that wait.
  auto again = model.WaitForPresentationAsync({});
  // One report has to release both callers, since they share the pending wait.
  model.ReportPresented();
  engine.Step(1);
  EXPECT_TRUE(waiting.IsCompletedSuccessfully());
  EXPECT_TRUE(again.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace game::fishing::radar
