/*
 * Runs the duel and bot tables through the round-trip fixture, one Expect call per table. Each
 * lambda receives a row and passes its getters' values to the Column callable, paired with the
 * column names used in the data. Translation getters are the exception: they have no column string
 * and are checked directly for being empty. The calls share no state, so their order carries no
 * meaning, but a new column needs its own line in the lambda of its table to be covered.
 */
#include <gtest/gtest.h>

#include "shared_model/storage/duel_tables_1.h"
#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/duel_tables_3.h"
#include "shared_model/storage/duel_tables_4.h"
#include "shared_model/storage/duel_tables_5.h"
#include "shared_model/tests/round_trip.h"

namespace BalanceTablesTests {
namespace {

namespace Grids = Common::Storage::GridStorageItems;

// One test covers all these tables, so a fatal assertion in the test body would hide the ones
// after it. The direct checks here use EXPECT, which records a failure and carries on.
TEST_F(RoundTripTest, DuelTables) {
  Expect<Grids::DuelConfigGRSI>("DuelConfigGSI", [](const Column& c, const Grids::DuelConfigGRSI& row) {
    c(row.Value(), "Value");
  });
  // Bot rows live in the nested Bot namespace, yet the table is named plainly "BotDifficultyGSI".
  // The string is the table's name in the data and does not follow the C++ scope.
  Expect<Grids::Bot::BotDifficultyGRSI>("BotDifficultyGSI", [](const Column& c, const Grids::Bot::BotDifficultyGRSI& row) {
    c(row.Probability(), "Probability");
    c(row.Coefficient(), "Coefficient");
    c(row.FailChance(), "FailChance");
  });
  Expect<Grids::Bot::BotLureLevelConfigurationGRSI>("BotLureLevelConfigurationGSI", [](const Column& c, const Grids::Bot::BotLureLevelConfigurationGRSI& row) {
    // BotMinLevel and BotMaxLevel also appear in BotComboConfigurationGSI. Column names belong to
    // their table, so the same string in another lambda refers to a separate column.
    c(row.BotMinLevel(), "BotMinLevel");
    c(row.BotMaxLevel(), "BotMaxLevel");
    c(row.LureLevelDifference(), "LureLevelDifference");
  });
  Expect<Grids::Bot::BotBoostGRSI>("BotBoostGSI", [](const Column& c, const Grids::Bot::BotBoostGRSI& row) {
    c(row.Probability(), "Probability");
    c(row.EffectValue(), "EffectValue");
  });
  Expect<Grids::Bot::BotBaitBonusGRSI>("BotBaitBonusGSI", [](const Column& c, const Grids::Bot::BotBaitBonusGRSI& row) {
    c(row.Bonus(), "Bonus");
    // One-letter columns are easy to mismatch when copied: a getter paired with its neighbour's
    // letter still compiles.
    c(row.X(), "X");
    c(row.Y(), "Y");
    c(row.Z(), "Z");
    c(row.BalanceCoef(), "BalanceCoef");
  });
  Expect<Grids::Bot::BotNamesGRSI>("BotNamesGSI", [](const Column& c, const Grids::Bot::BotNamesGRSI& row) {
    c(row.Name(), "Name");
    // Name() is checked through its column, while NameTranslate() must come back empty from the
    // same row. Filling it during loading would fail here even if the name itself were right.
    EXPECT_TRUE(row.NameTranslate().empty());
  });
  Expect<Grids::DuelRewardGRSI>("DuelRewardGSI", [](const Column& c, const Grids::DuelRewardGRSI& row) {
    // The level bounds are two separate columns, and this lambda checks each value by itself; it
    // does not check that the minimum is below the maximum.
    c(row.UserLevelMin(), "UserLevelMin");
    c(row.UserLevelMax(), "UserLevelMax");
    c(row.WinnerRewards(), "WinnerRewards");
    c(row.LoserRewards(), "LoserRewards");
  });
  Expect<Grids::DuelSkillBonusGRSI>("DuelSkillBonusGSI", [](const Column& c, const Grids::DuelSkillBonusGRSI& row) {
    c(row.Bonus(), "Bonus");
  });
  Expect<Grids::DuelAccumulativeRewardGRSI>("DuelAccumulativeRewardGSI", [](const Column& c, const Grids::DuelAccumulativeRewardGRSI& row) {
    // DuelChestSchedulerGSI has a ChestId column too. The two lambdas look alike, so the row type
    // and the table name are what keep them apart.
    c(row.ChestId(), "ChestId");
  });
  Expect<Grids::Bot::BotLureDeltaGRSI>("BotLureDeltaGSI", [](const Column& c, const Grids::Bot::BotLureDeltaGRSI& row) {
    c(row.LureDeltaMax(), "LureDeltaMax");
  });
  Expect<Grids::DuelChestSchedulerGRSI>("DuelChestSchedulerGSI", [](const Column& c, const Grids::DuelChestSchedulerGRSI& row) {
    c(row.ChestId(), "ChestId");
  });
  Expect<Grids::DuelHintGRSI>("DuelHintGSI", [](const Column& c, const Grids::DuelHintGRSI& row) {
    c(row.HintTime(), "HintTime");
    c(row.DuelsNumbers(), "DuelsNumbers");
  });
  Expect<Grids::Bot::BotCountryGRSI>("BotCountryGSI", [](const Column& c, const Grids::Bot::BotCountryGRSI& row) {
    c(row.CountryId(), "CountryId");
    c(row.Probability(), "Probability");
  });
  Expect<Grids::Bot::DuelBotSchedulerGRSI>("DuelBotSchedulerGSI", [](const Column& c, const Grids::Bot::DuelBotSchedulerGRSI& row) {
    // This is the widest of the duel rows. Single values and columns with plural names, such as
    // Names and Countries, go through the same callable, so a new column of either kind is added
    // in the same form.
    c(row.NumberOfAttempts(), "NumberOfAttempts");
    c(row.IsCustom(), "IsCustom");
    c(row.BotWins(), "BotWins");
    c(row.IsSurrender(), "IsSurrender");
    // BotDifficultyGSI has a FailChance column as well; a change to one table's column does not
    // carry over to the other.
    c(row.FailChance(), "FailChance");
    c(row.LureGrade(), "LureGrade");
    c(row.Names(), "Names");
    c(row.Countries(), "Countries");
    c(row.MinRank(), "MinRank");
    c(row.MaxRank(), "MaxRank");
    c(row.PlayerDifficulty(), "PlayerDifficulty");
    c(row.BotDifficulty(), "BotDifficulty");
    c(row.BotLureId(), "BotLureId");
    c(row.Boosters(), "Boosters");
    c(row.Avatars(), "Avatars");
    c(row.LureRodTypeIds(), "LureRodTypeIds");
  });
  // The spelling differs on purpose of the data: the row type has PopUp with a capital U, the
  // table name has Popup. Deriving the string from the type name would give "DuelPopUpGSI", which
  // is another name.
  Expect<Grids::DuelPopUpGRSI>("DuelPopupGSI", [](const Column& c, const Grids::DuelPopUpGRSI& row) {
    c(row.Text(), "Text");
    // The same rule as for bot names, applied to Text: the translation must be empty on the row
    // that is checked.
    EXPECT_TRUE(row.TextTranslate().empty());
  });
  Expect<Grids::Bot::BotComboConfigurationGRSI>("BotComboConfigurationGSI", [](const Column& c, const Grids::Bot::BotComboConfigurationGRSI& row) {
    c(row.BotMinLevel(), "BotMinLevel");
    c(row.BotMaxLevel(), "BotMaxLevel");
    c(row.BotComboMin(), "BotComboMin");
    c(row.BotComboMax(), "BotComboMax");
  });
  Expect<Grids::Bot::DuelBotStartingFishGRSI>("DuelBotStartingFishGSI", [](const Column& c, const Grids::Bot::DuelBotStartingFishGRSI& row) {
    // Lure is the one column that DuelBotCustomFishGSI lacks. The other ten are the same by name
    // in both tables, so a column added to or dropped from both needs an edit in each lambda.
    c(row.Lure(), "Lure");
    c(row.LurePercentProgressMin(), "LurePercentProgressMin");
    c(row.LurePercentProgressMax(), "LurePercentProgressMax");
    c(row.MinigameTime(), "MinigameTime");
    c(row.BotBaitBonusId(), "BotBaitBonusId");
    c(row.FishingTimeMin(), "FishingTimeMin");
    c(row.FishingTimeMax(), "FishingTimeMax");
    c(row.AfterFishingPause(), "AfterFishingPause");
    c(row.BotCombo(), "BotCombo");
    c(row.ActiveBoosters(), "ActiveBoosters");
    c(row.LureFishCatchFailChance(), "LureFishCatchFailChance");
  });
  Expect<Grids::Bot::DuelBotCustomFishGRSI>("DuelBotCustomFishGSI", [](const Column& c, const Grids::Bot::DuelBotCustomFishGRSI& row) {
    // Starts with the progress bounds because this row has no Lure column; from here on the list
    // runs in the same order as for the starting fish.
    c(row.LurePercentProgressMin(), "LurePercentProgressMin");
    c(row.LurePercentProgressMax(), "LurePercentProgressMax");
    c(row.MinigameTime(), "MinigameTime");
    c(row.BotBaitBonusId(), "BotBaitBonusId");
    c(row.FishingTimeMin(), "FishingTimeMin");
    c(row.FishingTimeMax(), "FishingTimeMax");
    c(row.AfterFishingPause(), "AfterFishingPause");
    c(row.BotCombo(), "BotCombo");
    c(row.ActiveBoosters(), "ActiveBoosters");
    c(row.LureFishCatchFailChance(), "LureFishCatchFailChance");
  });
  Expect<Grids::DuelGRSI>("DuelGSI", [](const Column& c, const Grids::DuelGRSI& row) {
    c(row.Duration(), "Duration");
    c(row.UnlockType(), "UnlockType");
    c(row.UnlockValue(), "UnlockValue");
    c(row.LureSelectTime(), "LureSelectTime");
    c(row.ButtonType(), "ButtonType");
    c(row.HintKey(), "HintKey");
  });
  // Its name extends that of DuelAccumulativeRewardGSI, but it is a table of its own with a Step
  // column and no ChestId. Replacing the shorter name across the file would alter this call too.
  Expect<Grids::DuelAccumulativeRewardConfigGRSI>("DuelAccumulativeRewardConfigGSI", [](const Column& c, const Grids::DuelAccumulativeRewardConfigGRSI& row) {
    c(row.Step(), "Step");
  });
  Expect<Grids::Configs::BotProbabilityConfigGRSI>("BotProbabilityConfigGSI", [](const Column& c, const Grids::Configs::BotProbabilityConfigGRSI& row) {
    // Two Min and Max pairs sit together here. Both words differ between the pairs' names, so
    // check the whole string and not just its ending when editing.
    c(row.BotDifficultyMin(), "BotDifficultyMin");
    c(row.BotDifficultyMax(), "BotDifficultyMax");
    c(row.CatchLureFishProbabilityMin(), "CatchLureFishProbabilityMin");
    c(row.CatchLureFishProbabilityMax(), "CatchLureFishProbabilityMax");
  });
  Expect<Grids::Bot::BotRodGRSI>("BotRodGSI", [](const Column& c, const Grids::Bot::BotRodGRSI& row) {
    // LureIds is plural and is passed as one value under one column name, not element by element.
    c(row.LureIds(), "LureIds");
    c(row.Probability(), "Probability");
    c(row.BotRodSkill(), "BotRodSkill");
    c(row.BotRodSpeed(), "BotRodSpeed");
    c(row.RodPointsBonusMin(), "RodPointsBonusMin");
    c(row.RodPointsBonusMax(), "RodPointsBonusMax");
    c(row.ComboMax(), "ComboMax");
  });
}

}  // namespace
}  // namespace BalanceTablesTests
