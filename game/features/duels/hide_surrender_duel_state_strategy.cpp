/*
 * Hides the surrender button on entry, then locks it in that state; exit only releases the lock,
 * through the same controller.
 */
#include "game/features/duels/hide_surrender_duel_state_strategy.h"

#include "game/ui/duel_faces.h"

namespace game::features::duels {

void HideSurrenderDuelStateStrategy::Entry() {
  _duelInterfaceController->HideSurrenderButton();
  _duelInterfaceController->LockSurrenderActivenessInCurrentState();
}

void HideSurrenderDuelStateStrategy::Exit() { _duelInterfaceController->UnlockSurrenderActiveness(); }

}  // namespace game::features::duels
