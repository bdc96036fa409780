/*
 * Declares the rewards system that stands between post-processing, which sets and removes the
 * result, and the claim, which depends on it. The object holds no reward itself: the result lives
 * in the shared championship data.
 */
#pragma once
// A finished championship's place reward: built from the server's
// achievement and the balance tables, withdrawn when the server withdraws
// the achievement, and claimed through the server.
#include <memory>
#include <vector>

#include "game/features/championship/systems/championship_system_faces.h"
#include "platform/di/dependencies.h"

namespace game::services::balancing {
class IChampionshipBalancingProvider;
}

namespace game::features::championship {

class IChampionshipData;

class ChampionshipRewardsSystem final : public IChampionshipRewardsSystem {
 public:
  using Dependencies = platform::di::Deps<IChampionshipData, IChampionshipNetworkHandler, services::balancing::IChampionshipBalancingProvider>;
  using Interfaces = platform::di::Contracts<IChampionshipRewardsSystem>;

  ChampionshipRewardsSystem(std::shared_ptr<IChampionshipData> championshipData, std::shared_ptr<IChampionshipNetworkHandler> networkHandler,
                            std::shared_ptr<services::balancing::IChampionshipBalancingProvider> balancingProvider);

  // userPoints is stored with the result and has no part in choosing the reward, which depends on
  // championshipIdPlace alone.
  void SetAvailableReward(const ::Common::Base::Types::Structs::ChampionshipIdPlace& championshipIdPlace, int32_t userPoints) override;
  void RemoveAvailableReward() override;
  // Fails with InvalidOperationException when no result is published, so a reward must have been
  // set and not yet removed.
  platform::async::Task<std::vector<ItemValue>> ReceiveRewardsAsync() override;

 private:
  const std::shared_ptr<IChampionshipData> _championshipData;
  const std::shared_ptr<IChampionshipNetworkHandler> _networkHandler;
  const std::shared_ptr<services::balancing::IChampionshipBalancingProvider> _balancingProvider;
};

}  // namespace game::features::championship
