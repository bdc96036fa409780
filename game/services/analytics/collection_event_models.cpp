/*
 * Lists the parameters of the two collection events and writes a reward as JSON. Both lists pass
 * through WithUserInventoryParams together with the model itself, since the player state was
 * attached to the model by its factory's Create.
 */
#include "game/services/analytics/collection_event_models.h"

#include "game/services/analytics/analytics_json.h"

namespace game::services::analytics {

std::string AnalyticsRewardData::ToJson() const {
  return JsonObjectWriter().Text("type", type).Int("id", id).Int("amount", amount).Str();
}

SdkParameters CollectionRewardAnalyticModel::GetParameters() const {
  return WithUserInventoryParams({TextParam("action", _action), IntParam("reward_num", _stepId),
                                  IntParam("stars_for_reward", _starsForStep), TextParam("reward", _rewardJson)},
                                 *this);
}

SdkParameters CollectionFishRewardClaimAnalyticModel::GetParameters() const {
  return WithUserInventoryParams({TextParam("reward", _rewardJson)}, *this);
}

}  // namespace game::services::analytics
