#pragma once
// Conversions between world, canvas and viewport points of a canvas, the
// shared anchor, pivot and rotation constants, and the canvas above an object.
#include <memory>

#include "platform/engine/transform.h"
#include "platform/engine/value_types.h"
#include "platform/ui/widgets.h"

namespace game::ui {

using platform::engine::Vector2;
using platform::engine::Vector3;

struct RectTransformConstants {
  static constexpr float Min = 0;
  static constexpr float Middle = 0.5f;
  static constexpr float Max = 1;
  static constexpr Vector2 CenterAnchorPivot{Middle, Middle};
  static constexpr Vector2 TopAnchorPivot{Middle, Max};
  static constexpr Vector2 BottomAnchorPivot{Middle, Min};
  static constexpr Vector2 LeftAnchorPivot{Min, Middle};
  static constexpr Vector2 RightAnchorPivot{Max, Middle};
  static constexpr float TopRotation = 0;
  static constexpr float BottomRotation = 180;
  static constexpr float LeftRotation = 90;
  static constexpr float RightRotation = -90;
};

// Rotations about the z axis.
struct QuaternionConstants {
  static platform::engine::Quaternion LeftRotation() { return platform::engine::Quaternion::Euler(0, 0, 90); }
  static platform::engine::Quaternion RightRotation() { return platform::engine::Quaternion::Euler(0, 0, -90); }
  static platform::engine::Quaternion TopRotation() { return platform::engine::Quaternion::Euler(0, 0, 0); }
  static platform::engine::Quaternion BottomRotation() { return platform::engine::Quaternion::Euler(0, 0, 180); }
};

// The canvas size is the size of the canvas's own rect, pivot at its centre.
struct CanvasExtensions {
  static Vector2 GetSize(const platform::ui::Canvas& canvas);
  static Vector2 WorldToCanvasPoint(const platform::ui::Canvas& canvas, Vector3 world);
  // (0, 0) the bottom-left corner, (1, 1) the top-right.
  static Vector2 WorldToViewportPoint(const platform::ui::Canvas& canvas, Vector3 world);
  static Vector2 ViewportToCanvasPoint(const platform::ui::Canvas& canvas, Vector2 viewport);
  static Vector3 CanvasToWorldPoint(const platform::ui::Canvas& canvas, Vector2 point);
  static Vector3 ViewportToCanvasWorldPoint(const platform::ui::Canvas& canvas, Vector2 viewport);
  // The canvas on `target` or its nearest ancestor, among at most `failsafe`
  // objects (the target always counted); none past that.
  static std::shared_ptr<platform::ui::Canvas> FindParentCanvas(const platform::engine::Transform* target, int failsafe = 64);
};

}  // namespace game::ui
