/*
 * Declares balance tables in pairs: a row class lists typed columns, and a table class joins that
 * row to a key type and a fixed grid number. A reader goes from the static Instance to the table,
 * then to a row by key, then to the columns. Column positions and grid numbers are written as
 * literals, so changing one means changing the stored data with it. The accumulative reward
 * settings are read as one row through Value.
 */
#pragma once
// Duels and the bots that play them. (4 of 5)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems::Bot {

// Each range is held as two separate columns, so a reader has to take both ends from the same row.
// Levels fit an unsigned byte, 0 to 255, while the combo bounds are signed 16-bit.
class BotComboConfigurationGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(BotComboConfigurationGRSI, "Common.Storage.GridStorageItems.Bot", GridRowStorageItem,
      (BotMinLevel, 0, "BotMinLevel", uint8_t),
      (BotMaxLevel, 1, "BotMaxLevel", uint8_t),
      (BotComboMin, 2, "BotComboMin", int16_t),
      (BotComboMax, 3, "BotComboMax", int16_t))
};

using BotComboConfigurationGSIBase = ShortStaticGSI<BotComboConfigurationGRSI>;
class BotComboConfigurationGSI : public BotComboConfigurationGSIBase {
  // The class has no access label of its own, so GridKey and Instance get whatever access this
  // macro leaves in force. Keep them after it.
  ORV_STORAGE_CLASS(BotComboConfigurationGSI, "Common.Storage.GridStorageItems.Bot", BotComboConfigurationGSIBase)
  uint8_t GridKey() const override { return 71; }
  // The result is a reference to a shared pointer and adds no owner. Code that needs the table to
  // outlive the call has to copy the pointer.
  static const std::shared_ptr<BotComboConfigurationGSI>& Instance() { return Storage::GetGrid<BotComboConfigurationGSI>(); }
};

// Shares IDuelCustomFishGRSI with DuelBotCustomFishGRSI, so code can take a row of either table
// through that one interface.
class DuelBotStartingFishGRSI : public GridRowStorageItem, public IDuelCustomFishGRSI {
  // Lure holds position 0 here, which puts the other columns one place later than in
  // DuelBotCustomFishGRSI: BotCombo is 8 here and 7 there.
  ORV_STORAGE_CLASS(DuelBotStartingFishGRSI, "Common.Storage.GridStorageItems.Bot", GridRowStorageItem,
      (Lure, 0, "Lure", uint8_t),
      (LurePercentProgressMin, 1, "LurePercentProgressMin", uint8_t),
      (LurePercentProgressMax, 2, "LurePercentProgressMax", uint8_t),
      (MinigameTime, 3, "MinigameTime", uint8_t),
      (BotBaitBonusId, 4, "BotBaitBonusId", int16_t),
      (FishingTimeMin, 5, "FishingTimeMin", uint8_t),
      (FishingTimeMax, 6, "FishingTimeMax", uint8_t),
      (AfterFishingPause, 7, "AfterFishingPause", uint8_t),
      (BotCombo, 8, "BotCombo", float),
      (ActiveBoosters, 9, "ActiveBoosters", std::vector<::Common::Base::Types::Enums::BoosterTypeEnum>),
      (LureFishCatchFailChance, 10, "LureFishCatchFailChance", float))
};

using DuelBotStartingFishGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::DuelFishIndex, DuelBotStartingFishGRSI>;
class DuelBotStartingFishGSI : public DuelBotStartingFishGSIBase {
  // The base has two template arguments. Written out in this call, the comma between them would
  // split it into two macro arguments, so the alias above is needed.
  ORV_STORAGE_CLASS(DuelBotStartingFishGSI, "Common.Storage.GridStorageItems.Bot", DuelBotStartingFishGSIBase)
  uint8_t GridKey() const override { return 78; }
  static const std::shared_ptr<DuelBotStartingFishGSI>& Instance() { return Storage::GetGrid<DuelBotStartingFishGSI>(); }
};

