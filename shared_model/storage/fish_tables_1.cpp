#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(FishTables1,
                  FishGSI,
                  FishingConfigGSI,
                  Coefs::RarityCoefsGSI,
                  LurePercentGSI,
                  Coefs::FishStarsPercentageGSI)

Orvendal::BalanceStorage::StorageKeyPtr FishTables1RowKey(int64_t key) {
  return RowKeyOfAny<FishGSI, FishingConfigGSI, Coefs::RarityCoefsGSI, LurePercentGSI, Coefs::FishStarsPercentageGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
