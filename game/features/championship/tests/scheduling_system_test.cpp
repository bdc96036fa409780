// The championship scheduler on manual clock timers: the fake device clock
// moves, frames run, and the start, tick and finish events come on the main
// thread in their order, whatever the published championship does meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/systems/championship_scheduling_system.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/async/cancellation.h"
#include "platform/async/clock_timers.h"
#include "platform/engine/frame_driver.h"
#include "platform/system/device_clock.h"

namespace game::features::championship {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using platform::DateTime;
using platform::TimeSpan;

// Only ticks carry a progress; for start and finish it stays 0 and means nothing.
struct Raised {
  std::string kind;
  float progress = 0;
};

// The declaration order matters here: the fake clock has to exist before it is put in scope, and
// the data, timers and lifetime source before the scheduler that is built from them.
class SchedulingSystemTest : public ::testing::Test {
 protected:
  // The handlers are attached before Initialise, so no event raised from then on can be missed.
  SchedulingSystemTest() {
    scheduler->ChampionshipStartEvent += [this] { raised.push_back({"start"}); };
    scheduler->ChampionshipFinishEvent += [this] { raised.push_back({"finish"}); };
    scheduler->ChampionshipTickEvent += [this](float progress) { raised.push_back({"tick", progress}); };
    scheduler->Initialise();
  }

  static DateTime Now() { return Quellbay::Utils::CustomDateTimeUtils::Now(); }
  // The finish is derived from the start: 12:00:05 plus 100 minutes gives 13:40:05. The id goes
  // into UniqueIdentifier, which tells one run from another, while EventId stays 2 for all of
  // them.
  static Championship Make(int64_t id, DateTime startedAt, TimeSpan duration) {
    Championship c;
    c.EventId = 2;
    c.UniqueIdentifier = id;
    c.ChampionshipInfo.EventName = "Cup";
    c.ChampionshipInfo.StartedAt = startedAt;
    c.ChampionshipInfo.FinishedAt = startedAt + duration;
    c.Scores = std::make_shared<const BotScores>();
    return c;
  }
  // The clock moves; one frame fires the timers, the next ones run what they posted.
  void Pass(TimeSpan span) {
    clock->Advance(span);
    engine.Step(3);
  }
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const auto& r : raised) kinds.push_back(r.kind);
    return kinds;
  }
  // The scheduler logs a replaced job as an error, so these texts tell which jobs were cancelled
  // and in what order. They accumulate over the whole test.
  std::vector<std::string> Errors() const { return log->Texts(CapturingLogWriter::Op::Error); }

  std::shared_ptr<CapturingLogWriter> log = CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>(DateTime(2026, 5, 1, 12, 0, 0));
  platform::ScopedDeviceClock scopedClock{clock};
  platform::engine::FrameDriver engine;
  std::shared_ptr<platform::async::ManualClockTimers> timers = std::make_shared<platform::async::ManualClockTimers>();
  std::shared_ptr<platform::async::CancellationTokenSource> appLifetime = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<ChampionshipData> data = std::make_shared<ChampionshipData>();
  std::shared_ptr<ChampionshipSchedulingSystem> scheduler = std::make_shared<ChampionshipSchedulingSystem>(data, timers, appLifetime);
  std::vector<Raised> raised;
};

