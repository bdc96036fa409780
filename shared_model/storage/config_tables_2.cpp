/*
 * Defines the two tables of the ConfigTables2 family and resolves raw 64-bit keys against them.
 */
#include "shared_model/storage/config_tables_2.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(ConfigTables2,
                  Configs::AimConfigGSI,
                  ControlledFishingRandomConfigGSI)

Orvendal::BalanceStorage::StorageKeyPtr ConfigTables2RowKey(int64_t key) {
  // AimConfigGSI needs its Configs qualifier, as this function stands in the enclosing namespace.
  return RowKeyOfAny<Configs::AimConfigGSI, ControlledFishingRandomConfigGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
