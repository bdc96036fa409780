#pragma once
// The first duels cannot be given up: the surrender button is hidden for the
// whole duel and nothing shows it again until the duel is left.
#include <memory>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"

namespace game::ui {
class IDuelInterfaceController;
}

namespace game::features::duels {

class HideSurrenderDuelStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<ui::IDuelInterfaceController>;
  explicit HideSurrenderDuelStateStrategy(std::shared_ptr<ui::IDuelInterfaceController> duelInterfaceController)
      : _duelInterfaceController(std::move(duelInterfaceController)) {}
  void Entry() override;
  // Unfreezes without showing: the duel interface decides that.
  void Exit() override;

 private:
  std::shared_ptr<ui::IDuelInterfaceController> _duelInterfaceController;
};

}  // namespace game::features::duels
