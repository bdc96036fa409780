#pragma once
// Turns a server championship record into the current championship: reads
// the event's name and prizes from the tables, publishes the championship
// and hands its bots to the bots system. Whatever ran before is replaced.
#include <memory>

#include "game/features/championship/systems/championship_system_faces.h"
#include "platform/di/dependencies.h"

namespace game::services::balancing {
class IChampionshipBalancingProvider;
class IRodBalancingProvider;
}  // namespace game::services::balancing

namespace game::features::championship {

class ChampionshipFactory;
class IChampionshipData;

class ChampionshipStartSystem final : public IChampionshipStartSystem {
 public:
  using Dependencies = platform::di::Deps<services::balancing::IChampionshipBalancingProvider, services::balancing::IRodBalancingProvider,
                                          ChampionshipFactory, IChampionshipBotFactory, IChampionshipBotsSystem, IChampionshipData>;
  using Interfaces = platform::di::Contracts<IChampionshipStartSystem>;

  ChampionshipStartSystem(std::shared_ptr<services::balancing::IChampionshipBalancingProvider> championshipBalancing,
                          std::shared_ptr<services::balancing::IRodBalancingProvider> rodBalancing,
                          std::shared_ptr<ChampionshipFactory> factory, std::shared_ptr<IChampionshipBotFactory> botFactory,
                          std::shared_ptr<IChampionshipBotsSystem> botsSystem, std::shared_ptr<IChampionshipData> championshipData);

  // Throws, publishing nothing, when the record names a bot twice.
  void StartChampionship(const ::Common::Protocol::Data::ChampionshipEventDataDTO& championshipEvent) override;

 private:
  const std::shared_ptr<services::balancing::IChampionshipBalancingProvider> _championshipBalancing;
  const std::shared_ptr<services::balancing::IRodBalancingProvider> _rodBalancing;
  const std::shared_ptr<ChampionshipFactory> _factory;
  const std::shared_ptr<IChampionshipBotFactory> _botFactory;
  const std::shared_ptr<IChampionshipBotsSystem> _botsSystem;
  const std::shared_ptr<IChampionshipData> _championshipData;
};

}  // namespace game::features::championship
