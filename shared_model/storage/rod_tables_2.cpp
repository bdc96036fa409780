/*
 * Defines the RodTables2 group of four tables and builds a storage key for one of its rows from an
 * integer.
 */
#include "shared_model/storage/rod_tables_2.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

// The RodParameters:: and Configs:: names are resolved from GridStorageItems, so the list has to
// stay inside that namespace.
ORV_DEFINE_TABLES(RodTables2,
                  RodParameters::RodComboUpgradeGSI,
                  RodParameters::RodSpeedUpgradeGSI,
                  RodParameters::RodBoosterBonusUpgradeGSI,
                  Configs::RodConfigGSI)

Orvendal::BalanceStorage::StorageKeyPtr RodTables2RowKey(int64_t key) {
  return RowKeyOfAny<RodParameters::RodComboUpgradeGSI, RodParameters::RodSpeedUpgradeGSI, RodParameters::RodBoosterBonusUpgradeGSI, Configs::RodConfigGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
