#pragma once
// What a flight draws: one item, or a head with a tail of copies that chase
// it.
#include <memory>
#include <vector>

#include "game/ui/flying_items/flying_item_interfaces.h"

namespace game::ui {

// Every Dispose raises OnDispose; the icon itself is left to the listeners.
class StaticFlyingItemController final : public IFlyingItemController {
 public:
  explicit StaticFlyingItemController(platform::engine::RectTransform* icon) : _icon(icon) {}

  platform::engine::RectTransform* RectTransform() const override { return _icon; }
  platform::DisposablePtr AddOnDispose(platform::Action listener) override { return OnDispose.Add(std::move(listener)); }
  void RemoveOnDispose(const platform::Action& listener) override { OnDispose.Remove(listener); }
  void Move(const IRectTransformDelta& delta, float progress) override;
  void Activate() override;
  void Deactivate() override;
  void Dispose() override { OnDispose(); }

  platform::Event<> OnDispose;

 private:
  platform::engine::RectTransform* _icon;
};

// Entry 0 is the head. Each step every follower closes the eased fraction of
// its gap to the item ahead, so the copies trail behind the head; at
// progress 0 or below they all sit on the head.
class StaticIconTailFlyingController final : public IFlyingItemController {
 public:
  // Hides every item.
  StaticIconTailFlyingController(const std::vector<platform::engine::RectTransform*>& items, FlyEasing easingFunction);

  platform::engine::RectTransform* RectTransform() const override { return _items.empty() ? nullptr : _items[0]; }
  platform::DisposablePtr AddOnDispose(platform::Action listener) override { return OnDispose.Add(std::move(listener)); }
  void RemoveOnDispose(const platform::Action& listener) override { OnDispose.Remove(listener); }
  void Move(const IRectTransformDelta& delta, float progress) override;
  void Activate() override { SetItemsActive(true); }
  void Deactivate() override { SetItemsActive(false); }
  // Hides the items, then raises OnDispose; every call does both.
  void Dispose() override;

  platform::Event<> OnDispose;

 private:
  void SetItemsActive(bool active);

  std::vector<platform::engine::RectTransform*> _items;
  FlyEasing _easingFunction;
};

}  // namespace game::ui
