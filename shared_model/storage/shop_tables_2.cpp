/*
 * Defines the ShopTables2 family over five table classes and turns a 64-bit key into a row key of
 * one of them.
 */
#include "shared_model/storage/shop_tables_2.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(ShopTables2,
                  OfferGSI,
                  Shop::ShopLureOfferGSI,
                  Shop::ShopLureOfferCellConfigGSI,
                  Shop::ShopLureOfferConstGSI,
                  MiniGameBoosterGSI)

Orvendal::BalanceStorage::StorageKeyPtr ShopTables2RowKey(int64_t key) {
  // Keep in step with the list above: row keys of a table left out here would resolve to null.
  return RowKeyOfAny<OfferGSI, Shop::ShopLureOfferGSI, Shop::ShopLureOfferCellConfigGSI, Shop::ShopLureOfferConstGSI, MiniGameBoosterGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
