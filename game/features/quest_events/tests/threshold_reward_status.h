#pragma once
// The claim statuses without markers: a reward reached by the points is
// open, one not reached closed, one already claimed stays claimed; quests
// stay closed until a test opens them.
#include <vector>

#include "game/features/quest_events/conversion/quest_event_conversion.h"

namespace game::features::quest_events::testing {

class ThresholdRewardStatus final : public IRewardStatusService {
 public:
  RewardStatus CalculateRewardStatus(int16_t, int32_t required, int32_t current) const override {
    return current >= required ? RewardStatus::Opened : RewardStatus::Closed;
  }
  RewardStatus CalculateRewardStatus(const IQuestEventRewardData& reward, int32_t current) const override {
    return CalculateRewardStatus(reward.Key(), reward.PointsRequired(), current);
  }
  RewardStatus CalculateQuestStatus(ChapterIndexQuestIndex, int32_t, int32_t) const override { return RewardStatus::Closed; }
  RewardStatus CalculateQuestStatus(const IQuestData&) const override { return RewardStatus::Closed; }
  void UpdateRewards(const std::vector<QuestEventRewardDataPtr>& rewards, int32_t current) const override {
    for (const auto& reward : rewards)
      if (reward->Status().Value() != RewardStatus::Claimed) reward->SetStatus(CalculateRewardStatus(*reward, current));
  }
};

}  // namespace game::features::quest_events::testing
