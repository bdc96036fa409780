#pragma once
// The first duels cannot be given up: the surrender button is hidden for the
// whole duel and nothing shows it again until the duel is left.
#include <memory>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"

namespace game::stand_ins {
class SurrenderButtonController;
}

namespace game::features::duels {

class HideSurrenderDuelStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<stand_ins::SurrenderButtonController>;
  explicit HideSurrenderDuelStateStrategy(std::shared_ptr<stand_ins::SurrenderButtonController> surrenderButton)
      : _surrenderButton(std::move(surrenderButton)) {}
  void Entry() override;
  // Unfreezes without showing: the duel interface decides that.
  void Exit() override;

 private:
  std::shared_ptr<stand_ins::SurrenderButtonController> _surrenderButton;
};

}  // namespace game::features::duels
