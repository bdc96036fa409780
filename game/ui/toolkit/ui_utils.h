#pragma once
// Measures of UI rectangles in world and local space, fitting one rectangle
// onto another, pointer callbacks and counting texts.
#include <functional>
#include <string>

#include "platform/engine/transform.h"
#include "platform/engine/value_types.h"
#include "platform/ui/tween.h"

namespace platform::ui {
class EventTrigger;
class Text;
struct PointerEventData;
enum class EventTriggerType;
}  // namespace platform::ui

namespace game::ui {

class UiUtils {
 public:
  // The buffer every corner query writes into: main thread only.
  static platform::engine::Vector3 s_Corners[4];
  static constexpr platform::engine::Vector2 s_Center{0.5f, 0.5f};

  // The rect's (width, height) carried to world space as a direction.
  static platform::engine::Vector2 GetWorldSizeRect(const platform::engine::RectTransform& rect);
  // From the pivot to the left and to the top edge, in world units.
  static platform::engine::Vector2 GetTopLeftPivotSize(const platform::engine::RectTransform& rect);
  // From the pivot to the right and to the bottom edge, in world units.
  static platform::engine::Vector2 GetBottomRightPivotSize(const platform::engine::RectTransform& rect);
  // The product of the local scales of the canvas scalers on the rect's
  // object and its parents; one when there is none.
  static platform::engine::Vector3 GetCanvasScale(const platform::engine::Transform& rect);
  // The size of the box around the rect and all its child rects, in the
  // rect's own space.
  static platform::engine::Vector2 GetRealSize(const platform::engine::RectTransform& rect);
  struct Bounds {
    platform::engine::Vector3 center;
    platform::engine::Vector3 size;
    platform::engine::Vector3 extents() const { return size * 0.5f; }
  };
  // The box around the rect's world corners brought into its local space.
  static Bounds GetBounds(const platform::engine::RectTransform& rect);
  // The local rect with its corner and size carried to world space as
  // directions.
  static platform::engine::Rect GetWorldRect(const platform::engine::RectTransform& rect);
  // `rt` covers `target`: same pivot, world position and rotation, world
  // scale and size, centred anchors.
  static void FitTo(platform::engine::RectTransform& rt, const platform::engine::RectTransform& target);
  // The same with `rt`'s anchors left as they are (input-lock holes).
  static void FitToKeepingAnchors(platform::engine::RectTransform& rt, const platform::engine::RectTransform& target);
  static void AddPointerCallback(platform::ui::EventTrigger& trigger, platform::ui::EventTriggerType type,
                                 std::function<void(platform::ui::PointerEventData&)> callback);
  // Counts from `from` to `to`, writing `format` ("{0}") of the value; the
  // integer form truncates.
  static platform::ui::TweenPtr DOCountText(platform::ui::Text& text, std::string format, int from, int to,
                                            float duration);
  static platform::ui::TweenPtr DOCountText(platform::ui::Text& text, std::string format, float from, float to,
                                            float duration);
};

struct PowerOfTwoUtils {
  static constexpr int MaxPowerOfTwoForTextures = 2048;
  // The smallest of 2, 4, ..., 2048 above `value`; 2048 when none is.
  static int GetNextPowerOfTwoValue(int value);
};

}  // namespace game::ui
