/*
 * Declares bot names and lure limits along with the rewards and skill bonus of duels. Callers go
 * through Instance() to the current table and pick a row by its key, which is an enum value for
 * the lure limits and a number for the others. Rewards come in two forms: DuelRewardGRSI holds
 * whole lists of items for both sides, while DuelAccumulativeRewardGRSI holds only the id of a
 * chest.
 */
#pragma once
// Duels and the bots that play them. (2 of 5)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems::Bot {

class BotNamesGRSI : public GridRowStorageItem {
  // The field is NameTranslate but its quoted text is "Name". Name() finds the text by slot
  // number, so if the field moves from slot 0 the argument of GetLocalized has to move with it.
  ORV_STORAGE_CLASS(BotNamesGRSI, "Common.Storage.GridStorageItems.Bot", GridRowStorageItem,
      (NameTranslate, 0, "Name", TextMap))
  std::string Name() const { return GetLocalized(0); }
};

using BotNamesGSIBase = ShortStaticGSI<BotNamesGRSI>;
class BotNamesGSI : public BotNamesGSIBase {
  ORV_STORAGE_CLASS(BotNamesGSI, "Common.Storage.GridStorageItems.Bot", BotNamesGSIBase)
  uint8_t GridKey() const override { return 32; }
  static const std::shared_ptr<BotNamesGSI>& Instance() { return Storage::GetGrid<BotNamesGSI>(); }
};

// LureDeltaMax is unsigned, so it gives the size of a limit and carries no direction.
class BotLureDeltaGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(BotLureDeltaGRSI, "Common.Storage.GridStorageItems.Bot", GridRowStorageItem,
      (LureDeltaMax, 0, "LureDeltaMax", uint8_t))
};

using BotLureDeltaGSIBase = EnumKeyGSI<::Common::Base::Types::Enums::ItemRarity, BotLureDeltaGRSI>;
class BotLureDeltaGSI : public BotLureDeltaGSIBase {
  ORV_STORAGE_CLASS(BotLureDeltaGSI, "Common.Storage.GridStorageItems.Bot", BotLureDeltaGSIBase)
  uint8_t GridKey() const override { return 55; }
  static const std::shared_ptr<BotLureDeltaGSI>& Instance() { return Storage::GetGrid<BotLureDeltaGSI>(); }

 protected:
  // Two rarities are left out here, None and also Common, so do not count on a row for Common when
  // looking up a limit.
  std::vector<::Common::Base::Types::Enums::ItemRarity> ExcludeInnerKeys() const override { return {::Common::Base::Types::Enums::ItemRarity::None, ::Common::Base::Types::Enums::ItemRarity::Common}; }
};

}  // namespace Common::Storage::GridStorageItems::Bot

namespace Common::Storage::GridStorageItems {

// The level bounds are a pair of uint8_t fields and not the row key, so finding the row for a
// level means comparing it with the bounds. Winner and loser have separate lists, and an empty
// list grants nothing.
class DuelRewardGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(DuelRewardGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (UserLevelMin, 0, "UserLevelMin", uint8_t),
      (UserLevelMax, 1, "UserLevelMax", uint8_t),
      (WinnerRewards, 2, "WinnerRewards", std::vector<::Common::Base::Types::Structs::ItemValue>),
      (LoserRewards, 3, "LoserRewards", std::vector<::Common::Base::Types::Structs::ItemValue>))
};

using DuelRewardGSIBase = ShortStaticGSI<DuelRewardGRSI>;
class DuelRewardGSI : public DuelRewardGSIBase {
  ORV_STORAGE_CLASS(DuelRewardGSI, "Common.Storage.GridStorageItems", DuelRewardGSIBase)
  uint8_t GridKey() const override { return 36; }
  static const std::shared_ptr<DuelRewardGSI>& Instance() { return Storage::GetGrid<DuelRewardGSI>(); }
};

// Bonus is a whole number from 0 to 255; it can be neither negative nor a fraction.
class DuelSkillBonusGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(DuelSkillBonusGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (Bonus, 0, "Bonus", uint8_t))
};

using DuelSkillBonusGSIBase = ShortStaticGSI<DuelSkillBonusGRSI>;
class DuelSkillBonusGSI : public DuelSkillBonusGSIBase {
  ORV_STORAGE_CLASS(DuelSkillBonusGSI, "Common.Storage.GridStorageItems", DuelSkillBonusGSIBase)
  uint8_t GridKey() const override { return 37; }
  static const std::shared_ptr<DuelSkillBonusGSI>& Instance() { return Storage::GetGrid<DuelSkillBonusGSI>(); }
};

// The shared rules header forward-declares this class in this namespace, so renaming or moving it
// has to be done there as well.
class DuelAccumulativeRewardGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(DuelAccumulativeRewardGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (ChestId, 0, "ChestId", int16_t))
};

using DuelAccumulativeRewardGSIBase = ByteStaticGSI<DuelAccumulativeRewardGRSI>;
// Rows have byte keys, while ChestsHelper::GetNextDuelAccumulativeReward takes an int32_t count. A
// count such as 300 does not fit a byte, and a plain cast would turn it into 44.
class DuelAccumulativeRewardGSI : public DuelAccumulativeRewardGSIBase {
  ORV_STORAGE_CLASS(DuelAccumulativeRewardGSI, "Common.Storage.GridStorageItems", DuelAccumulativeRewardGSIBase)
  uint8_t GridKey() const override { return 38; }
  static const std::shared_ptr<DuelAccumulativeRewardGSI>& Instance() { return Storage::GetGrid<DuelAccumulativeRewardGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems
