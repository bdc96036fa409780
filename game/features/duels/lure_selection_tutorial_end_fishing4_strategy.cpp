/*
 * Reports the EndFishing4 tutorial step as completed when the state is left, whatever the reason
 * for leaving.
 */
#include "game/features/duels/lure_selection_tutorial_end_fishing4_strategy.h"

#include "game/player_state/tutorial_state_model.h"

namespace game::features::duels {

void LureSelectionTutorialEndFishing4Strategy::Exit() {
  _tutorialStateModel->CompleteTutorialStep(player_state::TutorialStepsEnum::EndFishing4);
}

}  // namespace game::features::duels
