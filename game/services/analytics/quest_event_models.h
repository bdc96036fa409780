#pragma once
// The quest-event events the analytics SDK receives: an event started, a
// quest completed or its reward claimed, and a points-track reward unlocked
// or claimed. Each carries the full player state after its own parameters.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/services/analytics/analytics_sdk_model.h"
#include "game/services/analytics/full_player_state_factory.h"
#include "game/services/analytics/user_inventory_properties.h"

namespace game::services::analytics {

class QuestEventsStartAnalyticsModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  QuestEventsStartAnalyticsModel(int32_t minutesTillEnd, int32_t eventId)
      : MinutesTillEnd(minutesTillEnd), EventId(eventId) {}
  std::string GetName() const override { return "gp_questEventStart"; }
  SdkParameters GetParameters() const override;

  const int32_t MinutesTillEnd;
  const int32_t EventId;

  class Factory final : public FullPlayerStateFactoryBase {
   public:
    using FullPlayerStateFactoryBase::FullPlayerStateFactoryBase;
    std::shared_ptr<QuestEventsStartAnalyticsModel> Create(int32_t minutesTillEnd, int32_t eventId) const {
      return WithPlayerState(std::make_shared<QuestEventsStartAnalyticsModel>(minutesTillEnd, eventId));
    }
  };
};

// A quest completed ("complete") or its reward claimed ("claim").
class QuestEventsQuestProgressAnalyticsModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  struct Values {
    int32_t MinutesTillEnd = 0;
    int32_t EventId = 0;
    std::string Action;
    int32_t Points = 0;
    int32_t TotalPoints = 0;
    int32_t Chapter = 0;
    // The quest condition's enumerator name, as "CatchXFishWithYId".
    std::string QuestType;
    int32_t QuestValueX = 0;
    int32_t QuestValueY = 0;
    std::string QuestDescription;
  };

  explicit QuestEventsQuestProgressAnalyticsModel(Values values) : Progress(std::move(values)) {}
  std::string GetName() const override { return "gp_questEventQuestProgress"; }
  SdkParameters GetParameters() const override;

  const Values Progress;

  class Factory final : public FullPlayerStateFactoryBase {
   public:
    using FullPlayerStateFactoryBase::FullPlayerStateFactoryBase;
    std::shared_ptr<QuestEventsQuestProgressAnalyticsModel> Create(Values values) const {
      return WithPlayerState(std::make_shared<QuestEventsQuestProgressAnalyticsModel>(std::move(values)));
    }
  };
};

// A points-track reward unlocked ("unlock") or claimed ("claim"): the first
// item of the reward and the reward's place on the track.
class QuestEventsRewardEventAnalyticsModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  struct Reward {
    std::string Type;
    int16_t SubType = 0;
    int32_t Amount = 0;
    // {"Type":"Currency","SubType":1,"Amount":500}
    std::string ToJson() const;
  };

  QuestEventsRewardEventAnalyticsModel(int32_t minutesTillEnd, int32_t eventId, Reward reward, std::string action,
                                       int32_t rewardNum)
      : MinutesTillEnd(minutesTillEnd),
        EventId(eventId),
        RewardItem(std::move(reward)),
        Action(std::move(action)),
        RewardNum(rewardNum) {}
  std::string GetName() const override { return "gp_questEventReward"; }
  SdkParameters GetParameters() const override;

  const int32_t MinutesTillEnd;
  const int32_t EventId;
  const Reward RewardItem;
  const std::string Action;
  const int32_t RewardNum;

  class Factory final : public FullPlayerStateFactoryBase {
   public:
    using FullPlayerStateFactoryBase::FullPlayerStateFactoryBase;
    std::shared_ptr<QuestEventsRewardEventAnalyticsModel> Create(int32_t minutesTillEnd, int32_t eventId, Reward reward,
                                                                 std::string action, int32_t rewardNum) const {
      return WithPlayerState(std::make_shared<QuestEventsRewardEventAnalyticsModel>(
          minutesTillEnd, eventId, std::move(reward), std::move(action), rewardNum));
    }
  };
};

}  // namespace game::services::analytics
