#pragma once
// Fires the fishing machine's first trigger one frame after it is created,
// which the scene does once its container has resolved: Idle to Initial.
#include <memory>

#include "game/state_machine/fishing_game_state_machine.h"
#include "platform/di/dependencies.h"

namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::fishing {

class FishingGameStateMachineStartStrategy {
 public:
  using Dependencies = platform::di::Deps<state_machine::FishingGameStateMachine, Quellbay::Utils::CoroutineManager>;

  FishingGameStateMachineStartStrategy(std::shared_ptr<state_machine::FishingGameStateMachine> stateMachine,
                                       std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
};

}  // namespace game::fishing
