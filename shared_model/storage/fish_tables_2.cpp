#include "shared_model/storage/fish_tables_2.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(FishTables2,
                  FishTagGSI,
                  BaitRadarGSI,
                  FishSchedulerGSI,
                  CustomFishGSI,
                  WellDoneTextGSI)

Orvendal::BalanceStorage::StorageKeyPtr FishTables2RowKey(int64_t key) {
  return RowKeyOfAny<FishTagGSI, BaitRadarGSI, FishSchedulerGSI, CustomFishGSI, WellDoneTextGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
