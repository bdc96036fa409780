/*
 * Defines the battle pass tables and the first daily challenge tables, and maps a 64-bit key to a
 * storage key across all five.
 */
#include "shared_model/storage/event_tables_1.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(EventTables1,
                  BattlePass::UserBattlePassProgressionGSI,
                  BattlePass::FreeBattlePassRewardsGSI,
                  BattlePass::GoldenBattlePassRewardsGSI,
                  DailyChallenge::DailyChallengeRewardGSI,
                  Configs::DailyChallengeConfigGSI)

Orvendal::BalanceStorage::StorageKeyPtr EventTables1RowKey(int64_t key) {
  // Names are qualified from GridStorageItems, because the tables live in three nested namespaces.
  // The list matches the macro's.
  return RowKeyOfAny<BattlePass::UserBattlePassProgressionGSI, BattlePass::FreeBattlePassRewardsGSI, BattlePass::GoldenBattlePassRewardsGSI, DailyChallenge::DailyChallengeRewardGSI, Configs::DailyChallengeConfigGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
