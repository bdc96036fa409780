/*
 * Ties the mirroring bot and the throw tracker to one duel state: entering it starts both and
 * leaving it stops both, the bot first each time.
 */
#include "game/features/duels/duel_state_tutorial_bot_duels_strategy.h"

#include <utility>

#include "game/features/duels/bot/player_duel_actions_tracker.h"
#include "game/features/duels/bot/tutorial_bot_input_strategy.h"

namespace game::features::duels {

DuelStateTutorialBotDuelsStrategy::DuelStateTutorialBotDuelsStrategy(
    std::shared_ptr<TutorialBotInputStrategy> tutorialBotInputStrategy, std::shared_ptr<PlayerDuelActionsTracker> playerDuelActionsTracker,
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel)
    : _tutorialBotInputStrategy(std::move(tutorialBotInputStrategy)),
      _playerDuelActionsTracker(std::move(playerDuelActionsTracker)),
      _tutorialStateModel(std::move(tutorialStateModel)) {}

void DuelStateTutorialBotDuelsStrategy::Entry() {
  // The bot subscribes before the tracker starts raising events, so the first throw already
  // reaches it.
  _tutorialBotInputStrategy->Start();
  _playerDuelActionsTracker->StartTracking();
}

void DuelStateTutorialBotDuelsStrategy::Exit() {
  _tutorialBotInputStrategy->Stop();
  _playerDuelActionsTracker->StopTracking();
}

}  // namespace game::features::duels
