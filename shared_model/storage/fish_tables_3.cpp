#include "shared_model/storage/fish_tables_3.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(FishTables3,
                  FishRarityTextGSI,
                  ComboConfigGSI,
                  ComboGSI,
                  FishTensionBehaviourGSI,
                  PlayerFishListGSI)

Orvendal::BalanceStorage::StorageKeyPtr FishTables3RowKey(int64_t key) {
  return RowKeyOfAny<FishRarityTextGSI, ComboConfigGSI, ComboGSI, FishTensionBehaviourGSI, PlayerFishListGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
