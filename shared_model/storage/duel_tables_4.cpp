/*
 * Defines the five tables of this family and turns a 64-bit key into a storage key across the same
 * five.
 */
#include "shared_model/storage/duel_tables_4.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(DuelTables4,
                  Bot::BotComboConfigurationGSI,
                  Bot::DuelBotStartingFishGSI,
                  Bot::DuelBotCustomFishGSI,
                  DuelGSI,
                  DuelAccumulativeRewardConfigGSI)

Orvendal::BalanceStorage::StorageKeyPtr DuelTables4RowKey(int64_t key) {
  // The arguments repeat the macro list above, so a table added there belongs here too.
  return RowKeyOfAny<Bot::BotComboConfigurationGSI, Bot::DuelBotStartingFishGSI, Bot::DuelBotCustomFishGSI, DuelGSI, DuelAccumulativeRewardConfigGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
