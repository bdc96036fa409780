// The championship bots: the curve steps and their float rounding, the
// hunter's answer to being overtaken, the factory's reading of the server
// record, and the system that steps the bots between start and finish and
// hands the changed scores to the leaderboard and the server.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/systems/championship_bot_factory.h"
#include "game/features/championship/systems/championship_bots.h"
#include "game/features/championship/systems/championship_bots_system.h"
#include "game/services/balancing/championship/championship_balancing_storage_provider.h"
#include "game/services/balancing/testing/no_rods.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_random.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"

namespace game::features::championship {
namespace {

using Orvendal::Common::CustomRandom;
using Orvendal::Logger::CapturingLogWriter;
using ::Common::Protocol::Data::ChampionshipBotDTO;
using ::Common::Protocol::Data::ChampionshipEventDataDTO;
using ::Common::Protocol::Data::ChampionshipTargetFishDTO;
using platform::TimeSpan;

// Steps hold fractions of the run and of the goal, not percents. hunterValue is the spread of a
// hunter's answer and botNumber also decides a hunter's draws, so the test that compares two
// hunters gives both the same number.
ChampionshipBotConfiguration Configuration(std::vector<ChampionshipBotStepConfiguration> steps, int32_t goal, int32_t hunterValue = 0,
                                           uint8_t botNumber = 1) {
  return ChampionshipBotConfiguration{botNumber, UserInfoBlock{"bot", 0, 0, std::nullopt}, goal,
                                      std::make_shared<const std::vector<ChampionshipBotStepConfiguration>>(std::move(steps)),
                                      hunterValue};
}

// Steps at 0, 50 and 100 % of the run holding 10, 60 and 100 % of the goal.
std::vector<ChampionshipBotStepConfiguration> ThreeSteps() { return {{0.0f, 0.1f}, {0.5f, 0.6f}, {1.0f, 1.0f}}; }

// ---- the curve ----

TEST(ChampionshipBotCurveTest, TicksClimbToTheLatestStepReachedAndNeverRepeatOrLoseAStep) {
  struct Tick {
    float time;
    bool changed;
    int32_t score;
    float updatedAt;
  };
  // One bot goes through all the rows, so each row starts from the score the row before left: 0,
  // then 0.6 * 1000 = 600, then 1000. The order of the rows matters.
  ChampionshipBotSimple bot(Configuration(ThreeSteps(), 1000), 0, 0.0f);
  // 0.7 finds the 0.5 step again, whose 600 is no gain: UpdatedAt stays.
  for (const Tick& tick : std::vector<Tick>{{0.5f, true, 600, 0.5f}, {0.7f, false, 600, 0.5f}, {1.0f, true, 1000, 1.0f}}) {
    EXPECT_EQ(bot.UpdateOnTime(tick.time), tick.changed) << tick.time;
    EXPECT_EQ(bot.Score(), tick.score) << tick.time;
    EXPECT_EQ(bot.UpdatedAt(), tick.updatedAt) << tick.time;
  }
}

// The first bot jumps from 0 straight to 1000 without stopping at 600. The second holds 700, and
// at 0.6 the latest step reached is the one at 0.5 with 600 points, so neither its score nor its
// time of change moves.
TEST(ChampionshipBotCurveTest, ATickAfterMissedStepsJumpsToTheLastReachedOneAndAStepBelowTheScoreChangesNothing) {
  ChampionshipBotSimple late(Configuration(ThreeSteps(), 1000), 0, 0.0f);
  EXPECT_TRUE(late.UpdateOnTime(1.0f));
  EXPECT_EQ(late.Score(), 1000);

  ChampionshipBotSimple ahead(Configuration(ThreeSteps(), 1000), 700, 0.2f);
  EXPECT_FALSE(ahead.UpdateOnTime(0.6f));
  EXPECT_EQ(ahead.Score(), 700);
  EXPECT_EQ(ahead.UpdatedAt(), 0.2f);
  // A simple bot never answers the player.
  EXPECT_FALSE(ahead.UpdateOnPlayerScore(5000, 0.6f));
  EXPECT_EQ(ahead.Score(), 700);
}

// Halves go to the even neighbour: 3.5 becomes 4, 2.5 becomes 2 and -2.5 becomes -2. A product of
// 30 times 1,000,000,000 does not fit an int32_t, and the expected result is INT32_MIN for either
// sign, not the nearest limit.
TEST(ChampionshipBotCurveTest, StepPointsAreTheFloatProductRoundedHalfToEven) {
  struct Case {
    float value;
    int32_t goal;
    int32_t points;
  };
  // 0.35f * 10 and 0.05f * 50 are exact halves only in float; in double they
  // would round to 3 and 3.
  for (const Case& c : std::vector<Case>{{0.35f, 10, 4},
                                         {0.05f, 50, 2},
                                         {0.25f, 10, 2},
                                         {0.35f, 100, 35},
                                         {0.6f, 1000, 600},
                                         {-0.25f, 10, -2},
                                         {30.0f, 1000000000, INT32_MIN},
                                         {-30.0f, 1000000000, INT32_MIN}})
    EXPECT_EQ(BotStepTarget({1.0f, c.value}, c.goal), c.points) << c.value << " of " << c.goal;
}

// ---- the hunter ----

class ChampionshipHunterTest : public ::testing::Test {
 protected:
  // Score 500, spread 20, goal 1000 with the whole goal at the end.
  std::unique_ptr<ChampionshipBotHunter> Hunter(int32_t playerScore, int32_t goal = 1000) {
    // playerScore is the player's score the hunter remembers at the start. A value under its own
    // 500 lets a later score above 500 count as overtaking, while a value over 500 means the
    // player was ahead already.
    return std::make_unique<ChampionshipBotHunter>(Configuration(ThreeSteps(), goal, 20), 500, 0.0f, playerScore);
  }
};

// The answer is the player's new score plus a draw, capped at the hunter's final target, and it is
// taken if it is not below the current score. With -10, 510 - 10 = 500 equals the score already
// held: this still counts as a change and moves UpdatedAt to 0.4.
TEST_F(ChampionshipHunterTest, OvertakenByThePlayerItAnswersWithinItsSpreadUpToItsFinalTarget) {
  struct Case {
    int32_t draw;
    int32_t goal;
    bool changed;
    int32_t score;
  };
  // 480 -> 510: 510 - 15 = 495 lies below 500; 510 + 10 = 520; a goal of 515 caps it.
  for (const Case& c : std::vector<Case>{{-15, 1000, false, 500}, {10, 1000, true, 520}, {10, 515, true, 515}, {-10, 1000, true, 500}}) {
    CustomRandom::Script script({}, {c.draw});
    auto hunter = Hunter(480, c.goal);
    EXPECT_EQ(hunter->UpdateOnPlayerScore(510, 0.4f), c.changed) << c.draw;
    EXPECT_EQ(hunter->Score(), c.score) << c.draw;
    EXPECT_EQ(hunter->UpdatedAt(), c.changed ? 0.4f : 0.0f) << c.draw;
    ASSERT_EQ(script.Draws().size(), 1u);
    // A spread of 20 is asked for as -20 and 21, the upper bound being one past the spread.
    EXPECT_EQ(script.Draws()[0], (platform::RandomScript::Draw{true, -20, 21}));
  }
}

TEST_F(ChampionshipHunterTest, APlayerAlreadyAheadDrawsNothingButTheRememberedScoreMovesOn) {
  CustomRandom::Script script({}, {0});
  // The remembered 600 lies above the bot's 500, so the fall to 450 is no overtaking. It does
  // become the new remembered score, and the step from 450 to 520 then passes 500 and gives 520 +
  // 0.
  auto hunter = Hunter(600);
  EXPECT_FALSE(hunter->UpdateOnPlayerScore(450, 0.1f));
  EXPECT_TRUE(script.Draws().empty());
  // From 450 the player overtakes: had 600 been kept, no draw would be made.
  EXPECT_TRUE(hunter->UpdateOnPlayerScore(520, 0.2f));
  EXPECT_EQ(hunter->Score(), 520);
  EXPECT_EQ(script.Draws().size(), 1u);
}

TEST_F(ChampionshipHunterTest, ThePlayerPlusTheDrawWrapsAroundInsteadOfOverflowing) {
  CustomRandom::Script script({}, {20});
  // 2147483642 + 20 is 2147483662, which wraps in 32 bits to -2147483634.
  ChampionshipBotHunter hunter(Configuration(ThreeSteps(), 1000, 20), INT32_MAX - 5, 0.0f, 0);
  // INT32_MAX - 5 + 20 wraps below the bot's score: no answer.
  EXPECT_FALSE(hunter.UpdateOnPlayerScore(INT32_MAX - 5, 0.5f));
  EXPECT_EQ(hunter.Score(), INT32_MAX - 5);
}

// No script is installed, so the numbers are really drawn. With a spread of 1000 the answers lie
// between 9000 and 11000: above the 500 held, so both hunters must answer, and far under the goal
// of 100000, so the cap cannot make two different draws look equal.
TEST_F(ChampionshipHunterTest, TwoHuntersWithOneNumberDrawTheSameSequence) {
  ChampionshipBotHunter a(Configuration(ThreeSteps(), 100000, 1000, 7), 500, 0.0f, 0);
  ChampionshipBotHunter b(Configuration(ThreeSteps(), 100000, 1000, 7), 500, 0.0f, 0);
  ASSERT_TRUE(a.UpdateOnPlayerScore(10000, 0.5f));
  ASSERT_TRUE(b.UpdateOnPlayerScore(10000, 0.5f));
  EXPECT_EQ(a.Score(), b.Score());
}

// ---- the factory ----

class LeaderboardCoefs final : public services::balancing::IChampionshipBalancingProvider {
 public:
  std::vector<services::balancing::ChampionshipEventId> GetConfiguredChampionships() const override { return {}; }
  services::balancing::ChampionshipConfig GetChampionship(services::balancing::ChampionshipEventId) const override {
    return {"", {}};
  }
  // The one lookup the tests fill with values. A storage id absent from coefs makes at() throw
  // std::out_of_range, so a test has to list each bot it uses.
  services::balancing::ChampionshipBotConfig GetLeaderboard(services::balancing::ChampionshipLeaderboardIdBotId key) const override {
    return services::balancing::ChampionshipBotConfig(coefs.at(key.BotStorageId.Id));
  }
  std::vector<services::balancing::ChampionshipBotConfig> GetLeaderboards(services::balancing::ChampionshipLeaderboardId) const override {
    return {};
  }
  services::balancing::ChampionshipRewardConfig GetChampionshipReward(services::balancing::ChampionshipIdPlace) const override {
    return services::balancing::ChampionshipRewardConfig(std::vector<ItemValue>{});
  }
  std::vector<services::balancing::ChampionshipRewardConfig> GetChampionshipRewards(services::balancing::ChampionshipEventId) const override {
    return {};
  }
  // By the bot's storage id.
  std::map<int16_t, int32_t> coefs;
};

class NamedRods final : public services::balancing::testing::NoRods {
 public:
  player_state::RodInformation GetRodInformation(int16_t rodId) const override {
    return player_state::RodInformation{rodId, "rod " + std::to_string(rodId), "", {}};
  }
};

ChampionshipBotDTO BotRecord(uint8_t number, int16_t storageId, std::vector<uint8_t> times, std::vector<int16_t> values, int32_t points,
                             int32_t changedAt) {
  ChampionshipBotDTO bot;
  bot.BotNumber = number;
  bot.BotStorageId.Id = storageId;
  bot.Name = "bot " + std::to_string(number);
  bot.CountryId = 44;
  bot.AvatarId = 3;
  bot.RodId = 12;
  bot.BotStepTimePercentages = Orvendal::Types::Array<uint8_t>();
  for (auto t : times) bot.BotStepTimePercentages->push_back(t);
  bot.BotStepPercentages = Orvendal::Types::Array<int16_t>();
  for (auto v : values) bot.BotStepPercentages->push_back(v);
  bot.Points = points;
  bot.ChangedAt = changedAt;
  return bot;
}

class ChampionshipBotFactoryTest : public ::testing::Test {
 protected:
  // The run is 1000 long, so a ChangedAt of 1250 is a quarter of the way. The goal of 10 is small
  // enough for 35 % to land on a half. Of the three coefficients only the positive one, 20, makes
  // a hunter; 0 and -3 give simple bots.
  ChampionshipBotFactoryTest() {
    balancing->coefs = {{1, 0}, {2, -3}, {3, 20}};
    record.StartTime = 1000;
    record.FinishTime = 2000;
    record.BotPointsGoal = 10;
    record.TargetFishes = std::vector<ChampionshipTargetFishDTO>{{5, 300}, {6, 220}};
  }
  std::shared_ptr<LeaderboardCoefs> balancing = std::make_shared<LeaderboardCoefs>();
  // Built before the constructor body fills the coefficients. It shares the balancing object, so
  // what it reads when bots are created is the filled map. balancing must stay declared above it.
  ChampionshipBotFactory factory{std::make_shared<NamedRods>(), balancing};
  ChampionshipEventDataDTO record;
};

TEST_F(ChampionshipBotFactoryTest, EachRecordBecomesABotOfItsKindInOrderWithItsCurveInFloatPercents) {
  // The numbers 9, 4 and 6 are not sorted, which shows that bots keep the order of the records.
  // The lists are paired up to the shorter one: three times with two values give two steps, and
  // one time with two values gives one.
  const std::vector<ChampionshipBotDTO> bots{BotRecord(9, 1, {30, 50, 100}, {35, 60}, 2, 1250), BotRecord(4, 2, {0}, {10, 20}, 0, 1000),
                                             BotRecord(6, 3, {0, 100}, {5, 100}, 500, 1000)};
  const auto made = factory.CreateBots(bots, record);
  ASSERT_EQ(made.size(), 3u);

  EXPECT_EQ(made[0]->BotNumber(), 9);
  EXPECT_NE(dynamic_cast<ChampionshipBotSimple*>(made[0].get()), nullptr);
  EXPECT_EQ(dynamic_cast<ChampionshipBotHunter*>(made[0].get()), nullptr);
  EXPECT_EQ(made[0]->BotConfiguration().UserInfo, (UserInfoBlock{"bot 9", 3, 44, player_state::RodInformation{12, "rod 12", "", {}}}));
  EXPECT_EQ(made[0]->BotConfiguration().Goal, 10);
  EXPECT_EQ(made[0]->Score(), 2);
  EXPECT_EQ(made[0]->UpdatedAt(), 0.25f);
  // Three times but two values: two steps.
  EXPECT_EQ(*made[0]->BotConfiguration().StepsConfiguration,
            (std::vector<ChampionshipBotStepConfiguration>{{0.3f, 0.35f}, {0.5f, 0.6f}}));
  // 35 % of 10 is a float half: 4.
  EXPECT_TRUE(made[0]->UpdateOnTime(0.3f));
  EXPECT_EQ(made[0]->Score(), 4);

  EXPECT_EQ(made[1]->BotConfiguration().HunterValue, -3);
  EXPECT_EQ(dynamic_cast<ChampionshipBotHunter*>(made[1].get()), nullptr);
  EXPECT_EQ(made[1]->BotConfiguration().StepsConfiguration->size(), 1u);

  ASSERT_NE(dynamic_cast<ChampionshipBotHunter*>(made[2].get()), nullptr);
  EXPECT_EQ(made[2]->BotConfiguration().HunterValue, 20);
}

TEST_F(ChampionshipBotFactoryTest, AHunterRemembersThePlayersSumOverTheTargetFishes) {
  const auto made = factory.CreateBots({BotRecord(6, 3, {0, 100}, {5, 100}, 500, 1000)}, record);
  // The player stood at 300 + 220 = 520, above the bot already: no draw to make.
  CustomRandom::Script script({}, {});
  // 530 passes the hunter's 500, so a remembered sum of 0, or of the first fish's 300 alone, would
  // count as overtaking and ask the empty script for a draw.
  EXPECT_FALSE(made[0]->UpdateOnPlayerScore(530, 0.5f));
  EXPECT_TRUE(script.Draws().empty());
}

// ChangedAt lies 500 past the start, and taking that as a share of the run would divide by a
// length of 0. The expected progress is 0 instead.
TEST_F(ChampionshipBotFactoryTest, ARunWithoutLengthStartsItsBotsAtZero) {
  record.FinishTime = record.StartTime;
  const auto made = factory.CreateBots({BotRecord(1, 1, {0}, {10}, 0, 1500)}, record);
  EXPECT_EQ(made[0]->UpdatedAt(), 0.0f);
}

// ---- the system ----

class FakeScheduler final : public IChampionshipSchedulingSystem {
 public:
  void Initialise() override {}
};

class RecordingScores final : public IChampionshipScoresSystem {
 public:
  // Each call is kept as a list of its own, empty ones included, so a test can tell an empty
  // publication from none.
  void UpdateBotsScores(const std::vector<BotScoreLookup>& scoresLookups) override { published.push_back(scoresLookups); }
  void UpdateBotScore(BotScoreLookup) override {}
  void UpdatePlayerFishesStats(const std::vector<ChampionshipFishStats>&) override {}
  void UpdatePlayerFishStats(ChampionshipFishStats) override {}
  std::vector<std::vector<BotScoreLookup>> published;
};

class RecordingHandler final : public IChampionshipNetworkHandler {
 public:
  platform::async::Task<ChampionshipEventDataDTO> StartChampionshipAsync(uint8_t) override { co_return ChampionshipEventDataDTO{}; }
  platform::async::Task<void> UpdateChampionshipBotsAsync(uint8_t eventId, std::vector<BotScoreLookup> points) override {
    // Recorded before the throw, so a refused upload is still listed. As the method is a
    // coroutine, the exception goes to the task's promise and does not leave the call directly.
    uploads.emplace_back(eventId, std::move(points));
    if (fail) throw platform::InvalidOperationException("refused by the server");
    co_return;
  }
  platform::async::Task<void> CompleteChampionshipAsync(uint8_t) override { co_return; }
  platform::async::Task<std::vector<ItemValue>> GetChampionshipRewardAsync(uint8_t) override { co_return std::vector<ItemValue>{}; }
#if ORV_DEVELOPER_TOOLS
  // override compiles only if the interface declares the method, so these two must come and go
  // together with its declarations.
  platform::async::Task<void> CheatFinishChampionshipAsync(uint8_t) override { co_return; }
  platform::async::Task<void> CheatSetPlayerPointsAsync(uint8_t, int16_t, int32_t) override { co_return; }
#endif
  std::vector<std::pair<uint8_t, std::vector<BotScoreLookup>>> uploads;
  bool fail = false;
};

class FixedPlayerScore final : public IChampionshipPlayerScoreData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<std::optional<ChampionshipScore>>& PlayerScore() const override { return score; }
  platform::reactive::ReactiveProperty<std::optional<ChampionshipScore>> score{std::nullopt};
};

class ChampionshipBotsSystemTest : public ::testing::Test {
 protected:
  ChampionshipBotsSystemTest() {
    // A quarter of the run has passed.
    Championship c;
    c.EventId = 7;
    c.UniqueIdentifier = 1;
    // 25 of 100 minutes have passed, which is the 0.25 a hunter's answer is stamped with. The fake
    // clock is a member, so it is already installed when this body asks for the time.
    c.ChampionshipInfo.StartedAt = Now() - TimeSpan::FromMinutes(25);
    c.ChampionshipInfo.FinishedAt = Now() + TimeSpan::FromMinutes(75);
    data->SetCurrentChampionship(c);
  }
  static platform::DateTime Now() { return Quellbay::Utils::CustomDateTimeUtils::Now(); }
  std::shared_ptr<ChampionshipBotBase> Simple(uint8_t number, int32_t score = 0) {
    return std::make_shared<ChampionshipBotSimple>(Configuration(ThreeSteps(), 1000, 0, number), score, 0.0f);
  }
  std::shared_ptr<ChampionshipBotBase> Hunter(uint8_t number, std::vector<ChampionshipBotStepConfiguration> steps) {
    return std::make_shared<ChampionshipBotHunter>(Configuration(std::move(steps), 1000, 20, number), 500, 0.0f, 0);
  }
  void SetPlayer(int32_t score) { player->score.SetValue(ChampionshipScore{1000, {}, score, true}); }

