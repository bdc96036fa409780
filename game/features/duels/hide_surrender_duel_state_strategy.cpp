#include "game/features/duels/hide_surrender_duel_state_strategy.h"

#include "game/stand_ins/surrender_button_controller.h"

namespace game::features::duels {

void HideSurrenderDuelStateStrategy::Entry() {
  _surrenderButton->SetActive(false);
  _surrenderButton->LockActivenessInCurrentState(true);
}

void HideSurrenderDuelStateStrategy::Exit() { _surrenderButton->LockActivenessInCurrentState(false); }

}  // namespace game::features::duels
