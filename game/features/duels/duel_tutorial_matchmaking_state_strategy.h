#pragma once
// On leaving matchmaking in every duel, also by the back button: the
// tutorial learns that the matchmaking has ended.
#include <memory>

#include "game/player_state/tutorial_state_model.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"

namespace game::features::duels {

class DuelTutorialMatchmakingStateStrategy final
    : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel>;
  explicit DuelTutorialMatchmakingStateStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel)
      : _tutorialStateModel(std::move(tutorialStateModel)) {}

  void Exit() override { _tutorialStateModel->EndMatchmaking.SetValue(true); }

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
};

}  // namespace game::features::duels
