#pragma once
// Where the duel buttons' unlock conditions read the player's progress: the
// counter of a button's own condition, and the shared condition of enough
// lures of the current location upgraded.
#include <cstdint>
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "shared_model/enums/item_type.h"

namespace game::player_state {
class UserInventory;
}
namespace game::services::balancing {
class GameBalancingProvider;
}

namespace game::features::duels {

class IDuelUnlockProgressProvider {
 public:
  using CounterItemType = ::Common::Base::Types::Enums::CounterItemType;
  virtual ~IDuelUnlockProgressProvider() = default;
  // Any of the values below may have changed.
  platform::Event<> AnyItemCountUpdated;
  virtual int32_t GetMainConditionProgress(CounterItemType counter) const = 0;
  virtual int32_t GetBaseConditionProgress() const = 0;
  virtual int32_t GetBaseConditionRequiredValue() const = 0;
};

// The player's own progress, from the inventory and the balancing.
class DuelUnlockProgressProvider final : public IDuelUnlockProgressProvider {
 public:
  using Dependencies = platform::di::Deps<player_state::UserInventory, services::balancing::GameBalancingProvider>;

  DuelUnlockProgressProvider(std::shared_ptr<player_state::UserInventory> inventory,
                             std::shared_ptr<services::balancing::GameBalancingProvider> balancing);
  ~DuelUnlockProgressProvider() override;
  DuelUnlockProgressProvider(const DuelUnlockProgressProvider&) = delete;
  DuelUnlockProgressProvider& operator=(const DuelUnlockProgressProvider&) = delete;

  // The counter's value, 0 when the player has none.
  int32_t GetMainConditionProgress(CounterItemType counter) const override;
  // The current location's lures upgraded above their base level.
  int32_t GetBaseConditionProgress() const override;
  // The lures the current location needs upgraded before its duels open.
  int32_t GetBaseConditionRequiredValue() const override;

 private:
  int16_t CurrentLocation() const;

  std::shared_ptr<player_state::UserInventory> _inventory;
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
  platform::DisposablePtr _itemCountSubscription;
};

}  // namespace game::features::duels
