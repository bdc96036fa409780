/*
 * Gives the base mover a destination read from the injected resources bar controller, asked for at
 * each call and not stored.
 */
#pragma once
// The experience icon of the lure statistics: it flies to the level icon of
// the currency bar.
#include <memory>

#include "game/ui/cards/object_mover.h"
#include "game/ui/resources_bar.h"
#include "platform/engine/container_contexts.h"

namespace game::features::cards_menu {

class ExperienceIconMover final : public ui::ObjectMover {
 public:
  ExperienceIconMover() = default;
  // The copy shares the controller of its source, so it can have a target before its own
  // injection.
  ExperienceIconMover(const ExperienceIconMover& other) : ObjectMover(other), _resourcesController(other._resourcesController) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override {
    platform::engine::InjectMethod(*this, &ExperienceIconMover::Construct, container, arguments);
  }
  void Construct(std::shared_ptr<ui::ResourcesModelViewController> resourcesController) {
    _resourcesController = std::move(resourcesController);
  }

 protected:
  platform::engine::Vector3 TargetPosition() const override {
    // Until a controller has been handed in, the target is a default Vector3, which keeps the call
    // from dereferencing null.
    return _resourcesController ? _resourcesController->GetLevelIconPosition() : platform::engine::Vector3{};
  }

 private:
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesController;
};

}  // namespace game::features::cards_menu
