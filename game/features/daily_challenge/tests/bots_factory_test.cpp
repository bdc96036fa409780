// Rivals made from their loaded configuration: the kind chosen by type, the
// entry each starts from, the tuning values each kind reads, and the seeds
// that make a run repeatable.
#include "game/features/daily_challenge/bots/daily_challenge_abstract_bot_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/daily_challenge/bots/daily_challenge_bots.h"
#include "game/features/daily_challenge/tests/loader_doubles.h"
#include "libs/foundation/custom_random.h"
#include "platform/system/exceptions.h"

namespace game::features::daily_challenge {
namespace {

using Orvendal::Common::CustomRandom;
using platform::TimeSpan;
using BotType = DailyChallengeBotType;

// The enemy flag follows from the progress alone: passing a progress also makes the rival an
// enemy, whatever its type. The rod id is the id plus 100, so that a test can tell the two apart.
DailyChallengeBotConfiguration Configuration(int64_t id, BotType type, std::optional<int32_t> stored, std::optional<int32_t> progress) {
  DailyChallengeBotConfiguration c;
  c.Id = id;
  c.UserInfo = UserInfoBlock{"Bot " + std::to_string(id), 2, 3, std::nullopt};
  c.BotType = type;
  c.BotPointsBase = 100;
  c.InitialScoreRange = {4, 8};
  c.SimulatedScoreGainRange = {2, 4};
  c.PeriodicScoreGainRange = {1, 1};
  c.IsEnemy = progress.has_value();
  c.RodId = static_cast<int16_t>(id + 100);
  c.StoredScore = stored;
  c.StoredProgress = progress;
  return c;
}

class DailyChallengeBotFactoryTest : public ::testing::Test {
 protected:
  // This body runs after `factory` has been built, so the values count only if the factory reads
  // them from the provider later, when it makes a bot, rather than in its own constructor.
  DailyChallengeBotFactoryTest() {
    // Exact deviated points: u 0.5 -> 100.
    configs->PointVariation = 0.25;
    configs->EnemyVariation = 2.0;
    configs->GainPeriod = TimeSpan::FromMinutes(15);
  }
  // Must stay above `factory`: members are initialised in the order of declaration, and the
  // factory takes this pointer.
  std::shared_ptr<testing::SetConfigs> configs = std::make_shared<testing::SetConfigs>();
  DailyChallengeAbstractBotFactory factory{configs, 42};
};

// A missing stored score starts the bot at 0. The Outcast and the Lazy case carry a progress of 2
// on purpose, to show that it is dropped for those types even though the configuration marks them
// as enemies.
TEST_F(DailyChallengeBotFactoryTest, EachTypeGetsItsKindAndStartsFromTheStoredEntry) {
  struct Case {
    BotType type;
    std::optional<int32_t> stored;
    std::optional<int32_t> progress;
    int32_t score;
    std::optional<int32_t> expectedProgress;
  };
  const std::vector<Case> cases{
      {BotType::Outcast, 30, 2, 30, std::nullopt},
      {BotType::Lazy, std::nullopt, 2, 0, std::nullopt},
      {BotType::Rival, 45, 2, 45, 2},
      {BotType::Rival, std::nullopt, std::nullopt, 0, std::nullopt},
  };
  int64_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(id);
    const auto bot = factory.CreateFromConfiguration(Configuration(id, c.type, c.stored, c.progress));
    // Fatal on purpose, since the lines below dereference the bot.
    ASSERT_TRUE(bot);
    // A pointer cast to the wrong class gives null, which fails the expectation instead of
    // throwing.
    switch (c.type) {
      case BotType::Outcast: EXPECT_TRUE(dynamic_cast<DailyChallengeOutcastBot*>(bot.get())); break;
      case BotType::Lazy: EXPECT_TRUE(dynamic_cast<DailyChallengeLazyboyBot*>(bot.get())); break;
      case BotType::Rival: EXPECT_TRUE(dynamic_cast<DailyChallengeRivalBot*>(bot.get())); break;
    }
    EXPECT_EQ(bot->Score().PlayerId, id);
    EXPECT_EQ(bot->Score().UserInfo.Name, "Bot " + std::to_string(id));
    EXPECT_EQ(bot->Score().Score, c.score);
    EXPECT_EQ(bot->Score().Progress, c.expectedProgress) << "progress belongs to a Rival alone";
    EXPECT_EQ(dynamic_cast<DailyChallengeBotBase&>(*bot).RodId(), id + 100);
    ++id;
  }
}

// Only KeyNotFoundException is caught, so an exception of another type leaves the test body and
// fails the test too. The type appears in the message as its number.
TEST_F(DailyChallengeBotFactoryTest, ATypeWithoutAFactoryIsRefusedByName) {
  try {
    factory.CreateFromConfiguration(Configuration(1, static_cast<BotType>(0), 0, std::nullopt));
    ADD_FAILURE() << "no bot of an unknown type";
  } catch (const platform::KeyNotFoundException& e) {
    EXPECT_EQ(std::string(e.what()), "Can not create a bot of type 0, no factory provided");
  }
}

TEST_F(DailyChallengeBotFactoryTest, TheKindsTakeTheirTuningValuesFromTheProvider) {
  // The bots are made before any script exists and still take their values from the script alive
  // at the time of the draw, so one bot can serve several blocks.
  auto lazy = factory.CreateFromConfiguration(Configuration(1, BotType::Lazy, 0, std::nullopt));
  auto rival = factory.CreateFromConfiguration(Configuration(2, BotType::Rival, 0, 1));
  auto outcast = factory.CreateFromConfiguration(Configuration(3, BotType::Outcast, 0, std::nullopt));
  {
    // 44 minutes of a 15-minute period: 2 bot points and the left-over draw.
    CustomRandom::Script draws({0.5, 0.5, 0.5}, {});
    // The 14 minutes left after two whole periods earn nothing: 2 periods x 1 bot point x 100 =
    // 200.
    lazy->Evaluate(TimeSpan::FromMinutes(44));
    EXPECT_EQ(lazy->Score().Score, 200);
  }
  {
    // The sign, then the offset of 2 enemy bot points.
    CustomRandom::Script draws({0.75, 0.5, 0.5, 0.5}, {});
    // A sign draw of 0.75 puts the rival above the player: 1000 + 2 x 100 = 1200. This also spends
    // its single step of progress.
    rival->Evaluate(1000);
    EXPECT_EQ(rival->Score().Score, 1200);
  }
  {
    // Catch-up at the granularity of one hour: 3 hours at 2.
    CustomRandom::Script draws(std::vector<double>(7, 0.5), {2});
    // The gain adds to the 1200 from before: 3 hours x 2 = 6 bot points, 600 more. Six points and
    // the left-over one use up the seven units.
    rival->Simulate(platform::DateTime(2024, 1, 1, 1, 0, 0), platform::DateTime(2024, 1, 1, 4, 0, 0));
    EXPECT_EQ(rival->Score().Score, 1800);
    // The rival has emptied the script by now, so a draw by the Outcast would find nothing to
    // take.
    outcast->Simulate(platform::DateTime(2024, 1, 1, 1, 0, 0), platform::DateTime(2024, 1, 1, 4, 0, 0));
    EXPECT_EQ(outcast->Score().Score, 0);
  }
}

TEST_F(DailyChallengeBotFactoryTest, ASeedRepeatsEveryBotsDrawsAndEachBotDrawsApart) {
  const auto convert = [](IDailyChallengeBot& bot) { return dynamic_cast<DailyChallengeBotBase&>(bot).ConvertBotPoints(50.0); };
  DailyChallengeAbstractBotFactory same{configs, 42};
  DailyChallengeAbstractBotFactory other{configs, 43};
  auto first = factory.CreateFromConfiguration(Configuration(1, BotType::Lazy, 0, std::nullopt));
  auto second = factory.CreateFromConfiguration(Configuration(2, BotType::Rival, 0, std::nullopt));
  // Made in the same order as the first pair, so the comparison holds whether a seed depends on a
  // bot's place or on its id.
  auto firstAgain = same.CreateFromConfiguration(Configuration(1, BotType::Lazy, 0, std::nullopt));
  auto secondAgain = same.CreateFromConfiguration(Configuration(2, BotType::Rival, 0, std::nullopt));
  auto elsewhere = other.CreateFromConfiguration(Configuration(1, BotType::Lazy, 0, std::nullopt));

  // Each bot converts exactly once. A second conversion would start further along its generator
  // and could not be compared with the others.
  const int32_t a = convert(*first);
  const int32_t b = convert(*second);
  EXPECT_EQ(convert(*firstAgain), a);
  EXPECT_EQ(convert(*secondAgain), b);
  EXPECT_NE(a, b) << "each bot has a generator of its own";
  EXPECT_NE(convert(*elsewhere), a);
  // Fifty points each within 75 to 125.
  for (const int32_t points : {a, b}) {
    // The bounds are 3750 and 6250. Fifty has no fraction, so the extra point drawn at the end
    // adds nothing to the sum.
    EXPECT_GE(points, 50 * 75);
    EXPECT_LE(points, 50 * 125);
  }
}

}  // namespace
}  // namespace game::features::daily_challenge
