/*
 * Turns the three quest event models into ordered SDK parameter lists, each passed with its model
 * to WithUserInventoryParams, which adds the player state.
 */
#include "game/services/analytics/quest_event_models.h"

#include "game/services/analytics/analytics_json.h"

namespace game::services::analytics {

SdkParameters QuestEventsStartAnalyticsModel::GetParameters() const {
  return WithUserInventoryParams({IntParam("minutes_till_end", MinutesTillEnd), IntParam("event_id", EventId)}, *this);
}

SdkParameters QuestEventsQuestProgressAnalyticsModel::GetParameters() const {
  // The two condition values are sent by position: QuestValueX becomes quest_value1 and
  // QuestValueY becomes quest_value2.
  const Values& p = Progress;
  return WithUserInventoryParams(
      {IntParam("minutes_till_end", p.MinutesTillEnd), IntParam("event_id", p.EventId), TextParam("action", p.Action),
       IntParam("points", p.Points), IntParam("total_point", p.TotalPoints), IntParam("chapter", p.Chapter),
       TextParam("quest_type", p.QuestType), IntParam("quest_value1", p.QuestValueX),
       IntParam("quest_value2", p.QuestValueY), TextParam("quest_description", p.QuestDescription)},
      *this);
}

std::string QuestEventsRewardEventAnalyticsModel::Reward::ToJson() const {
  // The keys are written in call order, and SubType and Amount are written as numbers, not text.
  return JsonObjectWriter().Text("Type", Type).Int("SubType", SubType).Int("Amount", Amount).Str();
}

SdkParameters QuestEventsRewardEventAnalyticsModel::GetParameters() const {
  // The reward travels as one text parameter holding a JSON object, so its type, subtype and
  // amount do not appear as separate parameters.
  return WithUserInventoryParams({IntParam("minutes_till_end", MinutesTillEnd), IntParam("event_id", EventId),
                                  TextParam("reward", RewardItem.ToJson()), TextParam("action", Action),
                                  IntParam("reward_num", RewardNum)},
                                 *this);
}

}  // namespace game::services::analytics
