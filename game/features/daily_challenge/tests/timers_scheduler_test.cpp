// The challenge's two clocks on manual timers: the fake clock moves, the
// frames run, and the events come on the main thread.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/daily_challenge/config/daily_challenge_configs_provider_face.h"
#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/timers/daily_challenge_timer_scheduler.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/async/clock_timers.h"
#include "platform/engine/frame_driver.h"
#include "platform/system/device_clock.h"

namespace game::features::daily_challenge {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using platform::TimeSpan;

// Only the gain period matters to the scheduler; the other getters return zeros or empty ranges
// because the interface demands them.
class GainPeriodConfig final : public IDailyChallengeConfigsProvider {
 public:
  double GetBotPointVariation() const override { return 0; }
  double GetEnemyBotScoreVariation() const override { return 0; }
  TimeSpan GetBotScoreGainPeriod() const override { return period; }
  TimeSpan GetBotSimulationGranularity() const override { return {}; }
  Quellbay::Utils::ValueRange<int32_t> GetBotInitialScoreRange(DailyChallengeBotType) const override { return {}; }
  Quellbay::Utils::ValueRange<int32_t> GetBotSimulatedScoreRange(DailyChallengeBotType) const override { return {}; }
  Quellbay::Utils::ValueRange<int32_t> GetBotGainedScoreRange(DailyChallengeBotType) const override { return {}; }
  Quellbay::Utils::ValueRange<TimeSpan> GetBotSlackTimeRange() const override { return {}; }
  int32_t GetRushMechanicThreshold() const override { return 0; }

  // Public so that a test can change it. The scheduler reads it whenever it schedules a new id, so
  // a change must come before the publication.
  TimeSpan period = TimeSpan::FromMinutes(15);
};

class TimersSchedulerTest : public ::testing::Test {
 protected:
  // Separate from the fixture's construction so that a test can alter the config first. The
  // counters join after the constructor has run, so a finish check raised inside it would go
  // uncounted; the challenge is still empty at that point in these tests.
  void Start() {
    scheduler = std::make_shared<DailyChallengeTimerScheduler>(config, data, timers);
    scheduler->ScheduleEvent += [this] { ++periodic; };
    scheduler->FinishCheckEvent += [this] { ++finishChecks; };
  }
  // The clock moves, a frame fires the timers and the next handles their posts.
  void Pass(TimeSpan span) {
    clock->Advance(span);
    engine.Step(2);
  }
  // The finish is measured from the fake clock, so a challenge published at the same moment has
  // exactly `left` remaining. The score lets a test publish a different value under the same id.
  DailyChallenge Challenge(int64_t id, TimeSpan left, int32_t score = 0) const {
    DailyChallenge challenge = DailyChallenge::Empty();
    challenge.ChallengeId = id;
    challenge.FinishedAt = Quellbay::Utils::CustomDateTimeUtils::Now() + left;
    return challenge.SetScore(PlayerScore{1, {}, score, std::nullopt}, false);
  }
  std::vector<std::string> Debug() const { return log->Texts(CapturingLogWriter::Op::Debug); }

  std::shared_ptr<CapturingLogWriter> log = CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 3, 4, 10, 0, 0));
  // Must follow `clock`, since members are initialised in order of declaration and this one is
  // built from it.
  platform::ScopedDeviceClock scopedClock{clock};
  platform::engine::FrameDriver engine;
  std::shared_ptr<platform::async::ManualClockTimers> timers = std::make_shared<platform::async::ManualClockTimers>();
  std::shared_ptr<GainPeriodConfig> config = std::make_shared<GainPeriodConfig>();
  std::shared_ptr<DailyChallengeData> data = std::make_shared<DailyChallengeData>();
  // Declared after the engine, timers and data, so it is destroyed before them and its destructor
  // disposes its timers while they still exist.
  std::shared_ptr<DailyChallengeTimerScheduler> scheduler;
  int periodic = 0;
  int finishChecks = 0;
};

// Three hours are 180 minutes, and 180 / 15 gives the twelve periodic ticks, the last of them due
// together with the finish.
TEST_F(TimersSchedulerTest, FifteenMinutesWithThreeHoursLeftTickTwelveTimesAndCheckTheFinishOnce) {
  Start();
  data->SetDailyChallenge(Challenge(5, TimeSpan::FromHours(3)));
  EXPECT_EQ(Debug(), std::vector<std::string>{"Scheduled new finish check in 3:00:00 and periodic update each 0:15:00"});

  // Eleven passes reach minute 165. Fourteen more reach 179, one short of both the twelfth tick
  // and the finish.
  for (int i = 0; i < 11; ++i) Pass(TimeSpan::FromMinutes(15));
  EXPECT_EQ(periodic, 11);
  Pass(TimeSpan::FromMinutes(14));
  EXPECT_EQ(finishChecks, 0);
  Pass(TimeSpan::FromMinutes(1));
  EXPECT_EQ(periodic, 12);
  EXPECT_EQ(finishChecks, 1);

  // The finish timer repeats every two minutes, so left running it would tick at minutes 182, 184
  // and 186. The next periodic tick is due only at 195.
  for (int i = 0; i < 3; ++i) Pass(TimeSpan::FromMinutes(2));
  EXPECT_EQ(finishChecks, 1) << "the handled finish tick stops its timer";
  EXPECT_EQ(timers->Pending(), 1u) << "the periodic timer runs on until the next challenge";
}

