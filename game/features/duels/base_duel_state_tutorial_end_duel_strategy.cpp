/*
 * Completes the step named by the derived class when the duel is left after a win; otherwise
 * leaving changes nothing.
 */
#include "game/features/duels/base_duel_state_tutorial_end_duel_strategy.h"

#include "game/player_state/duel_state_model.h"

namespace game::features::duels {

void BaseDuelStateTutorialEndDuelStrategy::Exit() {
  if (_duelStateModel->LocalPlayerWon()) _tutorialStateModel->CompleteTutorialStep(Step());
}

}  // namespace game::features::duels
