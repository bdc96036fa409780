/*
 * Maps between world points on a scene's water and relative positions in its areas, and ties the
 * scene to the app's life cycle. The trapezoid's width and sideways shift both come from one
 * relative height, and containment, radar mapping and outline share those two helpers, so they
 * agree on the slanted edges. The radar mapping and the outline first pass the depth through the
 * area's curve, while containment works on plain depth. The scene controller gets its
 * collaborators and subscriptions in Construct and lets go of the subscriptions in OnDestroy.
 */
#include "game/fishing/scene/location_anchors.h"

#include <algorithm>

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/rod/game_rod.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"

namespace game::fishing {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
}  // namespace

// Linear from the near edge to the far one: with BottomWidth 4 and TopWidth 8, height 0.5 gives 6,
// and heights below 0 or above 1 give 4 or 8.
float TrapezoidBounds::GetCurrentWidthAtRelativeHeight(float relativeHeight) const {
  return BottomWidth + Clamp01(relativeHeight) * (TopWidth - BottomWidth);
}

float TrapezoidBounds::GetCurrentHorizontalOffsetAtRelativeHeight(float relativeHeight) const {
  return Clamp01(relativeHeight) * TopHorizontalOffset;
}

// Depth is settled first, then x is tested against the width at that depth. With Center at the
// origin, Height 10, widths 4 to 8 and TopHorizontalOffset 2, a point at z 5 has half width 3 and
// shift 1, so it is inside from x -2 to 4. A negative Height contains no point.
bool TrapezoidBounds::Contains(Vector3 point) const {
  const float rz = point.z - Center.z;
  if (rz > Height || rz < 0) return false;
  // A flat area is its near edge: nothing to divide by.
  const float h = Height == 0 ? 0 : Clamp01(rz / Height);
  const float half = GetCurrentWidthAtRelativeHeight(h) / 2;
  const float rx = point.x - Center.x - GetCurrentHorizontalOffsetAtRelativeHeight(h);
  return -half <= rx && rx <= half;
}

// In the trapezoid of Contains' example and with a linear curve, (0.25, 0.5) gives h 0.5, then x =
// 1 + 1.5 - 3 = -0.5 and z = 5. The curve's result is clamped, so a curve that overshoots still
// gives a point between the near and far edges.
Vector3 CastArea::GetPointFromRadar(Vector2 relativePosition) const {
  const auto& bounds = _targetArea;
  const float h = Clamp01(_spaceCurvature.Evaluate(relativePosition.y));
  const float half = bounds.GetCurrentWidthAtRelativeHeight(h) / 2;
  const float x = bounds.Center.x + bounds.GetCurrentHorizontalOffsetAtRelativeHeight(h) + Clamp01(relativePosition.x) * 2 * half - half;
  return {x, bounds.Center.y, bounds.Center.z + h * bounds.Height};
}

void AreaGizmoDrawer::Draw(const TrapezoidBounds& bounds, const platform::engine::AnimationCurve& spaceCurvature, bool drawSteps,
                           int steps, const DrawLine& drawLine) {
  // Without a step or a callback not even the near and far edges are drawn; calling an empty
  // std::function would throw.
  if (steps < 1 || !drawLine) return;
  const auto& c = bounds.Center;
  // The edges at curve value `v`: clamped for the width and shift, as it is
  // for the depth only where the curve leaves [0, 1].
  auto edge = [&](float v, float side) {
    const float h = Clamp01(v);
    return Vector3{c.x + bounds.GetCurrentHorizontalOffsetAtRelativeHeight(h) + side * bounds.GetCurrentWidthAtRelativeHeight(h) / 2, c.y,
                   c.z + v * bounds.Height};
  };
  for (int i = 0; i < steps; ++i) {
    const float r0 = static_cast<float>(i) / static_cast<float>(steps);
    // Samples lie at equal relative depths, so with 4 steps i = 1 covers 0.25 to 0.5; the curve
    // decides how far apart they end up in z.
    const float r1 = r0 + 1.0f / static_cast<float>(steps);
    const float c0 = spaceCurvature.Evaluate(r0);
    const float c1 = spaceCurvature.Evaluate(r1);
    drawLine(edge(c0, -1), edge(c1, -1));
    drawLine(edge(c0, 1), edge(c1, 1));
    // The near edge is drawn after the loop, so step 0 gets no cross line: 4 steps give 3 of them.
    if (drawSteps && i > 0) drawLine(edge(c0, -1), edge(c0, 1));
  }
  // Both closing edges come straight from the bounds, so they mark the real ends even when the
  // curve does not run from 0 to 1.
  const float farX = c.x + bounds.TopHorizontalOffset;
  drawLine({farX - bounds.TopWidth / 2, c.y, c.z + bounds.Height}, {farX + bounds.TopWidth / 2, c.y, c.z + bounds.Height});
  drawLine({c.x - bounds.BottomWidth / 2, c.y, c.z}, {c.x + bounds.BottomWidth / 2, c.y, c.z});
}

