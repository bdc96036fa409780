#pragma once
// The rod selector's hub button as the duel states use it, until the rod
// selector binds its own: whether it may be pressed, over the main menu's
// stand-in button.
#include <memory>

#include "game/ui/duel_faces.h"
#include "platform/di/dependencies.h"

namespace game::stand_ins {
class RodSelectorButtonView;
}

namespace game::startup {

class RodSelectorButtonStandIn final : public ui::IRodSelectorButtonView {
 public:
  using Dependencies = platform::di::Deps<stand_ins::RodSelectorButtonView>;
  explicit RodSelectorButtonStandIn(std::shared_ptr<stand_ins::RodSelectorButtonView> button)
      : _button(std::move(button)) {}
  void SetInteractable(bool interactable) override { Interactable = interactable; }
  bool Interactable = true;

 private:
  std::shared_ptr<stand_ins::RodSelectorButtonView> _button;
};

}  // namespace game::startup