TEST_F(SchedulingSystemTest, AHundredMinutesScheduledFiveSecondsAheadTickEveryPercentThenFinishASecondAfterTheEnd) {
  data->SetCurrentChampionship(Make(1, Now() + TimeSpan::FromSeconds(5), TimeSpan::FromMinutes(100)));
  engine.Step(3);
  EXPECT_TRUE(raised.empty());

  Pass(TimeSpan::FromSeconds(5));
  // Two ticks follow the start: one comes along with the start itself, the other is the tick job's
  // first. When only the tick job is replaced, as in the moved-finish test, a single tick appears.
  ASSERT_EQ(Kinds(), (std::vector<std::string>{"start", "tick", "tick"}));
  EXPECT_EQ(raised[1].progress, 0.0f);
  EXPECT_EQ(raised[2].progress, 0.0f);
  EXPECT_EQ(data->CurrentChampionshipStatus().Value(), ChampionshipStatus::InProgress);

  // One minute is one percent of the 100. Clearing the list in each round proves that a step
  // raises exactly one tick, with none skipped or doubled.
  for (int percent = 1; percent < 100; ++percent) {
    raised.clear();
    Pass(TimeSpan::FromMinutes(1));
    ASSERT_EQ(Kinds(), std::vector<std::string>{"tick"}) << "at " << percent << " %";
    // Dividing by 100.0 keeps the fraction; an integer division would give 0 for all of these
    // steps.
    EXPECT_FLOAT_EQ(raised[0].progress, static_cast<float>(percent / 100.0));
  }

  raised.clear();
  Pass(TimeSpan::FromMinutes(1));
  // The tick job's last instant and the finish job's own tick at the end.
  ASSERT_EQ(Kinds(), (std::vector<std::string>{"tick", "tick"}));
  EXPECT_GE(raised[0].progress, 1.0f);
  EXPECT_GE(raised[1].progress, 1.0f);
  // The status changes at the end itself, one second before the finish event is raised.
  EXPECT_EQ(data->CurrentChampionshipStatus().Value(), ChampionshipStatus::Completed);

  raised.clear();
  Pass(TimeSpan::FromSeconds(1));
  EXPECT_EQ(Kinds(), std::vector<std::string>{"finish"});
  EXPECT_TRUE(Errors().empty());
  // Jobs that ran to their end leave a debug line with their tag, which shows that none of the
  // three was cancelled or failed.
  const auto debug = log->Texts(CapturingLogWriter::Op::Debug);
  for (const std::string tag : {"Start", "Ticks", "Finish"})
    EXPECT_NE(std::find(debug.begin(), debug.end(), "Scheduled Event task " + tag + " finished successfully"), debug.end()) << tag;
}

TEST_F(SchedulingSystemTest, JoinedAtThirtyPercentStartsAtOnceAndResumesAtTheNextPercent) {
  // 30 of 100 minutes have gone, so both first ticks report 0.3, and the next percent, 0.31, is
  // due one minute later.
  data->SetCurrentChampionship(Make(1, Now() - TimeSpan::FromMinutes(30), TimeSpan::FromMinutes(100)));
  engine.Step(3);
  ASSERT_EQ(Kinds(), (std::vector<std::string>{"start", "tick", "tick"}));
  EXPECT_FLOAT_EQ(raised[1].progress, 0.3f);
  EXPECT_FLOAT_EQ(raised[2].progress, 0.3f);

  raised.clear();
  Pass(TimeSpan::FromMinutes(1));
  ASSERT_EQ(Kinds(), std::vector<std::string>{"tick"});
  EXPECT_FLOAT_EQ(raised[0].progress, 0.31f);
}

