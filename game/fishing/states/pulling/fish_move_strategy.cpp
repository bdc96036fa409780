/*
 * Moves a hooked fish frame by frame, either wandering with random turns inside an area or going
 * round a closed loop of points. Both movers take their speed from the round state and scale it by
 * the frame time, though the loop can read its speed from a curve instead. The loop's points come
 * from a scene component that raises events when edited, and the mover rebuilds its distance table
 * in answer. A fight sets the start position first, then asks for the next position once a frame.
 * The installer registers a factory that picks the mover at the moment a fight asks for one.
 */
#include "game/fishing/states/pulling/fish_move_strategy.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/states/pulling/pulling_state_settings.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::fishing {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

Vector3 Plus(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 Minus(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3 Times(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
float Length(Vector3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

}  // namespace

// Without a process config the speed is 0, so the fish stands still instead of failing on a null
// config.
float FishMoveSpeed(const player_state::FishingStateModel& state) {
  const auto& config = state.FishingProcessConfig;
  if (!config) return 0;
  using ::Common::Base::Types::Enums::FishState;
  return state.FishData.FishState == FishState::Resting ? config->PassiveFishMoveSpeed() : config->AggressiveFishMoveSpeed();
}

BaseFishMoveStrategy::BaseFishMoveStrategy(std::shared_ptr<Area> fishArea,
                                           std::shared_ptr<player_state::FishingStateModel> fishingState)
    : _fishArea(std::move(fishArea)), _fishingState(std::move(fishingState)) {}

void BaseFishMoveStrategy::SetStartPosition(Vector3 position) {
  _currentPosition = position;
  NewDirection();
}

// Turns 10 to 30 degrees on from the last angle, so repeated calls sweep round in one sense rather
// than jump about.
void BaseFishMoveStrategy::NewDirection() {
  float angle = _lastAngle + static_cast<float>(platform::engine::Random::Range(10, 30));
  // Wraps the angle to stay within -180 to 180: 170 + 25 = 195 becomes 195 - 360 = -165, while 100
  // is left alone.
  angle -= 360.0f * std::trunc(angle / 180.0f);
  _lastAngle = angle;
  const auto& config = _fishingState->FishingProcessConfig;
  const float vertical = config ? config->FishVerticalSpeedMultiplier() : 1.0f;
  // The movement lies in the x-z plane. The multiplier stretches z alone, so the direction is not
  // unit length and the fish covers ground faster or slower along z.
  _direction = {std::cos(angle * kDegreesToRadians), 0, std::sin(angle * kDegreesToRadians) * vertical};
}

// Tries the present heading first, then up to ten turned ones. The first ten tries must land in
// the area; the eleventh is taken unchecked, so the loop ends even when the fish is boxed in.
Vector3 BaseFishMoveStrategy::GetNextPosition() {
  const Vector3 startDirection = _direction;
  const float step = FishMoveSpeed(*_fishingState) * platform::engine::Time::deltaTime();
  Vector3 candidate = _currentPosition;
  for (int attempt = 0; attempt <= kFailedTriesAllowed; ++attempt) {
    if (attempt > 0) NewDirection();
    candidate = Plus(_currentPosition, Times(_direction, step));
    if (attempt < kFailedTriesAllowed && _fishArea->IsPointInArea(candidate)) break;
    // Nowhere inside: the last try stands and the fish turns back.
    if (attempt == kFailedTriesAllowed) _direction = Times(startDirection, -1);
  }
  _currentPosition = candidate;
  return _currentPosition;
}

std::vector<Vector3> FishTrajectoryPointsProvider::Points() const {
  std::vector<Vector3> points;
  for (const auto& object : _points)
    if (object && !object->IsDestroyed()) points.push_back(object->transform().position());
  return points;
}

// Sends both values whichever of them changed; a listening mover replaces its copies.
void FishTrajectoryPointsProvider::OnValidate() {
  PointsChanged(Points());
  SpeedCurveChanged(_speedCurve);
}

// Fills the component without raising the change events, so a mover that already exists keeps its
// old copies until OnValidate runs. When "Points" is absent the trajectory ends up empty.
void FishTrajectoryPointsProvider::ReadJson(const nlohmann::json& values, const std::string& file) {
  const services::balancing::AssetReader reader(file.c_str());
  const std::string at = "FishTrajectory";
  if (!values.is_object()) reader.Refuse(at, "an object");
  _speedCurve = reader.Curve(values, "SpeedCurve", at, _speedCurve);
  _points.clear();
  const auto found = values.find("Points");
  if (found == values.end()) return;
  if (!found->is_array()) reader.Refuse(at + ".Points", "an array of points");
  for (size_t i = 0; i < found->size(); ++i) {
    // The reader looks values up by name, so the bare array element is wrapped in an object under
    // a throwaway key.
    const nlohmann::json holder = {{"p", (*found)[i]}};
    const auto position = reader.Vector3(holder, "p", at + ".Points[" + std::to_string(i) + "]");
    auto point = platform::engine::GameObject::Create("TrajectoryPoint" + std::to_string(i), &transform());
    point->transform().SetPosition(position);
    _points.push_back(std::move(point));
  }
}

TrajectoryFishMoveStrategy::TrajectoryFishMoveStrategy(std::shared_ptr<PullingStateSettings> settings,
                                                       std::shared_ptr<player_state::FishingStateModel> fishingState,
                                                       std::shared_ptr<FishTrajectoryPointsProvider> pointsProvider)
    : _settings(std::move(settings)), _fishingState(std::move(fishingState)), _pointsProvider(std::move(pointsProvider)) {
  // The present values are copied before subscribing, since the events report later changes.
  _speedCurve = _pointsProvider->SpeedCurve();
  OnPointsChanged(_pointsProvider->Points());
  // Both handlers capture this, so the subscriptions must not outlive the mover; the destructor
  // disposes of them.
  _pointsSubscription = _pointsProvider->PointsChanged.Add([this](std::vector<Vector3> points) { OnPointsChanged(points); });
  _curveSubscription =
      _pointsProvider->SpeedCurveChanged.Add([this](platform::engine::AnimationCurve curve) { _speedCurve = std::move(curve); });
}

TrajectoryFishMoveStrategy::~TrajectoryFishMoveStrategy() {
  if (_pointsSubscription) _pointsSubscription->Dispose();
  if (_curveSubscription) _curveSubscription->Dispose();
}

// Builds the distance from the first point to the start of each segment. Points (0,0,0), (3,0,0),
// (3,4,0) give thresholds 0, 3, 7, and the closing side of 5 makes the total 12. Progress is kept,
// so an edit during a fight does not restart the loop.
void TrajectoryFishMoveStrategy::OnPointsChanged(const std::vector<Vector3>& points) {
  _points = points;
  _enoughPoints = _points.size() > 1;
  _singlePoint = _points.size() == 1;
  _thresholds.assign(_points.size(), 0);
  float distance = 0;
  for (size_t k = 1; k < _points.size(); ++k) {
    distance += Length(Minus(_points[k], _points[k - 1]));
    _thresholds[k] = distance;
  }
  if (_enoughPoints) distance += Length(Minus(_points.front(), _points.back()));
  _totalDistance = distance;
}

// With thresholds 0, 3, 7 and a total of 12, progress 9 lies in segment 2 at (9 - 7) / 5 = 0.4.
// The ranges are half open, so a segment of no length is passed over.
std::pair<size_t, float> TrajectoryFishMoveStrategy::Segment() const {
  for (size_t i = 0; i < _points.size(); ++i) {
    const float start = _thresholds[i];
    const float end = i + 1 < _points.size() ? _thresholds[i + 1] : _totalDistance;
    if (start <= _currentProgress && _currentProgress < end) {
      const float length = end - start;
      return {i, length > 0 ? (_currentProgress - start) / length : 0.0f};
    }
  }
  // Reached when the loop has no length or an edit made it shorter than the progress; the fish is
  // then put at the first point.
  return {0, 0.0f};
}

// Places the fish at the present progress and only then moves the progress on, so the step shows
// in the next call. With no points the position stays as it was.
Vector3 TrajectoryFishMoveStrategy::GetNextPosition() {
  if (_singlePoint) {
    _currentPosition = _points.front();
    return _currentPosition;
  }
  if (!_enoughPoints) return _currentPosition;
  const auto [i, local] = Segment();
  const Vector3 from = _points[i];
  const Vector3 to = _points[(i + 1) % _points.size()];
  // This is the whole segment, not a unit vector, so its length varies with the spacing of the
  // points.
  _direction = Minus(to, from);
  _currentPosition = Plus(from, Times(_direction, local));
  const float speed = _settings->OverrideTrajectorySpeed && _totalDistance > 0
                          ? _speedCurve.Evaluate(_currentProgress / _totalDistance * static_cast<float>(_points.size()))
                          : FishMoveSpeed(*_fishingState);
  // A loop of coincident points has no length to go round.
  if (_totalDistance > 0)
    _currentProgress =
        std::fmod(_currentProgress + speed * platform::engine::Time::deltaTime() + _totalDistance, _totalDistance);
  return _currentPosition;
}

// The given position survives only when there are no points; otherwise the call below puts the
// fish on the first point and already spends one frame of progress.
void TrajectoryFishMoveStrategy::SetStartPosition(Vector3 position) {
  _currentPosition = position;
  _currentProgress = 0;
  GetNextPosition();
}

void FishTrajectoryInstaller::InstallBindings() {
  auto& container = Container();
  if (!_pointsProvider) throw platform::InvalidOperationException("FishTrajectoryInstaller: _pointsProvider is not set.");
  if (!_settings) throw platform::InvalidOperationException("FishTrajectoryInstaller: _settings is not set.");
  container.Bind<FishTrajectoryPointsProvider>().FromInstance(_pointsProvider);
  container.Bind<PullingStateSettings>().FromInstance(_settings);
  container.Bind<FishMoveStrategyFactory>()
      .FromMethod([useStick = _useStickMechanics](platform::di::InjectContext& context) {
        auto* c = context.Container;
        // The container is held by a plain pointer and must outlive the factory.
        return std::make_shared<FishMoveStrategyFactory>([c, useStick]() -> std::shared_ptr<IFishMoveStrategy> {
          const auto state = c->Resolve<player_state::FishingStateModel>();
          const auto settings = c->Resolve<PullingStateSettings>();
          const auto balancing = c->TryResolve<services::balancing::GameBalancingProvider>();
          const bool stick = useStick ? useStick() : balancing && balancing->UseStickMechanics();
          if (settings->UseTrajectory || stick)
            return std::make_shared<TrajectoryFishMoveStrategy>(settings, state, c->Resolve<FishTrajectoryPointsProvider>());
          // The area is resolved on this branch alone, so a scene that uses the trajectory can do
          // without a fish area.
          return std::make_shared<BaseFishMoveStrategy>(c->Resolve<Area>(AreaType::Fish), state);
        });
      })
      .AsSingle();
}

}  // namespace game::fishing
