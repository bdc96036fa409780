/*
 * Declares row and table classes for lure upgrades, rod tension, lure probability settings, rod
 * modifiers and rod power upgrades. A lookup runs from Instance to Get with the table's key and
 * ends in a column accessor on the row. Three of the tables are keyed by ItemLevel, so one value
 * of that type can address both a modifier row and a power upgrade row. Tension rows need a
 * RodIdZoneTensionId, and the probability settings are picked by an enum value. Column positions
 * belong to their own row class and mean nothing in another.
 */
#pragma once
// What changes with a lure's or a rod's level. (1 of 2)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems {

// UpgradePrice is an ordinary column accessor here. The class does not derive from IUpgradePrice,
// so code written against that interface cannot take this row, unlike RodPowerUpgradeGRSI further
// down.
class LureUpgradeGRSI : public GridRowStorageItem {
  // The quality and weight increases are bytes, so they cannot be negative or fractional, while
  // the zone diameters are floats.
  ORV_STORAGE_CLASS(LureUpgradeGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (UpgradePrice, 0, "UpgradePrice", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (Rewards, 1, "Rewards", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (FishingDiameterZoneText, 2, "FishingDiameterZoneText", float),
      (FishQualityIncrease, 3, "FishQualityIncrease", uint8_t),
      (FishWeightIncrease, 4, "FishWeightIncrease", uint8_t),
      (FishingDiameterZone, 5, "FishingDiameterZone", float),
      (FishingDiameterZoneZero, 6, "FishingDiameterZoneZero", float),
      (FishingDiameterDeadZone, 7, "FishingDiameterDeadZone", float))
};

using LureUpgradeGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::ItemLevel, LureUpgradeGRSI>;
class LureUpgradeGSI : public LureUpgradeGSIBase {
  // The alias stands in for the DtoDynamicGSI type because that type has a comma between its
  // template arguments, which the preprocessor would read as the start of another macro argument.
  ORV_STORAGE_CLASS(LureUpgradeGSI, "Common.Storage.GridStorageItems", LureUpgradeGSIBase)
  uint8_t GridKey() const override { return 12; }
  static const std::shared_ptr<LureUpgradeGSI>& Instance() { return Storage::GetGrid<LureUpgradeGSI>(); }
};

class RodTensionGRSI : public GridRowStorageItem {
  // Columns 0 and 1 are the two ends of the zone. Nothing in this class checks that the minimum
  // lies below the maximum, so that order rests on the table data.
  ORV_STORAGE_CLASS(RodTensionGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (TensionZoneMin, 0, "TensionZoneMin", float),
      (TensionZoneMax, 1, "TensionZoneMax", float),
      (RandomZone, 2, "RandomZone", float),
      (Priority, 3, "Priority", uint8_t),
      (TensionInfluence, 4, "TensionInfluence", float),
      (FishSpeedInfluence, 5, "FishSpeedInfluence", float),
      (PlayerTapSpeedInfluence, 6, "PlayerTapSpeedInfluence", float),
      (PlayerHoldSpeedInfluence, 7, "PlayerHoldSpeedInfluence", float))
};

using RodTensionGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::RodIdZoneTensionId, RodTensionGRSI>;
// The key is a whole struct, so a lookup needs a complete RodIdZoneTensionId; a rod id alone does
// not select a row.
class RodTensionGSI : public RodTensionGSIBase {
  ORV_STORAGE_CLASS(RodTensionGSI, "Common.Storage.GridStorageItems", RodTensionGSIBase)
  uint8_t GridKey() const override { return 56; }
  static const std::shared_ptr<RodTensionGSI>& Instance() { return Storage::GetGrid<RodTensionGSI>(); }
};

class LureProbabilityConfigGRSI : public GridRowStorageItem {
  // The accessor for this column is the Value that LureProbabilityConfigsExt::Value calls on the
  // row, so renaming it breaks that function.
  ORV_STORAGE_CLASS(LureProbabilityConfigGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Value, 0, "Value", float))
};

using LureProbabilityConfigGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::LureProbabilityConfigs, LureProbabilityConfigGRSI>;
// Each setting has its own row and the caller's enum value picks it. This differs from the config
// tables with a fixed ConfigRowIndex, where one row holds all the settings as columns.
class LureProbabilityConfigGSI : public LureProbabilityConfigGSIBase {
  ORV_STORAGE_CLASS(LureProbabilityConfigGSI, "Common.Storage.GridStorageItems", LureProbabilityConfigGSIBase)
  uint8_t GridKey() const override { return 65; }
  static const std::shared_ptr<LureProbabilityConfigGSI>& Instance() { return Storage::GetGrid<LureProbabilityConfigGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems

namespace Common::Storage::GridStorageItems::Items {

class RodModifierGRSI : public GridRowStorageItem {
  // The positions run from 0 to 27 without a gap. Accessor and column name are given separately
  // and need not agree: AutoCatchChance belongs to the column named AutoCatch, and the name of
  // column 10 ends in a space that its accessor lacks.
  ORV_STORAGE_CLASS(RodModifierGRSI, "Common.Storage.GridStorageItems.Items", GridRowStorageItem,
      (Type, 0, "Type", ::Common::Base::Types::Enums::ModifierType),
      (Damage, 1, "Damage", int32_t),
      (BreakingPoint, 2, "BreakingPoint", int32_t),
      (PowerEnergyGain, 3, "PowerEnergyGain", float),
      (PowerMoveDamage, 4, "PowerMoveDamage", int32_t),
      (CollectionItemChance, 5, "CollectionItemChance", float),
      (Luck, 6, "Luck", int32_t),
      (AutoCatchChance, 7, "AutoCatch", int32_t),
      (RodRotatePowerIncrease, 8, "RodRotatePowerIncrease", float),
      (RodTapPowerIncrease, 9, "RodTapPowerIncrease", float),
      (RodPowerDecreasing, 10, "RodPowerDecreasing ", float),
      (MovePowerDuration, 11, "MovePowerDuration", float),
      (LowerLimitDamage, 12, "LowerLimitDamage", float),
      (RodTapEnergyGain, 13, "RodTapEnergyGain", float),
      (RodRotateEnergyGain, 14, "RodRotateEnergyGain", float),
      (RodPowerLevelToGainEnergy, 15, "RodPowerLevelToGainEnergy", float),
      (TimeToBreakTheLine, 16, "TimeToBreakTheLine", float),
      (RodStartPowerMin, 17, "RodStartPowerMin", float),
      (RodStartPowerMax, 18, "RodStartPowerMax", float),
      (PowerValueToBrokeLineImmediately, 19, "PowerValueToBrokeLineImmediately", float),
      (DelayToGainPowerMoveEnergyByHold, 20, "DelayToGainPowerMoveEnergyByHold", float),
      (RodPowerLevelToGainEnergyTAP, 21, "RodPowerLevelToGainEnergyTAP", float),
      (RedZone, 22, "RedZone", float),
      (PowerMoveCombo, 23, "PowerMoveCombo", int32_t),
      (LowerLimitDamageZone, 24, "LowerLimitDamageZone", float),
      (RedZoneEnd, 25, "RedZoneEnd", float),
      (UpperLimitDamageZone, 26, "UpperLimitDamageZone", float),
      (UpperLimitDamage, 27, "UpperLimitDamage", float))
};

using RodModifierGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::ItemLevel, RodModifierGRSI>;
// Many of these columns recur by name in RodComboUpgradeGRSI at other positions. RedZone, for
// example, is column 22 here and 17 there, so a position must not be carried from one row class to
// the other.
class RodModifierGSI : public RodModifierGSIBase {
  ORV_STORAGE_CLASS(RodModifierGSI, "Common.Storage.GridStorageItems.Items", RodModifierGSIBase)
  uint8_t GridKey() const override { return 52; }
  static const std::shared_ptr<RodModifierGSI>& Instance() { return Storage::GetGrid<RodModifierGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::Items

namespace Common::Storage::GridStorageItems::RodParameters {

// IUpgradePrice is a second base that appears only in the class head; the macro is told of
// GridRowStorageItem alone. The UpgradePrice column accessor implements the interface's pure
// virtual getter, so renaming that accessor would leave the class abstract.
class RodPowerUpgradeGRSI : public GridRowStorageItem, public IUpgradePrice {
  // The minimum, maximum and normalized values are int16_t and reach 32767 at most, while
  // PowerValue and DisplayValue keep fractions.
  ORV_STORAGE_CLASS(RodPowerUpgradeGRSI, "Common.Storage.GridStorageItems.RodParameters", GridRowStorageItem,
      (UpgradePrice, 0, "UpgradePrice", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (PowerValue, 1, "PowerValue", float),
      (MinPowerValue, 2, "MinPowerValue", int16_t),
      (MaxPowerValue, 3, "MaxPowerValue", int16_t),
      (DisplayValue, 4, "DisplayValue", float),
      (NormalizedDisplayValue, 5, "NormalizedDisplayValue", int16_t))
};

using RodPowerUpgradeGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::ItemLevel, RodPowerUpgradeGRSI>;
class RodPowerUpgradeGSI : public RodPowerUpgradeGSIBase {
  ORV_STORAGE_CLASS(RodPowerUpgradeGSI, "Common.Storage.GridStorageItems.RodParameters", RodPowerUpgradeGSIBase)
  uint8_t GridKey() const override { return 109; }
  static const std::shared_ptr<RodPowerUpgradeGSI>& Instance() { return Storage::GetGrid<RodPowerUpgradeGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::RodParameters
