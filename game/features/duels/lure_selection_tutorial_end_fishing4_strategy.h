/*
 * A state that adds nothing to its base but an exit action, which needs the tutorial model handed
 * in at construction.
 */
#pragma once
// Leaving the lure selection of the first duel ends the road to it.
#include <memory>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"

namespace game::player_state {
class TutorialStateModel;
}

namespace game::features::duels {

class LureSelectionTutorialEndFishing4Strategy final
    : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel>;
  explicit LureSelectionTutorialEndFishing4Strategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel)
      : _tutorialStateModel(std::move(tutorialStateModel)) {}
  // Does not look at earlier progress, so each exit reports the step again and repeats are left to
  // the model.
  void Exit() override;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
};

}  // namespace game::features::duels
