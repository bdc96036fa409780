/*
 * Splits the strategy into three layers. The plain base holds the models and the win check, so
 * Exit is defined in one source file, where DuelStateModel is a complete type. The template adds
 * the step as a compile-time constant together with the dependency list, and the final classes
 * give each step a type of its own.
 */
#pragma once
// Leaving a duel the player won completes one tutorial step; each member of
// the family names its step.
#include <memory>

#include "game/player_state/tutorial_state_model.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"

namespace game::player_state {
class DuelStateModel;
}

namespace game::features::duels {

class BaseDuelStateTutorialEndDuelStrategy : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  // Takes the models in the same order as the Dependencies list of the template below, which
  // inherits this constructor.
  BaseDuelStateTutorialEndDuelStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                       std::shared_ptr<player_state::DuelStateModel> duelStateModel)
      : _tutorialStateModel(std::move(tutorialStateModel)), _duelStateModel(std::move(duelStateModel)) {}
  void Exit() override;

 protected:
  // Called from Exit, when the derived object is fully built; a call from the base constructor
  // would not reach the override.
  virtual player_state::TutorialStepsEnum Step() const = 0;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
};

// A further step needs just a new final class that names its enum value; the win check stays
// untouched.
template <player_state::TutorialStepsEnum TStep>
class DuelStateTutorialEndDuelStrategy : public BaseDuelStateTutorialEndDuelStrategy {
 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel, player_state::DuelStateModel>;
  using BaseDuelStateTutorialEndDuelStrategy::BaseDuelStateTutorialEndDuelStrategy;

 protected:
  player_state::TutorialStepsEnum Step() const override { return TStep; }
};

// Inherits the constructor again, because a derived class does not take over its base's
// constructors by itself.
class DuelStateTutorialEndDuel1Strategy final
    : public DuelStateTutorialEndDuelStrategy<player_state::TutorialStepsEnum::EndDuel1> {
  using DuelStateTutorialEndDuelStrategy::DuelStateTutorialEndDuelStrategy;
};
class DuelStateTutorialEndDuel2Strategy final
    : public DuelStateTutorialEndDuelStrategy<player_state::TutorialStepsEnum::EndDuel2> {
  using DuelStateTutorialEndDuelStrategy::DuelStateTutorialEndDuelStrategy;
};
class DuelStateTutorialEndDuel3Strategy final
    : public DuelStateTutorialEndDuelStrategy<player_state::TutorialStepsEnum::EndDuel3> {
  using DuelStateTutorialEndDuelStrategy::DuelStateTutorialEndDuelStrategy;
};
class DuelStateTutorialEndDuel4Strategy final
    : public DuelStateTutorialEndDuelStrategy<player_state::TutorialStepsEnum::EndDuel4> {
  using DuelStateTutorialEndDuelStrategy::DuelStateTutorialEndDuelStrategy;
};

}  // namespace game::features::duels
