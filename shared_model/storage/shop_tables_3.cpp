/*
 * Defines the ShopTables3 family over five table classes and turns a 64-bit key into a row key of
 * one of them.
 */
#include "shared_model/storage/shop_tables_3.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(ShopTables3,
                  Chest::ChestTimerGSI,
                  Chest::FreeChestTimerSchedulerGSI,
                  PurchaseConfigGSI,
                  ChestConfigGSI,
                  Configs::AdsConfigGSI)

Orvendal::BalanceStorage::StorageKeyPtr ShopTables3RowKey(int64_t key) {
  // The first table that recognises the key wins; null comes back when none of the five does.
  return RowKeyOfAny<Chest::ChestTimerGSI, Chest::FreeChestTimerSchedulerGSI, PurchaseConfigGSI, ChestConfigGSI, Configs::AdsConfigGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
