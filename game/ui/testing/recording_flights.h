#pragma once
// The fly mechanics as a screen's tests see them: every tailed flight to an
// interface element is recorded, nothing flies.
#include <memory>
#include <vector>

#include "game/ui/flying_items/fly_mechanics.h"
#include "platform/reactive/reactive_property.h"

namespace game::ui::testing {

class RecordingFlights final : public IUiItemsFlyMechanicsService {
 public:
  std::shared_ptr<IFlyingItemHandler> FlyChestToChestSlot(const ChestToChestSlotFlyMechanicsParams&) override { return nullptr; }
  std::shared_ptr<IFlyingItemHandler> FlyLureCardSimpleIconToResourceGroup(const LureCardToLureButtonFlyMechanicsParams&) override {
    return nullptr;
  }
  std::shared_ptr<IFlyingItemHandler> Fly(TailedItemToUiElementFlyMechanicsParams params) override {
    flights.push_back(std::move(params));
    return nullptr;
  }
  std::shared_ptr<IFlyingItemHandler> Fly(const TailedItemToPointFlyMechanicsParams&) override { return nullptr; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& HasActiveAnimations() const override { return active; }

  std::vector<TailedItemToUiElementFlyMechanicsParams> flights;
  platform::reactive::ReactiveProperty<bool> active{false};
};

}  // namespace game::ui::testing
