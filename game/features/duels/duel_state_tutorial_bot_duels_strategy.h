#pragma once
// During the tutorial duels a scripted bot mirrors the player's throws: the
// duel state's entry starts the bot and the tracker of the player's throws
// it follows, the exit stops both.
#include <memory>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"

namespace game::player_state {
class TutorialStateModel;
}

namespace game::features::duels {

class PlayerDuelActionsTracker;
class TutorialBotInputStrategy;

class DuelStateTutorialBotDuelsStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<TutorialBotInputStrategy, PlayerDuelActionsTracker, player_state::TutorialStateModel>;
  DuelStateTutorialBotDuelsStrategy(std::shared_ptr<TutorialBotInputStrategy> tutorialBotInputStrategy,
                                    std::shared_ptr<PlayerDuelActionsTracker> playerDuelActionsTracker,
                                    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel);
  void Entry() override;
  void Exit() override;

 private:
  std::shared_ptr<TutorialBotInputStrategy> _tutorialBotInputStrategy;
  std::shared_ptr<PlayerDuelActionsTracker> _playerDuelActionsTracker;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
};

}  // namespace game::features::duels
