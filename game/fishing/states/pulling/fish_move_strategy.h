#pragma once
// Where the hook (and the fish bait with it) is during a fight: a free
// wander inside the scene's fish area, or a loop along a trajectory placed
// in the location. The pulling state makes a fresh strategy for every fight.
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/di/di_container.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"
#include "platform/system/event.h"

namespace game::player_state {
class FishingStateModel;
}

namespace game::fishing {

class Area;
class PullingStateSettings;

using platform::engine::Vector3;

class IFishMoveStrategy {
 public:
  virtual ~IFishMoveStrategy() = default;
  virtual Vector3 Direction() const = 0;
  // The position for this frame; moves the fish on.
  virtual Vector3 GetNextPosition() = 0;
  virtual Vector3 GetCurrentPosition() const = 0;
  virtual void SetStartPosition(Vector3 position) = 0;
};

// Units per second: slow while the fish rests, fast otherwise.
float FishMoveSpeed(const player_state::FishingStateModel& state);

class BaseFishMoveStrategy final : public IFishMoveStrategy {
 public:
  // A step that leaves the area is tried again with a new direction this
  // many times; the try after is taken wherever it lands.
  static constexpr int kFailedTriesAllowed = 10;

  BaseFishMoveStrategy(std::shared_ptr<Area> fishArea, std::shared_ptr<player_state::FishingStateModel> fishingState);

  Vector3 Direction() const override { return _direction; }
  Vector3 GetNextPosition() override;
  Vector3 GetCurrentPosition() const override { return _currentPosition; }
  void SetStartPosition(Vector3 position) override;
  float LastAngle() const { return _lastAngle; }

 private:
  void NewDirection();

  std::shared_ptr<Area> _fishArea;
  std::shared_ptr<player_state::FishingStateModel> _fishingState;
  Vector3 _currentPosition{};
  Vector3 _direction{};
  float _lastAngle = 0;
};

// The trajectory placed in the location: its points' objects (a removed one
// is skipped) and the speed along the loop.
class FishTrajectoryPointsProvider final : public platform::engine::Component {
 public:
  platform::Event<std::vector<Vector3>> PointsChanged;
  platform::Event<platform::engine::AnimationCurve> SpeedCurveChanged;

  platform::engine::AnimationCurve _speedCurve = platform::engine::AnimationCurve::Constant(0, 1, 1);
  std::vector<std::shared_ptr<platform::engine::GameObject>> _points;

  std::vector<Vector3> Points() const;
  const platform::engine::AnimationCurve& SpeedCurve() const { return _speedCurve; }
  // The designer changed the points or the curve while the game runs.
  void OnValidate();

  // Designer JSON: {"Points": [[x, y, z], ...], "SpeedCurve": [{"time", "value",
  // "inTangent", "outTangent"}]}; a point object is made for each under this
  // component's object. `file` names the source in the FormatException.
  void ReadJson(const nlohmann::json& values, const std::string& file);
};

class TrajectoryFishMoveStrategy final : public IFishMoveStrategy {
 public:
  TrajectoryFishMoveStrategy(std::shared_ptr<PullingStateSettings> settings,
                             std::shared_ptr<player_state::FishingStateModel> fishingState,
                             std::shared_ptr<FishTrajectoryPointsProvider> pointsProvider);
  ~TrajectoryFishMoveStrategy() override;

  Vector3 Direction() const override { return _direction; }
  Vector3 GetNextPosition() override;
  Vector3 GetCurrentPosition() const override { return _currentPosition; }
  void SetStartPosition(Vector3 position) override;
  float CurrentProgress() const { return _currentProgress; }
  float TotalDistance() const { return _totalDistance; }

 private:
  void OnPointsChanged(const std::vector<Vector3>& points);
  // The segment under the progress and the fraction along it.
  std::pair<size_t, float> Segment() const;

  std::shared_ptr<PullingStateSettings> _settings;
  std::shared_ptr<player_state::FishingStateModel> _fishingState;
  std::shared_ptr<FishTrajectoryPointsProvider> _pointsProvider;
  platform::engine::AnimationCurve _speedCurve;
  std::vector<Vector3> _points;
  Vector3 _currentPosition{};
  std::vector<float> _thresholds;
  bool _enoughPoints = false;
  bool _singlePoint = false;
  float _totalDistance = 0;
  float _currentProgress = 0;
  Vector3 _direction{};
  platform::DisposablePtr _pointsSubscription;
  platform::DisposablePtr _curveSubscription;
};

// Makes the strategy of a fight: along the trajectory when the settings ask
// for it or the stick fight is on, the free wander otherwise.
class FishMoveStrategyFactory {
 public:
  FishMoveStrategyFactory(std::function<std::shared_ptr<IFishMoveStrategy>()> create) : _create(std::move(create)) {}
  std::shared_ptr<IFishMoveStrategy> Create() const { return _create(); }

 private:
  std::function<std::shared_ptr<IFishMoveStrategy>()> _create;
};

// The scene's trajectory, the pulling settings and the factory.
class FishTrajectoryInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<FishTrajectoryPointsProvider> _pointsProvider;
  std::shared_ptr<PullingStateSettings> _settings;
  // The stick fight's switch, read when a strategy is made; unset, the
  // balancing's UseStickMechanics decides.
  std::function<bool()> _useStickMechanics;
  void InstallBindings() override;
};

}  // namespace game::fishing
