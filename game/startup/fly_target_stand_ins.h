#pragma once
// The flight destinations' views until the screens that own them exist:
// the hub's lures button is real; until the resources bar exists its
// currencies and player info land on the hub itself.
#include <memory>

#include "game/ui/flying_items/fly_destinations.h"
#include "platform/di/dependencies.h"

namespace game::fishing {
class FishingGameInterfaceController;
}

namespace game::startup {

class StandInResourceGroupFlyTargets final : public ui::IResourceGroupFlyTargets {
 public:
  using Dependencies = platform::di::Deps<fishing::FishingGameInterfaceController>;
  explicit StandInResourceGroupFlyTargets(std::shared_ptr<fishing::FishingGameInterfaceController> hub) : _hub(std::move(hub)) {}
  platform::engine::RectTransform* SoftCurrencyIcon() const override { return HubRect(); }
  platform::engine::RectTransform* HardCurrencyIcon() const override { return HubRect(); }
  platform::engine::RectTransform* PlayerInfoRect() const override { return HubRect(); }

 private:
  platform::engine::RectTransform* HubRect() const;
  std::shared_ptr<fishing::FishingGameInterfaceController> _hub;
};

class HubLuresButtonFlyTarget final : public ui::ILuresButtonFlyTarget {
 public:
  using Dependencies = platform::di::Deps<fishing::FishingGameInterfaceController>;
  explicit HubLuresButtonFlyTarget(std::shared_ptr<fishing::FishingGameInterfaceController> hub) : _hub(std::move(hub)) {}
  platform::engine::RectTransform* LuresButtonRect() const override;

 private:
  std::shared_ptr<fishing::FishingGameInterfaceController> _hub;
};

}  // namespace game::startup
