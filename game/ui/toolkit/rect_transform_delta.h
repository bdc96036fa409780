#pragma once
// A partial layout of a rect transform: each field that is set is applied,
// in declaration order, and the others leave the rect as it is. The order
// matters: anchors set last move the rect, since its anchored position is
// kept. Flights hand one to their controller on every step; clones and
// spawned copies start from one.
#include <optional>

#include "platform/engine/value_types.h"

namespace platform::engine {
class RectTransform;
}

namespace game::ui {

struct RectTransformDelta {
  std::optional<platform::engine::Vector3> Position;
  std::optional<platform::engine::Vector3> LocalPosition;
  std::optional<platform::engine::Vector3> LocalScale;
  std::optional<platform::engine::Quaternion> Rotation;
  std::optional<platform::engine::Quaternion> LocalRotation;
  std::optional<platform::engine::Vector2> Pivot;
  std::optional<platform::engine::Vector2> SizeDelta;
  std::optional<platform::engine::Vector2> AnchoredPosition;
  std::optional<platform::engine::Vector2> AnchorMin;
  std::optional<platform::engine::Vector2> AnchorMax;
};
// The value type is the only kind of delta there is, so the interface name
// stands for it rather than for a virtual base.
using IRectTransformDelta = RectTransformDelta;

class IRectTransformDeltaUtils {
 public:
  static void SetupRect(const RectTransformDelta& delta, platform::engine::RectTransform& rect);
  static void SetupFromIRectTransformDelta(platform::engine::RectTransform& rect, const RectTransformDelta& delta) {
    SetupRect(delta, rect);
  }
  // The rect's local layout; world position and rotation absent.
  static RectTransformDelta CreateLocalDelta(const platform::engine::RectTransform& rect);
  // The rect's world position with its local scale, rotation, pivot, size and
  // anchors: applied under another parent it lands on the same world spot.
  static RectTransformDelta CreateWorldPosAndLocalDelta(const platform::engine::RectTransform& rect);
};

}  // namespace game::ui
