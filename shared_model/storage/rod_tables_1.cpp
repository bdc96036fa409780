/*
 * Defines the RodTables1 group of five tables and builds a storage key for one of its rows from an
 * integer.
 */
#include "shared_model/storage/rod_tables_1.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(RodTables1,
                  LureUpgradeGSI,
                  Items::RodModifierGSI,
                  RodTensionGSI,
                  LureProbabilityConfigGSI,
                  RodParameters::RodPowerUpgradeGSI)

Orvendal::BalanceStorage::StorageKeyPtr RodTables1RowKey(int64_t key) {
  // Repeats the list given to ORV_DEFINE_TABLES, in the same order; a table added to one has to be
  // added to the other.
  return RowKeyOfAny<LureUpgradeGSI, Items::RodModifierGSI, RodTensionGSI, LureProbabilityConfigGSI, RodParameters::RodPowerUpgradeGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
