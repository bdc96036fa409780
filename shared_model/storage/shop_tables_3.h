/*
 * Describes the chest timer, free chest schedule, purchase, chest and ads tables of the balance
 * data. Row classes give the columns, and table classes add the key type and the grid id. The
 * purchase, chest and ads tables also have a shortcut that goes through Instance() to one fixed
 * row, so callers need no key for them. The timer and schedule tables have no such shortcut and
 * are read by key.
 */
#pragma once
// Chests, shop items, store products, boosters and offers. (3 of 3)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems::Chest {

class ChestTimerGRSI : public GridRowStorageItem {
  // The column does not state its unit, so do not mix it with the hours of OfferGRSI without
  // checking.
  ORV_STORAGE_CLASS(ChestTimerGRSI, "Common.Storage.GridStorageItems.Chest", GridRowStorageItem,
      (Duration, 0, "Duration", int32_t))
};

using ChestTimerGSIBase = ByteStaticGSI<ChestTimerGRSI>;
class ChestTimerGSI : public ChestTimerGSIBase {
  ORV_STORAGE_CLASS(ChestTimerGSI, "Common.Storage.GridStorageItems.Chest", ChestTimerGSIBase)
  uint8_t GridKey() const override { return 69; }
  static const std::shared_ptr<ChestTimerGSI>& Instance() { return Storage::GetGrid<ChestTimerGSI>(); }
};

class FreeChestTimerSchedulerGRSI : public GridRowStorageItem {
  // Price is a list and can hold several item values, or none at all. TimerId is one byte wide and
  // ChestId two, so an id above 255 fits only the latter.
  ORV_STORAGE_CLASS(FreeChestTimerSchedulerGRSI, "Common.Storage.GridStorageItems.Chest", GridRowStorageItem,
      (TimerId, 0, "TimerId", uint8_t),
      (ChestId, 1, "ChestId", int16_t),
      (Price, 2, "Price", std::vector<::Common::Base::Types::Structs::ItemValue>))
};

using FreeChestTimerSchedulerGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::FreeChestScheduler, FreeChestTimerSchedulerGRSI>;
// The key is a whole struct. RowKeyOf rebuilds a key from the seven bytes after the id byte, so
// the packed struct has to fit in those seven for a 64-bit key to lead back to its row.
class FreeChestTimerSchedulerGSI : public FreeChestTimerSchedulerGSIBase {
  ORV_STORAGE_CLASS(FreeChestTimerSchedulerGSI, "Common.Storage.GridStorageItems.Chest", FreeChestTimerSchedulerGSIBase)
  uint8_t GridKey() const override { return 70; }
  static const std::shared_ptr<FreeChestTimerSchedulerGSI>& Instance() { return Storage::GetGrid<FreeChestTimerSchedulerGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::Chest

namespace Common::Storage::GridStorageItems {

class PurchaseConfigGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(PurchaseConfigGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (InAppPrefix, 0, "InAppPrefix", std::string))
};

using PurchaseConfigGSIBase = ByteStaticGSI<PurchaseConfigGRSI>;
class PurchaseConfigGSI : public PurchaseConfigGSIBase {
  ORV_STORAGE_CLASS(PurchaseConfigGSI, "Common.Storage.GridStorageItems", PurchaseConfigGSIBase)
  uint8_t GridKey() const override { return 74; }
  static const std::shared_ptr<PurchaseConfigGSI>& Instance() { return Storage::GetGrid<PurchaseConfigGSI>(); }
  // The settings are read from key 1, not 0, so the table data must hold its row under that key.
  static constexpr uint8_t ConfigRowIndex = 1;
  // Asks Instance() again on each call, so the row comes from the table of the current store.
  static const std::shared_ptr<PurchaseConfigGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

class ChestConfigGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(ChestConfigGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (MinChestOpenPrice, 0, "MinChestOpenPrice", int32_t),
      (NumberOfDropsOfNonRareCards, 1, "NumberOfDropsOfNonRareCards", uint8_t),
      (ProbabilityOfDroppingExceptionalOrLegendaryCard, 2, "ProbabilityOfDroppingExceptionalOrLegendaryCard", float))
};

using ChestConfigGSIBase = ByteStaticGSI<ChestConfigGRSI>;
class ChestConfigGSI : public ChestConfigGSIBase {
  ORV_STORAGE_CLASS(ChestConfigGSI, "Common.Storage.GridStorageItems", ChestConfigGSIBase)
  uint8_t GridKey() const override { return 83; }
  static const std::shared_ptr<ChestConfigGSI>& Instance() { return Storage::GetGrid<ChestConfigGSI>(); }
  static constexpr uint8_t ConfigRowIndex = 1;
  // Takes the same path as PurchaseConfigGSI::Value(): the current table first, then the row under
  // key 1.
  static const std::shared_ptr<ChestConfigGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

}  // namespace Common::Storage::GridStorageItems

namespace Common::Storage::GridStorageItems::Configs {

class AdsConfigGRSI : public GridRowStorageItem {
  // Each column is a byte and ends at 255; narrowing 256 to this type would give 0.
  ORV_STORAGE_CLASS(AdsConfigGRSI, "Common.Storage.GridStorageItems.Configs", GridRowStorageItem,
      (NumberOfDoublingChestsRewards, 0, "NumberOfDoublingChestsRewards", uint8_t),
      (SpeedUpsChestTimes, 1, "SpeedUpsChestTimes", uint8_t),
      (LureOfferRefreshLimit, 2, "LureOfferRefreshLimit", uint8_t))
};

using AdsConfigGSIBase = ByteStaticGSI<AdsConfigGRSI>;
// Its id 122 is the highest in StorageKeyType, which puts this table at the end of the id order
// used by StorageHelper::Types().
class AdsConfigGSI : public AdsConfigGSIBase {
  ORV_STORAGE_CLASS(AdsConfigGSI, "Common.Storage.GridStorageItems.Configs", AdsConfigGSIBase)
  uint8_t GridKey() const override { return 122; }
  static const std::shared_ptr<AdsConfigGSI>& Instance() { return Storage::GetGrid<AdsConfigGSI>(); }
  static constexpr uint8_t ConfigRowIndex = 1;
  // Fetches the row under key 1 and does not search for the lowest key, so renumbering that row
  // would break it.
  static const std::shared_ptr<AdsConfigGRSI>& FirstRow() { return Instance()->Get(ConfigRowIndex); }
};

}  // namespace Common::Storage::GridStorageItems::Configs