  std::shared_ptr<CapturingLogWriter> log = CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 5, 1, 12, 0, 0));
  platform::ScopedDeviceClock scopedClock{clock};
  std::shared_ptr<ChampionshipData> data = std::make_shared<ChampionshipData>();
  std::shared_ptr<FixedPlayerScore> player = std::make_shared<FixedPlayerScore>();
  std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
  std::shared_ptr<RecordingScores> scores = std::make_shared<RecordingScores>();
  std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>();
  ChampionshipBotsSystem system{data, player, scheduler, scores, handler};
};

// Three phases with one tick each: before the start, during the run and after the finish. Only the
// second leaves a trace, and it carries bot 3 alone, which climbs from 0 to 600, under the current
// championship's EventId 7.
TEST_F(ChampionshipBotsSystemTest, OnlyBetweenStartAndFinishDoTicksMoveTheBotsAndReachLeaderboardAndServer) {
  system.InitialiseBots({Simple(3), Simple(5, 800)});
  scheduler->ChampionshipTickEvent.Invoke(0.5f);
  EXPECT_TRUE(scores->published.empty());

  scheduler->ChampionshipStartEvent.Invoke();
  scheduler->ChampionshipTickEvent.Invoke(0.5f);
  // Bot 5 already holds more than the 0.5 step's 600.
  const std::vector<BotScoreLookup> changed{{3, 600}};
  EXPECT_EQ(scores->published, std::vector<std::vector<BotScoreLookup>>{changed});
  ASSERT_EQ(handler->uploads.size(), 1u);
  EXPECT_EQ(handler->uploads[0].first, 7);
  EXPECT_EQ(handler->uploads[0].second, changed);

  scheduler->ChampionshipFinishEvent.Invoke();
  scheduler->ChampionshipTickEvent.Invoke(1.0f);
  EXPECT_EQ(scores->published.size(), 1u);
  EXPECT_EQ(handler->uploads.size(), 1u);
}

