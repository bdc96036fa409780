/*
 * Answers championship questions from three tables, holding the events, the leaderboard bots and
 * the place rewards. A single lookup asks the table by key and converts the row to a record, while
 * a list scans the whole table and keeps the rows whose key matches. The records own copies of
 * their values, so they do not depend on the rows afterwards.
 */
#include "game/services/balancing/championship/championship_balancing_storage_provider.h"

#include "shared_model/storage/event_tables_3.h"
#include "shared_model/storage/event_tables_4.h"

namespace game::services::balancing {

ChampionshipConfig::ChampionshipConfig(const ChampionshipRows::ChampionshipEventGRSI& row) : Name(row.Name()), FishIds(row.FishIds()) {}
ChampionshipBotConfig::ChampionshipBotConfig(const ChampionshipRows::ChampionshipEventLeaderboardGRSI& row)
    : BotHunterCoef(row.BotHunterCoef()) {}
ChampionshipRewardConfig::ChampionshipRewardConfig(const ChampionshipRows::ChampionshipEventRewardGRSI& row) : Rewards(row.Rewards()) {}

std::vector<ChampionshipEventId> ChampionshipBalancingStorageProvider::GetConfiguredChampionships() const {
  const auto& keys = ChampionshipRows::ChampionshipEventGSI::Instance()->Keys();
  // Copies the keys, so the caller's list stays as it is if the table changes later.
  return {keys.begin(), keys.end()};
}

ChampionshipConfig ChampionshipBalancingStorageProvider::GetChampionship(ChampionshipEventId championshipEventId) const {
  // The return relies on the record's implicit constructor from a row; marking that constructor
  // explicit would break this line.
  return *ChampionshipRows::ChampionshipEventGSI::Instance()->Get(championshipEventId);
}

ChampionshipBotConfig ChampionshipBalancingStorageProvider::GetLeaderboard(ChampionshipLeaderboardIdBotId key) const {
  return *ChampionshipRows::ChampionshipEventLeaderboardGSI::Instance()->Get(key);
}

std::vector<ChampionshipBotConfig> ChampionshipBalancingStorageProvider::GetLeaderboards(ChampionshipLeaderboardId id) const {
  std::vector<ChampionshipBotConfig> bots;
  // A record keeps the coefficient but not the bot id. With rows (A,1), (B,1), (A,2), asking for A
  // gives bots 1 and 2, told apart only by position.
  for (const auto& [key, row] : ChampionshipRows::ChampionshipEventLeaderboardGSI::Instance()->Values())
    if (key.LeaderboardId == id) bots.emplace_back(*row);
  return bots;
}

ChampionshipRewardConfig ChampionshipBalancingStorageProvider::GetChampionshipReward(ChampionshipIdPlace key) const {
  return *ChampionshipRows::ChampionshipEventRewardGSI::Instance()->Get(key);
}

std::vector<ChampionshipRewardConfig> ChampionshipBalancingStorageProvider::GetChampionshipRewards(ChampionshipEventId id) const {
  std::vector<ChampionshipRewardConfig> rewards;
  // The place is not copied into the record either, so a caller that needs it must use the single
  // lookup.
  for (const auto& [key, row] : ChampionshipRows::ChampionshipEventRewardGSI::Instance()->Values())
    if (key.ChampionshipEventId == id) rewards.emplace_back(*row);
  return rewards;
}

}  // namespace game::services::balancing
