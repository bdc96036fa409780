#pragma once
// The interrupt state does nothing of its own: the machine waits in it until
// the duel flow leaves it, or a popup moves it to the screen state.
#include <memory>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"

namespace game::fishing {

class InterruptStateStrategy final : public state_machine::BaseGameState<state_machine::InterruptCallbacks> {
 public:
  using Dependencies = platform::di::Deps<state_machine::FishingGameStateMachine>;

  explicit InterruptStateStrategy(std::shared_ptr<state_machine::FishingGameStateMachine> stateMachine)
      : _stateMachine(std::move(stateMachine)) {}

  void Exit() override {}

 private:
  std::shared_ptr<state_machine::FishingGameStateMachine> _stateMachine;
};

}  // namespace game::fishing
