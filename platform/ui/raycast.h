#pragma once
// Which UI element a touch lands on, headless. Screen points are world
// points of the UI (a screen-space canvas at scale one: pixels from the
// bottom left). A graphic takes the touch when it is a raycast target, its
// rectangle contains the point, its canvas receives events (a canvas carries
// a GraphicRaycaster; a graphic under no canvas counts as received), the
// canvas groups above let raycasts through, and every raycast filter on its
// object and above accepts the point. Among those, the one drawn on top wins:
// the higher sorting order of its nearest sorting canvas, then the later in
// hierarchy order.
#include <memory>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace platform::ui {

// Asked before a graphic on the filter's object (or below it) takes a touch.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const engine::Camera* eventCamera) = 0;
};

struct RectTransformUtility {
  // Whether `screenPoint` lies inside `rect`, brought into its space. With a
  // camera the point is taken as seen through it; headless cameras do not
  // project, so both forms agree.
  static bool RectangleContainsScreenPoint(const engine::RectTransform& rect, Vector2 screenPoint,
                                           const engine::Camera* camera = nullptr);
};

class UiRaycaster {
 public:
  // The graphics under `screenPoint` that would take it, top first.
  static std::vector<std::shared_ptr<Graphic>> RaycastAll(Vector2 screenPoint, const engine::Camera* camera = nullptr);
  // A tap: pointer down, up and click sent to the top graphic's object (each
  // bubbling up to the first handler). The graphic tapped, or null.
  static std::shared_ptr<Graphic> Tap(Vector2 screenPoint, InputButton button = InputButton::Left);
};

}  // namespace platform::ui
