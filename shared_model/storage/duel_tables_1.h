/*
 * Declares the duel settings and the tables that tune a bot's difficulty, lure level, boosts and
 * bait bonus. Some tables are keyed by an enum, so a caller passes the enum value itself to Get,
 * while the others take a numeric row key. No table here has a shortcut to a fixed row: callers
 * start at Instance() and pick the row. DuelConfigsExt::Value does this for the duel settings.
 */
#pragma once
// Duels and the bots that play them. (1 of 5)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems {

// One setting per row, and all of them float, whatever the setting means. Value() here belongs to
// the row and gives the number; on GlobalConfigGSI a method of that name belongs to the table and
// gives a row.
class DuelConfigGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(DuelConfigGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Value, 0, "Value", float))
};

using DuelConfigGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::DuelConfigs, DuelConfigGRSI>;
class DuelConfigGSI : public DuelConfigGSIBase {
  // The alias is needed for the macro: EnumKeyGSI takes two template arguments, and written out
  // here its comma would split the macro argument in two.
  ORV_STORAGE_CLASS(DuelConfigGSI, "Common.Storage.GridStorageItems", DuelConfigGSIBase)
  uint8_t GridKey() const override { return 27; }
  static const std::shared_ptr<DuelConfigGSI>& Instance() { return Storage::GetGrid<DuelConfigGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems

namespace Common::Storage::GridStorageItems::Bot {

// Probability is a whole number while FailChance is a float, so the two cannot be assumed to share
// a scale.
class BotDifficultyGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(BotDifficultyGRSI, "Common.Storage.GridStorageItems.Bot", GridRowStorageItem,
      (Probability, 0, "Probability", int32_t),
      (Coefficient, 1, "Coefficient", float),
      (FailChance, 2, "FailChance", float))
};

using BotDifficultyGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::BotDifficultyEnum, BotDifficultyGRSI>;
class BotDifficultyGSI : public BotDifficultyGSIBase {
  ORV_STORAGE_CLASS(BotDifficultyGSI, "Common.Storage.GridStorageItems.Bot", BotDifficultyGSIBase)
  uint8_t GridKey() const override { return 28; }
  static const std::shared_ptr<BotDifficultyGSI>& Instance() { return Storage::GetGrid<BotDifficultyGSI>(); }
};

// LureLevelDifference is signed, so it can stand for a step down as well as up. The level bounds
// are uint8_t and end at 255.
class BotLureLevelConfigurationGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(BotLureLevelConfigurationGRSI, "Common.Storage.GridStorageItems.Bot", GridRowStorageItem,
      (BotMinLevel, 0, "BotMinLevel", uint8_t),
      (BotMaxLevel, 1, "BotMaxLevel", uint8_t),
      (LureLevelDifference, 2, "LureLevelDifference", int16_t))
};

using BotLureLevelConfigurationGSIBase = ShortStaticGSI<BotLureLevelConfigurationGRSI>;
class BotLureLevelConfigurationGSI : public BotLureLevelConfigurationGSIBase {
  ORV_STORAGE_CLASS(BotLureLevelConfigurationGSI, "Common.Storage.GridStorageItems.Bot", BotLureLevelConfigurationGSIBase)
  uint8_t GridKey() const override { return 29; }
  static const std::shared_ptr<BotLureLevelConfigurationGSI>& Instance() { return Storage::GetGrid<BotLureLevelConfigurationGSI>(); }
};

// Probability is an int16_t here but an int32_t in BotDifficultyGRSI; only EffectValue can hold a
// fraction.
class BotBoostGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(BotBoostGRSI, "Common.Storage.GridStorageItems.Bot", GridRowStorageItem,
      (Probability, 0, "Probability", int16_t),
      (EffectValue, 1, "EffectValue", float))
};

using BotBoostGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::BoosterTypeEnum, BotBoostGRSI>;
class BotBoostGSI : public BotBoostGSIBase {
  ORV_STORAGE_CLASS(BotBoostGSI, "Common.Storage.GridStorageItems.Bot", BotBoostGSIBase)
  uint8_t GridKey() const override { return 30; }
  static const std::shared_ptr<BotBoostGSI>& Instance() { return Storage::GetGrid<BotBoostGSI>(); }

 protected:
  // Names None as the key to leave out, since the enum has that member but it is no booster to
  // keep a row for. The list is built anew on each call.
  std::vector<::Common::Base::Types::Enums::BoosterTypeEnum> ExcludeInnerKeys() const override { return {::Common::Base::Types::Enums::BoosterTypeEnum::None}; }
};

class BotBaitBonusGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(BotBaitBonusGRSI, "Common.Storage.GridStorageItems.Bot", GridRowStorageItem,
      (Bonus, 0, "Bonus", float),
      (X, 1, "X", float),
      (Y, 2, "Y", float),
      (Z, 3, "Z", float),
      (BalanceCoef, 4, "BalanceCoef", int32_t))
};

using BotBaitBonusGSIBase = ShortStaticGSI<BotBaitBonusGRSI>;
class BotBaitBonusGSI : public BotBaitBonusGSIBase {
  ORV_STORAGE_CLASS(BotBaitBonusGSI, "Common.Storage.GridStorageItems.Bot", BotBaitBonusGSIBase)
  uint8_t GridKey() const override { return 31; }
  static const std::shared_ptr<BotBaitBonusGSI>& Instance() { return Storage::GetGrid<BotBaitBonusGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::Bot
