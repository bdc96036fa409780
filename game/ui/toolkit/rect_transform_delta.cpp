/*
 * Carries a layout from one rect transform to another: a Create method reads a rect into a delta,
 * and SetupRect writes the fields that are set onto the receiving rect. What a Create method
 * leaves empty matters as much as what it fills, because SetupRect skips it.
 */
#include "game/ui/toolkit/rect_transform_delta.h"

#include "platform/engine/transform.h"

namespace game::ui {

// If a delta holds both a world and a local value, the local one wins because it is applied later;
// this goes for position and rotation alike.
void IRectTransformDeltaUtils::SetupRect(const RectTransformDelta& delta, platform::engine::RectTransform& rect) {
  if (delta.Position) rect.SetPosition(*delta.Position);
  if (delta.LocalPosition) rect.SetLocalPosition(*delta.LocalPosition);
  if (delta.LocalScale) rect.SetLocalScale(*delta.LocalScale);
  if (delta.Rotation) rect.SetRotation(*delta.Rotation);
  if (delta.LocalRotation) rect.SetLocalRotation(*delta.LocalRotation);
  if (delta.Pivot) rect.SetPivot(*delta.Pivot);
  if (delta.SizeDelta) rect.SetSizeDelta(*delta.SizeDelta);
  if (delta.AnchoredPosition) rect.SetAnchoredPosition(*delta.AnchoredPosition);
  if (delta.AnchorMin) rect.SetAnchorMin(*delta.AnchorMin);
  if (delta.AnchorMax) rect.SetAnchorMax(*delta.AnchorMax);
}

RectTransformDelta IRectTransformDeltaUtils::CreateLocalDelta(const platform::engine::RectTransform& rect) {
  RectTransformDelta delta;
  delta.LocalPosition = rect.localPosition();
  delta.LocalScale = rect.localScale();
  delta.LocalRotation = rect.localRotation();
  delta.Pivot = rect.pivot();
  delta.SizeDelta = rect.sizeDelta();
  delta.AnchoredPosition = rect.anchoredPosition();
  delta.AnchorMin = rect.anchorMin();
  delta.AnchorMax = rect.anchorMax();
  return delta;
}

RectTransformDelta IRectTransformDeltaUtils::CreateWorldPosAndLocalDelta(const platform::engine::RectTransform& rect) {
  RectTransformDelta delta = CreateLocalDelta(rect);
  // Both must go. SetupRect applies them after Position, so either one left behind would pull the
  // rect back to its old offset under the new parent.
  delta.LocalPosition.reset();
  delta.AnchoredPosition.reset();
  delta.Position = rect.position();
  return delta;
}

}  // namespace game::ui
