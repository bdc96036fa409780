#pragma once
// Quest events as the hub meets them: the feature's real holder with a small
// event of one chapter, one quest and one point reward, its dates relative
// to the game clock.
#include <memory>
#include <vector>

#include "game/features/quest_events/data/quest_event_records.h"
#include "libs/foundation/custom_date.h"

namespace game::fishing::testing {

namespace qe = game::features::quest_events;

// Ended (an hour ago) with its point reward waiting when `claimable`, else
// running for another hour with nothing to claim; its status is up to date.
inline std::shared_ptr<qe::QuestEventData> SmallQuestEvent(bool claimable) {
  using Orvendal::Common::CustomDate;
  const int32_t now = CustomDate::Now();
  const int32_t finish = claimable ? now - 3600 : now + 3600;
  const auto reward = claimable ? qe::RewardStatus::Opened : qe::RewardStatus::Closed;
  std::vector<qe::QuestDataPtr> quests = {std::make_shared<qe::QuestData>(
      int16_t{1}, qe::ChapterIndexQuestIndex{1, 0}, qe::QuestConditionType::CatchXFishInPVE, "", 10, qe::RewardStatus::Claimed,
      3.0f, 3, 0)};
  auto event = std::make_shared<qe::QuestEventData>(
      uint8_t{4}, "", qe::QuestEventResourceIds{}, 10, 10, false, CustomDate::DateTimeFromSeconds(now - 7200),
      CustomDate::DateTimeFromSeconds(finish),
      std::vector<qe::QuestEventRewardDataPtr>{std::make_shared<qe::QuestEventRewardData>(
          int16_t{1}, uint8_t{4}, true, 10, std::vector<qe::ItemValue>{}, reward, false, false, false)},
      std::vector<qe::QuestEventChapterDataPtr>{
          std::make_shared<qe::QuestEventChapterData>(qe::EventIdChapterIndex{4, 1}, false, 0, std::move(quests), true)});
  event->UpdateStatus();
  return event;
}

}  // namespace game::fishing::testing
