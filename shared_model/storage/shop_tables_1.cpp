/*
 * Defines the ShopTables1 group of five tables and builds a storage key for one of its rows from
 * an integer.
 */
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(ShopTables1,
                  Chest::ChestGSI,
                  Chest::ChestRewardsGSI,
                  ShopConfigGSI,
                  PurchaseGSI,
                  BoosterGSI)

Orvendal::BalanceStorage::StorageKeyPtr ShopTables1RowKey(int64_t key) {
  // Takes the same tables as ORV_DEFINE_TABLES above; extend both lists together.
  return RowKeyOfAny<Chest::ChestGSI, Chest::ChestRewardsGSI, ShopConfigGSI, PurchaseGSI, BoosterGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
