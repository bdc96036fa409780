#pragma once
// The one way every opened chest reaches the opening screen: the server has
// granted the rewards already; the model queues the chest for the screen,
// marks the screen ready, counts the opening for the analytics, works out
// the parts a won rod the player owns turns into, fixes the card-reveal
// parameters once per run, stores a doubling after a rewarded ad and claims
// an area's reward. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/features/chests/opening/chest_reward_analytics_data.h"
#include "game/features/chests/opening/chest_reward_data.h"
#include "game/player_state/chest_records.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"

namespace game::ui {
class IScreensData;
}
namespace game::services::balancing {
class IChestRewardBalancingProvider;
class IChestBalancingProvider;
class IRodRewardBalancingProvider;
}  // namespace game::services::balancing
namespace game::services::collection_rewards {
class ICollectionRewardsNetworkHandler;
}
namespace game::services::ads {
class IAdsLimitUpdates;
}

namespace game::features::chests {

class ChestRewardModel final : public player_state::IChestRewardModel, public player_state::IChestRewardModelEvents {
 public:
  static constexpr const char* LogPrefix = "[Rewards]";
  static constexpr int32_t CardPackSize = 8;
  static constexpr uint8_t NumberOfFirstNonRareDrops = 2;

  using Dependencies =
      platform::di::Deps<ChestRewardData, ChestRewardAnalyticsData, ui::IScreensData, services::balancing::IChestRewardBalancingProvider,
                         services::balancing::IChestBalancingProvider, services::balancing::IRodRewardBalancingProvider,
                         services::collection_rewards::ICollectionRewardsNetworkHandler, services::ads::IAdsLimitUpdates>;
  using Interfaces = platform::di::Contracts<player_state::IChestRewardModel, player_state::IChestRewardModelEvents>;

  // Loads the counters; a missing or damaged preference logs its line and counts from zero.
  ChestRewardModel(std::shared_ptr<ChestRewardData> data, std::shared_ptr<ChestRewardAnalyticsData> analyticsData,
                   std::shared_ptr<ui::IScreensData> screensData,
                   std::shared_ptr<services::balancing::IChestRewardBalancingProvider> chestRewardBalancing,
                   std::shared_ptr<services::balancing::IChestBalancingProvider> chestBalancing,
                   std::shared_ptr<services::balancing::IRodRewardBalancingProvider> rodRewardBalancing,
                   std::shared_ptr<services::collection_rewards::ICollectionRewardsNetworkHandler> collectionRewardsNetworkHandler,
                   std::shared_ptr<services::ads::IAdsLimitUpdates> advertisementLimitService);

  void ReceiveLocationReward(int16_t areaId, const std::string& spriteId) override;
  // A refused claim queues nothing and still raises OnRewardClaimed once,
  // so a ceremony waiting for the claim goes on.
  platform::async::Task<> ReceiveLocationRewardAsync(int16_t areaId, std::string spriteId, bool throwException = true) override;
  void RewardClaimed() override;
  void ChestReceived(int16_t chestId, player_state::ChestRewards rewards, player_state::ChestSource chestSource,
                     std::optional<state_machine::FishingGameStates> fishingGameStates = std::nullopt, int32_t price = 0,
                     player_state::ChestOpenSource chestOpenSource = player_state::ChestOpenSource::General) override;
  void ChestReceived(const player_state::ChestData& chest, player_state::ChestRewards rewards, player_state::ChestSource chestSource,
                     std::optional<state_machine::FishingGameStates> fishingGameStates = std::nullopt, int32_t price = 0,
                     player_state::ChestOpenSource chestOpenSource = player_state::ChestOpenSource::General) override;
  // A refused doubling puts the undoubled list back and passes the failure on.
  platform::async::Task<> DoubleAndStoreReward() override;

 private:
  void Received(int16_t chestId, const std::string& spriteId, const std::optional<std::string>& chestName, bool hasDoubleFeature,
                player_state::ChestRewards rewards, player_state::ChestSource source, int32_t price,
                player_state::ChestOpenSource openSource);
  void RewardReceived(std::string spriteId, player_state::ChestRewards rewards, player_state::ChestOpenSource openSource,
                      bool hasDoubleFeature);
  void UpdateSortData();
  void LoadCounters();
  void SaveCounters();

  std::shared_ptr<ChestRewardData> _data;
  std::shared_ptr<ChestRewardAnalyticsData> _analyticsData;
  std::shared_ptr<ui::IScreensData> _screensData;
  std::shared_ptr<services::balancing::IChestRewardBalancingProvider> _chestRewardBalancing;
  std::shared_ptr<services::balancing::IChestBalancingProvider> _chestBalancing;
  std::shared_ptr<services::balancing::IRodRewardBalancingProvider> _rodRewardBalancing;
  std::shared_ptr<services::collection_rewards::ICollectionRewardsNetworkHandler> _collectionRewardsNetworkHandler;
  std::shared_ptr<services::ads::IAdsLimitUpdates> _advertisementLimitService;
  bool _sortDataSet = false;
};

}  // namespace game::features::chests
