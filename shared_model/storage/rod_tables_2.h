/*
 * Declares three rod upgrade tables, for combo, speed and booster bonus, and a settings table with
 * the default rod ids. The upgrade tables share the ItemLevel key type with RodPowerUpgradeGSI in
 * rod_tables_1.h, so one ItemLevel can address a row in each of the four. Their rows also
 * implement IUpgradePrice, which lets shared code read the price without knowing which upgrade it
 * handles. RodConfigGSI is used differently: its Value function goes straight to one fixed row, so
 * the caller passes no key.
 */
#pragma once
// What changes with a lure's or a rod's level. (2 of 2)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems::RodParameters {

// Code that holds this row as an IUpgradePrice reaches column 0 through the virtual UpgradePrice
// getter and needs no cast to the row class.
class RodComboUpgradeGRSI : public GridRowStorageItem, public IUpgradePrice {
  // The positions run from 0 to 37 without a gap. Some columns resemble those of RodModifierGRSI
  // but differ in type: the lower damage limit is a float called LowerLimitDamage there and a
  // uint8_t called LowerLimitDamagePercent here. TapCoefficients is a list whose length comes from
  // the row, so check an index against its size. The columns ending in Id are single bytes and
  // cannot hold a value above 255.
  ORV_STORAGE_CLASS(RodComboUpgradeGRSI, "Common.Storage.GridStorageItems.RodParameters", GridRowStorageItem,
      (UpgradePrice, 0, "UpgradePrice", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (RodSpeedTap, 1, "RodSpeedTap", float),
      (RodTapSpeedingDuration, 2, "RodTapSpeedingDuration", float),
      (RodSpeedHold, 3, "RodSpeedHold", float),
      (RodMaxTapAccumulation, 4, "RodMaxTapAccumulation", int32_t),
      (HoldActivateTime, 5, "HoldActivateTime", float),
      (TimeCycle, 6, "TimeCycle", float),
      (TapCoefficients, 7, "TapCoefficients", std::vector<float>),
      (ZoneIdDecreasing, 8, "ZoneIdDecreasing", uint8_t),
      (ZoneIdDecreasingDeltaMin, 9, "ZoneIdDecreasingDeltaMin", float),
      (ZoneIdDecreasingDeltaMax, 10, "ZoneIdDecreasingDeltaMax", float),
      (ComboId, 11, "ComboId", uint8_t),
      (LongHoldMechanicsConfigId, 12, "LongHoldMechanicsConfigId", uint8_t),
      (WellDoneTextId, 13, "WellDoneTextId", uint8_t),
      (LowerLimitDamagePercent, 14, "LowerLimitDamagePercent", uint8_t),
      (DelayToGainPowerMoveEnergyByHold, 15, "DelayToGainPowerMoveEnergyByHold", float),
      (RodPowerLevelToGainEnergyTAP, 16, "RodPowerLevelToGainEnergyTAP", float),
      (RedZone, 17, "RedZone", float),
      (PowerMoveCombo, 18, "PowerMoveCombo", int32_t),
      (LowerLimitDamageZone, 19, "LowerLimitDamageZone", float),
      (UpperLimitDamageZone, 20, "UpperLimitDamageZone", float),
      (UpperLimitDamagePercent, 21, "UpperLimitDamagePercent", uint8_t),
      (RodStartPowerMin, 22, "RodStartPowerMin", float),
      (RodStartPowerMax, 23, "RodStartPowerMax", float),
      (PowerEnergyGain, 24, "PowerEnergyGain", float),
      (PowerMoveDamage, 25, "PowerMoveDamage", int32_t),
      (RodPowerDecreasing, 26, "RodPowerDecreasing ", float),
      (MovePowerDuration, 27, "MovePowerDuration", float),
      (RedZoneEnd, 28, "RedZoneEnd", float),
      (RodTapEnergyGain, 29, "RodTapEnergyGain", float),
      (RodRotateEnergyGain, 30, "RodRotateEnergyGain", float),
      (RodPowerLevelToGainEnergy, 31, "RodPowerLevelToGainEnergy", float),
      (TimeToBreakTheLine, 32, "TimeToBreakTheLine", float),
      (PowerValueToBrokeLineImmediately, 33, "PowerValueToBrokeLineImmediately", float),
      (MinComboValue, 34, "MinComboValue", int16_t),
      (MaxComboValue, 35, "MaxComboValue", int16_t),
      (DisplayValue, 36, "DisplayValue", float),
      (NormalizedDisplayValue, 37, "NormalizedDisplayValue", int16_t))
};

using RodComboUpgradeGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::ItemLevel, RodComboUpgradeGRSI>;
class RodComboUpgradeGSI : public RodComboUpgradeGSIBase {
  // The base is passed by its alias, since the comma in the DtoDynamicGSI template arguments would
  // otherwise break up the macro call.
  ORV_STORAGE_CLASS(RodComboUpgradeGSI, "Common.Storage.GridStorageItems.RodParameters", RodComboUpgradeGSIBase)
  uint8_t GridKey() const override { return 110; }
  static const std::shared_ptr<RodComboUpgradeGSI>& Instance() { return Storage::GetGrid<RodComboUpgradeGSI>(); }
};

class RodSpeedUpgradeGRSI : public GridRowStorageItem, public IUpgradePrice {
  // DisplayValue and NormalizedDisplayValue close the column list here as in the other upgrade
  // rows. Both are stored columns and neither is worked out from the other in this class, so a
  // change to one in the data has to be matched in the other.
  ORV_STORAGE_CLASS(RodSpeedUpgradeGRSI, "Common.Storage.GridStorageItems.RodParameters", GridRowStorageItem,
      (UpgradePrice, 0, "UpgradePrice", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (Damage, 1, "Damage", int32_t),
      (CastSpeedCoef, 2, "CastSpeedCoef", float),
      (PullSpeedCoef, 3, "PullSpeedCoef", float),
      (MinSpeedValue, 4, "MinSpeedValue", int16_t),
      (MaxSpeedValue, 5, "MaxSpeedValue", int16_t),
      (DisplayValue, 6, "DisplayValue", float),
      (NormalizedDisplayValue, 7, "NormalizedDisplayValue", int16_t))
};

using RodSpeedUpgradeGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::ItemLevel, RodSpeedUpgradeGRSI>;
// Damage is a column of this table's rows and also of RodModifierGSI's rows, under the same
// ItemLevel key type. The two are stored apart, so a change in one table does not reach the other.
class RodSpeedUpgradeGSI : public RodSpeedUpgradeGSIBase {
  ORV_STORAGE_CLASS(RodSpeedUpgradeGSI, "Common.Storage.GridStorageItems.RodParameters", RodSpeedUpgradeGSIBase)
  uint8_t GridKey() const override { return 111; }
  static const std::shared_ptr<RodSpeedUpgradeGSI>& Instance() { return Storage::GetGrid<RodSpeedUpgradeGSI>(); }
};

class RodBoosterBonusUpgradeGRSI : public GridRowStorageItem, public IUpgradePrice {
  // BoosterEffects maps a booster type to a float. Its type does not demand an entry for every
  // BoosterTypeEnum value, so a caller has to allow for a missing one. The comma inside Dictionary
  // does not split the macro call because the whole column entry has its own parentheses.
  ORV_STORAGE_CLASS(RodBoosterBonusUpgradeGRSI, "Common.Storage.GridStorageItems.RodParameters", GridRowStorageItem,
      (UpgradePrice, 0, "UpgradePrice", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (BoosterEffects, 1, "BoosterEffects", ::Orvendal::Types::Dictionary<::Common::Base::Types::Enums::BoosterTypeEnum, float>),
      (MinBoosterBonusValue, 2, "MinBoosterBonusValue", int16_t),
      (MaxBoosterBonusValue, 3, "MaxBoosterBonusValue", int16_t),
      (DisplayValue, 4, "DisplayValue", float),
      (NormalizedDisplayValue, 5, "NormalizedDisplayValue", int16_t))
};

using RodBoosterBonusUpgradeGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::ItemLevel, RodBoosterBonusUpgradeGRSI>;
class RodBoosterBonusUpgradeGSI : public RodBoosterBonusUpgradeGSIBase {
  ORV_STORAGE_CLASS(RodBoosterBonusUpgradeGSI, "Common.Storage.GridStorageItems.RodParameters", RodBoosterBonusUpgradeGSIBase)
  uint8_t GridKey() const override { return 112; }
  static const std::shared_ptr<RodBoosterBonusUpgradeGSI>& Instance() { return Storage::GetGrid<RodBoosterBonusUpgradeGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::RodParameters

namespace Common::Storage::GridStorageItems::Configs {

class RodConfigGRSI : public GridRowStorageItem {
  // The ids are int16_t and the list can have any length, including zero, so do not assume that a
  // first element exists.
  ORV_STORAGE_CLASS(RodConfigGRSI, "Common.Storage.GridStorageItems.Configs", GridRowStorageItem,
      (DefaultRodIds, 0, "DefaultRodIds", std::vector<int16_t>))
};

using RodConfigGSIBase = ByteStaticGSI<RodConfigGRSI>;
class RodConfigGSI : public RodConfigGSIBase {
  ORV_STORAGE_CLASS(RodConfigGSI, "Common.Storage.GridStorageItems.Configs", RodConfigGSIBase)
  uint8_t GridKey() const override { return 114; }
  static const std::shared_ptr<RodConfigGSI>& Instance() { return Storage::GetGrid<RodConfigGSI>(); }
  // The key of the one row that Value reads. It is 1, as in AvatarConfigGSI, so a row stored under
  // 0 would not be found by Value.
  static constexpr uint8_t ConfigRowIndex = 1;
  // Equal to Instance()->Get(1), looked up anew on each call. Hold a copy of the shared_ptr, not
  // the reference, if the row is needed beyond the current use.
  static const std::shared_ptr<RodConfigGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

}  // namespace Common::Storage::GridStorageItems::Configs
