/*
 * Runs the battle pass, daily challenge, quest and championship tables through the round-trip
 * fixture, one Expect call per table. Each lambda pairs a row's getters with column names and
 * hands both to the Column callable; translation getters are checked directly for being empty.
 * Several tables share column names such as Rewards or RodLimits, so the row type and table name
 * given to Expect decide which table a line is about. The calls keep no state between them and can
 * be reordered freely.
 */
#include <gtest/gtest.h>

#include "shared_model/storage/event_tables_1.h"
#include "shared_model/storage/event_tables_2.h"
#include "shared_model/storage/event_tables_3.h"
#include "shared_model/storage/event_tables_4.h"
#include "shared_model/tests/round_trip.h"

namespace BalanceTablesTests {
namespace {

namespace Grids = Common::Storage::GridStorageItems;

// Uses the same fixture as the config and duel round trips, so a change to that fixture affects
// all three tests.
TEST_F(RoundTripTest, EventTables) {
  Expect<Grids::BattlePass::UserBattlePassProgressionGRSI>("UserBattlePassProgressionGSI", [](const Column& c, const Grids::BattlePass::UserBattlePassProgressionGRSI& row) {
    c(row.PointsForNextLevel(), "PointsForNextLevel");
  });
  // The free and golden reward tables both have the single column Rewards. Their lambdas differ
  // only in the row type, so a copy with the wrong table name would look right at a glance.
  Expect<Grids::BattlePass::FreeBattlePassRewardsGRSI>("FreeBattlePassRewardsGSI", [](const Column& c, const Grids::BattlePass::FreeBattlePassRewardsGRSI& row) {
    c(row.Rewards(), "Rewards");
  });
  Expect<Grids::BattlePass::GoldenBattlePassRewardsGRSI>("GoldenBattlePassRewardsGSI", [](const Column& c, const Grids::BattlePass::GoldenBattlePassRewardsGRSI& row) {
    c(row.Rewards(), "Rewards");
  });
  Expect<Grids::DailyChallenge::DailyChallengeRewardGRSI>("DailyChallengeRewardGSI", [](const Column& c, const Grids::DailyChallenge::DailyChallengeRewardGRSI& row) {
    c(row.TierPrize(), "TierPrize");
  });
  // This row and the bots' configuration come from the Configs namespace, while the other daily
  // challenge rows come from DailyChallenge.
  Expect<Grids::Configs::DailyChallengeConfigGRSI>("DailyChallengeConfigGSI", [](const Column& c, const Grids::Configs::DailyChallengeConfigGRSI& row) {
    c(row.RushDuelsCount(), "RushDuelsCount");
    c(row.DailyChallengeRestartHour(), "DailyChallengeRestartHour");
    // The unit is part of the name: this delay is in hours, while the restart value above it is an
    // hour. Other columns in these tables use minutes or percent, so the suffix has to stay in the
    // string.
    c(row.DailyChallengeRushDelayInHours(), "DailyChallengeRushDelayInHours");
    c(row.LastPlayedDuelsCount(), "LastPlayedDuelsCount");
    c(row.WinPointsCoefficient(), "WinPointsCoefficient");
    c(row.RushWinTutorialViewsCount(), "RushWinTutorialViewsCount");
  });
  Expect<Grids::Configs::DailyChallengeBotsConfigGRSI>("DailyChallengeBotsConfigGSI", [](const Column& c, const Grids::Configs::DailyChallengeBotsConfigGRSI& row) {
    c(row.BotPointsBase(), "BotPointsBase");
    c(row.BotPointsMeasurePercent(), "BotPointsMeasurePercent");
    c(row.BotCounts(), "BotCounts");
    c(row.RandomBotCount(), "RandomBotCount");
    c(row.DelayInHourToAddingPoints(), "DelayInHourToAddingPoints");
    // The minimum and maximum here differ only in their first three letters within long names;
    // swapping the two strings alone would still compile.
    c(row.MinAddingBotPointsPerHourOutGame(), "MinAddingBotPointsPerHourOutGame");
    c(row.MaxAddingBotPointsPerHourOutGame(), "MaxAddingBotPointsPerHourOutGame");
    c(row.TimeRangeOfIncreaseRandomBotPointsInMinutes(), "TimeRangeOfIncreaseRandomBotPointsInMinutes");
    c(row.RandomBotPointsToIncrease(), "RandomBotPointsToIncrease");
    c(row.AllowedToIncreasePointsBots(), "AllowedToIncreasePointsBots");
    c(row.SlackStartTime(), "SlackStartTime");
    c(row.SlackFinishTime(), "SlackFinishTime");
  });
  // The word order differs between the two names: the row type says StartBotPoints, the table says
  // BotStartPoints. Building the string from the type name would ask for a table called
  // "DailyChallengeStartBotPointsGSI".
  Expect<Grids::DailyChallenge::DailyChallengeStartBotPointsGRSI>("DailyChallengeBotStartPointsGSI", [](const Column& c, const Grids::DailyChallenge::DailyChallengeStartBotPointsGRSI& row) {
    c(row.BotMinPoints(), "BotMinPoints");
    c(row.BotMaxPoints(), "BotMaxPoints");
  });
  Expect<Grids::DailyChallenge::DailyChallengeEnemyInfoGRSI>("DailyChallengeEnemyInfoGSI", [](const Column& c, const Grids::DailyChallenge::DailyChallengeEnemyInfoGRSI& row) {
    c(row.EnemiesMinCount(), "EnemiesMinCount");
    c(row.EnemiesMaxCount(), "EnemiesMaxCount");
    c(row.EnemyBotClosingIndex(), "EnemyBotClosingIndex");
    // These two bounds are for duel counts and carry EnemyTime in their names, unlike the
    // EnemiesMinCount and EnemiesMaxCount pair above. The prefixes are not interchangeable.
    c(row.EnemyTimeMinDuelsCount(), "EnemyTimeMinDuelsCount");
    c(row.EnemyTimeMaxDuelsCount(), "EnemyTimeMaxDuelsCount");
  });
  Expect<Grids::QuestEvents::QuestEventRewardGRSI>("QuestEventRewardGSI", [](const Column& c, const Grids::QuestEvents::QuestEventRewardGRSI& row) {
    c(row.EventId(), "EventId");
    // QuestEventChapterGSI has a column of the same name. Each is checked against its own table,
    // so changing one leaves the other alone.
    c(row.QuestPointsRequired(), "QuestPointsRequired");
    c(row.Rewards(), "Rewards");
  });
  Expect<Grids::QuestEvents::QuestEventChapterGRSI>("QuestEventChapterGSI", [](const Column& c, const Grids::QuestEvents::QuestEventChapterGRSI& row) {
    c(row.HideRequirements(), "HideRequirements");
    c(row.QuestPointsRequired(), "QuestPointsRequired");
    c(row.QuestIds(), "QuestIds");
  });
  Expect<Grids::QuestEvents::QuestEventGRSI>("QuestEventGSI", [](const Column& c, const Grids::QuestEvents::QuestEventGRSI& row) {
    c(row.Name(), "Name");
    // The name goes through its column on the line above; its translation must be empty on this
    // row. EXPECT lets the remaining columns of the event be checked even if this fails.
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.DelayToStartInHours(), "DelayToStartInHours");
    c(row.DurationInHours(), "DurationInHours");
    c(row.SpriteId(), "SpriteId");
    c(row.CompleteImmediatelyAfterAllCompletedQuests(), "CompleteImmediatelyAfterAllCompletedQuests");
    // SpriteId above is the tail of this name, so a plain text search for it matches both columns.
    c(row.FeaturingSpriteId(), "FeaturingSpriteId");
    c(row.ExtraIconId(), "ExtraIconId");
    c(row.BackgroundMaterialId(), "BackgroundMaterialId");
    c(row.PopupMaterialId(), "PopupMaterialId");
  });
  Expect<Grids::QuestEvents::QuestGRSI>("QuestGSI", [](const Column& c, const Grids::QuestEvents::QuestGRSI& row) {
    c(row.QuestCondition(), "QuestCondition");
    c(row.Description(), "Description");
    // For quests the localised column is Description, not Name, so the empty check is on
    // DescriptionTranslate().
    EXPECT_TRUE(row.DescriptionTranslate().empty());
    c(row.QuestValueX(), "QuestValueX");
    c(row.QuestValueY(), "QuestValueY");
    c(row.Rewards(), "Rewards");
  });
  // ChampionshipEventRodLimitGSI at the end of the test has the same single RodLimits column. Keep
  // the namespace, row type and table name in step when editing either one.
  Expect<Grids::DailyChallenge::DailyChallengeBotRodLimitGRSI>("DailyChallengeBotRodLimitGSI", [](const Column& c, const Grids::DailyChallenge::DailyChallengeBotRodLimitGRSI& row) {
    c(row.RodLimits(), "RodLimits");
  });
  Expect<Grids::ChampionshipEvents::ChampionshipEventGRSI>("ChampionshipEventGSI", [](const Column& c, const Grids::ChampionshipEvents::ChampionshipEventGRSI& row) {
    c(row.Name(), "Name");
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.FishIds(), "FishIds");
    // The whole mapping is passed as one value under one column name, like the list of fish above
    // it.
    c(row.LureStatusesByLocationId(), "LureStatusesByLocationId");
    c(row.BotAmount(), "BotAmount");
    c(row.DelayToStartInHours(), "DelayToStartInHours");
    c(row.DurationInHours(), "DurationInHours");
    c(row.ChampionshipLeaderboardId(), "ChampionshipLeaderboardId");
  });
  Expect<Grids::ChampionshipEvents::ChampionshipEventLeaderboardGRSI>("ChampionshipEventLeaderboardGSI", [](const Column& c, const Grids::ChampionshipEvents::ChampionshipEventLeaderboardGRSI& row) {
    // Each range is one column here, unlike the daily challenge tables, where bounds are split
    // into separate minimum and maximum columns.
    c(row.BotProportionRange(), "BotProportionRange");
    c(row.BotStepsRangeInPercent(), "BotStepsRangeInPercent");
    c(row.BotStepsTimeRangeInPercent(), "BotStepsTimeRangeInPercent");
    c(row.BotHunterCoef(), "BotHunterCoef");
  });
  Expect<Grids::ChampionshipEvents::ChampionshipEventRewardGRSI>("ChampionshipEventRewardGSI", [](const Column& c, const Grids::ChampionshipEvents::ChampionshipEventRewardGRSI& row) {
    // Rewards is also a column of both battle pass tables, the quest event rewards and the quests,
    // so only the enclosing Expect call identifies this one.
    c(row.Rewards(), "Rewards");
  });
  Expect<Grids::ChampionshipEvents::ChampionshipEventRodLimitGRSI>("ChampionshipEventRodLimitGSI", [](const Column& c, const Grids::ChampionshipEvents::ChampionshipEventRodLimitGRSI& row) {
    c(row.RodLimits(), "RodLimits");
  });
}

}  // namespace
}  // namespace BalanceTablesTests
