/*
 * Defines the third family of duel and bot tables and resolves raw 64-bit keys against that
 * family.
 */
#include "shared_model/storage/duel_tables_3.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(DuelTables3,
                  DuelChestSchedulerGSI,
                  DuelHintGSI,
                  Bot::BotCountryGSI,
                  Bot::DuelBotSchedulerGSI,
                  DuelPopupGSI)

Orvendal::BalanceStorage::StorageKeyPtr DuelTables3RowKey(int64_t key) {
  // Lists the same tables as the macro above; change both lists together.
  return RowKeyOfAny<DuelChestSchedulerGSI, DuelHintGSI, Bot::BotCountryGSI, Bot::DuelBotSchedulerGSI, DuelPopupGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