TEST_F(SchedulingSystemTest, PublishedAfterItsFinishStartsTicksTwiceAndFinishesAtOnceWithAWarningForTheTicks) {
  // The run ended 20 minutes ago, so all its instants are past and the events arrive without the
  // clock moving. Elapsed time over length is 120 / 100 = 1.2, which is why the progress is
  // checked as at least 1 and not as exactly 1.
  data->SetCurrentChampionship(Make(1, Now() - TimeSpan::FromHours(2), TimeSpan::FromMinutes(100)));
  engine.Step(3);
  ASSERT_EQ(Kinds(), (std::vector<std::string>{"start", "tick", "tick", "finish"}));
  EXPECT_GE(raised[1].progress, 1.0f);
  EXPECT_GE(raised[2].progress, 1.0f);
  const auto warnings = log->Texts(CapturingLogWriter::Op::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Championship is finished, can not tick anymore"), std::string::npos);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SchedulingSystemTest, NewScoresKeepTheJobsAndAMovedFinishReplacesOnlyTheFinishAndTicks) {
  const Championship running = Make(1, Now() - TimeSpan::FromMinutes(10), TimeSpan::FromMinutes(100));
  data->SetCurrentChampionship(running);
  engine.Step(3);
  ASSERT_EQ(Kinds(), (std::vector<std::string>{"start", "tick", "tick"}));
  raised.clear();

  // Same run and same times with a new scores object. Rescheduling here would log cancellations
  // and raise another tick, so both lists must stay empty.
  data->SetCurrentChampionship(running.WithScores(std::make_shared<const BotScores>()));
  engine.Step(3);
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(raised.empty());

  // Twice as long: the next percent lies two minutes ahead.
  data->SetCurrentChampionship(
      running.WithInfo(running.ChampionshipInfo.WithFinishedAt(running.ChampionshipInfo.StartedAt + TimeSpan::FromMinutes(200))));
  // Read before any frame runs, so the cancellation has to happen within the publishing call.
  // Start is not listed because it has already run.
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Scheduled Event task Finish was cancelled", "Scheduled Event task Ticks was cancelled"}));
  // The new tick job resumes at the percent that is now, 5 % of the longer run.
  engine.Step(3);
  ASSERT_EQ(Kinds(), std::vector<std::string>{"tick"});
  EXPECT_FLOAT_EQ(raised[0].progress, 0.05f);
  raised.clear();
  // 10 of 200 minutes is 5 %, and 6 % falls at minute 12. After one more minute the run is at 5.5
  // %, so nothing may be raised yet.
  Pass(TimeSpan::FromMinutes(1));
  EXPECT_TRUE(raised.empty());
  Pass(TimeSpan::FromMinutes(1));
  ASSERT_EQ(Kinds(), std::vector<std::string>{"tick"});
  EXPECT_FLOAT_EQ(raised[0].progress, 0.06f);
}

TEST_F(SchedulingSystemTest, AnEarlierStartReplacesOnlyTheStartAndTicksAndStartsThen) {
  Championship pending = Make(1, Now() + TimeSpan::FromHours(1), TimeSpan::FromMinutes(100));
  data->SetCurrentChampionship(pending);
  // The finish keeps its instant, so its job stays. The ticks depend on the start as well: the run
  // now lasts 130 minutes instead of 100, and its percents fall at other times.
  pending.ChampionshipInfo.StartedAt = Now() + TimeSpan::FromMinutes(30);
  data->SetCurrentChampionship(pending);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Scheduled Event task Start was cancelled", "Scheduled Event task Ticks was cancelled"}));
  Pass(TimeSpan::FromMinutes(30));
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"start", "tick", "tick"}));
}

// The name becomes part of the generated test name, so it has to be unique and made of letters and
// digits.
struct ReplacementCase {
  const char* name;
  // Builds what is published next from the pending run; an empty result means that no championship
  // is published.
  std::function<OptionalChampionship(const Championship& pending)> next;
};

class SchedulingReplacementTest : public SchedulingSystemTest, public ::testing::WithParamInterface<ReplacementCase> {};

