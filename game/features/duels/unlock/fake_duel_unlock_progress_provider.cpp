/*
 * Answers unlock queries in developer builds from the shared debug settings. Values are looked up
 * at each call and not copied, so an edit shows in the next answer, and the settings' edit event
 * is raised again as this provider's own.
 */
#if ORV_DEVELOPER_TOOLS
#include "game/features/duels/unlock/fake_duel_unlock_progress_provider.h"

#include <algorithm>

#include "game/features/duels/unlock/duels_unlock_test_settings.h"

namespace game::features::duels {

FakeDuelUnlockProgressProvider::FakeDuelUnlockProgressProvider(std::shared_ptr<DuelsUnlockTestSettings> settings)
    : _settings(std::move(settings)) {
  // The handler holds a bare `this` while the settings are shared and may outlive the provider, so
  // the destructor has to end the subscription.
  _editSubscription = _settings->AnyItemCountUpdated.Add([this] { AnyItemCountUpdated(); });
}

FakeDuelUnlockProgressProvider::~FakeDuelUnlockProgressProvider() {
  if (_editSubscription) _editSubscription->Dispose();
}

int32_t FakeDuelUnlockProgressProvider::GetMainConditionProgress(CounterItemType counter) const {
  const auto& values = _settings->FakeCounterValues;
  const auto found = std::find_if(values.begin(), values.end(),
                                  [counter](const DuelsUnlockTestSettings::FakeCounterValue& v) { return v.CounterType == counter; });
  return found != values.end() ? found->Value : 0;
}

int32_t FakeDuelUnlockProgressProvider::GetBaseConditionProgress() const { return _settings->FakeUpgradedLuresProgress; }

int32_t FakeDuelUnlockProgressProvider::GetBaseConditionRequiredValue() const { return _settings->FakeRequiredLures; }

}  // namespace game::features::duels
#endif
