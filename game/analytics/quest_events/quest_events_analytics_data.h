/*
 * Defines the records as plain values over a common base, and splits the holder in two: the
 * interface offers only the events to subscribe to, the concrete class adds the methods that raise
 * them. Code that writes records takes the concrete class, code that only listens can take the
 * interface. Both must reach the same instance, because the events are its members. A subscriber
 * that arrives late does not get earlier records.
 */
#pragma once
// The quest-event analytics records and the holder that announces them: one
// notification per record kind, raised as each record is made. Nothing is
// kept.
#include <cstdint>
#include <string>

#include "platform/di/dependencies.h"
#include "platform/system/event.h"

namespace game::analytics::quest_events {

// The fields shared by the five record kinds. There is no virtual destructor, so a derived record
// must not be deleted through a pointer to this type, and copying one into a base value drops its
// own fields.
struct QuestEventsBaseEventData {
  // The model truncates to whole minutes, so zero covers anything under a minute on either side of
  // the end.
  int32_t MinutesTillEnd = 0;
  int32_t EventID = 0;
};

// Adds no field, but being a type of its own gives the start its own event signature, apart from
// the other kinds.
struct QuestEventsStartEventData : QuestEventsBaseEventData {};

struct QuestEventsOpenEventData : QuestEventsBaseEventData {
  // The model fills this from the active event's ServerPoints at the moment the screen opens.
  int32_t TotalPoints = 0;
};

struct QuestEventsCloseEventData : QuestEventsBaseEventData {
  // "exit" to the main menu, "go" anywhere else.
  std::string ExitType;
  int32_t TotalPoints = 0;
};

struct QuestEventsQuestProgressEventData : QuestEventsBaseEventData {
  // "complete" or "claim".
  std::string Action;
  // The points reward of this one quest, unlike TotalPoints, which is the event's running figure.
  int32_t Points = 0;
  int32_t TotalPoints = 0;
  // Holds the marker's ChapterIndex unchanged, with no offset added.
  int32_t Chapter = 0;
  std::string QuestType;
  int32_t QuestValueX = 0;
  int32_t QuestValueY = 0;
  std::string QuestDescription;
};

// Describes a single item of a points-track reward: the model takes Type, SubType and Amount from
// the first item of the reward's row, as that item's type text, id and value.
struct QuestEventsRewardEventData : QuestEventsBaseEventData {
  std::string Type;
  int16_t SubType = 0;
  int32_t Amount = 0;
  // "unlock" or "claim".
  std::string Action;
  // One-based place of the reward on the points track, ranked by the points it requires. Rewards
  // with equal requirements share a number.
  int32_t RewardNum = 0;
};

// The accessors return mutable references so that subscribers can add handlers. The references
// point into the implementing object and must not be used after it is gone.
class IQuestEventsAnalyticsData {
 public:
  virtual ~IQuestEventsAnalyticsData() = default;
  virtual platform::Event<const QuestEventsStartEventData&>& OnQuestEventsStartEventTriggered() = 0;
  virtual platform::Event<const QuestEventsRewardEventData&>& OnQuestEventsRewardEventTriggered() = 0;
  virtual platform::Event<const QuestEventsQuestProgressEventData&>& OnQuestEventsQuestProgressEventTriggered() = 0;
  virtual platform::Event<const QuestEventsOpenEventData&>& OnQuestEventsOpenEventTriggered() = 0;
  virtual platform::Event<const QuestEventsCloseEventData&>& OnQuestEventsCloseEventTriggered() = 0;
};

class QuestEventsAnalyticsData final : public IQuestEventsAnalyticsData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IQuestEventsAnalyticsData>;

  platform::Event<const QuestEventsStartEventData&>& OnQuestEventsStartEventTriggered() override { return _start; }
  platform::Event<const QuestEventsRewardEventData&>& OnQuestEventsRewardEventTriggered() override { return _reward; }
  platform::Event<const QuestEventsQuestProgressEventData&>& OnQuestEventsQuestProgressEventTriggered() override {
    return _progress;
  }
  platform::Event<const QuestEventsOpenEventData&>& OnQuestEventsOpenEventTriggered() override { return _open; }
  platform::Event<const QuestEventsCloseEventData&>& OnQuestEventsCloseEventTriggered() override { return _close; }

  QuestEventsStartEventData AddQuestEventsStartEventData(int32_t minutesTillEnd, int32_t eventID);
  QuestEventsOpenEventData AddQuestEventsOpenEventData(int32_t totalPoints, int32_t minutesTillEnd, int32_t eventID);
  QuestEventsCloseEventData AddQuestQuestEventsCloseEventData(int32_t minutesTillEnd, int32_t eventID, std::string exitType,
                                                              int32_t totalPoints);
  QuestEventsQuestProgressEventData AddQuestEventsQuestProgressEventData(int32_t minutesTillEnd, int32_t eventID,
                                                                         std::string action, int32_t points,
                                                                         int32_t totalPoints, int32_t chapter,
                                                                         std::string questType, int32_t questValueX,
                                                                         int32_t questValueY,
                                                                         std::string questDescription);
  QuestEventsRewardEventData AddQuestEventsRewardEventData(int32_t minutesTillEnd, int32_t eventID, std::string type,
                                                           int16_t subType, int32_t amount, std::string action,
                                                           int32_t rewardNum);

 private:
  // The events are held by value, one per record kind, so adding a kind means a new member here,
  // its accessor in both classes and an Add method that invokes it.
  platform::Event<const QuestEventsStartEventData&> _start;
  platform::Event<const QuestEventsRewardEventData&> _reward;
  platform::Event<const QuestEventsQuestProgressEventData&> _progress;
  platform::Event<const QuestEventsOpenEventData&> _open;
  platform::Event<const QuestEventsCloseEventData&> _close;
};

}  // namespace game::analytics::quest_events
