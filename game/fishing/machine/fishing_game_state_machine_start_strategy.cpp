#include "game/fishing/machine/fishing_game_state_machine_start_strategy.h"

#include "libs/game_utils/coroutine_manager.h"

namespace game::fishing {

namespace {

// A machine gone with its scene before the frame is over is not started.
platform::engine::Routine StartNextFrame(std::weak_ptr<state_machine::FishingGameStateMachine> stateMachine) {
  co_yield nullptr;
  if (auto machine = stateMachine.lock()) machine->StartGame();
}

}  // namespace

FishingGameStateMachineStartStrategy::FishingGameStateMachineStartStrategy(
    std::shared_ptr<state_machine::FishingGameStateMachine> stateMachine,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager) {
  coroutineManager->RunCoroutine(StartNextFrame(stateMachine));
}

}  // namespace game::fishing
