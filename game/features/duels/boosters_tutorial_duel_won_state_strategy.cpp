/*
 * Completes a tutorial step on entering the won state, as long as the tutorial has not moved on
 * too far.
 */
#include "game/features/duels/boosters_tutorial_duel_won_state_strategy.h"

namespace game::features::duels {

void BoostersTutorialDuelWonStateStrategy::Enter() {
  using Step = player_state::TutorialStepsEnum;
  // The enum values are compared as numbers, so their order matters; EndFishingWithBoosters itself
  // still qualifies.
  if (static_cast<int>(_tutorialStateModel->CurrentStep().Value()) <= static_cast<int>(Step::EndFishingWithBoosters))
    _tutorialStateModel->CompleteTutorialStep(Step::EndDuel3);
}

}  // namespace game::features::duels
