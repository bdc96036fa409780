/*
 * Four components that expose the rod to the game through the IGameRod and IGameLure interfaces.
 * The animator part reports how far a cast has come, the deformer bends one bone, the rotator owns
 * the transform and its cached angles, and the last two just hand out transforms. Components can
 * be cloned: plain copying carries the pointers over, and OnCloned then passes them to the clone
 * map so that they can be pointed at the clone's own parts.
 */
#pragma once
// The rod's pose: its clip animations and the cast's moments, the vertical
// bend of its deform bone, its position and rotation with the cached Euler
// angles callers edit, and the marks the rod selector and the lure camera
// follow.
#include <memory>
#include <string_view>

#include "game/fishing/rod/game_rod_interfaces.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"

namespace game::fishing {

// An event member that a copied component gets fresh, without the
// original's handlers.
template <class E>
struct FreshEvent {
  FreshEvent() = default;
  // Nothing is copied on purpose: a handler subscribed to the original must not fire for the
  // clone.
  FreshEvent(const FreshEvent&) {}
  // Assignment likewise leaves the target's own handlers in place.
  FreshEvent& operator=(const FreshEvent&) { return *this; }
  E event;
};

// Commands set animator triggers, and the clip answers through OnAnimationEvent, which raises an
// event and sets a flag. Callers can subscribe to the events or poll the flags.
class RodAnimatorController final : public platform::engine::Component,
                                    public platform::ui::IAnimationEventReceiver,
                                    public IGameRodAnimator {
 public:
  RodAnimatorController() = default;
  // Copies just the base and the animator, so a clone starts unlocked, with clear cast flags and
  // no handlers. A new field that clones should keep has to be added here.
  RodAnimatorController(const RodAnimatorController& other) : Component(other), _animator(other._animator) {}

  void SetAnimator(std::shared_ptr<platform::ui::Animator> animator) { _animator = std::move(animator); }
  bool RodHalfCast() const override { return _rodHalfCast; }
  bool RodBeingCast() const override { return _rodBeingCast; }
  bool HookFlyStarted() const override { return _hookFlyStarted; }
  void SetActiveness(bool value) override;
  // Blocks SetActiveness alone; triggers and speeds still reach the animator.
  void LockActiveness(bool lockState) override { _activenessLocked = lockState; }
  void IdleRod(bool force) override;
  void FeatureRod(bool enableFeaturing) override;
  void PrepareRod(bool force) override;
  void CastRod(float speedCoefficient) override;
  void ContinueCastRod() override;
  void PullUpRod(float speedCoefficient) override;

  // The cast clip's events.
  void HalfCastTrigger();
  void CastFinishTrigger();
  void StartHookFlyTrigger();
  void OnAnimationEvent(std::string_view functionName) override;

  platform::Event<>& OnHalfCastAnimation() { return _onHalfCast.event; }
  platform::Event<>& OnHookCanFly() { return _onHookCanFly.event; }
  platform::Event<>& OnCastCompleted() { return _onCastCompleted.event; }

  // Until this runs, the copy shares the original's animator.
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_animator); }

 protected:
  // Uses the forced trigger "AnyIdle", so enabling the component asks for idle without a prior
  // command.
  void OnEnable() override { IdleRod(true); }

 private:
  void Reset();

  std::shared_ptr<platform::ui::Animator> _animator;
  bool _activenessLocked = false;
  FreshEvent<platform::Event<>> _onHalfCast, _onHookCanFly, _onCastCompleted;
  // Each flag is set by its clip event and cleared by Reset, which PrepareRod calls. They
  // therefore stay true after a cast until the rod is prepared again.
  bool _rodHalfCast = false;
  bool _rodBeingCast = false;
  bool _hookFlyStarted = false;
};

// Bends the rod by turning one bone around its local z axis, measured from a stored rest rotation.
class RodDeformer final : public platform::engine::Component, public IGameRodDeformer {
 public:
  // The last value asked for, recorded even when there is no bone to turn.
  float LastVerticalDeformValue() const override { return _lastVerticalDeformValue; }
  // Not clamped: callers pass 0..1.
  void SetVerticalDeform(float deform) override;
  void ApplyDefaultDeformBoneRotation();

  platform::engine::Transform* deformBone = nullptr;
  // Degrees added to the rest z at a deform of 1.
  float verticalDeltaValue = 0;
  Vector3 defaultDeformBoneRotation{};
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(deformBone); }

 private:
  float _lastVerticalDeformValue = 0;
};

