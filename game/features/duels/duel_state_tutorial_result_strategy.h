#pragma once
// Around the won or lost screen of every duel: the tutorial learns that the
// first duel has ended when the screen opens, and that its end was
// confirmed when the screen is left.
#include <memory>

#include "game/player_state/tutorial_state_model.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"

namespace game::features::duels {

class DuelStateTutorialResultStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel>;
  explicit DuelStateTutorialResultStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel)
      : _tutorialStateModel(std::move(tutorialStateModel)) {}

  void Entry() override { _tutorialStateModel->FirstDuelEnd.SetValue(true); }
  void Exit() override { _tutorialStateModel->FirstDuelEndConfirmed.SetValue(true); }

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
};

}  // namespace game::features::duels
