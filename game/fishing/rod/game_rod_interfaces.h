#pragma once
// The handles the round has on the rod: one facade per rod object, taken
// from the provider's current rod, and the interfaces of the rod's parts.
// Property writes are the Set… members.
#include <functional>
#include <memory>

#include "platform/engine/value_types.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine

namespace game::fishing {

using platform::engine::Quaternion;
using platform::engine::Vector3;

class IGameRodDeformer {
 public:
  virtual ~IGameRodDeformer() = default;
  virtual float LastVerticalDeformValue() const = 0;
  virtual void SetVerticalDeform(float deform) = 0;
};

class IGameRodAnimator {
 public:
  virtual ~IGameRodAnimator() = default;
  virtual bool RodHalfCast() const = 0;
  virtual bool RodBeingCast() const = 0;
  virtual bool HookFlyStarted() const = 0;
  // Ignored while the activeness is locked.
  virtual void SetActiveness(bool value) = 0;
  virtual void LockActiveness(bool lockState) = 0;
  virtual void IdleRod(bool force) = 0;
  virtual void FeatureRod(bool enableFeaturing) = 0;
  virtual void PrepareRod(bool force) = 0;
  virtual void CastRod(float speedCoefficient) = 0;
  virtual void ContinueCastRod() = 0;
  virtual void PullUpRod(float speedCoefficient) = 0;
};

class IGameHook {
 public:
  virtual ~IGameHook() = default;
  virtual platform::engine::Transform* HookTransform() = 0;
  // Null: the hook follows no object.
  virtual void SetTrackTransform(platform::engine::Transform* target) = 0;
  virtual Vector3 Position() const = 0;
  virtual void SetPosition(Vector3 position) = 0;
  virtual bool IsCastCompleted() const = 0;
  virtual void SetFollowLastRing(bool follow) = 0;
  // Starts the hook's flight to `endPosition`.
  virtual void Cast(Vector3 endPosition) = 0;
  virtual void SetLureVisibility(bool visible) = 0;
  virtual void ResetLureRotation() = 0;
};

class IGameRodRotator {
 public:
  virtual ~IGameRodRotator() = default;
  virtual Vector3 LocalPosition() const = 0;
  virtual void SetLocalPosition(Vector3 position) = 0;
  virtual Quaternion LocalRotationQuaternion() const = 0;
  virtual void SetLocalRotationQuaternion(Quaternion rotation) = 0;
  virtual Vector3 LocalEulerRotation() const = 0;
  virtual void SetLocalEulerRotation(Vector3 degrees) = 0;
  // Degrees of pitch of a normalised 0..1 value, not clamped.
  virtual float CalculateFullAngleXFromNormalized(float normalizedX) const = 0;
  // Degrees of yaw towards `endPoint`, clamped to the rod's yaw range.
  virtual float CalculateAngleYForEndpoint(Vector3 endPoint, bool inversed) const = 0;
  virtual void RotateRodYToEndpoint(Vector3 endPoint) = 0;
  virtual float CalculateZToPointAngleInterpolated(Vector3 waterPoint, float interpolationValue) const = 0;
  virtual void RotateToIdentityPosition() = 0;
  virtual void UpdateRotation() = 0;
  virtual void UpdateChildRotation() = 0;
  virtual void UpdateCachedLocalRotation() = 0;
  virtual void UpdateCachedRotation() = 0;
  virtual void MoveToZeroLocation() = 0;
  // The Euler angles (degrees) that UpdateRotation applies to the rod.
  virtual Vector3 CachedLocalRotation() const = 0;
  virtual void SetCachedLocalRotation(Vector3 degrees) = 0;
};

class IGameRodPointOfInterest {
 public:
  virtual ~IGameRodPointOfInterest() = default;
  virtual platform::engine::Transform* CenterPointOfInterest() const = 0;
};

class IGameReelModel {
 public:
  virtual ~IGameReelModel() = default;
  virtual void Update() = 0;
  virtual void ToggleRotating(bool value) = 0;
};

class IGameReelData {
 public:
  virtual ~IGameReelData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<float>& Angle() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<float>& AngleDelta() const = 0;
  virtual bool RotatingEnabled() const = 0;
};

// A stretch of 1 is taut, 0.5 or less fully slack.
class IRodLine {
 public:
  virtual ~IRodLine() = default;
  virtual platform::engine::Transform* Endpoint() const = 0;
  virtual void SetEndpoint(platform::engine::Transform* endpoint) = 0;
  virtual platform::engine::Transform* StartPoint() const = 0;
  virtual void SetStartPoint(platform::engine::Transform* point) = 0;
  virtual platform::engine::Transform* StomachPoint() const = 0;
  virtual void SetStomachPoint(platform::engine::Transform* point) = 0;
  virtual float Stretch() const = 0;
  virtual void SetStretch(float value) = 0;
  virtual void Initialize() = 0;
};

// The world positions of a line's two ends; zero for a point not set.
Vector3 EndpointPosition(const IRodLine& line);
Vector3 StartPointPosition(const IRodLine& line);

class IGameRodRings {
 public:
  virtual ~IGameRodRings() = default;
  virtual Vector3 LastRingPosition() const = 0;
  virtual void SetLastRingPosition(Vector3 position) = 0;
};

class IGameLureCameraTracker {
 public:
  virtual ~IGameLureCameraTracker() = default;
  virtual platform::engine::Transform* Transform() const = 0;
};

class IGameReelRotator {
 public:
  virtual ~IGameReelRotator() = default;
  virtual platform::engine::Transform* Transform() const = 0;
  virtual void RotateParts(float delta) = 0;
  virtual void RotateToAngle(float angle) = 0;
};

class RodRotateController;

class IGameRod {
 public:
  virtual ~IGameRod() = default;
  virtual std::shared_ptr<platform::engine::GameObject> RodObject() const = 0;
  virtual std::shared_ptr<IGameRodDeformer> RodDeformer() const = 0;
  virtual std::shared_ptr<IGameRodAnimator> RodAnimator() const = 0;
  virtual std::shared_ptr<IGameHook> GameHook() const = 0;
  virtual std::shared_ptr<IGameRodRotator> RodRotator() const = 0;
  virtual std::shared_ptr<IGameReelRotator> ReelRotator() const = 0;
  virtual std::shared_ptr<IRodLine> RodLine() const = 0;
  virtual std::shared_ptr<IGameReelModel> ReelModel() const = 0;
  virtual std::shared_ptr<IGameReelData> ReelData() const = 0;
  virtual std::shared_ptr<IGameRodRings> RodRings() const = 0;
  virtual std::shared_ptr<IGameLureCameraTracker> LureCameraTracker() const = 0;
  virtual std::shared_ptr<IGameRodPointOfInterest> PointOfInterest() const = 0;
  virtual std::shared_ptr<RodRotateController> ConcreteRodRotator() const = 0;
};

class IGameRodProvider {
 public:
  virtual ~IGameRodProvider() = default;
  // Null before the first load and while a rod not yet pooled is built.
  virtual const platform::reactive::IReadOnlyReactiveProperty<std::shared_ptr<IGameRod>>& CurrentRod() const = 0;
};

class IGameRodProviderLoader;

// Calls `action` with every non-null current rod, the loaded one at once.
platform::DisposablePtr RodChangedTrack(const IGameRodProvider& provider,
                                        std::function<void(const std::shared_ptr<IGameRod>&)> action);

}  // namespace game::fishing
