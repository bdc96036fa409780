/*
 * Defines the second family of duel and bot tables and resolves raw 64-bit keys against that
 * family.
 */
#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(DuelTables2,
                  Bot::BotNamesGSI,
                  DuelRewardGSI,
                  DuelSkillBonusGSI,
                  DuelAccumulativeRewardGSI,
                  Bot::BotLureDeltaGSI)

Orvendal::BalanceStorage::StorageKeyPtr DuelTables2RowKey(int64_t key) {
  // Keep these types in step with the macro's list above, where both namespaces are mixed in the
  // same way.
  return RowKeyOfAny<Bot::BotNamesGSI, DuelRewardGSI, DuelSkillBonusGSI, DuelAccumulativeRewardGSI, Bot::BotLureDeltaGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
