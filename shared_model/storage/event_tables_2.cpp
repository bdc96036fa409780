/*
 * Defines the daily challenge bot and enemy tables with the quest reward and chapter tables, and
 * maps a 64-bit key across the same five.
 */
#include "shared_model/storage/event_tables_2.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(EventTables2,
                  Configs::DailyChallengeBotsConfigGSI,
                  DailyChallenge::DailyChallengeBotStartPointsGSI,
                  DailyChallenge::DailyChallengeEnemyInfoGSI,
                  QuestEvents::QuestEventRewardGSI,
                  QuestEvents::QuestEventChapterGSI)

Orvendal::BalanceStorage::StorageKeyPtr EventTables2RowKey(int64_t key) {
  // The order follows the macro list, which makes a left-out table easy to spot.
  return RowKeyOfAny<Configs::DailyChallengeBotsConfigGSI, DailyChallenge::DailyChallengeBotStartPointsGSI, DailyChallenge::DailyChallengeEnemyInfoGSI, QuestEvents::QuestEventRewardGSI, QuestEvents::QuestEventChapterGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
