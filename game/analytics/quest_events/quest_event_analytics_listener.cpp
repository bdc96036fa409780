/*
 * Carries quest-event records from their source to the analytics service. The listener's
 * constructor pairs each event with a factory; when the event is raised, the factory turns the
 * record into a model and the listener fires it. The start, progress and reward factories unpack
 * the record for an inner factory, while the open and close ones build the model themselves and
 * add the location.
 */
#include "game/analytics/quest_events/quest_event_analytics_listener.h"

namespace game::analytics::quest_events {

using services::analytics::PlayerStatePropertySets;

std::shared_ptr<QuestEventsStartAnalyticsModel> QuestEventsStartAnalyticsModelFactory::Create(QuestEventsStartEventData record) {
  return _factory->Create(record.MinutesTillEnd, record.EventID);
}

std::shared_ptr<QuestEventsQuestProgressAnalyticsModel> QuestEventsQuestProgressAnalyticsModelFactory::Create(
    QuestEventsQuestProgressEventData record) {
  // The braces fill the inner factory's argument by position, so a reordered or added field there
  // has to be matched here.
  return _factory->Create({record.MinutesTillEnd, record.EventID, std::move(record.Action), record.Points,
                           record.TotalPoints, record.Chapter, std::move(record.QuestType), record.QuestValueX,
                           record.QuestValueY, std::move(record.QuestDescription)});
}

std::shared_ptr<QuestEventsRewardEventAnalyticsModel> QuestEventsRewardEventAnalyticsModelFactory::Create(
    QuestEventsRewardEventData record) {
  // Type, subtype and amount travel together as one braced argument; the action and the reward
  // number stay separate.
  return _factory->Create(record.MinutesTillEnd, record.EventID, {std::move(record.Type), record.SubType, record.Amount},
                          std::move(record.Action), record.RewardNum);
}

std::shared_ptr<QuestEventsOpenEventAnalyticsModel> QuestEventsOpenEventAnalyticsModelFactory::Create(
    QuestEventsOpenEventData record) {
  auto model = std::make_shared<QuestEventsOpenEventAnalyticsModel>(record.MinutesTillEnd, record.EventID, record.TotalPoints);
  // The constructor takes no location, so a model returned before this call would lack it.
  PlayerStatePropertySets::AddLocation(*model, *_inventory);
  return model;
}

std::shared_ptr<QuestEventsCloseEventAnalyticsModel> QuestEventsCloseEventAnalyticsModelFactory::Create(
    QuestEventsCloseEventData record) {
  auto model = std::make_shared<QuestEventsCloseEventAnalyticsModel>(record.MinutesTillEnd, record.EventID,
                                                                     std::move(record.ExitType), record.TotalPoints);
  PlayerStatePropertySets::AddLocation(*model, *_inventory);
  return model;
}

QuestEventAnalyticsListener::QuestEventAnalyticsListener(
    std::shared_ptr<services::analytics::AnalyticsService> analyticsService, std::shared_ptr<IQuestEventsAnalyticsData> data,
    std::shared_ptr<IQuestEventsStartAnalyticsModelFactory> startFactory,
    std::shared_ptr<IQuestEventsOpenEventAnalyticsModelFactory> openFactory,
    std::shared_ptr<IQuestEventsCloseEventAnalyticsModelFactory> closeFactory,
    std::shared_ptr<IQuestEventsQuestProgressAnalyticsModelFactory> progressFactory,
    std::shared_ptr<IQuestEventsRewardEventAnalyticsModelFactory> rewardFactory)
    : _analyticsService(std::move(analyticsService)), _data(std::move(data)) {
  // A factory fits an event only if its Create accepts that event's record, which the compiler
  // checks when Forward is instantiated.
  Forward(_data->OnQuestEventsCloseEventTriggered(), closeFactory);
  Forward(_data->OnQuestEventsQuestProgressEventTriggered(), progressFactory);
  Forward(_data->OnQuestEventsStartEventTriggered(), startFactory);
  Forward(_data->OnQuestEventsOpenEventTriggered(), openFactory);
  Forward(_data->OnQuestEventsRewardEventTriggered(), rewardFactory);
}

// Covers a listener destroyed without an explicit Dispose. When the owner did call it, the
// subscriptions are disposed a second time here.
QuestEventAnalyticsListener::~QuestEventAnalyticsListener() { Dispose(); }

void QuestEventAnalyticsListener::Dispose() { _subscriptions.Dispose(); }

template <class Record, class Factory>
void QuestEventAnalyticsListener::Forward(platform::Event<const Record&>& event, const std::shared_ptr<Factory>& factory) {
  // The handler shares ownership of the factory, which is why the listener has no factory fields,
  // but holds the listener itself by plain pointer. The pointer returned by Create is a temporary
  // that lasts to the end of the statement, so the model stays alive throughout the FireEvent
  // call.
  _subscriptions.Add(event.Add([this, factory](const Record& record) { _analyticsService->FireEvent(*factory->Create(record)); }));
}

}  // namespace game::analytics::quest_events
