#pragma once
// The duel faces the screens below the duels feature call: whether a duel
// button is unlocked, and the request to start a duel. The duels feature
// implements them.
#include <memory>

#include "game/stand_ins/duels_services.h"
#include "platform/async/task.h"
#include "shared_model/enums/duel_type.h"

namespace game::ui {

class IDuelUnlockStateTracker {
 public:
  virtual ~IDuelUnlockStateTracker() = default;
  virtual bool IsUnlocked() const = 0;
};
class IDuelUnlockStates {
 public:
  virtual ~IDuelUnlockStates() = default;
  // None when the button has no tracker.
  virtual std::shared_ptr<IDuelUnlockStateTracker> GetUnlockState(::Common::Base::Types::Enums::ButtonType buttonType) = 0;
};

class IDuelFlowManager {
 public:
  virtual ~IDuelFlowManager() = default;
  virtual void RequestBeginDuel() = 0;
  // Ends once the fishing machine could be interrupted and the duel began.
  virtual platform::async::Task<void> BeginDuelWheneverPossible(::Common::Base::Types::Enums::DuelType duelType,
                                                                stand_ins::DuelStartSource startSource) = 0;
};

}  // namespace game::ui
