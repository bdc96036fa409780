/*
 * Publishes the reward for a finished championship and claims it. SetAvailableReward joins the
 * place reported by the server with the balancing tables and stores the outcome in the shared
 * championship data, where RemoveAvailableReward clears it. ReceiveRewardsAsync needs that stored
 * result: it sends the result's event id to the server, raises ChampionshipRewardsClaimed on
 * success and returns the items it received.
 */
#include "game/features/championship/systems/championship_rewards_system.h"

#include <utility>

#include "game/features/championship/data/championship_data.h"
#include "game/services/balancing/championship/championship_balancing_storage_provider.h"
#include "platform/system/exceptions.h"

namespace game::features::championship {

using platform::async::Task;

ChampionshipRewardsSystem::ChampionshipRewardsSystem(std::shared_ptr<IChampionshipData> championshipData,
                                                     std::shared_ptr<IChampionshipNetworkHandler> networkHandler,
                                                     std::shared_ptr<services::balancing::IChampionshipBalancingProvider> balancingProvider)
    : _championshipData(std::move(championshipData)),
      _networkHandler(std::move(networkHandler)),
      _balancingProvider(std::move(balancingProvider)) {}

void ChampionshipRewardsSystem::SetAvailableReward(const ::Common::Base::Types::Structs::ChampionshipIdPlace& championshipIdPlace,
                                                   int32_t userPoints) {
  const services::balancing::ChampionshipRewardConfig rewards = _balancingProvider->GetChampionshipReward(championshipIdPlace);
  const services::balancing::ChampionshipConfig event = _balancingProvider->GetChampionship(championshipIdPlace.ChampionshipEventId);
  // A row without items still marks a reward to claim: it shows as the empty item.
  const ItemValue reward = rewards.Rewards.empty() ? ItemValue{} : rewards.Rewards.front();
  // The published result carries one item at most, the row's first; the claim returns its items
  // from the network handler, not from here.
  _championshipData->SetChampionshipResult(::game::features::championship::ChampionshipResult{
      championshipIdPlace.ChampionshipEventId.Id, event.Name, championshipIdPlace.Place, userPoints, reward});
}

void ChampionshipRewardsSystem::RemoveAvailableReward() { _championshipData->SetChampionshipResult(std::nullopt); }

Task<std::vector<ItemValue>> ChampionshipRewardsSystem::ReceiveRewardsAsync() {
  // Copied before the wait, because the claim's reply may delete the achievement and so clear the
  // published result.
  const OptionalResult result = _championshipData->ChampionshipResult().Value();
  if (!result) throw platform::InvalidOperationException("Can not receive reward, no results available");
  std::vector<ItemValue> items = co_await _networkHandler->GetChampionshipRewardAsync(result->EventId);
  // Raised only after the request has succeeded; an exception above skips it. The local trigger
  // listens here to look for the next championship.
  ChampionshipRewardsClaimed.Invoke();
  co_return items;
}

}  // namespace game::features::championship
