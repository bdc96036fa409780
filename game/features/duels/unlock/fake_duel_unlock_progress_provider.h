#pragma once
// A developer build's stand-in for the player's progress: the values of the
// debug settings asset, re-read whenever the asset is edited.
#if ORV_DEVELOPER_TOOLS
#include <memory>

#include "game/features/duels/unlock/duel_unlock_progress_provider.h"

namespace game::features::duels {

class DuelsUnlockTestSettings;

class FakeDuelUnlockProgressProvider final : public IDuelUnlockProgressProvider {
 public:
  explicit FakeDuelUnlockProgressProvider(std::shared_ptr<DuelsUnlockTestSettings> settings);
  ~FakeDuelUnlockProgressProvider() override;
  FakeDuelUnlockProgressProvider(const FakeDuelUnlockProgressProvider&) = delete;
  FakeDuelUnlockProgressProvider& operator=(const FakeDuelUnlockProgressProvider&) = delete;

  // The first fake value of the counter; 0 when none.
  int32_t GetMainConditionProgress(CounterItemType counter) const override;
  int32_t GetBaseConditionProgress() const override;
  int32_t GetBaseConditionRequiredValue() const override;

 private:
  std::shared_ptr<DuelsUnlockTestSettings> _settings;
  platform::DisposablePtr _editSubscription;
};

}  // namespace game::features::duels
#endif
