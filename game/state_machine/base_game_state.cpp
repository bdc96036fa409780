/*
 * Passes the action to the coroutine manager, whose full definition the template header thus does
 * not need.
 */
#include "game/state_machine/base_game_state.h"

#include "libs/game_utils/coroutine_manager.h"

namespace game::state_machine::detail {

void CallOnNextFrame(Quellbay::Utils::CoroutineManager& coroutineManager, std::function<void()> action) {
  coroutineManager.DelayedCall(std::move(action));
}

}  // namespace game::state_machine::detail
