/*
 * Clears the chest-show flag in the shared duel model on exit.
 */
#include "game/features/duels/first_duel_chest_clean_up_state_strategy.h"

namespace game::features::duels {

void FirstDuelChestCleanUpStateStrategy::Exit() { _duelStateModel->DuelChestShowRequired = false; }

}  // namespace game::features::duels
