/*
 * Checks that the rod and lure tables hand back, through their typed accessors, the values given
 * in the JSON description. The fixture loads the description before the test body runs. Expect
 * then finds a table by name, looks up its rows by key and calls the lambda once per row. The
 * lambda passes each accessor's result and the column's name to Column, which parses the described
 * text as the accessor's own type and compares the two. A new column has to be added to its lambda
 * by hand, because a described column that no lambda names is not noticed.
 */
#include <gtest/gtest.h>

#include "shared_model/storage/rod_tables_1.h"
#include "shared_model/storage/rod_tables_2.h"
#include "shared_model/tests/round_trip.h"

namespace BalanceTablesTests {
namespace {

namespace Grids = Common::Storage::GridStorageItems;

// One test covers all the tables in turn. A fatal assertion inside Expect returns from that Expect
// call alone, so a table that cannot be found does not stop the ones after it from being checked.
TEST_F(RoundTripTest, RodTables) {
  // Two spellings are in play: the template argument is the row class, ending in GRSI, while the
  // string is the table's name, ending in GSI. The string has to match both the key under "tables"
  // in the description and the Name of a type listed by StorageHelper, or an assertion fails
  // before a row is read.
  Expect<Grids::LureUpgradeGRSI>("LureUpgradeGSI", [](const Column& c, const Grids::LureUpgradeGRSI& row) {
    // The name must equal the column's key in the row's "values". A wrong name fails only this
    // call, and the columns below it are still compared.
    c(row.UpgradePrice(), "UpgradePrice");
    c(row.Rewards(), "Rewards");
    c(row.FishingDiameterZoneText(), "FishingDiameterZoneText");
    c(row.FishQualityIncrease(), "FishQualityIncrease");
    c(row.FishWeightIncrease(), "FishWeightIncrease");
    // The described value must differ from the type's default. A zero here would fail even when
    // read back correctly, since it could not be told from a column that was never loaded.
    c(row.FishingDiameterZone(), "FishingDiameterZone");
    c(row.FishingDiameterZoneZero(), "FishingDiameterZoneZero");
    c(row.FishingDiameterDeadZone(), "FishingDiameterDeadZone");
  });
  // The order of the calls does not matter, because columns are matched by name. What matters is
  // that accessor and string name the same column: each column has a value of its own, so a
  // crossed pair shows up as a mismatch.
  Expect<Grids::Items::RodModifierGRSI>("RodModifierGSI", [](const Column& c, const Grids::Items::RodModifierGRSI& row) {
    c(row.Type(), "Type");
    c(row.Damage(), "Damage");
    c(row.BreakingPoint(), "BreakingPoint");
    c(row.PowerEnergyGain(), "PowerEnergyGain");
    c(row.PowerMoveDamage(), "PowerMoveDamage");
    c(row.CollectionItemChance(), "CollectionItemChance");
    c(row.Luck(), "Luck");
    c(row.AutoCatchChance(), "AutoCatchChance");
    c(row.RodRotatePowerIncrease(), "RodRotatePowerIncrease");
    c(row.RodTapPowerIncrease(), "RodTapPowerIncrease");
    c(row.RodPowerDecreasing(), "RodPowerDecreasing");
    c(row.MovePowerDuration(), "MovePowerDuration");
    c(row.LowerLimitDamage(), "LowerLimitDamage");
    c(row.RodTapEnergyGain(), "RodTapEnergyGain");
    c(row.RodRotateEnergyGain(), "RodRotateEnergyGain");
    c(row.RodPowerLevelToGainEnergy(), "RodPowerLevelToGainEnergy");
    c(row.TimeToBreakTheLine(), "TimeToBreakTheLine");
    c(row.RodStartPowerMin(), "RodStartPowerMin");
    c(row.RodStartPowerMax(), "RodStartPowerMax");
    c(row.PowerValueToBrokeLineImmediately(), "PowerValueToBrokeLineImmediately");
    c(row.DelayToGainPowerMoveEnergyByHold(), "DelayToGainPowerMoveEnergyByHold");
    // Differs from RodPowerLevelToGainEnergy above only by its suffix, so keep both lines when
    // editing.
    c(row.RodPowerLevelToGainEnergyTAP(), "RodPowerLevelToGainEnergyTAP");
    c(row.RedZone(), "RedZone");
    c(row.PowerMoveCombo(), "PowerMoveCombo");
    c(row.LowerLimitDamageZone(), "LowerLimitDamageZone");
    c(row.RedZoneEnd(), "RedZoneEnd");
    c(row.UpperLimitDamageZone(), "UpperLimitDamageZone");
    c(row.UpperLimitDamage(), "UpperLimitDamage");
  });
  // The row count is compared too, so a row lost or added while loading fails before any of these
  // columns is read.
  Expect<Grids::RodTensionGRSI>("RodTensionGSI", [](const Column& c, const Grids::RodTensionGRSI& row) {
    c(row.TensionZoneMin(), "TensionZoneMin");
    c(row.TensionZoneMax(), "TensionZoneMax");
    c(row.RandomZone(), "RandomZone");
    c(row.Priority(), "Priority");
    c(row.TensionInfluence(), "TensionInfluence");
    c(row.FishSpeedInfluence(), "FishSpeedInfluence");
    c(row.PlayerTapSpeedInfluence(), "PlayerTapSpeedInfluence");
    c(row.PlayerHoldSpeedInfluence(), "PlayerHoldSpeedInfluence");
  });
  // A table with a single column still goes through the lookup by key and the cast to its row
  // class.
  Expect<Grids::LureProbabilityConfigGRSI>("LureProbabilityConfigGSI", [](const Column& c, const Grids::LureProbabilityConfigGRSI& row) {
    c(row.Value(), "Value");
  });
  Expect<Grids::RodParameters::RodPowerUpgradeGRSI>("RodPowerUpgradeGSI", [](const Column& c, const Grids::RodParameters::RodPowerUpgradeGRSI& row) {
    c(row.UpgradePrice(), "UpgradePrice");
    c(row.PowerValue(), "PowerValue");
    c(row.MinPowerValue(), "MinPowerValue");
    c(row.MaxPowerValue(), "MaxPowerValue");
    c(row.DisplayValue(), "DisplayValue");
    c(row.NormalizedDisplayValue(), "NormalizedDisplayValue");
  });
  // Many names here also occur in RodModifierGSI, but the row classes are separate. A column
  // changed in both needs an edit in both lists.
  Expect<Grids::RodParameters::RodComboUpgradeGRSI>("RodComboUpgradeGSI", [](const Column& c, const Grids::RodParameters::RodComboUpgradeGRSI& row) {
    c(row.UpgradePrice(), "UpgradePrice");
    c(row.RodSpeedTap(), "RodSpeedTap");
    c(row.RodTapSpeedingDuration(), "RodTapSpeedingDuration");
    c(row.RodSpeedHold(), "RodSpeedHold");
    c(row.RodMaxTapAccumulation(), "RodMaxTapAccumulation");
    c(row.HoldActivateTime(), "HoldActivateTime");
    c(row.TimeCycle(), "TimeCycle");
    c(row.TapCoefficients(), "TapCoefficients");
    c(row.ZoneIdDecreasing(), "ZoneIdDecreasing");
    c(row.ZoneIdDecreasingDeltaMin(), "ZoneIdDecreasingDeltaMin");
    c(row.ZoneIdDecreasingDeltaMax(), "ZoneIdDecreasingDeltaMax");
    c(row.ComboId(), "ComboId");
    c(row.LongHoldMechanicsConfigId(), "LongHoldMechanicsConfigId");
    c(row.WellDoneTextId(), "WellDoneTextId");
    // This table has the Percent forms of the lower and upper damage limits, where RodModifierGSI
    // has LowerLimitDamage and UpperLimitDamage.
    c(row.LowerLimitDamagePercent(), "LowerLimitDamagePercent");
    c(row.DelayToGainPowerMoveEnergyByHold(), "DelayToGainPowerMoveEnergyByHold");
    c(row.RodPowerLevelToGainEnergyTAP(), "RodPowerLevelToGainEnergyTAP");
    c(row.RedZone(), "RedZone");
    c(row.PowerMoveCombo(), "PowerMoveCombo");
    c(row.LowerLimitDamageZone(), "LowerLimitDamageZone");
    c(row.UpperLimitDamageZone(), "UpperLimitDamageZone");
    c(row.UpperLimitDamagePercent(), "UpperLimitDamagePercent");
    c(row.RodStartPowerMin(), "RodStartPowerMin");
    c(row.RodStartPowerMax(), "RodStartPowerMax");
    c(row.PowerEnergyGain(), "PowerEnergyGain");
    c(row.PowerMoveDamage(), "PowerMoveDamage");
    c(row.RodPowerDecreasing(), "RodPowerDecreasing");
    c(row.MovePowerDuration(), "MovePowerDuration");
    c(row.RedZoneEnd(), "RedZoneEnd");
    c(row.RodTapEnergyGain(), "RodTapEnergyGain");
    c(row.RodRotateEnergyGain(), "RodRotateEnergyGain");
    c(row.RodPowerLevelToGainEnergy(), "RodPowerLevelToGainEnergy");
    c(row.TimeToBreakTheLine(), "TimeToBreakTheLine");
    c(row.PowerValueToBrokeLineImmediately(), "PowerValueToBrokeLineImmediately");
    c(row.MinComboValue(), "MinComboValue");
    c(row.MaxComboValue(), "MaxComboValue");
    c(row.DisplayValue(), "DisplayValue");
    c(row.NormalizedDisplayValue(), "NormalizedDisplayValue");
  });
  Expect<Grids::RodParameters::RodSpeedUpgradeGRSI>("RodSpeedUpgradeGSI", [](const Column& c, const Grids::RodParameters::RodSpeedUpgradeGRSI& row) {
    c(row.UpgradePrice(), "UpgradePrice");
    c(row.Damage(), "Damage");
    c(row.CastSpeedCoef(), "CastSpeedCoef");
    c(row.PullSpeedCoef(), "PullSpeedCoef");
    c(row.MinSpeedValue(), "MinSpeedValue");
    c(row.MaxSpeedValue(), "MaxSpeedValue");
    // DisplayValue and NormalizedDisplayValue recur in the four upgrade tables under
    // RodParameters, and each table checks its own pair.
    c(row.DisplayValue(), "DisplayValue");
    c(row.NormalizedDisplayValue(), "NormalizedDisplayValue");
  });
  Expect<Grids::RodParameters::RodBoosterBonusUpgradeGRSI>("RodBoosterBonusUpgradeGSI", [](const Column& c, const Grids::RodParameters::RodBoosterBonusUpgradeGRSI& row) {
    c(row.UpgradePrice(), "UpgradePrice");
    c(row.BoosterEffects(), "BoosterEffects");
    c(row.MinBoosterBonusValue(), "MinBoosterBonusValue");
    c(row.MaxBoosterBonusValue(), "MaxBoosterBonusValue");
    c(row.DisplayValue(), "DisplayValue");
    c(row.NormalizedDisplayValue(), "NormalizedDisplayValue");
  });
  Expect<Grids::Configs::RodConfigGRSI>("RodConfigGSI", [](const Column& c, const Grids::Configs::RodConfigGRSI& row) {
    c(row.DefaultRodIds(), "DefaultRodIds");
  });
}

}  // namespace
}  // namespace BalanceTablesTests
