/*
 * Checks the fishing balance tables one after another inside a single test. For each table, Expect
 * receives the row type, the table's name and a lambda, and the lambda hands each getter's value
 * to the Column callable together with the name of the column it belongs to. Translated texts are
 * the exception: they bypass the callable and must be empty. A lambda vouches only for the getters
 * it mentions, so a getter added to a row type needs its own line here.
 */
#include <gtest/gtest.h>

#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/fish_tables_2.h"
#include "shared_model/storage/fish_tables_3.h"
#include "shared_model/storage/fish_tables_4.h"
#include "shared_model/tests/round_trip.h"

namespace BalanceTablesTests {
namespace {

namespace Grids = Common::Storage::GridStorageItems;

TEST_F(RoundTripTest, FishTables) {
  // The table name and the row type are spelled differently: the string ends in GSI, the type in
  // GRSI. The string is not derived from the type, so renaming one leaves the other as it was.
  Expect<Grids::FishGRSI>("FishGSI", [](const Column& c, const Grids::FishGRSI& row) {
    c(row.Name(), "Name");
    // A plain emptiness check, because the translation is a separate result from Name: the name
    // must carry its column's value while the translated form yields no text.
    EXPECT_TRUE(row.NameTranslate().empty());
    c(row.Description(), "Description");
    EXPECT_TRUE(row.DescriptionTranslate().empty());
    c(row.MinWeight(), "MinWeight");
    c(row.MaxWeight(), "MaxWeight");
    c(row.MinHP(), "MinHP");
    c(row.MaxHP(), "MaxHP");
    c(row.Rarity(), "Rarity");
    c(row.LocationId(), "LocationId");
    c(row.Probability(), "Probability");
    c(row.AggressivenessChance(), "AggressivenessChance");
    c(row.Rewards(), "Rewards");
    c(row.Tags(), "Tags");
    // From here on many names differ by very little. Resting and Resisting are two letters apart,
    // and each comes with Min and Max, for passive and for aggressive fish. The getter and the
    // string on a line must agree in all of these parts, since the compiler accepts a mismatched
    // pair.
    c(row.RestingSpeedDecreasingMin(), "RestingSpeedDecreasingMin");
    c(row.RestingSpeedDecreasingMax(), "RestingSpeedDecreasingMax");
    c(row.TensionPowerToForceResting(), "TensionPowerToForceResting");
    c(row.PassiveFishRestingTimeMin(), "PassiveFishRestingTimeMin");
    c(row.PassiveFishRestingTimeMax(), "PassiveFishRestingTimeMax");
    c(row.PassiveFishResistingTimeMin(), "PassiveFishResistingTimeMin");
    c(row.PassiveFishResistingTimeMax(), "PassiveFishResistingTimeMax");
    c(row.AggressiveFishRestingTimeMin(), "AggressiveFishRestingTimeMin");
    c(row.AggressiveFishRestingTimeMax(), "AggressiveFishRestingTimeMax");
    c(row.AggressiveFishResistingTimeMin(), "AggressiveFishResistingTimeMin");
    c(row.AggressiveFishResistingTimeMax(), "AggressiveFishResistingTimeMax");
    c(row.ResistingSpeedDecreasingMin(), "ResistingSpeedDecreasingMin");
    c(row.ResistingSpeedDecreasingMax(), "ResistingSpeedDecreasingMax");
    c(row.StartState(), "StartState");
    c(row.StartSpeedDecreasingMin(), "StartSpeedDecreasingMin");
    c(row.StartSpeedDecreasingMax(), "StartSpeedDecreasingMax");
    // FishStartTimeMin and FishStartTimeMax are a different pair from TimeStartMin further down,
    // despite the similar words.
    c(row.FishStartTimeMin(), "FishStartTimeMin");
    c(row.FishStartTimeMax(), "FishStartTimeMax");
    c(row.SpriteId(), "SpriteId");
    c(row.TwickStart(), "TwickStart");
    c(row.TwickEnd(), "TwickEnd");
    c(row.TwickDuration(), "TwickDuration");
    c(row.TwickCycle(), "TwickCycle");
    // TimeStartMin and TapStartMin are listed without a Max partner, unlike the other Min columns
    // of this row.
    c(row.TimeStartMin(), "TimeStartMin");
    c(row.TapStartMin(), "TapStartMin");
    c(row.TapTimeDuration(), "TapTimeDuration");
    c(row.StatesDisabled(), "StatesDisabled");
    c(row.TwickStartDuration(), "TwickStartDuration");
    c(row.TwickEndDuration(), "TwickEndDuration");
    c(row.MinLength(), "MinLength");
    c(row.MaxLength(), "MaxLength");
  });
  Expect<Grids::FishingConfigGRSI>("FishingConfigGSI", [](const Column& c, const Grids::FishingConfigGRSI& row) {
    c(row.Value(), "Value");
  });
  // The row type lives in the nested Coefs namespace, but the table name carries no sign of that.
  // The same goes for FishStarsPercentageGSI below.
  Expect<Grids::Coefs::RarityCoefsGRSI>("RarityCoefsGSI", [](const Column& c, const Grids::Coefs::RarityCoefsGRSI& row) {
    c(row.GoldCoef(), "GoldCoef");
    c(row.PointsCoef(), "PointsCoef");
  });
  Expect<Grids::LurePercentGRSI>("LurePercentGSI", [](const Column& c, const Grids::LurePercentGRSI& row) {
    c(row.PercentMin(), "PercentMin");
    c(row.PercentMax(), "PercentMax");
  });
  Expect<Grids::Coefs::FishStarsPercentageGRSI>("FishStarsPercentageGSI", [](const Column& c, const Grids::Coefs::FishStarsPercentageGRSI& row) {
    c(row.LurePercentage(), "LurePercentage");
  });
  Expect<Grids::FishTagGRSI>("FishTagGSI", [](const Column& c, const Grids::FishTagGRSI& row) {
    c(row.Name(), "Name");
    EXPECT_TRUE(row.NameTranslate().empty());
  });
  // Text is the only column of this row with a translated form, so it alone gets the extra
  // emptiness check.
  Expect<Grids::BaitRadarGRSI>("BaitRadarGSI", [](const Column& c, const Grids::BaitRadarGRSI& row) {
    c(row.Radius(), "Radius");
    c(row.Bonus(), "Bonus");
    c(row.Text(), "Text");
    EXPECT_TRUE(row.TextTranslate().empty());
  });
  Expect<Grids::FishSchedulerGRSI>("FishSchedulerGSI", [](const Column& c, const Grids::FishSchedulerGRSI& row) {
    c(row.FishId(), "FishId");
  });
  // Two fish identifiers sit in this row, BestFishId and CustomFishId. They are separate columns,
  // so swapping their strings would check each getter against the other's column.
  Expect<Grids::CustomFishGRSI>("CustomFishGSI", [](const Column& c, const Grids::CustomFishGRSI& row) {
    c(row.BestFishId(), "BestFishId");
    c(row.MinPoints(), "MinPoints");
    c(row.MaxPoints(), "MaxPoints");
    c(row.FishChance(), "FishChance");
    c(row.AimFailProbability(), "AimFailProbability");
    c(row.CustomFishId(), "CustomFishId");
  });
  // TensionStartZone and TensionEndZone are the bounds of one pair, although they are not named
  // Min and Max like the pairs in other tables.
  Expect<Grids::WellDoneTextGRSI>("WellDoneTextGSI", [](const Column& c, const Grids::WellDoneTextGRSI& row) {
    c(row.Text(), "Text");
    EXPECT_TRUE(row.TextTranslate().empty());
    c(row.Duration(), "Duration");
    c(row.TensionStartZone(), "TensionStartZone");
    c(row.TensionEndZone(), "TensionEndZone");
    c(row.Priority(), "Priority");
    c(row.Bonus(), "Bonus");
    c(row.FailTime(), "FailTime");
    c(row.Step(), "Step");
  });
  Expect<Grids::FishRarityTextGRSI>("FishRarityTextGSI", [](const Column& c, const Grids::FishRarityTextGRSI& row) {
    c(row.Text(), "Text");
    EXPECT_TRUE(row.TextTranslate().empty());
    c(row.ComboPointsCoeffDone(), "ComboPointsCoeffDone");
  });
  // BonusMin has no upper counterpart in this list; the limit column, PointsCoeffLimit, is named
  // after the points coefficient instead.
  Expect<Grids::ComboConfigGRSI>("ComboConfigGSI", [](const Column& c, const Grids::ComboConfigGRSI& row) {
    c(row.Coefficient(), "Coefficient");
    c(row.PointsCoeffLimit(), "PointsCoeffLimit");
    c(row.BonusMin(), "BonusMin");
  });
  Expect<Grids::ComboGRSI>("ComboGSI", [](const Column& c, const Grids::ComboGRSI& row) {
    c(row.DecreaseValue(), "DecreaseValue");
    c(row.ComboBonus(), "ComboBonus");
  });
  Expect<Grids::FishTensionBehaviourGRSI>("FishTensionBehaviourGSI", [](const Column& c, const Grids::FishTensionBehaviourGRSI& row) {
    c(row.TensionSpeedMin(), "TensionSpeedMin");
    c(row.TensionSpeedMax(), "TensionSpeedMax");
    c(row.TimeMin(), "TimeMin");
    c(row.TimeMax(), "TimeMax");
  });
  Expect<Grids::PlayerFishListGRSI>("PlayerFishListGSI", [](const Column& c, const Grids::PlayerFishListGRSI& row) {
    c(row.LurePercentProgressMin(), "LurePercentProgressMin");
    c(row.LurePercentProgressMax(), "LurePercentProgressMax");
    c(row.LureFishCatchFailChance(), "LureFishCatchFailChance");
  });
  // Several column names here also occur in CustomFishGSI, namely BestFishId, FishChance and
  // AimFailProbability. Each lambda checks its own row type, so a change to one table's column
  // must not be copied to the other without looking.
  Expect<Grids::HardcodeFishingSchedulerGRSI>("HardcodeFishingSchedulerGSI", [](const Column& c, const Grids::HardcodeFishingSchedulerGRSI& row) {
    c(row.SuccessFishingNumber(), "SuccessFishingNumber");
    c(row.FishId(), "FishId");
    c(row.Points(), "Points");
    c(row.HP(), "HP");
    c(row.BestFishId(), "BestFishId");
    c(row.Weight(), "Weight");
    c(row.Gold(), "Gold");
    c(row.Stars(), "Stars");
    c(row.FishChance(), "FishChance");
    c(row.IsAggressive(), "IsAggressive");
    c(row.AimFailProbability(), "AimFailProbability");
    c(row.HardcodeSchedulerId(), "HardcodeSchedulerId");
    c(row.Length(), "Length");
  });
  Expect<Grids::FishRulerGRSI>("FishRulerGSI", [](const Column& c, const Grids::FishRulerGRSI& row) {
    c(row.MeasurementSystem(), "MeasurementSystem");
    c(row.StepLength(), "StepLength");
  });
  // This is the ruler's configuration row, from the nested Configs namespace, and is checked apart
  // from FishRulerGSI above, which holds the measurement system and step length.
  Expect<Grids::Configs::FishRulerConfigGRSI>("FishRulerConfigGSI", [](const Column& c, const Grids::Configs::FishRulerConfigGRSI& row) {
    c(row.MaxStepsCount(), "MaxStepsCount");
    c(row.MinLengthOfLastStep(), "MinLengthOfLastStep");
  });
}

}  // namespace
}  // namespace BalanceTablesTests
