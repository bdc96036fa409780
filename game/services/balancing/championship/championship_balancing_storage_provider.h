#pragma once
// The championships' balance: the configured events with their names and
// fish, the hunter coefficient of each bot on a leaderboard, and the rewards
// of each place. Every call reads the tables anew.
#include <cstdint>
#include <string>
#include <vector>

#include "game/services/balancing/balancing_families.h"
#include "platform/di/dependencies.h"

namespace Common::Storage::GridStorageItems::ChampionshipEvents {
class ChampionshipEventGRSI;
class ChampionshipEventLeaderboardGRSI;
class ChampionshipEventRewardGRSI;
}  // namespace Common::Storage::GridStorageItems::ChampionshipEvents

namespace game::services::balancing {

namespace ChampionshipRows = ::Common::Storage::GridStorageItems::ChampionshipEvents;

struct ChampionshipConfig {
  ChampionshipConfig(std::string name, std::vector<int16_t> fishIds) : Name(std::move(name)), FishIds(std::move(fishIds)) {}
  // The name in the store's current language.
  ChampionshipConfig(const ChampionshipRows::ChampionshipEventGRSI& row);  // NOLINT: converts like the row's own record
  const std::string Name;
  const std::vector<int16_t> FishIds;
};

struct ChampionshipBotConfig {
  explicit ChampionshipBotConfig(int32_t botHunterCoef) : BotHunterCoef(botHunterCoef) {}
  ChampionshipBotConfig(const ChampionshipRows::ChampionshipEventLeaderboardGRSI& row);  // NOLINT
  const int32_t BotHunterCoef;
};

struct ChampionshipRewardConfig {
  explicit ChampionshipRewardConfig(std::vector<ItemValue> rewards) : Rewards(std::move(rewards)) {}
  ChampionshipRewardConfig(const ChampionshipRows::ChampionshipEventRewardGRSI& row);  // NOLINT
  const std::vector<ItemValue> Rewards;
};

// A key missing from a table reads its default row (and the storage's error
// line); the two lists are in table order, empty for an id without rows.
class ChampionshipBalancingStorageProvider final : public IChampionshipBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IChampionshipBalancingProvider>;
  std::vector<ChampionshipEventId> GetConfiguredChampionships() const override;
  ChampionshipConfig GetChampionship(ChampionshipEventId championshipEventId) const override;
  ChampionshipBotConfig GetLeaderboard(ChampionshipLeaderboardIdBotId championshipLeaderboardIdBotId) const override;
  std::vector<ChampionshipBotConfig> GetLeaderboards(ChampionshipLeaderboardId championshipLeaderboardId) const override;
  ChampionshipRewardConfig GetChampionshipReward(ChampionshipIdPlace championshipIdPlace) const override;
  std::vector<ChampionshipRewardConfig> GetChampionshipRewards(ChampionshipEventId championshipId) const override;
};

}  // namespace game::services::balancing
