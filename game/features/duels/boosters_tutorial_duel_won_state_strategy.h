#pragma once
// Records the boosters lesson's duel as won, once, on the duel's win.
#include <memory>

#include "game/player_state/tutorial_state_model.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"

namespace game::features::duels {

class BoostersTutorialDuelWonStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel>;
  explicit BoostersTutorialDuelWonStateStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel)
      : _tutorialStateModel(std::move(tutorialStateModel)) {}

  // Completes EndDuel3 unless a later step is already recorded.
  void Enter();

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
};

}  // namespace game::features::duels
