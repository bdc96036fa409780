/*
 * Places an interface element over a moving scene object every frame, and logs when a game object
 * turns active or inactive. The overlay gets its camera by injection, its canvas and rectangle in
 * Start and its target from SetTarget; LateUpdate joins the four and does nothing until all are
 * there. The target is held weakly, so following it does not keep it alive between frames.
 */
#include "game/features/rod_selector/views/follow_object_overlay.h"

#include <string>

#include "game/ui/widgets/canvas_extensions.h"
#include "libs/foundation/log.h"
#include "platform/engine/camera.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::rod_selector {

using Orvendal::Logger::Log;
namespace engine = platform::engine;

void FollowObjectOverlay::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &FollowObjectOverlay::Construct, container, arguments);
}

void FollowObjectOverlay::SetTarget(engine::Transform* target) {
  if (target)
    _currentTarget = engine::SharedOf(*target);
  else
    _currentTarget.reset();
}

engine::Transform* FollowObjectOverlay::Target() const { return _currentTarget.lock().get(); }

void FollowObjectOverlay::Start() {
  _canvas = ui::CanvasExtensions::FindParentCanvas(&transform(), CanvasSearchDepth);
  _rectTransform = GetComponent<engine::RectTransform>();
}

void FollowObjectOverlay::LateUpdate() {
  // Once the target is gone the lock gives null, and the element stays where it was last put.
  const auto target = _currentTarget.lock();
  if (!target || !_canvas || !_camera || !_rectTransform) return;
  const auto viewport = _camera->WorldToViewportPoint(target->position());
  const auto size = ui::CanvasExtensions::GetSize(*_canvas);
  // Viewport coordinates run from 0 to 1 across the view, so taking off 0.5 measures from the
  // centre: on a canvas 1920 wide, x 0.75 gives 480 to the right, before Offset.
  _rectTransform->SetAnchoredPosition(Offset + engine::Vector2{size.x * (viewport.x - 0.5f), size.y * (viewport.y - 0.5f)});
}

#ifndef NDEBUG
namespace {
std::string NameOf(const engine::Component* component) { return component ? component->name() : std::string("null"); }
}  // namespace

void FollowObjectOverlay::DebugTarget(engine::Transform* target) const {
  Log::Debug("{0} Target is {1}", "FollowObjectOverlay", NameOf(target));
}

void FollowObjectOverlay::DebugDependencies() const {
  Log::Debug("{0} Canvas is {1}, Camera is {2}, RectTransform is {3}", "FollowObjectOverlay", NameOf(_canvas.get()),
             NameOf(_camera.get()), NameOf(_rectTransform.get()));
}
#endif

void ActiveStateTracker::Awake() {
  Log::Warn("[ActiveStateTracker] " + gameObject().name() + " " + (gameObject().activeSelf() ? "enabled" : "disabled") + " on awake");
}

void ActiveStateTracker::Update() {
  const bool active = gameObject().activeSelf();
  // _wasActive starts false and Awake does not set it, so the first Update of an active object
  // logs it as enabled.
  if (active == _wasActive) return;
  _wasActive = active;
  Log::Warn("[ActiveStateTracker] " + gameObject().name() + " " + (active ? "enabled" : "disabled"));
}

}  // namespace game::features::rod_selector
