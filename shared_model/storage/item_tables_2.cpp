#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(ItemTables2,
                  LicenseGSI,
                  CardGSI,
                  Location::LocationGSI,
                  CollectionItemGSI,
                  UserLevelProgressionGSI)

Orvendal::BalanceStorage::StorageKeyPtr ItemTables2RowKey(int64_t key) {
  return RowKeyOfAny<LicenseGSI, CardGSI, Location::LocationGSI, CollectionItemGSI, UserLevelProgressionGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
