#pragma once
// What the cards menu's lessons read of the fishing screen's rod selector:
// the wheel's button that leads to the rods tab. The rod selector's wheel
// implements it; the lessons sit in a feature that comes before it.
#include <memory>

namespace platform::ui {
class Button;
}

namespace game::ui {

class IRodSelectorWheel {
 public:
  virtual ~IRodSelectorWheel() = default;
  // None when the wheel's layout has no such button.
  virtual std::shared_ptr<platform::ui::Button> RodsButton() const = 0;
};

}  // namespace game::ui
