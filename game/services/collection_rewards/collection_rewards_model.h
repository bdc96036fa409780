#pragma once
// Mirrors the star-step and first-catch markers into the pending lists,
// answers the star track's questions and claims a pending reward through the
// server. A marker with step N is pending step N - 1, and claiming pending
// step s sends step s + 1. A failed claim is written to the error log and
// raises no claimed event; the pending entry leaves only through a delta.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/services/collection_rewards/achievements_data.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/event.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {
class ICollectionsCurrencyAccountingModel;
}
namespace game::services::balancing {
class ICollectionRewardsBalancingProvider;
class IUserStarProgressionStep;
}  // namespace game::services::balancing

namespace game::services::collection_rewards {

class ICollectionRewardsNetworkHandler;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;

class ICollectionRewardsModel {
 public:
  virtual ~ICollectionRewardsModel() = default;
  // (step index, granted items) after a star-step claim succeeded.
  virtual platform::Event<int32_t, const std::vector<ItemValue>&>& OnStepRewardClaimed() = 0;
  // (fish id, granted items) after a first-catch claim succeeded.
  virtual platform::Event<int32_t, const std::vector<ItemValue>&>& OnNewFishRewardClaimed() = 0;
  // The stars of the first unclaimed step; of the next milestone when none below waits. 0 past the track.
  virtual int32_t GetStarsToLastClaimedMilestone() const = 0;
  // The stars of step `StarProgressStep`; 0 past the track.
  virtual int32_t GetStarsToNextMilestone() const = 0;
  // The first item of step `StarProgressStep`'s rewards; none past the track or for a step without rewards.
  virtual std::optional<ItemValue> GetNextStarProgressionReward() const = 0;
  // 1 + the position of the first row above `stars`; -1 when none is.
  virtual int32_t GetStarStepByStarsCount(int32_t stars) const = 0;
  virtual std::vector<std::shared_ptr<const balancing::IUserStarProgressionStep>> GetAllStarProgressionSteps() const = 0;
  // None when the fish has no row.
  virtual std::optional<std::vector<ItemValue>> GetFirstFishRewards(int16_t fishId) const = 0;
  // Completes with whether the reward was granted; never faults.
  virtual platform::async::Task<bool> ClaimNewUnlockedFishReward(int16_t fishId) = 0;
  // Runs on by itself.
  virtual void ClaimStarProgressionStepReward(int16_t stepId) = 0;
  // Reports the current stars as the last viewed ones; runs on by itself.
  virtual void UpdateLastViewedStarProgress() = 0;
};

class CollectionRewardsModel : public ICollectionRewardsModel {
 public:
  static constexpr const char* LogPrefix = "[CollectionRewardsModel]";

  using Dependencies =
      platform::di::Deps<CollectionRewardsData, ICollectionRewardsNetworkHandler, balancing::ICollectionRewardsBalancingProvider,
                         player_state::ICollectionsCurrencyAccountingModel, IAchievementsData>;
  using Interfaces = platform::di::Contracts<ICollectionRewardsModel>;

  CollectionRewardsModel(std::shared_ptr<CollectionRewardsData> data, std::shared_ptr<ICollectionRewardsNetworkHandler> networkHandler,
                         std::shared_ptr<const balancing::ICollectionRewardsBalancingProvider> balancingProvider,
                         std::shared_ptr<player_state::ICollectionsCurrencyAccountingModel> collectionsCurrencyAccountingModel,
                         std::shared_ptr<IAchievementsData> achievementsData);
  ~CollectionRewardsModel() override;
  CollectionRewardsModel(const CollectionRewardsModel&) = delete;
  CollectionRewardsModel& operator=(const CollectionRewardsModel&) = delete;

  platform::Event<int32_t, const std::vector<ItemValue>&>& OnStepRewardClaimed() override { return _onStepRewardClaimed; }
  platform::Event<int32_t, const std::vector<ItemValue>&>& OnNewFishRewardClaimed() override { return _onNewFishRewardClaimed; }
  int32_t GetStarsToLastClaimedMilestone() const override;
  int32_t GetStarsToNextMilestone() const override;
  std::optional<ItemValue> GetNextStarProgressionReward() const override;
  int32_t GetStarStepByStarsCount(int32_t stars) const override;
  std::vector<std::shared_ptr<const balancing::IUserStarProgressionStep>> GetAllStarProgressionSteps() const override;
  std::optional<std::vector<ItemValue>> GetFirstFishRewards(int16_t fishId) const override;
  platform::async::Task<bool> ClaimNewUnlockedFishReward(int16_t fishId) override;
  void ClaimStarProgressionStepReward(int16_t stepId) override;
  void UpdateLastViewedStarProgress() override;

  // The rewards of step `stepId`; empty when the track has no such step.
  std::vector<ItemValue> GetStepRewards(int16_t stepId) const;
  // Both pending lists clear: a reset and a count change, no removals. Virtual
  // so that start-up's order test can record the call.
  virtual void ResetRewards();

 private:
  platform::Event<int32_t, const std::vector<ItemValue>&> _onStepRewardClaimed;
  platform::Event<int32_t, const std::vector<ItemValue>&> _onNewFishRewardClaimed;
  std::shared_ptr<const balancing::ICollectionRewardsBalancingProvider> _balancingProvider;
  std::shared_ptr<player_state::ICollectionsCurrencyAccountingModel> _collectionsCurrencyAccountingModel;
  std::shared_ptr<CollectionRewardsData> _data;
  std::shared_ptr<ICollectionRewardsNetworkHandler> _networkHandler;
  std::shared_ptr<IAchievementsData> _achievementsData;
  std::vector<platform::DisposablePtr> _markerSubscriptions;

  std::shared_ptr<const balancing::IUserStarProgressionStep> StepAt(int32_t stepId) const;
  platform::async::Task<void> ClaimStepAsync(int16_t stepId);
  platform::async::Task<void> UpdateLastViewedStarsAsync(int32_t stars);
};

}  // namespace game::services::collection_rewards
