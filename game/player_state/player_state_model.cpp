/*
 * Reads personal items and equipped cards at call time, returning 0 when there is none, so callers
 * cannot tell a missing item from a stored zero.
 */
#include "game/player_state/player_state_model.h"

namespace game::player_state {

int32_t PlayerStateModel::Personal(PersonalItemType id) const {
  const int32_t* count = _userInventory->Items.Find(UserInventory::PersonalId(id));
  return count ? *count : 0;
}

int32_t PlayerStateModel::CurrentRodId() const {
  // Held in a local so the check and the read use the same card.
  const auto rod = _equippedRod->EquippedRod().Value();
  return rod ? rod->ItemId : 0;
}

int32_t PlayerStateModel::CurrentLureId() const {
  const auto lure = _equippedLure->EquippedLure().Value();
  return lure ? lure->ItemId : 0;
}

int32_t PlayerStateModel::CurrentLureLevel() const {
  const auto lure = _equippedLure->EquippedLure().Value();
  return lure ? lure->IntLevel : 0;
}

}  // namespace game::player_state
