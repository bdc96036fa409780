/*
 * Stretches a rectangle over its parent: with the anchors at opposite corners, a zero size delta
 * means exactly the parent's size.
 */
#include "game/ui/cards/card_controller.h"

#include "platform/engine/transform.h"

namespace game::ui {

void FillParent(platform::engine::RectTransform& rect) {
  rect.SetLocalScale({1, 1, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({0, 0});
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetLocalEulerAngles({0, 0, 0});
}

}  // namespace game::ui
