/*
 * Turns quest-event activity into analytics records. The constructor subscribes to the event
 * start, the screen state and two sets of achievement markers; each handler then reads the active
 * event afresh, looks up what the record needs and calls the matching Add method on the holder.
 * Between calls the model remembers nothing but its services and subscriptions, so a record
 * reflects the state at the moment its handler runs. Disposing the subscriptions ends the
 * reporting.
 */
#include "game/analytics/quest_events/quest_events_analytics_model.h"

#include <algorithm>
#include <vector>

#include "game/features/quest_events/conversion/quest_event_conversion.h"
#include "game/features/quest_events/data/quest_event_records.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/services/collection_rewards/achievements_data.h"
#include "game/ui/view_entries.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/time_formatter.h"

namespace game::analytics::quest_events {

namespace fqe = features::quest_events;
namespace cr = services::collection_rewards;
using Orvendal::Logger::Log;

// Subscriptions are made in the body, after the services are stored, since the handlers use those
// members. The body must go through the members as well: the parameters have been moved from. The
// lambdas capture a raw this, so the subscriptions may not outlive the object.
QuestEventsAnalyticsModel::QuestEventsAnalyticsModel(std::shared_ptr<QuestEventsAnalyticsData> data,
                                                     std::shared_ptr<fqe::IQuestEventsSystemData> systemData,
                                                     std::shared_ptr<ui::QuestEventsViewEntryData> viewEntryData,
                                                     std::shared_ptr<fqe::IQuestEventBalancingProvider> balancing,
                                                     std::shared_ptr<cr::IAchievementsData> achievementsData,
                                                     std::shared_ptr<fqe::QuestEventsModel> questEventsModel)
    : _data(std::move(data)),
      _systemData(std::move(systemData)),
      _viewEntryData(std::move(viewEntryData)),
      _balancing(std::move(balancing)),
      _achievementsData(std::move(achievementsData)),
      _questEventsModel(std::move(questEventsModel)) {
  _subscriptions.Add(_questEventsModel->OnQuestEventStarted.Add([this] { OnQuestEventStarted(); }));
  _subscriptions.Add(
      _viewEntryData->State().Subscribe([this](const ui::QuestEventsViewEntryState& state) { OnScreenState(state); }));
  // Subscribe takes a handler for a marker appearing and one for it being removed, and returns a
  // subscription for each. A quest's marker appears on completion and goes away on claiming, which
  // is how one marker yields both actions.
  for (auto& subscription : _achievementsData->QuestCompleted().Subscribe(
           [this](size_t, const cr::QuestCompletedAchievementData& marker) { OnQuestMarker(marker, CompleteAction); },
           [this](size_t, const cr::QuestCompletedAchievementData& marker) { OnQuestMarker(marker, ClaimAction); }))
    _subscriptions.Add(std::move(subscription));
  // The same pairing for points-track rewards, except that the marker's appearance is reported as
  // an unlock.
  for (auto& subscription : _achievementsData->QuestEventPointReached().Subscribe(
           [this](size_t, const cr::QuestEventPointReachedAchievementData& marker) {
             OnPointRewardMarker(marker, UnlockAction);
           },
           [this](size_t, const cr::QuestEventPointReachedAchievementData& marker) {
             OnPointRewardMarker(marker, ClaimAction);
           }))
    _subscriptions.Add(std::move(subscription));
}

// Drops the subscriptions even if the owner never called Dispose. When the owner did, this is a
// second call, so Dispose has to tolerate being repeated.
QuestEventsAnalyticsModel::~QuestEventsAnalyticsModel() { Dispose(); }

void QuestEventsAnalyticsModel::Dispose() { _subscriptions.Dispose(); }

int32_t QuestEventsAnalyticsModel::MinutesTillEnd(const fqe::IQuestEventData& questEvent) {
  // The cast drops the fraction. With the finish at 12:00:00, a clock at 11:58:30 gives 1.5 and so
  // 1, while 12:01:30 gives -1.5 and so -1.
  const double minutes = (questEvent.FinishDate() - Quellbay::Utils::CustomDateTimeUtils::Now()).TotalMinutes();
  return static_cast<int32_t>(minutes);
}

// A start without an active event breaks the expected order, so this handler uses Require with a
// message, where the others treat a missing event as normal and return.
void QuestEventsAnalyticsModel::OnQuestEventStarted() {
  // Raised once the new event is the active one.
  const auto questEvent = _systemData->Require("The quest event that started is not the active one.");
  _data->AddQuestEventsStartEventData(MinutesTillEnd(*questEvent), questEvent->Id());
}

// Writes one record per published state: an open when Enabled is set, otherwise a close. No
// earlier state is compared, so the handler relies on a state being published once per change.
void QuestEventsAnalyticsModel::OnScreenState(const ui::QuestEventsViewEntryState& state) {
  const auto questEvent = _systemData->ActiveQuestEvent().Value();
  // If the event is gone by the time the screen closes, no close record is written for the opening
  // before it.
  if (!questEvent) return;
  const int32_t totalPoints = questEvent->ServerPoints().Value();
  if (state.Enabled) {
    _data->AddQuestEventsOpenEventData(totalPoints, MinutesTillEnd(*questEvent), questEvent->Id());
    return;
  }
  const char* exitType = state.RequestedDestination == ui::Destination::MainMenu ? ExitType : GoType;
  _data->AddQuestQuestEventsCloseEventData(MinutesTillEnd(*questEvent), questEvent->Id(), exitType, totalPoints);
}

void QuestEventsAnalyticsModel::OnQuestMarker(const cr::QuestCompletedAchievementData& marker, const char* action) {
  const auto questEvent = _systemData->ActiveQuestEvent().Value();
  if (!questEvent) return;
  const auto quest = questEvent->TryFindQuestByIndex(marker.Index);
  if (!quest) {
    // The warning names the active event and the marker's event, so a marker left from another
    // event can be told from a bad index.
    Log::Warn("[QuestEventsAnalyticsModel] The active quest event {0} has no quest at chapter {1}, index {2}; "
              "the {3} of event {4} is not reported.",
              static_cast<int32_t>(questEvent->Id()), static_cast<int32_t>(marker.Index.ChapterIndex),
              static_cast<int32_t>(marker.Index.QuestIndex), action, static_cast<int32_t>(marker.QuestEventId));
    return;
  }
  _data->AddQuestEventsQuestProgressEventData(MinutesTillEnd(*questEvent), marker.QuestEventId, action,
                                              quest->PointsReward(), questEvent->ServerPoints().Value(),
                                              marker.Index.ChapterIndex, ToString(quest->Condition()), quest->XValue(),
                                              quest->YValue(), quest->Description());
}

void QuestEventsAnalyticsModel::OnPointRewardMarker(const cr::QuestEventPointReachedAchievementData& marker,
                                                    const char* action) {
  const auto questEvent = _systemData->ActiveQuestEvent().Value();
  if (!questEvent) return;
  const auto rows = _balancing->GetEventRewards(marker.QuestEventId);
  // Each entry pairs a point reward id with its row. The search is linear and assumes no order
  // among the rows.
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& entry) { return entry.first == marker.PointRewardId; });
  // A row's columns are read as copies.
  const auto items = row == rows.end() ? std::vector<::Common::Base::Types::Structs::ItemValue>{} : row->second->Rewards();
  // Covers both an unknown reward id and a row without items. Past this check row is a real entry
  // and items has a front, which the lines below depend on.
  if (items.empty()) {
    Log::Warn("[QuestEventsAnalyticsModel] Quest event {0} has no reward items for point reward {1}; the {2} is not "
              "reported.",
              static_cast<int32_t>(marker.QuestEventId), marker.PointRewardId, action);
    return;
  }
  // One marker makes one record, so a row with several items is reported by its first item alone.
  const auto& item = items.front();
  const int32_t required = row->second->QuestPointsRequired();
  // Counts the rows that need strictly fewer points, so the order of rows does not matter. For
  // requirements 100, 250, 250 and 500, the counts are 0, 1, 1 and 3, and the reported numbers 1,
  // 2, 2 and 4.
  const auto below = std::count_if(rows.begin(), rows.end(),
                                   [required](const auto& entry) { return entry.second->QuestPointsRequired() < required; });
  _data->AddQuestEventsRewardEventData(MinutesTillEnd(*questEvent), marker.QuestEventId, ToString(item.Type), item.Id,
                                       item.Value, action, static_cast<int32_t>(below) + 1);
}

}  // namespace game::analytics::quest_events
