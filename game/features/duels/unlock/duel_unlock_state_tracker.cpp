/*
 * Turns item count changes into two flags that stay raised. Entering the initial state lowers them
 * and records which conditions already hold; each later update raises a flag only for something
 * that holds now but did not then. Conditions are read through the provider each time, so only the
 * flags and the recorded states are stored here.
 */
#include "game/features/duels/unlock/duel_unlock_state_tracker.h"

#include <algorithm>

#include "game/features/duels/unlock/duel_unlock_progress_provider.h"
#include "libs/game_utils/app_events_data.h"

namespace game::features::duels {

DuelUnlockStateTracker::DuelUnlockStateTracker(CounterItemType unlockType, int32_t unlockValue, LocalizationEnum hintTextKey,
                                               std::shared_ptr<IDuelUnlockProgressProvider> progressProvider,
                                               std::shared_ptr<startup::AppEventsData> appEvents)
    : _progressProvider(std::move(progressProvider)) {
  // The getters hold the provider, not the tracker: a copied condition
  // stays readable.
  const auto provider = _progressProvider;
  _conditions[0] = ConditionData{[provider] { return provider->GetBaseConditionProgress(); },
                                 [provider] { return provider->GetBaseConditionRequiredValue(); },
                                 LocalizationEnum::BaseDuelUnlockHint};
  _conditions[1] = ConditionData{[provider, unlockType] { return provider->GetMainConditionProgress(unlockType); },
                                 [unlockValue] { return unlockValue; }, hintTextKey};
  // Subscribed after the conditions are filled, since the handlers read them.
  _subscriptions.push_back(_progressProvider->AnyItemCountUpdated.Add([this] { Update(); }));
  _subscriptions.push_back(appEvents->OnInitialStateEntered.Add([this] { ResetNeedToShowUnlock(); }));
}

DuelUnlockStateTracker::~DuelUnlockStateTracker() {
  for (const auto& subscription : _subscriptions) subscription->Dispose();
}

bool DuelUnlockStateTracker::IsUnlocked() const {
  return std::all_of(_conditions.begin(), _conditions.end(), [](const ConditionData& c) { return c.IsUnlocked(); });
}

std::vector<ui::DuelUnlockCondition> DuelUnlockStateTracker::Conditions() const {
  return {BaseCondition().Read(), MainCondition().Read()};
}

void DuelUnlockStateTracker::ResetNeedToShowUnlock() {
  _needToShowUnlock = false;
  _needToShowUnlockByBaseCondition = false;
  // Until the first reset both start states are false, so conditions already met can raise the
  // flags on an update; this call lowers them again.
  _startUnlockState = IsUnlocked();
  _startBaseConditionState = BaseCondition().IsUnlocked();
}

void DuelUnlockStateTracker::Update() {
  const bool baseMet = BaseCondition().IsUnlocked();
  // With 3 lures required and 2 at the reset, the third raises the flag, and it stays raised if
  // the progress later drops.
  _needToShowUnlockByBaseCondition = _needToShowUnlockByBaseCondition || (baseMet && !_startBaseConditionState);
  // A newly met base condition raises this flag too, even while the main condition is unmet.
  _needToShowUnlock = _needToShowUnlock || _needToShowUnlockByBaseCondition || (IsUnlocked() && !_startUnlockState);
}

}  // namespace game::features::duels
