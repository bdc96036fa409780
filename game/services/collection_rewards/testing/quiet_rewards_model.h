/*
 * Answers the reward model's calls with fixed values, so a screen can be built without tables,
 * markers or a network. Both milestone getters read the one public field: a test that sets
 * milestone to 30 gets 30 from each. The two events are public members handed out by reference; no
 * claim here raises them, so a test that needs a claim notice raises the member itself.
 */
#pragma once
// A star track of no steps whose claims do nothing and grant nothing, for
// tests whose screens only read the milestone; a derived double overrides
// what its test varies.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/services/collection_rewards/collection_rewards_model.h"
#include "platform/async/task.h"
#include "platform/system/event.h"

namespace game::services::collection_rewards::testing {

class QuietRewardsModel : public ICollectionRewardsModel {
 public:
  platform::Event<int32_t, const std::vector<ItemValue>&>& OnStepRewardClaimed() override { return stepClaimed; }
  platform::Event<int32_t, const std::vector<ItemValue>&>& OnNewFishRewardClaimed() override { return fishClaimed; }
  int32_t GetStarsToLastClaimedMilestone() const override { return milestone; }
  int32_t GetStarsToNextMilestone() const override { return milestone; }
  std::optional<ItemValue> GetNextStarProgressionReward() const override { return std::nullopt; }
  // The same answer the real model gives for a track without steps.
  int32_t GetStarStepByStarsCount(int32_t) const override { return -1; }
  std::vector<std::shared_ptr<const balancing::IUserStarProgressionStep>> GetAllStarProgressionSteps() const override {
    return {};
  }
  std::optional<std::vector<ItemValue>> GetFirstFishRewards(int16_t) const override { return std::nullopt; }
  // The task is already complete, so an awaiting caller goes on with false, the answer of a
  // refused claim.
  platform::async::Task<bool> ClaimNewUnlockedFishReward(int16_t) override { return platform::async::Task<bool>::FromResult(false); }
  void ClaimStarProgressionStepReward(int16_t) override {}
  void UpdateLastViewedStarProgress() override {}

  platform::Event<int32_t, const std::vector<ItemValue>&> stepClaimed;
  platform::Event<int32_t, const std::vector<ItemValue>&> fishClaimed;
  int32_t milestone = 0;
};

}  // namespace game::services::collection_rewards::testing
