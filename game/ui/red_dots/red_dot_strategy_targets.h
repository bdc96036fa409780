#pragma once
// What the red-dot configurators drive: a strategy entered and exited with
// its state, one that places its badge on the button it is given, and a view
// that offers an area-selector button for that badge.
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"

namespace platform::engine {
class RectTransform;
}

namespace game::ui {

using RedDotStateStrategy = state_machine::BaseGameState<state_machine::BasicStateCallbacks>;

class IRectTargetRedDotStrategy {
 public:
  virtual ~IRectTargetRedDotStrategy() = default;
  virtual void Entry(platform::engine::RectTransform* target) = 0;
  virtual void Exit() = 0;
};

class IAreaSelectorButtonHolder {
 public:
  virtual ~IAreaSelectorButtonHolder() = default;
  virtual platform::engine::RectTransform* LocationButton() const = 0;
};

}  // namespace game::ui
