#pragma once
// A full placement of a rect transform, and the placement of an item beside
// a target on one of its sides (arrows, hints).
#include "platform/engine/value_types.h"

namespace platform::engine {
class RectTransform;
}

namespace game::ui {

enum class OffsetPosition { Up = 0, Right = 1, Down = 2, Left = 3, Center = 4 };

struct RectTransformStruct {
  platform::engine::Vector3 Position;
  // Only x and y are applied.
  platform::engine::Vector3 AnchoredPosition;
  // Degrees.
  platform::engine::Vector3 RotationEuler;
  platform::engine::Vector2 SizeDelta;
  platform::engine::Vector3 Scale;
  platform::engine::Vector2 Pivot;
  platform::engine::Vector2 AnchorMin;
  platform::engine::Vector2 AnchorMax;
};

struct RectTransformStructExtension {
  // Local position, anchored position, scale, anchors, pivot, size, then the
  // world rotation.
  static void ApplyRectTransform(platform::engine::RectTransform& rect, const RectTransformStruct& s);
};

struct RectsPositionAlgorithms {
  // Where `itemRect` goes to sit outside `targetRect` on side `position`,
  // `indent` canvas units away from edge contact: only Position (the
  // target's z) and RotationEuler (about z, in 0..360: Up 180, Right 90,
  // Down 0, Left 270, Center 0) are filled. With `applyRotation` an item
  // on the Right or Left is measured turned by 90 degrees.
  static RectTransformStruct ApplyObjectOffsetPosition(const platform::engine::RectTransform& targetRect,
                                                       const platform::engine::RectTransform& itemRect,
                                                       OffsetPosition position, float indent, bool applyRotation);
};

}  // namespace game::ui
