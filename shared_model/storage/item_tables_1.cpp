#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(ItemTables1,
                  DefaultResourcesItemDGSI,
                  CurrencyItemGSI,
                  PersonalItemGSI,
                  RodGSI,
                  LureGSI)

Orvendal::BalanceStorage::StorageKeyPtr ItemTables1RowKey(int64_t key) {
  return RowKeyOfAny<DefaultResourcesItemDGSI, CurrencyItemGSI, PersonalItemGSI, RodGSI, LureGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
