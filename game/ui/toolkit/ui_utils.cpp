/*
 * Turns rectangles into sizes and boxes, copies one rectangle's placement onto another, and builds
 * tweens that write numbers into a text. World measures go through TransformVector, which applies
 * scale and rotation but no position, while the boxes are built from world corners brought back
 * into a local space. Corner queries share the one s_Corners buffer, so its contents last only
 * until the next query.
 */
#include "game/ui/toolkit/ui_utils.h"

#include <algorithm>
#include <limits>

#include "platform/system/format.h"
#include "platform/ui/widgets.h"

namespace game::ui {

using platform::engine::Rect;
using platform::engine::RectTransform;
using platform::engine::Transform;
using platform::engine::Vector2;
using platform::engine::Vector3;

Vector3 UiUtils::s_Corners[4];

Vector2 UiUtils::GetWorldSizeRect(const RectTransform& rect) {
  const Rect r = rect.rect();
  return rect.TransformVector({r.width, r.height, 0});
}

Vector2 UiUtils::GetTopLeftPivotSize(const RectTransform& rect) {
  const Vector2 size = GetWorldSizeRect(rect);
  const Vector2 pivot = rect.pivot();
  // The pivot counts from the bottom left, hence 1 - pivot.y for the way up: a 200 by 100 rect
  // with pivot (0.25, 0.4) gives 50 left and 60 up, and GetBottomRightPivotSize gives the
  // remaining 150 and 40.
  return {size.x * pivot.x, size.y * (1 - pivot.y)};
}

Vector2 UiUtils::GetBottomRightPivotSize(const RectTransform& rect) {
  const Vector2 size = GetWorldSizeRect(rect);
  const Vector2 pivot = rect.pivot();
  return {size.x * (1 - pivot.x), size.y * pivot.y};
}

Vector3 UiUtils::GetCanvasScale(const Transform& rect) {
  Vector3 scale = Vector3::one();
  for (const Transform* t = &rect; t; t = t->parent())
    if (t->gameObject().GetComponent<platform::ui::CanvasScaler>()) scale = Vector3::Scale(scale, t->localScale());
  return scale;
}

namespace {
struct Box {
  // Starts inside out, so the first point added sets both ends; ToBounds means something only
  // after an Add.
  Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
              std::numeric_limits<float>::max()};
  Vector3 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
              std::numeric_limits<float>::lowest()};
  void Add(Vector3 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
  // The corners of `rect` in the space of `space`.
  void AddCorners(const RectTransform& rect, const Transform& space) {
    rect.GetWorldCorners(UiUtils::s_Corners);
    for (const Vector3& corner : UiUtils::s_Corners) Add(space.InverseTransformPoint(corner));
  }
  UiUtils::Bounds ToBounds() const {
    const Vector3 size = max - min;
    return {min + size * 0.5f, size};
  }
};
}  // namespace

Vector2 UiUtils::GetRealSize(const RectTransform& rect) {
  Box box;
  for (const auto& child : rect.gameObject().GetComponentsInChildren<RectTransform>(true)) box.AddCorners(*child, rect);
  // extents() is half the size, so it is doubled back. A 100 wide rect around its centre with an
  // equal child shifted 50 right spans -50 to 100, so 150.
  const Vector3 size = box.ToBounds().extents() * 2.0f;
  return {size.x, size.y};
}

UiUtils::Bounds UiUtils::GetBounds(const RectTransform& rect) {
  Box box;
  box.AddCorners(rect, rect);
  return box.ToBounds();
}

Rect UiUtils::GetWorldRect(const RectTransform& rect) {
  const Rect local = rect.rect();
  // A direction carries no position, so the corner is an offset from the pivot: x -50 and width
  // 100 at world scale 2 give -100 and 200.
  const Vector3 corner = rect.TransformVector({local.x, local.y, 0});
  const Vector3 size = rect.TransformVector({local.width, local.height, 0});
  return {corner.x, corner.y, size.x, size.y};
}

void UiUtils::FitTo(RectTransform& rt, const RectTransform& target) {
  // Anchors first: they move the rect while its anchored position is kept.
  rt.SetAnchorMin(s_Center);
  rt.SetAnchorMax(s_Center);
  FitToKeepingAnchors(rt, target);
}

void UiUtils::FitToKeepingAnchors(RectTransform& rt, const RectTransform& target) {
  // Pivot goes before position, because the position set next is that of the pivot.
  rt.SetPivot(target.pivot());
  rt.SetPosition(target.position());
  rt.SetRotation(target.rotation());
  const Vector3 targetScale = target.lossyScale();
  const Vector3 parentScale = rt.parent() ? rt.parent()->lossyScale() : Vector3::one();
  // A parent scale of 0 has no inverse and yields 0; otherwise a target scale of 2 under a parent
  // of 0.5 needs a local 4.
  auto divide = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  rt.SetLocalScale({divide(targetScale.x, parentScale.x), divide(targetScale.y, parentScale.y),
                    divide(targetScale.z, parentScale.z)});
  // The size delta equals the size only while both anchors coincide, which FitTo arranges and a
  // direct caller must bring along.
  rt.SetSizeDelta(target.rect().size());
}

void UiUtils::AddPointerCallback(platform::ui::EventTrigger& trigger, platform::ui::EventTriggerType type,
                                 std::function<void(platform::ui::PointerEventData&)> callback) {
  trigger.triggers.push_back({type, std::move(callback)});
}

namespace {
platform::ui::TweenPtr CountText(platform::ui::Text& text, float from, float to, float duration,
                                 std::function<std::string(float)> print) {
  auto target = platform::engine::SharedOf(text);
  // The callback holds no share of the text, so a step after the text is gone writes nothing.
  std::weak_ptr<platform::ui::Text> weak = target;
  auto tween = platform::ui::Tweens::Float(from, to, duration, [weak, print = std::move(print)](float value) {
    if (auto t = weak.lock()) t->SetText(print(value));
  });
  tween->SetTarget(target);
  return tween;
}
}  // namespace

platform::ui::TweenPtr UiUtils::DOCountText(platform::ui::Text& text, std::string format, int from, int to,
                                            float duration) {
  return CountText(text, static_cast<float>(from), static_cast<float>(to), duration,
                   [format = std::move(format)](float v) { return platform::FormatText(format, static_cast<int>(v)); });
}

platform::ui::TweenPtr UiUtils::DOCountText(platform::ui::Text& text, std::string format, float from, float to,
                                            float duration) {
  return CountText(text, from, to, duration,
                   [format = std::move(format)](float v) { return platform::FormatText(format, v); });
}

int PowerOfTwoUtils::GetNextPowerOfTwoValue(int value) {
  // Strictly above: 256 gives 512, 0 or a negative gives 2, and 2048 or more falls through to
  // 2048.
  for (int p = 2; p <= MaxPowerOfTwoForTextures; p *= 2)
    if (p > value) return p;
  return MaxPowerOfTwoForTextures;
}

}  // namespace game::ui
