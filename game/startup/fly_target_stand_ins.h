/*
 * Adapts the hub controller to the fly target interface, asking it for the rect on every call
 * instead of keeping one.
 */
#pragma once
// The lure cards' flight destination: the hub's lures button.
#include <memory>

#include "game/ui/flying_items/fly_destinations.h"
#include "platform/di/dependencies.h"

namespace game::fishing {
// A declaration is enough for the shared pointer below; the call into the hub is in the source
// file.
class FishingGameInterfaceController;
}

namespace game::startup {

class HubLuresButtonFlyTarget final : public ui::ILuresButtonFlyTarget {
 public:
  using Dependencies = platform::di::Deps<fishing::FishingGameInterfaceController>;
  explicit HubLuresButtonFlyTarget(std::shared_ptr<fishing::FishingGameInterfaceController> hub) : _hub(std::move(hub)) {}
  platform::engine::RectTransform* LuresButtonRect() const override;

 private:
  std::shared_ptr<fishing::FishingGameInterfaceController> _hub;
};

}  // namespace game::startup
