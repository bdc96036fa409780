/*
 * Builds each quest-event record from its caller's arguments, announces it and hands back a copy.
 * The Add methods share one shape: fill a local record, pass it to the event member of its kind,
 * return it. The object keeps only the events, so the calls do not depend on each other and may
 * come in any order. Subscribers get a const reference to a local, so one that needs the record
 * after its handler returns must copy it.
 */
#include "game/analytics/quest_events/quest_events_analytics_data.h"

#include <utility>

namespace game::analytics::quest_events {

QuestEventsStartEventData QuestEventsAnalyticsData::AddQuestEventsStartEventData(int32_t minutesTillEnd, int32_t eventID) {
  QuestEventsStartEventData record;
  record.MinutesTillEnd = minutesTillEnd;
  record.EventID = eventID;
  // Invoke comes after the last assignment because subscribers read the record during this call; a
  // field set later would reach the caller but not them.
  _start.Invoke(record);
  return record;
}

// totalPoints comes first here but last in the close method. All three parameters are int32_t, so
// swapped arguments compile without complaint.
QuestEventsOpenEventData QuestEventsAnalyticsData::AddQuestEventsOpenEventData(int32_t totalPoints, int32_t minutesTillEnd,
                                                                               int32_t eventID) {
  QuestEventsOpenEventData record;
  record.MinutesTillEnd = minutesTillEnd;
  record.EventID = eventID;
  record.TotalPoints = totalPoints;
  _open.Invoke(record);
  return record;
}

QuestEventsCloseEventData QuestEventsAnalyticsData::AddQuestQuestEventsCloseEventData(int32_t minutesTillEnd, int32_t eventID,
                                                                                      std::string exitType,
                                                                                      int32_t totalPoints) {
  QuestEventsCloseEventData record;
  record.MinutesTillEnd = minutesTillEnd;
  record.EventID = eventID;
  // The string parameters are taken by value and moved into the record, so the parameter must not
  // be read after this line.
  record.ExitType = std::move(exitType);
  record.TotalPoints = totalPoints;
  _close.Invoke(record);
  return record;
}

// points is what the one quest is worth, totalPoints the event's points as a whole. They sit next
// to each other with the same type, as do questValueX and questValueY, so check the order at the
// call.
QuestEventsQuestProgressEventData QuestEventsAnalyticsData::AddQuestEventsQuestProgressEventData(
    int32_t minutesTillEnd, int32_t eventID, std::string action, int32_t points, int32_t totalPoints, int32_t chapter,
    std::string questType, int32_t questValueX, int32_t questValueY, std::string questDescription) {
  QuestEventsQuestProgressEventData record;
  record.MinutesTillEnd = minutesTillEnd;
  record.EventID = eventID;
  record.Action = std::move(action);
  record.Points = points;
  record.TotalPoints = totalPoints;
  record.Chapter = chapter;
  record.QuestType = std::move(questType);
  record.QuestValueX = questValueX;
  record.QuestValueY = questValueY;
  record.QuestDescription = std::move(questDescription);
  _progress.Invoke(record);
  return record;
}

// type and action are both strings and can be swapped unnoticed. subType is an int16_t, so a wider
// value narrows at the call, before the record is built.
QuestEventsRewardEventData QuestEventsAnalyticsData::AddQuestEventsRewardEventData(int32_t minutesTillEnd, int32_t eventID,
                                                                                   std::string type, int16_t subType,
                                                                                   int32_t amount, std::string action,
                                                                                   int32_t rewardNum) {
  QuestEventsRewardEventData record;
  record.MinutesTillEnd = minutesTillEnd;
  record.EventID = eventID;
  record.Type = std::move(type);
  record.SubType = subType;
  record.Amount = amount;
  record.Action = std::move(action);
  record.RewardNum = rewardNum;
  _reward.Invoke(record);
  return record;
}

}  // namespace game::analytics::quest_events
