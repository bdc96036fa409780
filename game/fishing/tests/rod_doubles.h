/*
 * Lets code that drives a rod run without models, animations or a scene. TestRod hands out one
 * double per part through the rod interface, and TestRodProvider publishes that rod to whoever
 * watches the current one. What the code under test writes lands in plain fields, which the test
 * reads back, either through the interface or by casting to the double. Queries with nothing
 * behind them answer null, false or zero, so a test that depends on such an answer has to override
 * it.
 */
#pragma once
// Doubles of the rod's parts for the round's state tests: each part does
// nothing, or keeps what it is given, unless a test overrides it; the rod
// provider's current rod is set by the test.
#include <memory>
#include <vector>
#include <optional>

#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/rod/pulling_rod_moving_strategy.h"
#include "platform/engine/routine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/reactive/reactive_property.h"

namespace game::fishing::testing {

// Gives back the last bend exactly as it was set, without limiting it, so a test sees the raw
// value the caller computed.
class NullRodDeformer : public IGameRodDeformer {
 public:
  float LastVerticalDeformValue() const override { return _deform; }
  void SetVerticalDeform(float deform) override { _deform = deform; }

 private:
  float _deform = 0;
};

// The cast's flags stay down: a cast waits at its first one.
class NullRodAnimator : public IGameRodAnimator {
 public:
  bool RodHalfCast() const override { return false; }
  bool RodBeingCast() const override { return false; }
  bool HookFlyStarted() const override { return false; }
  // Appends each value instead of keeping the last one, so a test can check both the order and the
  // number of the calls.
  void SetActiveness(bool value) override { activeness.push_back(value); }
  void LockActiveness(bool) override {}
  void IdleRod(bool) override {}
  void FeatureRod(bool) override {}
  void PrepareRod(bool) override {}
  void CastRod(float) override {}
  void ContinueCastRod() override {}
  void PullUpRod(float) override {}
  std::vector<bool> activeness;
};

class NullHook : public IGameHook {
 public:
  // Stays null even after SetPosition: the position is kept as a bare vector with no transform
  // behind it.
  platform::engine::Transform* HookTransform() override { return nullptr; }
  void SetTrackTransform(platform::engine::Transform*) override {}
  Vector3 Position() const override { return _position; }
  void SetPosition(Vector3 position) override { _position = position; }
  // Stays false even after Cast, so code that waits for the hook to land keeps waiting unless a
  // test overrides this.
  bool IsCastCompleted() const override { return false; }
  void SetFollowLastRing(bool) override {}
  void Cast(Vector3) override {}
  void SetLureVisibility(bool) override {}
  void ResetLureRotation() override {}

 private:
  Vector3 _position{};
};

// Keeps its pose in fields; the pitch of a normalised value is 90 degrees
// at 1, the yaw points along the x offset of the end point.
class NullRodRotator : public IGameRodRotator {
 public:
  Vector3 LocalPosition() const override { return _position; }
  void SetLocalPosition(Vector3 position) override { _position = position; }
  Quaternion LocalRotationQuaternion() const override { return _rotation; }
  void SetLocalRotationQuaternion(Quaternion rotation) override { _rotation = rotation; }
  // Computed back from the quaternion, which both setters write. The angles can differ in form
  // from those set, since several sets of angles describe one rotation.
  Vector3 LocalEulerRotation() const override { return _rotation.eulerAngles(); }
  void SetLocalEulerRotation(Vector3 degrees) override { _rotation = Quaternion::Euler(degrees); }
  float CalculateFullAngleXFromNormalized(float normalizedX) const override { return normalizedX * 90.0f; }
  float CalculateAngleYForEndpoint(Vector3 endPoint, bool) const override;
  void RotateRodYToEndpoint(Vector3) override {}
  float CalculateZToPointAngleInterpolated(Vector3, float) const override { return 0; }
  void RotateToIdentityPosition() override {}
  // Replaces the whole rotation with the cached angles, dropping what the rotation setters wrote
  // before. SetCachedLocalRotation alone does not turn the rod; this call has to follow it.
  void UpdateRotation() override { _rotation = Quaternion::Euler(_cached); }
  void UpdateChildRotation() override {}
  // Does not copy the rotation into the cache, so the cached angles change only through
  // SetCachedLocalRotation.
  void UpdateCachedLocalRotation() override {}
  void UpdateCachedRotation() override {}
  void MoveToZeroLocation() override {}
  Vector3 CachedLocalRotation() const override { return _cached; }
  void SetCachedLocalRotation(Vector3 degrees) override { _cached = degrees; }

 private:
  Vector3 _position{};
  Quaternion _rotation = Quaternion::identity();
  Vector3 _cached{};
};

// Measures the yaw from +z towards +x and ignores height: from the origin, an end point at (1, 0,
// 1) gives 45 degrees and one at (-1, 0, 0) gives -90. It is inline because a function defined
// outside its class in a header would otherwise be defined again in each source file that includes
// it.
inline float NullRodRotator::CalculateAngleYForEndpoint(Vector3 endPoint, bool) const {
  const auto delta = endPoint - _position;
  // An end point straight above or below has no direction on the ground. The cached yaw is kept,
  // where atan2(0, 0) would give 0 and swing the rod to face +z.
  if (delta.x == 0 && delta.z == 0) return _cached.y;
  return std::atan2(delta.x, delta.z) * 57.29577951308232f;
}

class NullRodLine : public IRodLine {
 public:
  platform::engine::Transform* Endpoint() const override { return _endpoint; }
  // Keeps a bare pointer and does not own the transform, so the test's object has to outlive the
  // use of the line.
  void SetEndpoint(platform::engine::Transform* endpoint) override { _endpoint = endpoint; }
  platform::engine::Transform* StartPoint() const override { return nullptr; }
  void SetStartPoint(platform::engine::Transform*) override {}
  platform::engine::Transform* StomachPoint() const override { return nullptr; }
  void SetStomachPoint(platform::engine::Transform*) override {}
  float Stretch() const override { return _stretch; }
  void SetStretch(float value) override { _stretch = value; }
  void Initialize() override {}

