/*
 * Converts points between world space, a canvas's local plane and viewport fractions, and finds
 * the canvas that holds an object. World conversions go through the canvas's transform, while
 * viewport ones scale by the size of its rect and shift by half, because canvas points count from
 * the centre.
 */
#include "game/ui/widgets/canvas_extensions.h"

namespace game::ui {

namespace engine = platform::engine;

namespace {
const engine::RectTransform* RectOf(const platform::ui::Canvas& canvas) {
  return dynamic_cast<const engine::RectTransform*>(&canvas.transform());
}
}  // namespace

Vector2 CanvasExtensions::GetSize(const platform::ui::Canvas& canvas) {
  const auto* rect = RectOf(canvas);
  // A canvas whose transform is not a RectTransform reports a zero size.
  return rect ? rect->rect().size() : Vector2{};
}

Vector2 CanvasExtensions::WorldToCanvasPoint(const platform::ui::Canvas& canvas, Vector3 world) {
  const auto local = canvas.transform().InverseTransformPoint(world);
  return {local.x, local.y};
}

Vector2 CanvasExtensions::WorldToViewportPoint(const platform::ui::Canvas& canvas, Vector3 world) {
  const auto point = WorldToCanvasPoint(canvas, world);
  const auto size = GetSize(canvas);
  // On a 200 by 100 canvas, the local point (50, -25) gives (0.75, 0.25). A zero side gives 0.5
  // instead of dividing by zero.
  return {(size.x != 0 ? point.x / size.x : 0) + 0.5f, (size.y != 0 ? point.y / size.y : 0) + 0.5f};
}

Vector2 CanvasExtensions::ViewportToCanvasPoint(const platform::ui::Canvas& canvas, Vector2 viewport) {
  const auto size = GetSize(canvas);
  return {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y};
}

Vector3 CanvasExtensions::CanvasToWorldPoint(const platform::ui::Canvas& canvas, Vector2 point) {
  return canvas.transform().TransformPoint({point.x, point.y, 0});
}

Vector3 CanvasExtensions::ViewportToCanvasWorldPoint(const platform::ui::Canvas& canvas, Vector2 viewport) {
  return CanvasToWorldPoint(canvas, ViewportToCanvasPoint(canvas, viewport));
}

std::shared_ptr<platform::ui::Canvas> CanvasExtensions::FindParentCanvas(const engine::Transform* target, int failsafe) {
  int looked = 0;
  for (const auto* current = target; current; current = current->parent()) {
    if (auto canvas = current->gameObject().GetComponent<platform::ui::Canvas>()) return canvas;
    // The count rises after the object has been checked, so even a failsafe of 0 still looks at
    // the target.
    if (++looked >= failsafe) break;
  }
  return nullptr;
}

}  // namespace game::ui
