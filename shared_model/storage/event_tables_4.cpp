/*
 * Defines the championship reward and rod limit tables and maps a 64-bit key across both.
 */
#include "shared_model/storage/event_tables_4.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(EventTables4,
                  ChampionshipEvents::ChampionshipEventRewardGSI,
                  ChampionshipEvents::ChampionshipEventRodLimitGSI)

Orvendal::BalanceStorage::StorageKeyPtr EventTables4RowKey(int64_t key) {
  // Both tables from the macro list must appear here as well.
  return RowKeyOfAny<ChampionshipEvents::ChampionshipEventRewardGSI, ChampionshipEvents::ChampionshipEventRodLimitGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
