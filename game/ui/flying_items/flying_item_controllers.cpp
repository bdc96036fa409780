/*
 * Applies each flight step to the drawn icons. The single-item form passes the delta straight to
 * its icon, while the tail form places entry 0 from the delta and lets the others catch up from
 * their own current transforms. The tail's shape therefore depends on earlier Move calls, not on
 * progress alone.
 */
#include "game/ui/flying_items/flying_item_controllers.h"

#include <algorithm>

#include "platform/engine/transform.h"

namespace game::ui {

void StaticFlyingItemController::Move(const IRectTransformDelta& delta, float) {
  IRectTransformDeltaUtils::SetupRect(delta, *_icon);
}

void StaticFlyingItemController::Activate() { _icon->gameObject().SetActive(true); }

void StaticFlyingItemController::Deactivate() { _icon->gameObject().SetActive(false); }

StaticIconTailFlyingController::StaticIconTailFlyingController(const std::vector<platform::engine::RectTransform*>& items,
                                                               FlyEasing easingFunction)
    : _items(items), _easingFunction(std::move(easingFunction)) {
  SetItemsActive(false);
}

void StaticIconTailFlyingController::Move(const IRectTransformDelta& delta, float progress) {
  if (_items.empty()) return;
  if (progress <= 0)
    for (auto* item : _items) IRectTransformDeltaUtils::SetupRect(delta, *item);
  IRectTransformDeltaUtils::SetupRect(delta, *_items[0]);
  const float f = std::clamp(_easingFunction(progress), 0.0f, 1.0f);
  using platform::engine::Vector3;
  // The walk runs from the head back, so each follower chases an item already moved this step.
  // With f 0.5, the head at 100 and two followers at 0, they land at 50 and 25.
  for (size_t i = 0; i + 1 < _items.size(); ++i) {
    auto& ahead = *_items[i];
    auto& follower = *_items[i + 1];
    follower.SetPosition(Vector3::Lerp(follower.position(), ahead.position(), f));
    follower.SetLocalScale(Vector3::Lerp(follower.localScale(), ahead.localScale(), f));
  }
}

void StaticIconTailFlyingController::Dispose() {
  SetItemsActive(false);
  OnDispose();
}

void StaticIconTailFlyingController::SetItemsActive(bool active) {
  for (auto* item : _items) item->gameObject().SetActive(active);
}

}  // namespace game::ui
