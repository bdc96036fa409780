#pragma once
// What the round's hub, its dimming and the collection lessons read of the
// running quest event; the quest events feature implements it.
#include <cstdint>

#include "platform/reactive/reactive_property.h"

namespace game::fishing {

enum class QuestEventStatus : int32_t { Pending = 0, InProgress = 1, Completed = 2, Empty = 3 };

class IQuestEventsState {
 public:
  virtual ~IQuestEventsState() = default;
  // The active event's status, Empty while there is none.
  virtual const platform::reactive::IReadOnlyReactiveProperty<QuestEventStatus>& Status() const = 0;
  // A completed event that still has something to pay out.
  virtual bool CanClaimRewards() const = 0;
  virtual bool HasActiveQuestEvent() const = 0;
  // Raised while completed quests have waited unclaimed for too many rounds.
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& ForcePlayerEnterScreenRequired() const = 0;
};

}  // namespace game::fishing
