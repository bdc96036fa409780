#pragma once
// Stand-ins for the duels subsystem, which replaces them with
// its popups and unlock states. They only exist to be bound, unless start-up calls them.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/enums/login_provider.h"

namespace game::stand_ins {

// The queued duel invitation.
class DuelPopupService {
 public:
  virtual ~DuelPopupService() = default;
  platform::Event<> PopupQueued;
  // `currentState` is a fishing machine state; shows the queued invitation
  // with `goToDuel` as its accept action when its permissions allow it now.
  virtual void TryShowQueuedPopup(int32_t /*currentState*/, std::function<void()> /*goToDuel*/) {}
  virtual void ForceHidePopup() {}
};
// One condition of a duel button's unlock, with its hint text's key.
struct DuelUnlockCondition {
  ::Common::Base::Types::Enums::LocalizationEnum HintKey{};
  int32_t Progress = 0;
  int32_t Required = 0;
  bool IsMet() const { return Progress >= Required; }
};
class IDuelUnlockStateTracker {
 public:
  virtual ~IDuelUnlockStateTracker() = default;
  virtual bool IsUnlocked() const = 0;
  // The unlock is to be played as a ceremony; reset once it has played.
  virtual bool NeedToShowUnlock() const { return false; }
  virtual void ResetNeedToShowUnlock() {}
  // The two-stage unlock's first stage.
  virtual bool BaseConditionMet() const { return true; }
  virtual bool NeedToShowUnlockByBaseCondition() const { return false; }
  // The base condition, then the main one.
  virtual std::vector<DuelUnlockCondition> Conditions() const { return {}; }
};
class IDuelUnlockStates {
 public:
  virtual ~IDuelUnlockStates() = default;
  // None until the duels track their buttons.
  virtual std::shared_ptr<IDuelUnlockStateTracker> GetUnlockState(::Common::Base::Types::Enums::ButtonType /*button*/) {
    return nullptr;
  }
};
// Until the duels keep their conditions, both buttons stay locked with no
// unlock to show.
class LockedDuelUnlockStateTracker final : public IDuelUnlockStateTracker {
 public:
  bool IsUnlocked() const override { return false; }
};
class DuelUnlockStates final : public IDuelUnlockStates {
 public:
  using Interfaces = platform::di::Contracts<IDuelUnlockStates>;
  std::shared_ptr<IDuelUnlockStateTracker> GetUnlockState(::Common::Base::Types::Enums::ButtonType /*button*/) override {
    return _locked;
  }

 private:
  std::shared_ptr<IDuelUnlockStateTracker> _locked = std::make_shared<LockedDuelUnlockStateTracker>();
};
class DuelsUnlockTestSettings final {};

}  // namespace game::stand_ins
