#pragma once
// Follows the quest event's life and writes its analytics records: the start
// of an event, each opening and closing of the quest-event screen, each
// quest completed and claimed, each points-track reward reached and claimed.
// The records of the screen and the markers need an active event; they carry
// its minutes till the end (truncated toward zero, negative after the end)
// and its points, but the marker's own event id. A marker that the event's
// quests or reward rows cannot place writes one warning and no record.
// Clearing the markers at once is no removal and writes nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "game/analytics/quest_events/quest_events_analytics_data.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::features::quest_events {
class IQuestEventBalancingProvider;
class IQuestEventData;
class IQuestEventsSystemData;
class QuestEventsModel;
}  // namespace game::features::quest_events
namespace game::services::collection_rewards {
class IAchievementsData;
struct QuestCompletedAchievementData;
struct QuestEventPointReachedAchievementData;
}  // namespace game::services::collection_rewards
namespace game::ui {
class QuestEventsViewEntryData;
struct QuestEventsViewEntryState;
}  // namespace game::ui

namespace game::analytics::quest_events {

class QuestEventsAnalyticsModel final : public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<QuestEventsAnalyticsData, features::quest_events::IQuestEventsSystemData,
                         ui::QuestEventsViewEntryData, features::quest_events::IQuestEventBalancingProvider,
                         services::collection_rewards::IAchievementsData, features::quest_events::QuestEventsModel>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  static constexpr const char* ClaimAction = "claim";
  static constexpr const char* UnlockAction = "unlock";
  static constexpr const char* CompleteAction = "complete";
  static constexpr const char* ExitType = "exit";
  static constexpr const char* GoType = "go";

  QuestEventsAnalyticsModel(std::shared_ptr<QuestEventsAnalyticsData> data,
                            std::shared_ptr<features::quest_events::IQuestEventsSystemData> systemData,
                            std::shared_ptr<ui::QuestEventsViewEntryData> viewEntryData,
                            std::shared_ptr<features::quest_events::IQuestEventBalancingProvider> balancing,
                            std::shared_ptr<services::collection_rewards::IAchievementsData> achievementsData,
                            std::shared_ptr<features::quest_events::QuestEventsModel> questEventsModel);
  ~QuestEventsAnalyticsModel() override;
  QuestEventsAnalyticsModel(const QuestEventsAnalyticsModel&) = delete;
  QuestEventsAnalyticsModel& operator=(const QuestEventsAnalyticsModel&) = delete;

  void Dispose() override;

  // Of the active event at the game clock's now.
  static int32_t MinutesTillEnd(const features::quest_events::IQuestEventData& questEvent);

 private:
  void OnQuestEventStarted();
  void OnScreenState(const ui::QuestEventsViewEntryState& state);
  void OnQuestMarker(const services::collection_rewards::QuestCompletedAchievementData& marker, const char* action);
  void OnPointRewardMarker(const services::collection_rewards::QuestEventPointReachedAchievementData& marker,
                           const char* action);

  const std::shared_ptr<QuestEventsAnalyticsData> _data;
  const std::shared_ptr<features::quest_events::IQuestEventsSystemData> _systemData;
  const std::shared_ptr<ui::QuestEventsViewEntryData> _viewEntryData;
  const std::shared_ptr<features::quest_events::IQuestEventBalancingProvider> _balancing;
  const std::shared_ptr<services::collection_rewards::IAchievementsData> _achievementsData;
  const std::shared_ptr<features::quest_events::QuestEventsModel> _questEventsModel;
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::analytics::quest_events
