/*
 * Defines the quest, bot rod limit and championship tables, and maps a 64-bit key to a storage key
 * across the same five.
 */
#include "shared_model/storage/event_tables_3.h"
#include "shared_model/storage/table_family.h"

namespace Common::Storage::GridStorageItems {

ORV_DEFINE_TABLES(EventTables3,
                  QuestEvents::QuestEventGSI,
                  QuestEvents::QuestGSI,
                  DailyChallenge::DailyChallengeBotRodLimitGSI,
                  ChampionshipEvents::ChampionshipEventGSI,
                  ChampionshipEvents::ChampionshipEventLeaderboardGSI)

Orvendal::BalanceStorage::StorageKeyPtr EventTables3RowKey(int64_t key) {
  // The list spans three nested namespaces, so each name keeps its prefix. Change it together with
  // the macro list.
  return RowKeyOfAny<QuestEvents::QuestEventGSI, QuestEvents::QuestGSI, DailyChallenge::DailyChallengeBotRodLimitGSI, ChampionshipEvents::ChampionshipEventGSI, ChampionshipEvents::ChampionshipEventLeaderboardGSI>(key);
}

}  // namespace Common::Storage::GridStorageItems
