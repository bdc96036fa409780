/*
 * Keeps two balancing providers that are set at construction and only read afterwards, so building
 * bots leaves the factory itself unchanged. CreateBots covers a whole list by calling
 * CreateBotInstance for each record.
 */
#pragma once
// Builds a championship's bots from the server's record: their curves (sent
// in percent), their leaderboard row's hunter spread and their rod.
#include <memory>
#include <vector>

#include "game/features/championship/systems/championship_system_faces.h"
#include "platform/di/dependencies.h"

namespace game::services::balancing {
class IRodBalancingProvider;
class IChampionshipBalancingProvider;
}  // namespace game::services::balancing

namespace game::features::championship {

class ChampionshipBotFactory final : public IChampionshipBotFactory {
 public:
  using Dependencies =
      platform::di::Deps<services::balancing::IRodBalancingProvider, services::balancing::IChampionshipBalancingProvider>;
  using Interfaces = platform::di::Contracts<IChampionshipBotFactory>;

  // Divides the sent step times: 50 becomes a progress of 0.5, halfway through the run.
  static constexpr float TimeGranularity = 100;
  // Divides the sent step values: 100 becomes 1, the whole goal.
  static constexpr float GoalGranularity = 100;

  ChampionshipBotFactory(std::shared_ptr<services::balancing::IRodBalancingProvider> rodBalancing,
                         std::shared_ptr<services::balancing::IChampionshipBalancingProvider> championshipBalancing);

  std::vector<std::shared_ptr<ChampionshipBotBase>> CreateBots(
      const std::vector<::Common::Protocol::Data::ChampionshipBotDTO>& championshipEventBots,
      const ::Common::Protocol::Data::ChampionshipEventDataDTO& championshipEventDto) const override;

  // Gives a hunter when the leaderboard row's coefficient is above 0 and a simple bot otherwise.
  // The bot's record supplies its curve and points; the event's record supplies the goal, the
  // run's times and the target fishes.
  std::shared_ptr<ChampionshipBotBase> CreateBotInstance(const ::Common::Protocol::Data::ChampionshipBotDTO& botDto,
                                                         const ::Common::Protocol::Data::ChampionshipEventDataDTO& championshipEventDto) const;

 private:
  const std::shared_ptr<services::balancing::IRodBalancingProvider> _rodBalancing;
  const std::shared_ptr<services::balancing::IChampionshipBalancingProvider> _championshipBalancing;
};

}  // namespace game::features::championship