 private:
  float _stretch = 0;
  platform::engine::Transform* _endpoint = nullptr;
};

class NullRodRings : public IGameRodRings {
 public:
  Vector3 LastRingPosition() const override { return {}; }
  void SetLastRingPosition(Vector3) override {}
};

class NullLureCameraTracker : public IGameLureCameraTracker {
 public:
  platform::engine::Transform* Transform() const override { return nullptr; }
};

// Adds up the turns it is given.
class NullReelRotator : public IGameReelRotator {
 public:
  platform::engine::Transform* Transform() const override { return nullptr; }
  // The sum is signed: turns of 30 and -10 leave Turned at 20. RotateToAngle does not add to it.
  void RotateParts(float delta) override { Turned += delta; }
  void RotateToAngle(float) override {}
  float Turned = 0;
};

// Counts its steps; the angle is the test's.
class CountingReel final : public IGameReelModel, public IGameReelData {
 public:
  // Counts even while rotating is false and leaves the angle alone, so the count shows purely how
  // often the reel was stepped.
  void Update() override { ++updates; }
  void ToggleRotating(bool value) override { rotating = value; }
  const platform::reactive::IReadOnlyReactiveProperty<float>& Angle() const override { return angle; }
  // Shares one property with Angle: setting angle to 40 reports an angle of 40 and a delta of 40,
  // and watchers of either hear of the same change.
  const platform::reactive::IReadOnlyReactiveProperty<float>& AngleDelta() const override { return angle; }
  bool RotatingEnabled() const override { return rotating; }
  platform::reactive::ReactiveProperty<float> angle{0};
  int updates = 0;
  bool rotating = false;
};

// A rod whose parts are the doubles above unless a test replaces them.
class TestRod : public IGameRod {
 public:
  std::shared_ptr<platform::engine::GameObject> RodObject() const override { return nullptr; }
  std::shared_ptr<IGameRodDeformer> RodDeformer() const override { return deformer; }
  std::shared_ptr<IGameRodAnimator> RodAnimator() const override { return animator; }
  std::shared_ptr<IGameHook> GameHook() const override { return hook; }
  std::shared_ptr<IGameRodRotator> RodRotator() const override { return rotator; }
  std::shared_ptr<IGameReelRotator> ReelRotator() const override { return reel; }
  std::shared_ptr<IRodLine> RodLine() const override { return line; }
  // Null here, as is ReelData. A test whose code steps the reel derives a rod that overrides both,
  // which can return the same CountingReel.
  std::shared_ptr<IGameReelModel> ReelModel() const override { return nullptr; }
  std::shared_ptr<IGameReelData> ReelData() const override { return nullptr; }
  std::shared_ptr<IGameRodRings> RodRings() const override { return rings; }
  std::shared_ptr<IGameLureCameraTracker> LureCameraTracker() const override { return tracker; }
  std::shared_ptr<IGameRodPointOfInterest> PointOfInterest() const override { return nullptr; }
  std::shared_ptr<RodRotateController> ConcreteRodRotator() const override { return nullptr; }

  // The parts are made anew for each rod, so two rods share no state. The getters read these
  // fields at each call: a replaced part is seen by later calls, but not by code that already
  // holds the old pointer.
  std::shared_ptr<IGameRodDeformer> deformer = std::make_shared<NullRodDeformer>();
  std::shared_ptr<IGameRodAnimator> animator = std::make_shared<NullRodAnimator>();
  std::shared_ptr<IGameHook> hook = std::make_shared<NullHook>();
  std::shared_ptr<IGameRodRotator> rotator = std::make_shared<NullRodRotator>();
  std::shared_ptr<IGameReelRotator> reel = std::make_shared<NullReelRotator>();
  std::shared_ptr<IRodLine> line = std::make_shared<NullRodLine>();
  std::shared_ptr<IGameRodRings> rings = std::make_shared<NullRodRings>();
  std::shared_ptr<IGameLureCameraTracker> tracker = std::make_shared<NullLureCameraTracker>();
};

// Moves no rod; the blend only takes its time.
class StillRodMoveStrategy final : public IRodMoveStrategy {
 public:
  void Update() override {}
  void Update(float) override {}
  platform::engine::Routine InterpolateToNextStrategyValue(float duration, float) override {
    // The only wait, after which the routine ends. The override tension is ignored and no pose is
    // touched, so a caller can be tested for its timing alone.
    co_yield platform::engine::WaitForSeconds{duration};
  }
  // Counted, so a test can tell how often its caller started the strategy afresh.
  void Reset() override { ++Resets; }
  void EnableReelRotation() override {}
  void DisableReelRotation() override {}
  int Resets = 0;
};

class TestRodProvider final : public IGameRodProvider {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<std::shared_ptr<IGameRod>>& CurrentRod() const override { return Rod; }
  // Starts without a rod. A test publishes one with Rod.SetValue, and code that reads CurrentRod
  // earlier gets null.
  platform::reactive::ReactiveProperty<std::shared_ptr<IGameRod>> Rod{nullptr};
};

}  // namespace game::fishing::testing
