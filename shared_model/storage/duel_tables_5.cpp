/*
 * Defines two more bot tables and maps a 64-bit key to a storage key across them.
 */
#include "shared_model/storage/duel_tables_5.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(DuelTables5,
                  Configs::BotProbabilityConfigGSI,
                  Bot::BotRodGSI)

Orvendal::BalanceStorage::StorageKeyPtr DuelTables5RowKey(int64_t key) {
  // Keep this pair matched with the macro list.
  return RowKeyOfAny<Configs::BotProbabilityConfigGSI, Bot::BotRodGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
