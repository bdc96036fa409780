#pragma once
// Keeps the waiting reward's description ready for the popup: it watches
// the rewarded place and the two reward counters in the inventory, fills the
// reward data from the balance table, refreshes the granted items from the
// server, and announces a claim to the currency journal and to its
// listeners. The inventory may publish from another thread; each value is
// handed to the main thread before anything is written.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/fishing/states/daily_challenge_reward_model_face.h"
#include "game/player_state/daily_challenge_reward.h"
#include "game/player_state/user_inventory_tracker.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::player_state {
class IUserInventoryReader;
class IDailyChallengeCurrencyAccountingModel;
}  // namespace game::player_state
namespace game::services::balancing {
class IChestBalancingProvider;
class IDailyChallengeRewardBalancingProvider;
}  // namespace game::services::balancing

namespace game::features::daily_challenge {

class IDailyChallengeAnalyticsRewardDataWriter;
class IDailyChallengeNetworkHandler;
class IDailyChallengeRewardData;
class IDailyChallengeRewardDataWriter;

class IDailyChallengeRewardModelEvents {
 public:
  virtual ~IDailyChallengeRewardModelEvents() = default;
  // After the currency journal has recorded the claim.
  platform::Event<const player_state::DailyChallengeReward&> RewardClaimed;
};

class DailyChallengeRewardModel final : public fishing::IDailyChallengeRewardModel,
                                        public IDailyChallengeRewardModelEvents,
                                        public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<player_state::IUserInventoryReader, IDailyChallengeRewardData, IDailyChallengeRewardDataWriter,
                         IDailyChallengeAnalyticsRewardDataWriter, services::balancing::IDailyChallengeRewardBalancingProvider,
                         services::balancing::IChestBalancingProvider, IDailyChallengeNetworkHandler,
                         player_state::IDailyChallengeCurrencyAccountingModel>;
  using Interfaces =
      platform::di::Contracts<fishing::IDailyChallengeRewardModel, IDailyChallengeRewardModelEvents, platform::IDisposable>;

  DailyChallengeRewardModel(std::shared_ptr<player_state::IUserInventoryReader> inventory,
                            std::shared_ptr<IDailyChallengeRewardData> data,
                            std::shared_ptr<IDailyChallengeRewardDataWriter> writer,
                            std::shared_ptr<IDailyChallengeAnalyticsRewardDataWriter> analyticsWriter,
                            std::shared_ptr<services::balancing::IDailyChallengeRewardBalancingProvider> rewards,
                            std::shared_ptr<services::balancing::IChestBalancingProvider> chests,
                            std::shared_ptr<IDailyChallengeNetworkHandler> networkHandler,
                            std::shared_ptr<player_state::IDailyChallengeCurrencyAccountingModel> currencyAccounting);
  ~DailyChallengeRewardModel() override;

  platform::async::Task<> UpdateDailyChallengeRewards() override;
  void ClaimReward() override;
  void Dispose() override;

 private:
  void RewardAvailableChangeHandler(int32_t place);
  void UpdateChestData(int32_t place);

  std::shared_ptr<player_state::IUserInventoryReader> _inventory;
  std::shared_ptr<IDailyChallengeRewardData> _data;
  std::shared_ptr<IDailyChallengeRewardDataWriter> _writer;
  std::shared_ptr<IDailyChallengeAnalyticsRewardDataWriter> _analyticsWriter;
  std::shared_ptr<services::balancing::IDailyChallengeRewardBalancingProvider> _rewards;
  std::shared_ptr<services::balancing::IChestBalancingProvider> _chests;
  std::shared_ptr<IDailyChallengeNetworkHandler> _networkHandler;
  std::shared_ptr<player_state::IDailyChallengeCurrencyAccountingModel> _currencyAccounting;
  std::vector<std::shared_ptr<platform::reactive::IReadOnlyReactiveProperty<player_state::ItemValue>>> _views;
  std::vector<platform::DisposablePtr> _subscriptions;
  // Values handed to the main thread after Dispose find it expired.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::features::daily_challenge