// Works with two caches, one for the own transform and one for the child. The usual cycle is to
// refresh a cache from its transform, edit it and push it back with UpdateRotation or
// UpdateChildRotation.
class RodRotateController final : public platform::engine::Component, public IGameRodRotator {
 public:
  float MinRotateAngleX = 0, MaxRotateAngleX = 0;
  // The minimum must not exceed the maximum, because std::clamp requires ordered limits.
  float MinRotateAngleZ = 0, MaxRotateAngleZ = 0;
  // Used as a limit to both sides, so it must not be negative.
  float MaxRotateAngleY = 0;
  // Also stands in when RotateRoutine gets a negative duration, as MoveTime does for MoveRoutine.
  float RotateTime = 0.5f;
  float MoveTime = 0.5f;
  platform::engine::Transform* childTransform = nullptr;
  // Local Euler degrees. Editing them moves nothing until UpdateRotation is called.
  Vector3 CachedLocalRotationValue{};
  Vector3 CachedChildLocalRotation{};
  bool UseTestPoint = false;
  platform::engine::Transform* TestPoint = nullptr;

  Vector3 LocalPosition() const override { return transform().localPosition(); }
  void SetLocalPosition(Vector3 position) override { transform().SetLocalPosition(position); }
  Quaternion LocalRotationQuaternion() const override { return transform().localRotation(); }
  // Writes the transform without touching the cache, as the Euler setters do; call
  // UpdateCachedRotation afterwards, or the next UpdateRotation restores the old angles.
  void SetLocalRotationQuaternion(Quaternion rotation) override { transform().SetLocalRotation(rotation); }
  Vector3 LocalEulerRotation() const override { return transform().localEulerAngles(); }
  void SetLocalEulerRotation(Vector3 degrees) override { transform().SetLocalEulerAngles(degrees); }
  float CalculateFullAngleXFromNormalized(float normalizedX) const override;
  float CalculateAngleYForEndpoint(Vector3 endPoint, bool inversed) const override;
  void RotateRodYToEndpoint(Vector3 endPoint) override;
  float CalculateZToPointAngleInterpolated(Vector3 waterPoint, float interpolationValue) const override;
  void RotateToIdentityPosition() override;
  void UpdateRotation() override { transform().SetLocalEulerAngles(CachedLocalRotationValue); }
  void UpdateChildRotation() override;
  // Refreshes the child's cache, not the one behind CachedLocalRotation; UpdateCachedRotation
  // serves that one.
  void UpdateCachedLocalRotation() override;
  void UpdateCachedRotation() override;
  void MoveToZeroLocation() override;
  Vector3 CachedLocalRotation() const override { return CachedLocalRotationValue; }
  void SetCachedLocalRotation(Vector3 degrees) override { CachedLocalRotationValue = degrees; }

  void SetLocalRotationFromEuler(float x, float y, float z) { transform().SetLocalEulerAngles({x, y, z}); }
  void SetChildLocalRotationFromEuler(float x, float y, float z);
  // The roll that leans the rod from `startPosition` towards `hookPoint`;
  // 0 with the error line "Nan!" when it is not a number.
  float CalculateZToPointAngle(Vector3 startPosition, Quaternion currentRotation, Vector3 hookPoint,
                               bool clampZAngle) const;
  static float CosAngleBetweenVectors(Vector3 a, Vector3 b);
  void LogRotation() const;
  // A timed rotation of the own transform to `end`; a duration below 0
  // means RotateTime.
  platform::engine::Routine RotateRoutine(Quaternion end, float duration);
  // Moves in the parent's space from the position held at the call to `end`; a duration below 0
  // means MoveTime.
  platform::engine::Routine MoveRoutine(Vector3 end, float duration);

  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(childTransform);
    map.Remap(TestPoint);
  }
};

class GameRodPointOfInterest final : public platform::engine::Component, public IGameRodPointOfInterest {
 public:
  // Null until the mark is assigned, so callers have to check it.
  platform::engine::Transform* CenterPointOfInterest() const override { return centerPointOfInterest; }
  platform::engine::Transform* centerPointOfInterest = nullptr;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(centerPointOfInterest); }
};

class LureCameraTrackingController final : public platform::engine::Component, public IGameLureCameraTracker {
 public:
  // The component's own transform is the mark, so there is no pointer to remap on cloning.
  platform::engine::Transform* Transform() const override { return &transform(); }
};

}  // namespace game::fishing