class DuelBotCustomFishGRSI : public GridRowStorageItem, public IDuelCustomFishGRSI {
  // There is no Lure column, so positions start at LurePercentProgressMin. Do not reuse position
  // numbers from the starting fish row.
  ORV_STORAGE_CLASS(DuelBotCustomFishGRSI, "Common.Storage.GridStorageItems.Bot", GridRowStorageItem,
      (LurePercentProgressMin, 0, "LurePercentProgressMin", uint8_t),
      (LurePercentProgressMax, 1, "LurePercentProgressMax", uint8_t),
      (MinigameTime, 2, "MinigameTime", uint8_t),
      (BotBaitBonusId, 3, "BotBaitBonusId", int16_t),
      (FishingTimeMin, 4, "FishingTimeMin", uint8_t),
      (FishingTimeMax, 5, "FishingTimeMax", uint8_t),
      (AfterFishingPause, 6, "AfterFishingPause", uint8_t),
      (BotCombo, 7, "BotCombo", float),
      (ActiveBoosters, 8, "ActiveBoosters", std::vector<::Common::Base::Types::Enums::BoosterTypeEnum>),
      (LureFishCatchFailChance, 9, "LureFishCatchFailChance", float))
};

using DuelBotCustomFishGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::DuelLureFishIndex, DuelBotCustomFishGRSI>;
// Keyed by DuelLureFishIndex where the starting table uses DuelFishIndex, so a key built for one
// is not the key type of the other.
class DuelBotCustomFishGSI : public DuelBotCustomFishGSIBase {
  ORV_STORAGE_CLASS(DuelBotCustomFishGSI, "Common.Storage.GridStorageItems.Bot", DuelBotCustomFishGSIBase)
  uint8_t GridKey() const override { return 79; }
  static const std::shared_ptr<DuelBotCustomFishGSI>& Instance() { return Storage::GetGrid<DuelBotCustomFishGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::Bot

namespace Common::Storage::GridStorageItems {

class DuelGRSI : public GridRowStorageItem {
  // HintKey stores a LocalizationEnum value and not text, so it has to be resolved before it can
  // be shown.
  ORV_STORAGE_CLASS(DuelGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Duration, 0, "Duration", int32_t),
      (UnlockType, 1, "UnlockType", ::Common::Base::Types::Enums::CounterItemType),
      (UnlockValue, 2, "UnlockValue", int32_t),
      (LureSelectTime, 3, "LureSelectTime", int32_t),
      (ButtonType, 4, "ButtonType", ::Common::Base::Types::Enums::ButtonType),
      (HintKey, 5, "HintKey", ::Common::Base::Types::Enums::LocalizationEnum))
};

using DuelGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::DuelType, DuelGRSI>;
class DuelGSI : public DuelGSIBase {
  ORV_STORAGE_CLASS(DuelGSI, "Common.Storage.GridStorageItems", DuelGSIBase)
  uint8_t GridKey() const override { return 81; }
  static const std::shared_ptr<DuelGSI>& Instance() { return Storage::GetGrid<DuelGSI>(); }

 protected:
  // Names DuelType::None as a key to leave out, since None is an enum member that stands for no
  // duel. The vector is built anew on each call.
  std::vector<::Common::Base::Types::Enums::DuelType> ExcludeInnerKeys() const override { return {::Common::Base::Types::Enums::DuelType::None}; }
};

class DuelAccumulativeRewardConfigGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(DuelAccumulativeRewardConfigGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Step, 0, "Step", uint8_t))
};

using DuelAccumulativeRewardConfigGSIBase = ByteStaticGSI<DuelAccumulativeRewardConfigGRSI>;
class DuelAccumulativeRewardConfigGSI : public DuelAccumulativeRewardConfigGSIBase {
  ORV_STORAGE_CLASS(DuelAccumulativeRewardConfigGSI, "Common.Storage.GridStorageItems", DuelAccumulativeRewardConfigGSIBase)
  uint8_t GridKey() const override { return 87; }
  static const std::shared_ptr<DuelAccumulativeRewardConfigGSI>& Instance() { return Storage::GetGrid<DuelAccumulativeRewardConfigGSI>(); }
  // The settings row sits at key 1, not 0.
  static constexpr uint8_t ConfigRowIndex = 1;
  // Goes through Instance each time and dereferences the result directly, so the table has to be
  // available before the first call.
  static const std::shared_ptr<DuelAccumulativeRewardConfigGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

}  // namespace Common::Storage::GridStorageItems
