/*
 * Applies a complete placement to a rect, and works out where an item sits beside a target. The
 * second part works in world space: it adds half the target, the item's reach from its pivot and
 * the scaled indent, then steps that far from the target's centre.
 */
#include "game/ui/toolkit/rect_transform_struct.h"

#include <cmath>
#include <limits>
#include <utility>

#include "game/ui/toolkit/ui_utils.h"
#include "platform/engine/transform.h"

namespace game::ui {

using platform::engine::Quaternion;
using platform::engine::Vector2;
using platform::engine::Vector3;

// Every field is written, with no notion of an unset one. Position is taken as local here, whereas
// ApplyObjectOffsetPosition returns a world position and leaves scale, size and anchors at their
// defaults, so its result should not be passed in whole.
void RectTransformStructExtension::ApplyRectTransform(platform::engine::RectTransform& rect,
                                                      const RectTransformStruct& s) {
  rect.SetLocalPosition(s.Position);
  rect.SetAnchoredPosition({s.AnchoredPosition.x, s.AnchoredPosition.y});
  rect.SetLocalScale(s.Scale);
  rect.SetAnchorMin(s.AnchorMin);
  rect.SetAnchorMax(s.AnchorMax);
  rect.SetPivot(s.Pivot);
  rect.SetSizeDelta(s.SizeDelta);
  rect.SetRotation(Quaternion::Euler(s.RotationEuler));
}

namespace {
// fmod keeps the sign of its input, hence the added turn: -90 becomes 270, and 450 becomes 90.
float To360(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  return a;
}
}  // namespace

RectTransformStruct RectsPositionAlgorithms::ApplyObjectOffsetPosition(
    const platform::engine::RectTransform& targetRect, const platform::engine::RectTransform& itemRect,
    OffsetPosition position, float indent, bool applyRotation) {
  const Vector2 size = UiUtils::GetWorldSizeRect(targetRect);
  // The item is measured unturned: the placement decides its turn, and an
  // item still turned from its last placement (an arrow that follows every
  // frame) would otherwise measure negative and land inside the target.
  const Vector2 itemSize = Vector2::Scale(itemRect.rect().size(), itemRect.lossyScale());
  // Distances from the item's pivot to its left and top edges. The turns chosen below point the
  // top edge at the target on all four sides, so the y value is the reach that counts once the
  // item is turned.
  Vector2 item{itemSize.x * itemRect.pivot().x, itemSize.y * (1 - itemRect.pivot().y)};
  Vector3 centre = targetRect.position();
  const Vector2 pivot = targetRect.pivot();
  constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
  // position() is where the pivot lies, so an off-centre pivot needs a shift: with pivot x 0 and
  // width 200, the centre is 100 further right.
  if (std::fabs(pivot.x - UiUtils::s_Center.x) > kEpsilon || std::fabs(pivot.y - UiUtils::s_Center.y) > kEpsilon)
    centre += Vector3{size.x * (0.5f - pivot.x), size.y * (0.5f - pivot.y), 0};
  const float scale = UiUtils::GetCanvasScale(targetRect).x;
  if (applyRotation && (position == OffsetPosition::Right || position == OffsetPosition::Left))
    std::swap(item.x, item.y);
  // For a target 200 wide, a reach of 30, an indent of 10 and a canvas scale of 0.5, dx is 100 +
  // 30 + 5 = 135.
  const float dx = size.x * 0.5f + item.x + scale * indent;
  const float dy = size.y * 0.5f + item.y + scale * indent;

  RectTransformStruct result{};
  float angle = 0;
  switch (position) {
    case OffsetPosition::Up:
      result.Position = centre + Vector3{0, dy, 0};
      angle = 180;
      break;
    case OffsetPosition::Right:
      result.Position = centre + Vector3{dx, 0, 0};
      angle = 90;
      break;
    case OffsetPosition::Down:
      result.Position = centre - Vector3{0, dy, 0};
      angle = 0;
      break;
    case OffsetPosition::Left:
      result.Position = centre - Vector3{dx, 0, 0};
      angle = -90;
      break;
    case OffsetPosition::Center:
      result.Position = centre;
      break;
  }
  result.Position.z = targetRect.position().z;
  // The angle is filled in even when applyRotation is false; that flag changes only how the item
  // is measured.
  result.RotationEuler = {0, 0, To360(angle)};
  return result;
}

}  // namespace game::ui
