/*
 * Defines the ItemTables4 group, drawn from two namespaces, and builds a storage key for one of
 * its rows from an integer.
 */
#include "shared_model/storage/item_tables_4.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

// Items:: is resolved from the enclosing GridStorageItems namespace, so the list has to stay
// inside it.
ORV_DEFINE_TABLES(ItemTables4,
                  UserStarProgressionGSI,
                  Items::AvatarConfigGSI,
                  UserScoreProgressionGSI,
                  Items::RarityGSI,
                  Items::RodTypeGSI)

Orvendal::BalanceStorage::StorageKeyPtr ItemTables4RowKey(int64_t key) {
  return RowKeyOfAny<UserStarProgressionGSI, Items::AvatarConfigGSI, UserScoreProgressionGSI, Items::RarityGSI, Items::RodTypeGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
