// The three kinds of rival with scripted draws: bot points converted with
// their deviation, the catch-up and periodic gains, the starting score over
// the local day, the enemy follow, and what empty spans and stored scores do.
#include "game/features/daily_challenge/bots/daily_challenge_bots.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_random.h"
#include "platform/system/device_clock.h"

namespace game::features::daily_challenge {
namespace {

using Orvendal::Common::CustomRandom;
using Orvendal::Logger::CapturingLogWriter;
using platform::DateTime;
using platform::TimeSpan;
using IntRange = Quellbay::Utils::ValueRange<int32_t>;
using SpanRange = Quellbay::Utils::ValueRange<TimeSpan>;
using Units = std::vector<double>;

// With base 100 and a deviation of a quarter every point below is exact:
// u 0 -> 75, 0.25 -> 87.5, 0.5 -> 100, 0.75 -> 112.5.
struct BotSetup {
  int32_t base = 100;
  double variation = 0.25;
  SpanRange slack{TimeSpan::FromHours(2), TimeSpan::FromHours(20)};
  IntRange initial{4, 8};
  TimeSpan granularity = TimeSpan::FromHours(1);
  IntRange simulated{2, 4};
  TimeSpan period = TimeSpan::FromMinutes(15);
  IntRange periodic{1, 1};
  int32_t stored = 0;
  std::optional<int32_t> progress;
  bool enemy = false;
  double enemyVariation = 1.0;
};

UserInfoBlock Face() { return UserInfoBlock{"Pike", 3, 4, std::nullopt}; }
// Every bot needs a generator of its own, but while a script is alive the scripted values are
// used, so the seed doesn't affect the expected scores.
std::unique_ptr<BotRandom> Seeded() { return std::make_unique<BotRandom>(7); }

// The three builders give ids 11, 12 and 13, so that a score or a log line shows which kind it
// came from.
std::unique_ptr<DailyChallengeLazyboyBot> Lazy(const BotSetup& s = {}) {
  return std::make_unique<DailyChallengeLazyboyBot>(11, Face(), s.base, s.variation, s.slack, s.initial, s.granularity, s.simulated, s.period,
                                                    s.periodic, Seeded(), 5, s.stored);
}
std::unique_ptr<DailyChallengeRivalBot> Rival(const BotSetup& s = {}) {
  return std::make_unique<DailyChallengeRivalBot>(12, Face(), s.base, s.variation, s.slack, s.initial, s.granularity, s.simulated, s.period,
                                                  s.periodic, s.enemy, s.enemyVariation, Seeded(), 5, s.stored, s.progress);
}
// An Outcast takes no gain ranges, periods or progress, so changing those fields of the setup has
// no effect on it.
std::unique_ptr<DailyChallengeOutcastBot> Outcast(const BotSetup& s = {}) {
  return std::make_unique<DailyChallengeOutcastBot>(13, Face(), s.base, s.variation, s.slack, Seeded(), 5, s.stored);
}

// Draws come from `units` and `integers`; a draw past them throws.
struct Scripted {
  explicit Scripted(Units units, std::vector<int32_t> integers = {}) : script(std::move(units), std::move(integers)) {}
  // Counts integer draws as well as units, so comparing it with the number of units also proves
  // that no integer was drawn.
  size_t Draws() const { return script.Draws().size(); }
  CustomRandom::Script script;
};

// Halves round to the even neighbour, which is why 87.5 goes up to 88 and 112.5 down to 112. Zero
// and negative whole values have no whole points to add and no fraction to share out.
TEST(DailyChallengeBotPointsTest, EachWholeBotPointIsOneRoundedDeviatedPointAndTheFractionAShareOfOneMore) {
  struct Case {
    std::string name;
    double botPoints;
    Units units;
    int32_t expected;
  };
  const std::vector<Case> cases{
      // 100 + 87.5 -> 88 + 112.5 -> 112; the fourth point is drawn and adds nothing.
      {"three", 3.0, {0.5, 0.25, 0.75, 0.0}, 300},
      // 100 + 87.5 -> 88, then half of 112.5 -> 56.
      {"two and a half", 2.5, {0.5, 0.25, 0.75}, 244},
      {"a half of 87.5", 0.5, {0.25}, 44},
      {"zero", 0.0, {0.5}, 0},
      {"negative whole", -2.0, {0.75}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto bot = Lazy();
    Scripted draws(c.units);
    EXPECT_EQ(bot->ConvertBotPoints(c.botPoints), c.expected);
    // The extra point is drawn even when the fraction is zero: 3.0 takes four draws, and 0.5, 0
    // and -2 take one each. Skipping it would shift all later draws of the same generator.
    EXPECT_EQ(draws.Draws(), c.units.size()) << "one point more than the whole bot points";
  }
}

// The largest unit below 1 gives a point of about 2.68 billion, which doesn't fit and becomes
// INT32_MIN. Two of these add up to -2^32, which wraps to 0. Overflow of a signed int is undefined
// in C++, so the sum needs arithmetic that is defined to wrap.
TEST(DailyChallengeBotPointsTest, AValueOutside32BitsBecomesTheMinimumAndSumsWrap) {
  struct Case {
    std::string name;
    int32_t base;
    double botPoints;
    Units units;
    int32_t expected;
  };
  const std::vector<Case> cases{
      // 1.25 x INT32_MAX per point.
      {"one point past 32 bits", INT32_MAX, 1.0, {1.0 - 0x1p-53, 0.5}, INT32_MIN},
      {"two such points wrap", INT32_MAX, 2.0, {1.0 - 0x1p-53, 1.0 - 0x1p-53, 0.5}, 0},
      // The whole part does not fit: no whole points, and the remainder's share is far outside.
      {"bot points past 32 bits", 100, 1e10, {0.5}, INT32_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BotSetup setup;
    setup.base = c.base;
    auto bot = Lazy(setup);
    Scripted draws(c.units);
    EXPECT_EQ(bot->ConvertBotPoints(c.botPoints), c.expected);
  }
}

// The bot points are the interval in hours times the drawn gain, rounded down before conversion:
// 1.5 x 3 = 4.5 becomes 4, hence 400. A zero or negative interval gains nothing, so a clock set
// back can't take points away.
TEST(DailyChallengeBotGainsTest, CatchUpDrawsOneHourlyGainAndConvertsItsMultiple) {
  struct Case {
    std::string name;
    TimeSpan interval;
    int32_t hourly;
    int32_t expected;
  };
  // Every deviated point is 100.
  const std::vector<Case> cases{
      {"3 h at 2", TimeSpan::FromHours(3), 2, 600},
      {"3 h at 4", TimeSpan::FromHours(3), 4, 1200},
      {"90 min at 3 (4.5 floored)", TimeSpan::FromMinutes(90), 3, 400},
      {"no time", TimeSpan::Zero(), 4, 0},
      {"backwards", -TimeSpan::FromHours(2), 4, 0},
  };
  const DateTime from(2024, 3, 10, 8, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool rival : {false, true}) {
      BotSetup setup;
      setup.stored = 25;
      // Converting one arm to the base pointer is enough; the other then converts to it, while two
      // different unique_ptr types would have no common type.
      std::unique_ptr<DailyChallengeBotBase> bot = rival ? std::unique_ptr<DailyChallengeBotBase>(Rival(setup)) : Lazy(setup);
      // More units than needed: the largest case, 3 hours at 4, takes 12 points and the left-over
      // one.
      Scripted draws(Units(40, 0.5), {c.hourly});
      bot->Simulate(from, from + c.interval);
      EXPECT_EQ(bot->Score().Score, 25 + c.expected);
      ASSERT_FALSE(draws.script.Draws().empty());
      // The gain is the first draw, and it is taken even for an empty or backward interval. The
      // recorded upper bound is exclusive, so a maximum of 4 shows up as 5.
      EXPECT_EQ(draws.script.Draws()[0], (platform::RandomScript::Draw{true, 2, 5})) << "2 to 4, both included";
    }
  }
}

// Ranges of 1 to 9 show that the lower end is used: 44 minutes hold two whole periods, so 2 bot
// points and not up to 18. With 10 minutes the conversion still runs on 0 points and draws once,
// while a period of zero or less ends before any draw, which also avoids dividing by it.
TEST(DailyChallengeBotGainsTest, PeriodicGainCountsWholePeriodsOfTheRangesMinimum) {
  struct Case {
    std::string name;
    TimeSpan period;
    IntRange periodic;
    TimeSpan elapsed;
    int32_t expected;
    size_t draws;
  };
  const std::vector<Case> cases{
      {"44 min of 15 is 2", TimeSpan::FromMinutes(15), {1, 9}, TimeSpan::FromMinutes(44), 200, 3},
      {"10 min of 15 is none", TimeSpan::FromMinutes(15), {1, 9}, TimeSpan::FromMinutes(10), 0, 1},
      {"45 min of 15 at 2 a period", TimeSpan::FromMinutes(15), {2, 2}, TimeSpan::FromMinutes(45), 600, 7},
      {"a period of 0 gains nothing", TimeSpan::Zero(), {1, 1}, TimeSpan::FromMinutes(44), 0, 0},
      {"a negative period gains nothing", -TimeSpan::FromMinutes(15), {1, 1}, TimeSpan::FromMinutes(44), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BotSetup setup;
    setup.period = c.period;
    setup.periodic = c.periodic;
    setup.stored = 10;
    auto bot = Lazy(setup);
    Scripted draws(Units(20, 0.5));
    bot->Evaluate(c.elapsed);
    EXPECT_EQ(bot->Score().Score, 10 + c.expected);
    EXPECT_EQ(draws.Draws(), c.draws) << "no draw for the amount, only the deviations";
  }
}

class DailyChallengeStartScoreTest : public ::testing::Test {
 protected:
  DailyChallengeStartScoreTest() { log = CapturingLogWriter::InstallGlobal(); }
  // Runs before the members are destroyed, so the global logger is detached while `log` still
  // holds the writer, and later tests don't write into it.
  ~DailyChallengeStartScoreTest() override { Orvendal::Logger::Log::SetLogger(nullptr); }

  // Local time 2024-03-10 01:00, three hours ahead of UTC, which is still
  // on the day before: the day starts at the local midnight.
  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(DateTime(2024, 3, 9, 22, 0, 0), TimeSpan::FromHours(3));
  // Declared after `clock`, so it is installed once the clock exists and is removed before this
  // fixture lets go of it.
  platform::ScopedDeviceClock installed{clock};
  std::shared_ptr<CapturingLogWriter> log;
};

// The share of the late score is the time since 02:00 over the 18 hours to 20:00: at 11:00 that is
// 9 / 18 of 600 = 300. The case at 23:00 on 9 March lies an hour before the local midnight and
// gives 0; judged by its hour alone it would have earned the full 600.
TEST_F(DailyChallengeStartScoreTest, TheStartingScoreGrowsOverTheSlackHoursOfTheLocalDayToADrawnLateScore) {
  struct Case {
    std::string name;
    DateTime time;
    Units units;
    int32_t expected;
  };
  // The late score: 4 + ceiling(0.5 x 4) = 6 bot points of 100 each.
  const Units late{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
  const std::vector<Case> cases{
      {"before 02:00", DateTime(2024, 3, 10, 1, 30, 0), {}, 0},
      {"the day before the local date", DateTime(2024, 3, 9, 23, 0, 0), {}, 0},
      {"at 11:00, half-way", DateTime(2024, 3, 10, 11, 0, 0), late, 300},
      // 10 of 18 hours of 600 is 333.3, rounded up.
      {"at 12:00", DateTime(2024, 3, 10, 12, 0, 0), late, 334},
      {"after 20:00", DateTime(2024, 3, 10, 21, 0, 0), late, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool rival : {false, true}) {
      std::unique_ptr<DailyChallengeBotBase> bot = rival ? std::unique_ptr<DailyChallengeBotBase>(Rival()) : Lazy();
      Scripted draws(c.units);
      bot->SimulateInitial(c.time);
      EXPECT_EQ(bot->Score().Score, c.expected);
      // Eight draws make up a late score: one for the 6 bot points, six for the points and one
      // left over. It is drawn in full even half-way through the day, and not at all before the
      // range begins.
      EXPECT_EQ(draws.Draws(), c.units.size());
    }
  }
  EXPECT_TRUE(log->Texts(CapturingLogWriter::Op::Error).empty());
}

// The log shows whole hours, but the score uses the minutes too: 9 h 40 min of 18 h is 580 / 1080
// of 600 = 322.2, rounded up to 323. With 11 whole hours it would have been 300.
TEST_F(DailyChallengeStartScoreTest, TheStartingScoreIsLoggedWithTheTimeAndTheWholeHours) {
  auto bot = Lazy();
  Scripted draws(Units(8, 0.5));
  bot->SimulateInitial(DateTime(2024, 3, 10, 11, 40, 0));
  const auto lines = log->Texts(CapturingLogWriter::Op::Debug);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Simulating initial score at 03/10/2024 11:40 for 11h, initial score: 323");
}

TEST_F(DailyChallengeStartScoreTest, AStoredScoreOnAFreshChallengeIsKeptWithOneErrorLineNamingTheBot) {
  BotSetup setup;
  setup.stored = 50;
  for (const bool rival : {false, true}) {
    // Cleared for each bot, so that the count of one error line below belongs to this bot alone.
    log->Clear();
    std::unique_ptr<DailyChallengeBotBase> bot = rival ? std::unique_ptr<DailyChallengeBotBase>(Rival(setup)) : Lazy(setup);
    // At 21:00 a fresh bot would draw a full late score; the empty script shows that a stored
    // score stops this before the first draw.
    Scripted draws({});
    bot->SimulateInitial(DateTime(2024, 3, 10, 21, 0, 0));
    EXPECT_EQ(bot->Score().Score, 50);
    const auto errors = log->Texts(CapturingLogWriter::Op::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("already has a score: 50"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(std::to_string(bot->Score().PlayerId)), std::string::npos) << errors[0];
  }
}

// With both ends at 06:00 the range has no width, and a share of it would be 0 divided by 0. The
// expected result is the early score, 0.
TEST_F(DailyChallengeStartScoreTest, AnEmptySlackRangeGivesTheEarlyScoreInsideIt) {
  BotSetup setup;
  setup.slack = {TimeSpan::FromHours(6), TimeSpan::FromHours(6)};
  auto bot = Lazy(setup);
  Scripted draws(Units(8, 0.5));
  bot->SimulateInitial(DateTime(2024, 3, 10, 6, 0, 0));
  EXPECT_EQ(bot->Score().Score, 0);
}

TEST(DailyChallengeEnemyTest, AnEnemyFollowsThePlayerWhileItsProgressLasts) {
  BotSetup setup;
  setup.enemy = true;
  setup.progress = 2;
  setup.stored = 70;
  // One bot goes through all the steps, because each step depends on the progress and the score
  // left by the one before.
  auto bot = Rival(setup);
  struct Step {
    int32_t player;
    Units units;
    int32_t expected;
    std::optional<int32_t> progress;
  };
  // The sign's draw, then one bot point of offset and its left-over point.
  const std::vector<Step> steps{
      {500, {0.25, 0.5, 0.0}, 400, 1},
      {520, {0.75, 0.25, 0.0}, 608, 0},
      {900, {}, 608, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.player);
    Scripted draws(s.units);
    bot->Evaluate(s.player);
    EXPECT_EQ(bot->Score().Score, s.expected);
    EXPECT_EQ(bot->Score().Progress, s.progress);
    EXPECT_EQ(draws.Draws(), s.units.size());
  }
}

// A sign draw of exactly 0.5 is neither above nor below, so the offset counts as 0 and the rival
// lands on the player's 500. The offset's two draws are still taken.
TEST(DailyChallengeEnemyTest, OnlyAnEnemyWithProgressLeftReactsToThePlayer) {
  struct Case {
    std::string name;
    bool enemy;
    std::optional<int32_t> progress;
    Units units;
    int32_t expected;
  };
  const std::vector<Case> cases{
      {"not an enemy", false, 3, {}, 70},
      {"no progress", true, std::nullopt, {}, 70},
      {"progress spent", true, 0, {}, 70},
      {"exactly half-way sign", true, 1, {0.5, 0.5, 0.0}, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BotSetup setup;
    setup.enemy = c.enemy;
    setup.progress = c.progress;
    setup.stored = 70;
    auto bot = Rival(setup);
    Scripted draws(c.units);
    bot->Evaluate(500);
    EXPECT_EQ(bot->Score().Score, c.expected);
    EXPECT_EQ(draws.Draws(), c.units.size());
  }
}

// The calls are ones that would move or log for the other kinds: a start after 20:00, eight hours
// of catch-up, two hours of periods and a player score. The empty script turns any draw into a
// failure.
TEST(DailyChallengeOutcastTest, AnOutcastKeepsItsStoredScoreThroughEveryCall) {
  platform::ScopedDeviceClock installed{std::make_shared<platform::FakeDeviceClock>(DateTime(2024, 3, 10, 2, 0, 0))};
  const auto log = CapturingLogWriter::InstallGlobal();
  BotSetup setup;
  setup.stored = 40;
  auto bot = Outcast(setup);
  Scripted draws({});
  bot->SimulateInitial(DateTime(2024, 3, 10, 21, 0, 0));
  bot->Simulate(DateTime(2024, 3, 10, 1, 0, 0), DateTime(2024, 3, 10, 9, 0, 0));
  bot->Evaluate(TimeSpan::FromHours(2));
  bot->Evaluate(900);
  EXPECT_EQ(bot->Score().Score, 40);
  EXPECT_FALSE(bot->Score().Progress);
  EXPECT_EQ(bot->GetLateScore(), 0);
  EXPECT_EQ(draws.Draws(), 0u);
  EXPECT_TRUE(log->Texts(CapturingLogWriter::Op::Error).empty()) << "a stored score is no fault for an Outcast";
  // This test has no fixture to detach the writer, so it must do so itself before the next test
  // logs.
  Orvendal::Logger::Log::SetLogger(nullptr);
}

}  // namespace
}  // namespace game::features::daily_challenge
