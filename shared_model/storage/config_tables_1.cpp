/*
 * Defines the tables of the ConfigTables1 family and turns a raw 64-bit key into a storage key by
 * way of the same tables.
 */
#include "shared_model/storage/config_tables_1.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(ConfigTables1,
                  GlobalConfigGSI,
                  StickWithRodMovingConfigGSI,
                  AIFishPullerConfigGSI,
                  LongHoldMechanicsConfigGSI,
                  Configs::AnalyticsConfigGSI)

Orvendal::BalanceStorage::StorageKeyPtr ConfigTables1RowKey(int64_t key) {
  // These types repeat the list given to ORV_DEFINE_TABLES above; a table added to one list
  // belongs in the other.
  return RowKeyOfAny<GlobalConfigGSI, StickWithRodMovingConfigGSI, AIFishPullerConfigGSI, LongHoldMechanicsConfigGSI, Configs::AnalyticsConfigGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