TEST_P(SchedulingReplacementTest, AnotherRunOrNoneCancelsAllThreeJobsOfThePendingOne) {
  const Championship pending = Make(1, Now() + TimeSpan::FromHours(1), TimeSpan::FromMinutes(100));
  data->SetCurrentChampionship(pending);
  // Lets the jobs get as far as waiting on their timers, so the cancellation meets waiting jobs.
  engine.Step(3);

  data->SetCurrentChampionship(GetParam().next(pending));
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Scheduled Event task Start was cancelled", "Scheduled Event task Finish was cancelled",
                                                "Scheduled Event task Ticks was cancelled"}));
  // Reaches the instant at which the cancelled run would have started. The later run starts an
  // hour after that, so silence is right in both cases.
  Pass(TimeSpan::FromHours(1));
  EXPECT_TRUE(raised.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulingReplacementTest,
    ::testing::Values(ReplacementCase{"AnotherRunLater",
                                      [](const Championship& pending) -> OptionalChampionship {
                                        Championship next = pending;
                                        next.UniqueIdentifier = 2;
                                        next.ChampionshipInfo.StartedAt = pending.ChampionshipInfo.StartedAt + TimeSpan::FromHours(1);
                                        next.ChampionshipInfo.FinishedAt = pending.ChampionshipInfo.FinishedAt + TimeSpan::FromHours(1);
                                        return next;
                                      }},
                      ReplacementCase{"None", [](const Championship&) -> OptionalChampionship { return std::nullopt; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the identifier differs, so comparing times alone would take the second run for the first.
// The single start also shows that the first run's jobs no longer fire.
TEST_F(SchedulingSystemTest, AnotherRunAtTheSameTimesStillStartsItsOwnJobs) {
  const Championship first = Make(1, Now() + TimeSpan::FromSeconds(30), TimeSpan::FromMinutes(100));
  data->SetCurrentChampionship(first);
  Championship second = first;
  second.UniqueIdentifier = 2;
  data->SetCurrentChampionship(second);
  Pass(TimeSpan::FromSeconds(30));
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"start", "tick", "tick"}));
}

enum class Stop { Disposed, Destroyed };

class SchedulingStopTest : public SchedulingSystemTest, public ::testing::WithParamInterface<Stop> {
 protected:
  // Dispose leaves the object alive, while reset drops the fixture's reference to it. A job
  // holding a strong reference of its own would keep the scheduler alive in the second case and
  // could still raise events.
  void StopScheduler() {
    if (GetParam() == Stop::Disposed)
      scheduler->Dispose();
    else
      scheduler.reset();
  }
};

TEST_P(SchedulingStopTest, QueuedHandlersOfAFinishedRunDoNothingOnceStopped) {
  // Past its finish: the start, ticks and finish are all queued at once.
  data->SetCurrentChampionship(Make(1, Now() - TimeSpan::FromHours(2), TimeSpan::FromMinutes(100)));
  // No frame may run between publishing and stopping, or the queued handlers would already have
  // raised their events.
  StopScheduler();
  engine.Step(3);
  EXPECT_TRUE(raised.empty());
}

TEST_P(SchedulingStopTest, WaitingJobsRaiseNothingOnceStopped) {
  data->SetCurrentChampionship(Make(1, Now() + TimeSpan::FromSeconds(5), TimeSpan::FromMinutes(2)));
  engine.Step(3);
  StopScheduler();
  // The run starts after 5 seconds and lasts 2 minutes, so four minutes cover its start, its ticks
  // and the delayed finish.
  for (int i = 0; i < 4; ++i) Pass(TimeSpan::FromMinutes(1));
  EXPECT_TRUE(raised.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SchedulingStopTest, ::testing::Values(Stop::Disposed, Stop::Destroyed),
                         [](const auto& info) { return std::string(info.param == Stop::Disposed ? "Disposed" : "Destroyed"); });

TEST_F(SchedulingSystemTest, TheApplicationLifetimeEndingStopsTheWaitingJobs) {
  data->SetCurrentChampionship(Make(1, Now() + TimeSpan::FromSeconds(5), TimeSpan::FromMinutes(2)));
  engine.Step(3);
  // Unlike a replaced run, which logs each cancelled job as an error, this way of ending leaves
  // the error log empty.
  appLifetime->Cancel();
  for (int i = 0; i < 4; ++i) Pass(TimeSpan::FromMinutes(1));
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(Errors().empty()) << "jobs that end with the application are no error";
}

TEST_F(SchedulingSystemTest, ARunWithoutLengthTicksOnceAtOneAndNeverANaN) {
  // With a length of zero the start and the end are the same instant, and elapsed time over length
  // would be 0 / 0.
  data->SetCurrentChampionship(Make(1, Now() + TimeSpan::FromSeconds(10), TimeSpan::Zero()));
  Pass(TimeSpan::FromSeconds(10));
  // The finish event comes one second after the end, as it does for a run of normal length.
  Pass(TimeSpan::FromSeconds(1));
  // The finish job's end-of-run tick may come before the start: both fall on one instant.
  std::vector<std::string> kinds = Kinds();
  ASSERT_FALSE(kinds.empty());
  EXPECT_EQ(kinds.back(), "finish");
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "start"), 1);
  // One tick comes with the start, one from the tick job and one from the finish job at the end.
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "tick"), 3);
  for (const auto& r : raised)
    if (r.kind == "tick") {
      // A NaN compares unequal to everything, itself included, so this check would catch one.
      EXPECT_EQ(r.progress, 1.0f);
    }
}

}  // namespace
}  // namespace game::features::championship