// 900 is above the 600 of the step at 0.5, so nothing moves. The leaderboard still gets its call
// while the server is spared one.
TEST_F(ChampionshipBotsSystemTest, AStepThatChangesNoBotPublishesAnEmptyListAndUploadsNothing) {
  system.InitialiseBots({Simple(3, 900)});
  scheduler->ChampionshipStartEvent.Invoke();
  scheduler->ChampionshipTickEvent.Invoke(0.5f);
  EXPECT_EQ(scores->published, std::vector<std::vector<BotScoreLookup>>{{}});
  EXPECT_TRUE(handler->uploads.empty());
}

TEST_F(ChampionshipBotsSystemTest, InitialisingTwiceLeavesOneSubscriptionOfEachAndTheNewBotsIdle) {
  system.InitialiseBots({Simple(3)});
  scheduler->ChampionshipStartEvent.Invoke();
  // This comes in the middle of a run. It replaces bot 3, must not subscribe a second time, and
  // ends the running state until the next start event.
  system.InitialiseBots({Simple(4)});
  EXPECT_EQ(scheduler->ChampionshipStartEvent.Count(), 1u);
  EXPECT_EQ(scheduler->ChampionshipFinishEvent.Count(), 1u);
  EXPECT_EQ(scheduler->ChampionshipTickEvent.Count(), 1u);
  // The new bots wait for a start of their own.
  scheduler->ChampionshipTickEvent.Invoke(0.5f);
  EXPECT_TRUE(scores->published.empty());

  scheduler->ChampionshipStartEvent.Invoke();
  scheduler->ChampionshipTickEvent.Invoke(0.5f);
  EXPECT_EQ(scores->published, (std::vector<std::vector<BotScoreLookup>>{{{4, 600}}}));
}

