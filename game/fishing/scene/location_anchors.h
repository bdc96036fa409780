#pragma once
// The places of a location scene that a round needs: the cast and fish
// areas on the water, the water surface, the pull-up and presentation
// points, the coast that moves back on tall screens, and the scene's
// controller that shows and hides the whole fishing scene at once.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/services/performance/quality_switchers.h"
#include "game/ui/scene_mono_controller.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"
#include "platform/system/event.h"

namespace game::startup {
class AppEventsData;
}

namespace game::fishing {

class FishingGameInterfaceController;
class RodPreloadController;

using platform::engine::Vector2;
using platform::engine::Vector3;

// A trapezoid on the horizontal x-z plane: its near edge is centred on
// `Center`, its far edge lies `Height` further along z.
struct TrapezoidBounds {
  Vector3 Center{};
  float Height = 0;
  float TopHorizontalOffset = 0;
  float TopWidth = 0;
  float BottomWidth = 0;

  // `relativeHeight` is clamped to [0, 1].
  float GetCurrentWidthAtRelativeHeight(float relativeHeight) const;
  float GetCurrentHorizontalOffsetAtRelativeHeight(float relativeHeight) const;
  // The point's y does not matter; the edges are inside.
  bool Contains(Vector3 point) const;
};

enum class AreaType : int32_t { Fish = 0, Cast = 1 };

class Area : public platform::engine::Component {
 public:
  TrapezoidBounds _targetArea;
  // Maps relative depth onto relative height of the trapezoid.
  platform::engine::AnimationCurve _spaceCurvature = platform::engine::AnimationCurve::Linear(0, 0, 1, 1);

  const TrapezoidBounds& Bounds() const { return _targetArea; }
  bool IsPointInArea(Vector3 point) const { return _targetArea.Contains(point); }
};

class CastArea final : public Area {
 public:
  // x across the area and y into the distance, both relative; x is clamped
  // to the edges.
  Vector3 GetPointFromRadar(Vector2 relativePosition) const;
};

// Draws an area's outline as the editor shows it, one line at a time.
class AreaGizmoDrawer {
 public:
  using DrawLine = std::function<void(Vector3 from, Vector3 to)>;
  static void Draw(const TrapezoidBounds& bounds, const platform::engine::AnimationCurve& spaceCurvature, bool drawSteps,
                   int steps, const DrawLine& drawLine);
};

// Pushes the coast back on screens taller than the one the scene was made for.
class CoastMover final : public platform::engine::Component {
 public:
  static constexpr float NormalScreenAspect = 0.5625f;
  float MoveDistance = 0;
  Vector3 MoveVector{0, 0, -1};

 protected:
  void Awake() override;
};

class FishPresentationPosition final : public platform::engine::Component {
 public:
  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Vector3 DefaultPosition{};

 protected:
  void Awake() override { DefaultPosition = Position(); }
};

class PullUpPoint final : public platform::engine::Component {
 public:
  Vector3 Position() const;
};

class LocationController final : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::Transform> _waterSurfacePoint;
  // 0 without a water surface point.
  float WaterSurfaceY() const;
};

class SceneMonoController final : public platform::engine::Component,
                                  public ui::ISceneMonoController,
                                  public services::performance::ISceneDestroyNotifier {
 public:
  void Construct(std::shared_ptr<LocationController> location, std::shared_ptr<RodPreloadController> rodPreloadRoot,
                 std::shared_ptr<FishingGameInterfaceController> fishingInterface,
                 std::shared_ptr<startup::AppEventsData> appEvents, std::shared_ptr<ui::ISceneMonoControllerProxy> proxy);
  void SetGameSceneVisibility(bool visible) override;

  platform::Event<>& OnSceneDestroy() override { return _onSceneDestroy; }
  platform::Event<>& OnSceneEnable() { return _onSceneEnable; }
  platform::Event<>& OnSceneDisable() { return _onSceneDisable; }

 protected:
  void OnEnable() override { _onSceneEnable(); }
  void OnDisable() override { _onSceneDisable(); }
  void OnDestroy() override;

 private:
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();

  platform::Event<> _onSceneDestroy;
  platform::Event<> _onSceneEnable;
  platform::Event<> _onSceneDisable;
  std::shared_ptr<LocationController> _location;
  std::shared_ptr<RodPreloadController> _rodPreloadRoot;
  std::shared_ptr<FishingGameInterfaceController> _fishingInterface;
  std::shared_ptr<startup::AppEventsData> _appEvents;
  std::shared_ptr<ui::ISceneMonoControllerProxy> _proxy;
  platform::DisposablePtr _pauseSubscription;
  platform::DisposablePtr _quitSubscription;
};

}  // namespace game::fishing
