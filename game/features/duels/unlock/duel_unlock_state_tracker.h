#pragma once
// Whether one duel button is unlocked: a base condition shared by both
// buttons (enough lures of the current location upgraded) and a main
// condition of its own (a counter reaching the row's value), both read live.
// It remembers an unlock, or a newly met base condition, that happened since
// the game last entered its initial fishing state, so that the button's
// ceremony shows it once.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/duels/unlock/condition_data.h"
#include "game/ui/duel_faces.h"
#include "platform/system/disposable.h"
#include "shared_model/enums/item_type.h"

namespace game::startup {
class AppEventsData;
}

namespace game::features::duels {

class IDuelUnlockProgressProvider;

class DuelUnlockStateTracker final : public ui::IDuelUnlockStateTracker, public platform::IDisposable {
 public:
  using CounterItemType = ::Common::Base::Types::Enums::CounterItemType;
  using LocalizationEnum = ::Common::Base::Types::Enums::LocalizationEnum;

  DuelUnlockStateTracker(CounterItemType unlockType, int32_t unlockValue, LocalizationEnum hintTextKey,
                         std::shared_ptr<IDuelUnlockProgressProvider> progressProvider,
                         std::shared_ptr<startup::AppEventsData> appEvents);
  ~DuelUnlockStateTracker() override;
  DuelUnlockStateTracker(const DuelUnlockStateTracker&) = delete;
  DuelUnlockStateTracker& operator=(const DuelUnlockStateTracker&) = delete;

  bool IsUnlocked() const override;
  bool NeedToShowUnlock() const override { return _needToShowUnlock; }
  void SetNeedToShowUnlock(bool value) { _needToShowUnlock = value; }
  bool NeedToShowUnlockByBaseCondition() const override { return _needToShowUnlockByBaseCondition; }
  void SetNeedToShowUnlockByBaseCondition(bool value) { _needToShowUnlockByBaseCondition = value; }
  // Both flags off; the states now are the ones later changes compare with.
  void ResetNeedToShowUnlock() override;
  bool BaseConditionMet() const override { return BaseCondition().IsUnlocked(); }
  // The base condition, then the main one, as they read now.
  std::vector<ui::DuelUnlockCondition> Conditions() const override;

  const ConditionData& BaseCondition() const { return _conditions[0]; }
  const ConditionData& MainCondition() const { return _conditions[1]; }

  // The subscriptions are kept for the application's life.
  void Dispose() override {}

 private:
  void Update();

  std::shared_ptr<IDuelUnlockProgressProvider> _progressProvider;
  std::array<ConditionData, 2> _conditions;
  bool _startUnlockState = false;
  bool _startBaseConditionState = false;
  bool _needToShowUnlock = false;
  bool _needToShowUnlockByBaseCondition = false;
  std::vector<platform::DisposablePtr> _subscriptions;
};

}  // namespace game::features::duels
