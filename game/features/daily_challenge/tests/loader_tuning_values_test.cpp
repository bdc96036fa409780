// The tuning values as the tables give them: units, the start-points row the
// slack's end selects, the per-kind maps, and what a gap in them does.
#include "game/features/daily_challenge/config/storage_daily_challenge_config_provider.h"

#include "game/services/balancing/testing/balancing_fixture.h"
#include "platform/system/exceptions.h"

namespace game::features::daily_challenge {
namespace {

using services::balancing::testing::json;
using services::balancing::testing::Rows;
using BotType = DailyChallengeBotType;
using IntRange = Quellbay::Utils::ValueRange<int32_t>;
using platform::TimeSpan;

class TuningValuesTest : public services::balancing::testing::BalancingTest {
 protected:
  // Only the lower bounds of the hourly gain are a parameter. The upper bounds always list all
  // three kinds, so a test can open a gap on one side alone.
  static json Tables(json simulatedMin) {
    return {{"DailyChallengeBotsConfigGSI",
             Rows({{"1",
                    {{"BotPointsBase", 100}, {"BotPointsMeasurePercent", 12.5}, {"BotCounts", json::array({"Lazy:2"})},
                     {"MinAddingBotPointsPerHourOutGame", std::move(simulatedMin)},
                     {"MaxAddingBotPointsPerHourOutGame", json::array({"Outcast:3", "Lazy:5", "Rival:10"})},
                     {"TimeRangeOfIncreaseRandomBotPointsInMinutes", 15}, {"RandomBotPointsToIncrease", 7},
                     {"SlackStartTime", 2}, {"SlackFinishTime", 20}}}})},
            {"DailyChallengeBotStartPointsGSI", Rows({{"Lazy,6", {{"BotMinPoints", 1}, {"BotMaxPoints", 2}}},
                                                      {"Lazy,20", {{"BotMinPoints", 30}, {"BotMaxPoints", 60}}},
                                                      {"Rival,20", {{"BotMinPoints", 40}, {"BotMaxPoints", 90}}}})},
            {"DailyChallengeEnemyInfoGSI", Rows({{"1", {{"EnemyBotClosingIndex", 1.5}}}})},
            {"DailyChallengeConfigGSI", Rows({{"1", {{"RushDuelsCount", 4}}}})}};
  }
  static json AllKinds() { return json::array({"Outcast:1", "Lazy:2", "Rival:5"}); }
  // Built before the test body calls Load, so the getters have to read the tables as they are at
  // the time of the call. Each test loads its tables first.
  StorageDailyChallengeConfigProvider provider;
};

TEST_F(TuningValuesTest, SingleValuesComeInTheirUnits) {
  Load(Tables(AllKinds()));
  // The table's 12.5 is divided by 100, while the enemy variation on the next line is taken as
  // written.
  EXPECT_DOUBLE_EQ(provider.GetBotPointVariation(), 0.125) << "a percentage";
  EXPECT_DOUBLE_EQ(provider.GetEnemyBotScoreVariation(), 1.5);
  EXPECT_EQ(provider.GetBotScoreGainPeriod(), TimeSpan::FromMinutes(15));
  EXPECT_EQ(provider.GetBotSimulationGranularity(), TimeSpan::FromHours(1));
  EXPECT_EQ(provider.GetBotSlackTimeRange().Min, TimeSpan::FromHours(2));
  EXPECT_EQ(provider.GetBotSlackTimeRange().Max, TimeSpan::FromHours(20));
  EXPECT_EQ(provider.GetRushMechanicThreshold(), 4);
}

TEST_F(TuningValuesTest, PerKindRanges) {
  Load(Tables(AllKinds()));
  struct Case {
    BotType type;
    IntRange initial;
    IntRange simulated;
  };
  // The start points of the slack's last hour; Outcast has no such row and
  // reads the default one.
  for (const Case& c : {Case{BotType::Outcast, {0, 0}, {1, 3}}, Case{BotType::Lazy, {30, 60}, {2, 5}},
                        Case{BotType::Rival, {40, 90}, {5, 10}}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // SlackFinishTime is 20, so the row "Lazy,20" is chosen and gives 30 to 60. The row "Lazy,6"
    // with 1 to 2 is there to show that it is passed over.
    EXPECT_EQ(provider.GetBotInitialScoreRange(c.type), c.initial);
    // The two ends come from separate columns: Rival pairs 5 from the minimum list with 10 from
    // the maximum list.
    EXPECT_EQ(provider.GetBotSimulatedScoreRange(c.type), c.simulated);
    // The table holds the single number 7, which becomes a range whose two ends are equal.
    EXPECT_EQ(provider.GetBotGainedScoreRange(c.type), (IntRange{7, 7})) << "one amount for every kind";
  }
}

TEST_F(TuningValuesTest, AKindMissingFromACatchUpMapThrows) {
  // Rival is missing from the minimum list only and still has its maximum of 10, so a gap in one
  // list is enough. Loading succeeds and Lazy still reads 2 to 5: the error comes when the missing
  // kind is asked for.
  Load(Tables(json::array({"Outcast:1", "Lazy:2"})));
  EXPECT_EQ(provider.GetBotSimulatedScoreRange(BotType::Lazy), (IntRange{2, 5}));
  EXPECT_THROW(provider.GetBotSimulatedScoreRange(BotType::Rival), platform::KeyNotFoundException);
}

}  // namespace
}  // namespace game::features::daily_challenge
