#include "shared_model/storage/fish_tables_4.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(FishTables4,
                  HardcodeFishingSchedulerGSI,
                  FishRulerGSI,
                  Configs::FishRulerConfigGSI)

Orvendal::BalanceStorage::StorageKeyPtr FishTables4RowKey(int64_t key) {
  return RowKeyOfAny<HardcodeFishingSchedulerGSI, FishRulerGSI, Configs::FishRulerConfigGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