// The aspect is height over width, so a width of 0 has to leave before the division. At 1600 by
// 1200 it is 0.75, which is 0.1875 over normal; a MoveDistance of 4 then scales MoveVector by
// 0.75.
void CoastMover::Awake() {
  const int width = platform::engine::Screen::width();
  if (width == 0) return;
  const float aspect = static_cast<float>(platform::engine::Screen::height()) / static_cast<float>(width);
  if (aspect <= NormalScreenAspect) return;
  auto& t = transform();
  // The rotation turns MoveVector from the object's own axes into world axes before it is added to
  // the world position.
  t.SetPosition(t.position() + t.rotation() * (MoveVector * ((aspect - NormalScreenAspect) * MoveDistance)));
}

Vector3 FishPresentationPosition::Position() const { return transform().position(); }
void FishPresentationPosition::SetPosition(Vector3 position) { transform().SetPosition(position); }

Vector3 PullUpPoint::Position() const { return transform().position(); }

float LocationController::WaterSurfaceY() const { return _waterSurfacePoint ? _waterSurfacePoint->position().y : 0; }

void SceneMonoController::Construct(std::shared_ptr<LocationController> location, std::shared_ptr<RodPreloadController> rodPreloadRoot,
                                    std::shared_ptr<FishingGameInterfaceController> fishingInterface,
                                    std::shared_ptr<startup::AppEventsData> appEvents,
                                    std::shared_ptr<ui::ISceneMonoControllerProxy> proxy) {
  _location = std::move(location);
  _rodPreloadRoot = std::move(rodPreloadRoot);
  _fishingInterface = std::move(fishingInterface);
  _appEvents = std::move(appEvents);
  _proxy = std::move(proxy);
  // The callbacks capture a raw this, so the subscriptions must be disposed before the controller
  // goes. Without a current frame loop both stay null, and pause and quit are not forwarded.
  if (auto* loop = platform::engine::FrameLoop::Current()) {
    _pauseSubscription = loop->OnApplicationPause.Add([this](bool paused) { OnApplicationPause(paused); });
    _quitSubscription = loop->OnApplicationQuit.Add([this] { OnApplicationQuit(); });
  }
  // Registration comes last, so a proxy that calls back at once finds the collaborators already
  // set.
  if (_proxy) _proxy->AddSceneMonoController(platform::engine::SharedOf(*this));
}

void SceneMonoController::SetGameSceneVisibility(bool visible) {
  if (_location) _location->gameObject().SetActive(visible);
  if (_rodPreloadRoot) _rodPreloadRoot->gameObject().SetActive(visible);
  if (_fishingInterface) _fishingInterface->gameObject().SetActive(visible);
}

void SceneMonoController::OnApplicationPause(bool paused) {
  if (!_appEvents) return;
  if (paused)
    _appEvents->TriggerOnAppDisabled();
  else
    _appEvents->TriggerOnAppEnabled();
}

void SceneMonoController::OnApplicationQuit() {
  if (_appEvents) _appEvents->TriggerOnAppQuit();
}

// Subscriptions go first so that no pause or quit reaches a dying controller, and the proxy is
// told before the listeners of the destroy event run.
void SceneMonoController::OnDestroy() {
  if (_pauseSubscription) _pauseSubscription->Dispose();
  if (_quitSubscription) _quitSubscription->Dispose();
  if (_proxy) _proxy->ClearCurrenSceneMonoController(*this);
  _onSceneDestroy();
}

}  // namespace game::fishing
