#pragma once
// The quest events' only road to the server. Nothing is retried here: a
// refusal or a transport failure shows the pipeline's popup and resets the
// game, and the caller's task ends cancelled. What a claim changes of the
// markers and progress arrives in the response's delta, not in its result.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/task.h"
#include "shared_model/protocol/data/championship_quest_records.h"
#include "shared_model/structs/item_keys.h"
#include "shared_model/structs/quest_keys.h"

namespace game::features::quest_events {

class IQuestEventsNetworkHandler {
 public:
  using QuestEventPtr = std::shared_ptr<::Common::Protocol::Data::QuestEventDTO>;
  using Items = std::vector<::Common::Base::Types::Structs::ItemValue>;
  using Index = ::Common::Base::Types::Structs::ChapterIndexQuestIndex;

  virtual ~IQuestEventsNetworkHandler() = default;
  virtual platform::async::Task<QuestEventPtr> StartQuestEvent(uint8_t eventId) = 0;
  // No event when the player has none.
  virtual platform::async::Task<QuestEventPtr> GetLastQuestEvent() = 0;
  // The list goes as given, an empty one included.
  virtual platform::async::Task<Items> ClaimQuests(std::vector<Index> quests) = 0;
  virtual platform::async::Task<Items> ClaimQuest(Index quest) = 0;
  virtual platform::async::Task<Items> ClaimRewards(std::vector<int16_t> rewardIds) = 0;
  virtual platform::async::Task<Items> ClaimReward(int16_t rewardId) = 0;
#if ORV_DEVELOPER_TOOLS
  virtual platform::async::Task<void> CheatCompleteQuest(uint8_t chapterIndex, uint8_t questIndex) = 0;
  virtual platform::async::Task<void> CheatForceCompleteQuestEvent() = 0;
#endif
};

}  // namespace game::features::quest_events
