/*
 * Declares the battle pass progression and reward tables together with the daily challenge rewards
 * and settings. A row class fixes the columns, a table class adds the key width and grid number,
 * and callers enter through Instance. Reward columns share one item type, so the same code can
 * grant from any of them. The daily challenge settings are one row, read through Value.
 */
#pragma once
// Quest events, championships, the daily challenge and the battle pass. (1 of 4)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems::BattlePass {

class UserBattlePassProgressionGRSI : public GridRowStorageItem {
  // The C++ name and the stored column name differ: code uses PointsForNextLevel, the data says
  // BattlePassPointsForNextLevel. Renaming the field must leave the string alone.
  ORV_STORAGE_CLASS(UserBattlePassProgressionGRSI, "Common.Storage.GridStorageItems.BattlePass", GridRowStorageItem,
      (PointsForNextLevel, 0, "BattlePassPointsForNextLevel", int32_t))
};

using UserBattlePassProgressionGSIBase = ShortStaticGSI<UserBattlePassProgressionGRSI>;
// The points are a step to the next level and not a running total, so reaching a later level means
// adding up rows. With steps of 100 and 150, two levels take 250.
class UserBattlePassProgressionGSI : public UserBattlePassProgressionGSIBase {
  ORV_STORAGE_CLASS(UserBattlePassProgressionGSI, "Common.Storage.GridStorageItems.BattlePass", UserBattlePassProgressionGSIBase)
  uint8_t GridKey() const override { return 75; }
  static const std::shared_ptr<UserBattlePassProgressionGSI>& Instance() { return Storage::GetGrid<UserBattlePassProgressionGSI>(); }
};

// Has the same single column as GoldenBattlePassRewardsGRSI but is a separate type, so a row
// pointer of one cannot stand in for the other.
class FreeBattlePassRewardsGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(FreeBattlePassRewardsGRSI, "Common.Storage.GridStorageItems.BattlePass", GridRowStorageItem,
      (Rewards, 0, "Rewards", std::vector<::Common::Base::Types::Structs::ItemValue>))
};

using FreeBattlePassRewardsGSIBase = ShortDynamicGSI<FreeBattlePassRewardsGRSI>;
// Uses the dynamic base template, where the progression table above uses the static one. The two
// are different types even though both have short keys.
class FreeBattlePassRewardsGSI : public FreeBattlePassRewardsGSIBase {
  ORV_STORAGE_CLASS(FreeBattlePassRewardsGSI, "Common.Storage.GridStorageItems.BattlePass", FreeBattlePassRewardsGSIBase)
  uint8_t GridKey() const override { return 76; }
  static const std::shared_ptr<FreeBattlePassRewardsGSI>& Instance() { return Storage::GetGrid<FreeBattlePassRewardsGSI>(); }
};

// Rewards is a list: one row can give several items, and an empty list gives none.
class GoldenBattlePassRewardsGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(GoldenBattlePassRewardsGRSI, "Common.Storage.GridStorageItems.BattlePass", GridRowStorageItem,
      (Rewards, 0, "Rewards", std::vector<::Common::Base::Types::Structs::ItemValue>))
};

using GoldenBattlePassRewardsGSIBase = ShortDynamicGSI<GoldenBattlePassRewardsGRSI>;
// Grid number 77 follows the free table's 76. The numbers alone tell the two apart, since their
// columns are identical.
class GoldenBattlePassRewardsGSI : public GoldenBattlePassRewardsGSIBase {
  ORV_STORAGE_CLASS(GoldenBattlePassRewardsGSI, "Common.Storage.GridStorageItems.BattlePass", GoldenBattlePassRewardsGSIBase)
  uint8_t GridKey() const override { return 77; }
  static const std::shared_ptr<GoldenBattlePassRewardsGSI>& Instance() { return Storage::GetGrid<GoldenBattlePassRewardsGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::BattlePass

namespace Common::Storage::GridStorageItems::DailyChallenge {

// TierPrize holds the same ItemValue list as the battle pass rewards, under a different column
// name.
class DailyChallengeRewardGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(DailyChallengeRewardGRSI, "Common.Storage.GridStorageItems.DailyChallenge", GridRowStorageItem,
      (TierPrize, 0, "TierPrize", std::vector<::Common::Base::Types::Structs::ItemValue>))
};

using DailyChallengeRewardGSIBase = ByteStaticGSI<DailyChallengeRewardGRSI>;
class DailyChallengeRewardGSI : public DailyChallengeRewardGSIBase {
  ORV_STORAGE_CLASS(DailyChallengeRewardGSI, "Common.Storage.GridStorageItems.DailyChallenge", DailyChallengeRewardGSIBase)
  uint8_t GridKey() const override { return 95; }
  static const std::shared_ptr<DailyChallengeRewardGSI>& Instance() { return Storage::GetGrid<DailyChallengeRewardGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::DailyChallenge

namespace Common::Storage::GridStorageItems::Configs {

class DailyChallengeConfigGRSI : public GridRowStorageItem {
  // Hours and counts are whole bytes, so a delay of an hour and a half cannot be stored.
  // WinPointsCoefficient is the one float, and multiplying points by it gives a float that the
  // caller has to round.
  ORV_STORAGE_CLASS(DailyChallengeConfigGRSI, "Common.Storage.GridStorageItems.Configs", GridRowStorageItem,
      (RushDuelsCount, 0, "RushDuelsCount", uint8_t),
      (DailyChallengeRestartHour, 1, "DailyChallengeRestartHour", uint8_t),
      (DailyChallengeRushDelayInHours, 2, "DailyChallengeRushDelayInHours", uint8_t),
      (LastPlayedDuelsCount, 3, "LastPlayedDuelsCount", uint8_t),
      (WinPointsCoefficient, 4, "WinPointsCoefficient", float),
      (RushWinTutorialViewsCount, 5, "RushWinTutorialViewsCount", uint8_t))
};

using DailyChallengeConfigGSIBase = ByteStaticGSI<DailyChallengeConfigGRSI>;
class DailyChallengeConfigGSI : public DailyChallengeConfigGSIBase {
  ORV_STORAGE_CLASS(DailyChallengeConfigGSI, "Common.Storage.GridStorageItems.Configs", DailyChallengeConfigGSIBase)
  uint8_t GridKey() const override { return 96; }
  static const std::shared_ptr<DailyChallengeConfigGSI>& Instance() { return Storage::GetGrid<DailyChallengeConfigGSI>(); }
  // Value reads key 1, so settings placed at another key are not seen through it.
  static constexpr uint8_t ConfigRowIndex = 1;
  // Returns a reference to the row's shared pointer. Copy the pointer if the row has to be held,
  // and call again to pick up settings from a newer table.
  static const std::shared_ptr<DailyChallengeConfigGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

}  // namespace Common::Storage::GridStorageItems::Configs