TEST_F(TimersSchedulerTest, OnlyANewChallengeIdReplacesTheTimers) {
  Start();
  EXPECT_EQ(timers->Pending(), 0u) << "the empty challenge schedules nothing";
  EXPECT_TRUE(Debug().empty());

  data->SetDailyChallenge(Challenge(5, TimeSpan::FromHours(3)));
  Pass(TimeSpan::FromMinutes(10));
  // Ten minutes in, the same id comes with a later finish and a new score. The scheduler returns
  // before it logs or touches a timer, so the periodic tick stays due at minute 15 and not at 25.
  data->SetDailyChallenge(Challenge(5, TimeSpan::FromHours(3), 40));
  EXPECT_EQ(Debug().size(), 1u) << "the same id with new scores";
  Pass(TimeSpan::FromMinutes(5));
  EXPECT_EQ(periodic, 1) << "the first rhythm holds";

  // Published at minute 15, so its first periodic tick is due at minute 30. The two pending timers
  // are its own; a leftover periodic timer of challenge 5 would tick at minute 30 too and make the
  // last count 3.
  data->SetDailyChallenge(Challenge(6, TimeSpan::FromHours(1)));
  EXPECT_EQ(timers->Pending(), 2u);
  Pass(TimeSpan::FromMinutes(10));
  EXPECT_EQ(periodic, 1) << "the new challenge starts its own rhythm";
  Pass(TimeSpan::FromMinutes(5));
  EXPECT_EQ(periodic, 2);
}

// No frame runs inside the loop, so the counts can rise only if the event is raised within
// SetDailyChallenge itself.
TEST_F(TimersSchedulerTest, AChallengeAlreadyOverIsCheckedDuringItsPublicationAndStartsNoTimer) {
  Start();
  // Zero is the boundary: a challenge that ends at this very moment counts as over, just like one
  // that ended a minute ago.
  for (const TimeSpan left : {TimeSpan::Zero(), -TimeSpan::FromMinutes(1)}) {
    const int before = finishChecks;
    // The ids come out as 10 and 11. They have to differ, or the second publication would be
    // skipped as already scheduled.
    data->SetDailyChallenge(Challenge(before + 10, left));
    EXPECT_EQ(finishChecks, before + 1) << "raised before the publication returns";
  }
  EXPECT_EQ(timers->Pending(), 0u);
  // An hour holds four gain periods, so a periodic timer started by mistake would show in the
  // count.
  Pass(TimeSpan::FromHours(1));
  EXPECT_EQ(periodic, 0);
  EXPECT_EQ(finishChecks, 2);
  EXPECT_EQ(Debug(), std::vector<std::string>(2, "Finish check on expired time. Raising event immediately"));
}

TEST_F(TimersSchedulerTest, AZeroGainPeriodStartsNoPeriodicTimer) {
  // Set before the challenge is published, which is when the period is read. The one timer then
  // pending is the finish check.
  config->period = TimeSpan::Zero();
  Start();
  data->SetDailyChallenge(Challenge(5, TimeSpan::FromHours(1)));
  EXPECT_EQ(timers->Pending(), 1u);
  Pass(TimeSpan::FromHours(1));
  EXPECT_EQ(periodic, 0);
  EXPECT_EQ(finishChecks, 1);
}

// Period and time left are both 15 minutes, so both timers are due at the same moment.
TEST_F(TimersSchedulerTest, DisposingStopsBothTimersButAPostedTickStillArrivesOnce) {
  Start();
  data->SetDailyChallenge(Challenge(5, TimeSpan::FromMinutes(15)));
  clock->Advance(TimeSpan::FromMinutes(15));
  // One frame only: the timers fire and post, but the posts wait for the next frame. Dispose then
  // falls between a tick and its handling. The posts check a token that lives until the scheduler
  // is destroyed, not until it is disposed, so they still raise their events.
  engine.Step();
  scheduler->Dispose();
  engine.Step();
  EXPECT_EQ(periodic, 1);
  EXPECT_EQ(finishChecks, 1);
  Pass(TimeSpan::FromHours(1));
  EXPECT_EQ(periodic, 1);
  EXPECT_EQ(finishChecks, 1);
  EXPECT_EQ(timers->Pending(), 0u);
}

TEST_F(TimersSchedulerTest, AWaitingFinishTickOfAReplacedChallengeLeavesTheNewFinishCheckRunning) {
  Start();
  data->SetDailyChallenge(Challenge(5, TimeSpan::FromMinutes(30)));
  clock->Advance(TimeSpan::FromMinutes(30));
  // Stops after the frame that posts the finish tick of challenge 5, so challenge 6 replaces the
  // timers while that tick still waits.
  engine.Step();
  data->SetDailyChallenge(Challenge(6, TimeSpan::FromHours(2)));
  engine.Step();
  EXPECT_EQ(finishChecks, 1) << "the waiting tick is still handled";

  // The old tick carried the handle of its own timer, which no longer matched the current one. Had
  // it stopped the current timer instead, this second check would not come.
  Pass(TimeSpan::FromHours(2));
  EXPECT_EQ(finishChecks, 2);
}

}  // namespace
}  // namespace game::features::daily_challenge
