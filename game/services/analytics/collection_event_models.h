#pragma once
// The fish-collection events the analytics SDK receives: a star-track step's
// reward unlocked or claimed, and a fish's first-catch currency claimed. Both
// send the reward as compact JSON, made once with the model, and the full
// player state after their own parameters.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/services/analytics/analytics_sdk_model.h"
#include "game/services/analytics/full_player_state_factory.h"
#include "game/services/analytics/user_inventory_properties.h"

namespace game::services::analytics {

// One reward item as analytics names it: the item type's enumerator name,
// the item id within that type and the amount.
struct AnalyticsRewardData {
  std::string type;
  int32_t id = 0;
  int32_t amount = 0;
  bool operator==(const AnalyticsRewardData&) const = default;
  // {"type":"Currency","id":1,"amount":50}
  std::string ToJson() const;
};

class CollectionRewardAnalyticModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  CollectionRewardAnalyticModel(std::string action, int32_t stepId, int32_t starsForStep, const AnalyticsRewardData& reward)
      : _type(reward.type),
        _amount(reward.amount),
        _action(std::move(action)),
        _subType(reward.id),
        _stepId(stepId),
        _starsForStep(starsForStep),
        _rewardJson(reward.ToJson()) {}
  std::string GetName() const override { return "gp_collectionsReward"; }
  std::string GetEventName() const { return "collections_reward"; }
  SdkParameters GetParameters() const override;

  const std::string _type;
  const int32_t _amount;
  const std::string _action;
  const int32_t _subType;
  const int32_t _stepId;
  const int32_t _starsForStep;
  const std::string _rewardJson;

  // The full player state, as the quest-event models carry it.
  class Factory final : public FullPlayerStateFactoryBase {
   public:
    using FullPlayerStateFactoryBase::FullPlayerStateFactoryBase;
    std::shared_ptr<CollectionRewardAnalyticModel> Create(std::string action, int32_t stepId, int32_t starsForStep,
                                                          const AnalyticsRewardData& reward) const {
      return WithPlayerState(std::make_shared<CollectionRewardAnalyticModel>(std::move(action), stepId, starsForStep, reward));
    }
  };
};

// The fish id is kept, not sent.
class CollectionFishRewardClaimAnalyticModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  CollectionFishRewardClaimAnalyticModel(int32_t fishId, const AnalyticsRewardData& reward)
      : _type(reward.type), _subType(reward.id), _amount(reward.amount), _fishId(fishId), _rewardJson(reward.ToJson()) {}
  std::string GetName() const override { return "gp_collectionsFishRewardClaim"; }
  std::string GetEventName() const { return "collections_fish_reward_claim"; }
  SdkParameters GetParameters() const override;

  const std::string _type;
  const int32_t _subType;
  const int32_t _amount;
  const int32_t _fishId;
  const std::string _rewardJson;

  class Factory final : public FullPlayerStateFactoryBase {
   public:
    using FullPlayerStateFactoryBase::FullPlayerStateFactoryBase;
    std::shared_ptr<CollectionFishRewardClaimAnalyticModel> Create(int32_t fishId, const AnalyticsRewardData& reward) const {
      return WithPlayerState(std::make_shared<CollectionFishRewardClaimAnalyticModel>(fishId, reward));
    }
  };
};

}  // namespace game::services::analytics
