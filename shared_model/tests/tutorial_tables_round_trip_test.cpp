/*
 * Checks the tutorial row types with one test built on the shared round-trip fixture. For each
 * table, a lambda pairs getter values with column names and the helper drives it with the row type
 * and table name given. The tables range from a single column to 25, and the wide ones hold timing
 * and threshold settings whose names differ by only a letter or two. There the pairing of getter
 * and string deserves the most care, since a mix-up still compiles.
 */
#include <gtest/gtest.h>

#include "shared_model/storage/tutorial_tables_1.h"
#include "shared_model/storage/tutorial_tables_2.h"
#include "shared_model/tests/round_trip.h"

namespace BalanceTablesTests {
namespace {

namespace Grids = Common::Storage::GridStorageItems;

// The blocks are independent of each other and capture nothing, so their order carries no meaning.
// A new column needs its own line here, because the lambda covers only the getters it calls.
TEST_F(RoundTripTest, TutorialTables) {
  Expect<Grids::Tutorial::TutorialStepGRSI>("TutorialStepGSI", [](const Column& c, const Grids::Tutorial::TutorialStepGRSI& row) {
    c(row.Step(), "Step");
  });
  Expect<Grids::Tutorial::TutorialFishingGRSI>("TutorialFishingGSI", [](const Column& c, const Grids::Tutorial::TutorialFishingGRSI& row) {
    c(row.Text(), "Text");
    // Only the text has a translation getter to check in this file; it must come back empty, while
    // the text itself is compared with its column.
    EXPECT_TRUE(row.TextTranslate().empty());
    c(row.Priority(), "Priority");
  });
  Expect<Grids::Tutorial::TutorialDuelGRSI>("TutorialDuelGSI", [](const Column& c, const Grids::Tutorial::TutorialDuelGRSI& row) {
    c(row.BoosterEffects(), "BoosterEffects");
    c(row.BotRank(), "BotRank");
    // The time and score ranges are each split into a minimum and a maximum column. They are
    // checked separately, with no test of their order.
    c(row.BotFishCaughtTimeMin(), "BotFishCaughtTimeMin");
    c(row.BotFishCaughtTimeMax(), "BotFishCaughtTimeMax");
    c(row.BotFishScoreMin(), "BotFishScoreMin");
    c(row.BotFishScoreMax(), "BotFishScoreMax");
    c(row.BoostersReturn(), "BoostersReturn");
    c(row.BotWinsInDraw(), "BotWinsInDraw");
  });
  Expect<Grids::Tutorial::TutorialDoneConditionGRSI>("TutorialDoneConditionGSI", [](const Column& c, const Grids::Tutorial::TutorialDoneConditionGRSI& row) {
    c(row.Value(), "Value");
  });
  Expect<Grids::TutorialConfigGRSI>("TutorialConfigGSI", [](const Column& c, const Grids::TutorialConfigGRSI& row) {
    // The column is called Value here and in TutorialDoneConditionGSI as well, so only the row
    // type and the table name tell the two blocks apart.
    c(row.Value(), "Value");
  });
  Expect<Grids::Tutorial::TutorialTensionLimitPullingStateSettingsGRSI>("TutorialTensionLimitPullingStateSettingsGSI", [](const Column& c, const Grids::Tutorial::TutorialTensionLimitPullingStateSettingsGRSI& row) {
    c(row.MinTension(), "MinTension");
    c(row.MaxTension(), "MaxTension");
    c(row.ShowHintTime(), "ShowHintTime");
  });
  Expect<Grids::Tutorial::TutorialState2SettingsGRSI>("TutorialState2SettingsGSI", [](const Column& c, const Grids::Tutorial::TutorialState2SettingsGRSI& row) {
    c(row.HideAnimationWaitTime(), "HideAnimationWaitTime");
    c(row.ShowMinHintPowerBarValue(), "ShowMinHintPowerBarValue");
    c(row.ShowMaxHintPowerBarValue(), "ShowMaxHintPowerBarValue");
    c(row.HintsMinShowTime(), "HintsMinShowTime");
    c(row.MinHoldingTime(), "MinHoldingTime");
    c(row.MinReleasingTime(), "MinReleasingTime");
    c(row.From3aTo3bStepsDelay(), "From3aTo3bStepsDelay");
    c(row.Before4bStepDelay(), "Before4bStepDelay");
    c(row.From4bTo4cStepsDelay(), "From4bTo4cStepsDelay");
    c(row.From4cTo4dStepsDelay(), "From4cTo4dStepsDelay");
    c(row.ShowTime4dStep(), "ShowTime4dStep");
    c(row.Before4fStepDelay(), "Before4fStepDelay");
    c(row.ShowTime4fStep(), "ShowTime4fStep");
    // Eight columns follow one scheme: step 3 or 4, intro or outro, time scale or duration, giving
    // 2 x 2 x 2 combinations. Checking against that scheme is the quickest way to spot a missing
    // or doubled line.
    c(row.Step3TimeScalingIntroTimeScale(), "Step3TimeScalingIntroTimeScale");
    c(row.Step3TimeScalingIntroDuration(), "Step3TimeScalingIntroDuration");
    c(row.Step3TimeScalingOutroTimeScale(), "Step3TimeScalingOutroTimeScale");
    c(row.Step3TimeScalingOutroDuration(), "Step3TimeScalingOutroDuration");
    c(row.Step4TimeScalingIntroTimeScale(), "Step4TimeScalingIntroTimeScale");
    c(row.Step4TimeScalingIntroDuration(), "Step4TimeScalingIntroDuration");
    c(row.Step4TimeScalingOutroTimeScale(), "Step4TimeScalingOutroTimeScale");
    c(row.Step4TimeScalingOutroDuration(), "Step4TimeScalingOutroDuration");
    // The button flags exist for 3a, 4b, 4d and 4f only, so the gaps in the lettering are not
    // omissions from this list.
    c(row.UseOkButtonFor3a(), "UseOkButtonFor3a");
    c(row.UseOkButtonFor4b(), "UseOkButtonFor4b");
    c(row.UseOkButtonFor4d(), "UseOkButtonFor4d");
    c(row.UseOkButtonFor4f(), "UseOkButtonFor4f");
  });
  Expect<Grids::Tutorial::TutorialStep3SettingsGRSI>("TutorialStep3SettingsGSI", [](const Column& c, const Grids::Tutorial::TutorialStep3SettingsGRSI& row) {
    c(row.DelayBefore2aStep(), "DelayBefore2aStep");
    c(row.TensionLevelToEnterStep2a(), "TensionLevelToEnterStep2a");
    c(row.NumTapsToEnd2a(), "NumTapsToEnd2a");
    c(row.MinTimeAmountToEnd2a(), "MinTimeAmountToEnd2a");
    c(row.EnergyLevelToStart2c(), "EnergyLevelToStart2c");
    c(row.TimeToSwitchTo2cPlus(), "TimeToSwitchTo2cPlus");
    c(row.TimeToApplyFullHealthDepletion(), "TimeToApplyFullHealthDepletion");
    c(row.LowTensionValue(), "LowTensionValue");
    c(row.LowTensionHintMinimalDuration(), "LowTensionHintMinimalDuration");
    // Steps 2a and 2c each have an intro and an outro pair, while 2cPlus has only an intro pair,
    // placed between the two halves of 2c. That makes ten time-scaling columns instead of twelve.
    c(row.Step2aTimeScalingIntroTimeScale(), "Step2aTimeScalingIntroTimeScale");
    c(row.Step2aTimeScalingIntroDuration(), "Step2aTimeScalingIntroDuration");
    c(row.Step2aTimeScalingOutroTimeScale(), "Step2aTimeScalingOutroTimeScale");
    c(row.Step2aTimeScalingOutroDuration(), "Step2aTimeScalingOutroDuration");
    c(row.Step2cTimeScalingIntroTimeScale(), "Step2cTimeScalingIntroTimeScale");
    c(row.Step2cTimeScalingIntroDuration(), "Step2cTimeScalingIntroDuration");
    c(row.Step2cPlusTimeScalingIntroTimeScale(), "Step2cPlusTimeScalingIntroTimeScale");
    c(row.Step2cPlusTimeScalingIntroDuration(), "Step2cPlusTimeScalingIntroDuration");
    c(row.Step2cTimeScalingOutroTimeScale(), "Step2cTimeScalingOutroTimeScale");
    c(row.Step2cTimeScalingOutroDuration(), "Step2cTimeScalingOutroDuration");
  });
}

}  // namespace
}  // namespace BalanceTablesTests
