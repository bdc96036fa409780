/*
 * Runs seven configuration tables through the round-trip fixture, one Expect call per table. Each
 * call joins a row type, the table's name and a lambda that passes every listed getter's value to
 * the Column callable with its column name. The compiler checks the getters, but the table and
 * column names are plain strings, so a misspelt one can only show when the test runs. The tables
 * do not depend on each other here, since no lambda captures anything or leaves state behind.
 */
#include <gtest/gtest.h>

#include "shared_model/storage/config_tables_1.h"
#include "shared_model/storage/config_tables_2.h"
#include "shared_model/tests/round_trip.h"

namespace BalanceTablesTests {
namespace {

namespace Grids = Common::Storage::GridStorageItems;

// The suite name comes from the shared fixture, so the test name is what tells this one apart from
// DuelTables and EventTables.
TEST_F(RoundTripTest, ConfigTables) {
  // The row type ends in GRSI and the table name in GSI. Nothing in the language ties the two
  // together, so a copied call needs both changed, along with the row type in the lambda's
  // parameter.
  Expect<Grids::GlobalConfigGRSI>("GlobalConfigGSI", [](const Column& c, const Grids::GlobalConfigGRSI& row) {
    // The string names the column in the data, not the getter. They agree throughout this file,
    // but need not: RodModifierGSI has the column "AutoCatch" behind AutoCatchChance(). Renaming a
    // getter therefore leaves the string as it is.
    c(row.ShopCardsPacksPerDay(), "ShopCardsPacksPerDay");
    c(row.GameCoreHoldOn(), "GameCoreHoldOn");
    c(row.PlayerGroup(), "PlayerGroup");
    c(row.ScreenRecording(), "ScreenRecording");
    c(row.Survey(), "Survey");
    c(row.DuelPopupVariant(), "DuelPopupVariant");
    c(row.DefaultQuality(), "DefaultQuality");
    // The two frame-rate thresholds differ by a single word. Exchanging only their strings would
    // still compile, so keep each getter beside its own name.
    c(row.FpsToDecreaseQuality(), "FpsToDecreaseQuality");
    c(row.FpsToIncreaseQuality(), "FpsToIncreaseQuality");
    c(row.FpsInterval(), "FpsInterval");
    c(row.FpsContinuousInterval(), "FpsContinuousInterval");
    c(row.ForceFirstDuel(), "ForceFirstDuel");
    c(row.PowerMoveEnabled(), "PowerMoveEnabled");
    c(row.QuestsEnabled(), "QuestsEnabled");
    c(row.FishHPCoefficient(), "FishHPCoefficient");
    c(row.LureCardAutoUpgrade(), "LureCardAutoUpgrade");
    c(row.DuelsCountForQuestsTutorial(), "DuelsCountForQuestsTutorial");
    c(row.FishingCountsForQuestsTutorial(), "FishingCountsForQuestsTutorial");
    c(row.TensionBarVariant(), "TensionBarVariant");
    c(row.BadConnectionResponseTime(), "BadConnectionResponseTime");
    c(row.ServerResponseLoaderTime(), "ServerResponseLoaderTime");
    c(row.ChestsSlotsCount(), "ChestsSlotsCount");
    c(row.ChestAccelerationPricePerSecond(), "ChestAccelerationPricePerSecond");
    c(row.LoadingTextHintDelay(), "LoadingTextHintDelay");
    c(row.ShowLevelUpHint(), "ShowLevelUpHint");
    c(row.ShowingNewLocationPopUpTimeInHours(), "ShowingNewLocationPopUpTimeInHours");
    c(row.ShowStarsStepMainScreen(), "ShowStarsStepMainScreen");
    c(row.ReachabilityUpdateDelayInSeconds(), "ReachabilityUpdateDelayInSeconds");
    c(row.PingUpdateDelayInSeconds(), "PingUpdateDelayInSeconds");
    c(row.FishingToForceQuestEvent(), "FishingToForceQuestEvent");
  });
  Expect<Grids::StickWithRodMovingConfigGRSI>("StickWithRodMovingConfigGSI", [](const Column& c, const Grids::StickWithRodMovingConfigGRSI& row) {
    // The lambda captures nothing and works only with its two parameters, so each table's checks
    // stand alone and can be moved or removed without touching the others.
    c(row.ControlsMode(), "ControlsMode");
    c(row.TargetZoneSize(), "TargetZoneSize");
    c(row.DamageMultiplier(), "DamageMultiplier");
    c(row.HintAppearTime(), "HintAppearTime");
    c(row.TimeToBreakLine(), "TimeToBreakLine");
    c(row.FishSpeed(), "FishSpeed");
    c(row.ComboIncreaseRate(), "ComboIncreaseRate");
    c(row.ComboDecreaseRate(), "ComboDecreaseRate");
    c(row.DirectionWeight(), "DirectionWeight");
  });
  Expect<Grids::AIFishPullerConfigGRSI>("AIFishPullerConfigGSI", [](const Column& c, const Grids::AIFishPullerConfigGRSI& row) {
    c(row.AiHelperEnable(), "AiHelperEnable");
    c(row.BelowHelpZoneIdleTime(), "BelowHelpZoneIdleTime");
    // The letter after "Below" is a Cyrillic С in both the getter and the string, unlike the Latin
    // C in BelowComboZoneStart further down. Typing it in Latin breaks the getter call at compile
    // time, and in the string names a different column. Searching for "BelowCombo" does not find
    // this line.
    c(row.BelowСomboZoneTensionMultiplier(), "BelowСomboZoneTensionMultiplier");
    c(row.HelpZoneTension(), "HelpZoneTension");
    c(row.HelpZoneIdleTime(), "HelpZoneIdleTime");
    c(row.HelpZoneTensionAdd(), "HelpZoneTensionAdd");
    c(row.ComboZoneIdleTime(), "ComboZoneIdleTime");
    c(row.ComboZoneTensionMultiplier(), "ComboZoneTensionMultiplier");
    // This name is a prefix of the next one, so a search and replace on it changes both columns.
    c(row.AfterComboZoneTension(), "AfterComboZoneTension");
    c(row.AfterComboZoneTensionMultiplier(), "AfterComboZoneTensionMultiplier");
    c(row.UpperZoneTension(), "UpperZoneTension");
    c(row.UpperZoneIdleTime(), "UpperZoneIdleTime");
    c(row.UpperZoneTensionMultiplier(), "UpperZoneTensionMultiplier");
    c(row.AmortizeLowerZoneTensionStart(), "AmortizeLowerZoneTensionStart");
    c(row.AmortizeLowerZoneTensionEnd(), "AmortizeLowerZoneTensionEnd");
    c(row.AmortizeLowerZoneIdleTime(), "AmortizeLowerZoneIdleTime");
    c(row.AmortizeLowerZoneTensionMultiplier(), "AmortizeLowerZoneTensionMultiplier");
    c(row.HelpZoneWorkTensionEnd(), "HelpZoneWorkTensionEnd");
    c(row.BelowComboZoneStart(), "BelowComboZoneStart");
  });
  Expect<Grids::LongHoldMechanicsConfigGRSI>("LongHoldMechanicsConfigGSI", [](const Column& c, const Grids::LongHoldMechanicsConfigGRSI& row) {
    c(row.HoldTime(), "HoldTime");
    c(row.InterpolationTime(), "InterpolationTime");
    c(row.TensionCheck(), "TensionCheck");
    c(row.Speed(), "Speed");
    c(row.AiPullerSkipZones(), "AiPullerSkipZones");
  });
  // This type and AimConfigGRSI live in the nested Configs namespace, while the other
  // configuration rows sit directly in GridStorageItems. The table name string carries no
  // namespace either way.
  Expect<Grids::Configs::AnalyticsConfigGRSI>("AnalyticsConfigGSI", [](const Column& c, const Grids::Configs::AnalyticsConfigGRSI& row) {
    c(row.DurationTrackingOperationCodes(), "DurationTrackingOperationCodes");
  });
  Expect<Grids::Configs::AimConfigGRSI>("AimConfigGSI", [](const Column& c, const Grids::Configs::AimConfigGRSI& row) {
    // Maximum comes before minimum here, the reverse of the Min and Max pairs in the duel tables,
    // which matters when lines are copied between them.
    c(row.MaxAimProbability(), "MaxAimProbability");
    c(row.MinAimProbability(), "MinAimProbability");
    c(row.EndAimProbability(), "EndAimProbability");
    c(row.AimSpeedCoefficient(), "AimSpeedCoefficient");
  });
  // Despite the word Config in its name, this row type is not in the Configs namespace.
  Expect<Grids::ControlledFishingRandomConfigGRSI>("ControlledFishingRandomConfigGSI", [](const Column& c, const Grids::ControlledFishingRandomConfigGRSI& row) {
    c(row.Coefficient(), "Coefficient");
    c(row.Probability(), "Probability");
  });
}

}  // namespace
}  // namespace BalanceTablesTests
