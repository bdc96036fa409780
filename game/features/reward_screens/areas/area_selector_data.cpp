/*
 * Reads the player's current location once and writes it to both stored choices, notifying
 * listeners even when nothing changed.
 */
#include "game/features/reward_screens/areas/area_selector_data.h"

#include "game/player_state/player_state_model.h"

namespace game::features::reward_screens {

void AreaSelectorModel::ResetSelectedId() {
  const int32_t current = _playerStateModel->CurrentLocation();
  _data->SetSelectedAreaId(current);
  _data->SetSelectedLuresAreaId(current);
}

}  // namespace game::features::reward_screens
