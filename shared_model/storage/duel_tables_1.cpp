/*
 * Defines the first family of duel and bot tables and resolves raw 64-bit keys against that
 * family.
 */
#include "shared_model/storage/duel_tables_1.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(DuelTables1,
                  DuelConfigGSI,
                  Bot::BotDifficultyGSI,
                  Bot::BotLureLevelConfigurationGSI,
                  Bot::BotBoostGSI,
                  Bot::BotBaitBonusGSI)

Orvendal::BalanceStorage::StorageKeyPtr DuelTables1RowKey(int64_t key) {
  // The Bot:: prefix is relative to GridStorageItems, so this function and the macro above must
  // stay in that namespace.
  return RowKeyOfAny<DuelConfigGSI, Bot::BotDifficultyGSI, Bot::BotLureLevelConfigurationGSI, Bot::BotBoostGSI, Bot::BotBaitBonusGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
