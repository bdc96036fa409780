#include "game/features/duels/duel_state_tutorial_bot_duels_strategy.h"

namespace game::features::duels {

void DuelStateTutorialBotDuelsStrategy::Entry() {
  _running = true;
  _log->Record("TutorialBotInputStrategy.Start");
  _log->Record("PlayerDuelActionsTracker.Start");
}

void DuelStateTutorialBotDuelsStrategy::Exit() {
  _running = false;
  _log->Record("TutorialBotInputStrategy.Stop");
  _log->Record("PlayerDuelActionsTracker.Stop");
}

}  // namespace game::features::duels