TEST_F(ChampionshipBotsSystemTest, ThePlayersScoreMovesHuntersAtTheRunsCurrentProgressAndAFailingBotLeavesTheOthersMoving) {
  // A hunter without steps has no final target: it fails once it draws.
  system.InitialiseBots({Hunter(2, {}), Hunter(3, ThreeSteps())});
  // Before the start a player score publishes nothing, and 100 stays below both hunters' 500, so
  // 510 still overtakes them later.
  SetPlayer(100);
  EXPECT_TRUE(scores->published.empty());
  scheduler->ChampionshipStartEvent.Invoke();

  // Two draws are scripted because the hunter without steps takes its own before it fails. Hunter
  // 3 then gets 510 + 5 = 515, and the failure shows up as a single logged error.
  CustomRandom::Script script({}, {5, 5});
  SetPlayer(510);
  EXPECT_EQ(scores->published, (std::vector<std::vector<BotScoreLookup>>{{{3, 515}}}));
  ASSERT_EQ(log->Texts(CapturingLogWriter::Op::Error).size(), 1u);
  EXPECT_NE(log->Texts(CapturingLogWriter::Op::Error)[0].find("A hunter bot without steps has no final step"), std::string::npos);
}

TEST_F(ChampionshipBotsSystemTest, AHunterAnsweringThePlayerTakesTheProgressOfTheClock) {
  auto hunter = Hunter(3, ThreeSteps());
  system.InitialiseBots({hunter});
  scheduler->ChampionshipStartEvent.Invoke();
  CustomRandom::Script script({}, {0});
  // No tick has been raised, so the 0.25 can only come from the clock and the championship's start
  // and finish.
  SetPlayer(600);
  EXPECT_EQ(hunter->Score(), 600);
  EXPECT_FLOAT_EQ(hunter->UpdatedAt(), 0.25f);
}

