/*
 * Reads every value from the inventory or the balancing at the moment it is asked for and keeps no
 * copy, so listeners of the relayed item event have to read again. Both base values use the same
 * current location, so progress and requirement change together when the player moves.
 */
#include "game/features/duels/unlock/duel_unlock_progress_provider.h"

#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"

namespace game::features::duels {

DuelUnlockProgressProvider::DuelUnlockProgressProvider(std::shared_ptr<player_state::UserInventory> inventory,
                                                       std::shared_ptr<services::balancing::GameBalancingProvider> balancing)
    : _inventory(std::move(inventory)), _balancing(std::move(balancing)) {
  _itemCountSubscription = _inventory->AnyItemCountUpdated.Add([this](const player_state::ItemValue&) { AnyItemCountUpdated(); });
}

DuelUnlockProgressProvider::~DuelUnlockProgressProvider() {
  // The handler captures `this`, and the shared inventory may live longer than this object.
  if (_itemCountSubscription) _itemCountSubscription->Dispose();
}

int32_t DuelUnlockProgressProvider::GetMainConditionProgress(CounterItemType counter) const {
  return _inventory->GetCounterValue(counter);
}

int32_t DuelUnlockProgressProvider::GetBaseConditionProgress() const {
  return _inventory->GetUpgradedLuresAmount(CurrentLocation());
}

int32_t DuelUnlockProgressProvider::GetBaseConditionRequiredValue() const {
  return _balancing->GetLuresNumberToUnlockDuels(CurrentLocation());
}

int16_t DuelUnlockProgressProvider::CurrentLocation() const { return static_cast<int16_t>(_inventory->GetCurrentLocation()); }

}  // namespace game::features::duels
