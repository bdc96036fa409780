#pragma once
// A partial layout of a rect transform: each field that is set is applied,
// in declaration order, and the others leave the rect as it is. Flights hand
// one to their controller on every step; clones and spawned copies start
// from one.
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
using IRectTransformDelta = RectTransformDelta;

class IRectTransformDeltaUtils {
 public:
  static void SetupRect(const RectTransformDelta& delta, platform::engine::RectTransform& rect);
  static void SetupFromIRectTransformDelta(platform::engine::RectTransform& rect, const RectTransformDelta& delta) {
    SetupRect(delta, rect);
  }
  // The rect's world position with its local layout.
  static RectTransformDelta CreateWorldPosAndLocalDelta(const platform::engine::RectTransform& rect);
};

}  // namespace game::ui