TEST_F(ChampionshipBotsSystemTest, AFailedUploadOrAMissingChampionshipIsLoggedAndTheScoresStay) {
  struct Case {
    const char* name;
    bool fail;
    bool clear;
    const char* line;
  };
  // The row that clears the championship stays last, as no row sets one again.
  for (const Case& c : std::vector<Case>{{"refused", true, false, "refused by the server"},
                                         {"no championship", false, true, "No current championship to upload the bot scores of"}}) {
    // The log, the published lists and the system are shared by the rows, so the first two are
    // emptied and a new bot is handed in.
    log->Clear();
    scores->published.clear();
    handler->fail = c.fail;
    auto bot = Simple(3);
    system.InitialiseBots({bot});
    scheduler->ChampionshipStartEvent.Invoke();
    if (c.clear) data->SetCurrentChampionship(std::nullopt);
    scheduler->ChampionshipTickEvent.Invoke(1.0f);
    // The bot and the leaderboard keep the 1000 though the upload fails: the points are applied
    // locally and are not rolled back.
    EXPECT_EQ(bot->Score(), 1000) << c.name;
    EXPECT_EQ(scores->published, (std::vector<std::vector<BotScoreLookup>>{{{3, 1000}}})) << c.name;
    const auto errors = log->Texts(CapturingLogWriter::Op::Error);
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_NE(errors[0].find(c.line), std::string::npos) << c.name;
  }
}

}  // namespace
}  // namespace game::features::championship
