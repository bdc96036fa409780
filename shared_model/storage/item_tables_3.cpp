/*
 * Defines the ItemTables3 group of five tables and builds a storage key for a row of that group
 * from an integer.
 */
#include "shared_model/storage/item_tables_3.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(ItemTables3,
                  CollectionGSI,
                  AvatarGSI,
                  CountryGSI,
                  LocalizationGSI,
                  LoadingHintGSI)

Orvendal::BalanceStorage::StorageKeyPtr ItemTables3RowKey(int64_t key) {
  // The same five types as in ORV_DEFINE_TABLES above; a new table goes into both lists.
  return RowKeyOfAny<CollectionGSI, AvatarGSI, CountryGSI, LocalizationGSI, LoadingHintGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
