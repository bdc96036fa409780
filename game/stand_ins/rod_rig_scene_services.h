#pragma once
// Stand-ins for the location scene's part of the pulling, tension and rod
// rig subsystem, which replaces them with its rod loading and the
// rod object's parts. What the round's states call of them does
// nothing; the rod preload controller records its disposal.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/value_types.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

// The pulling rod movement; the biting state moves the rod into its pose.
class IRodMoveStrategy {
 public:
  virtual ~IRodMoveStrategy() = default;
  virtual void Reset() {}
  // Moves the rod to its next pose over `duration` seconds.
  virtual platform::engine::Routine InterpolateToNextStrategyValue(float duration, float overrideTension);
};
class PullingRodMovingStrategy final : public IRodMoveStrategy {};

// The scene component that holds the loaded rod; the scene container
// disposes it.
class RodPreloadController final : public platform::engine::Component, public platform::IDisposable {
 public:
  void Dispose() override { Disposed = true; }
  bool Disposed = false;
};

class IRodAssetPathGetter {
 public:
  virtual ~IRodAssetPathGetter() = default;
};
class RodAssetPathGetter final : public IRodAssetPathGetter {
 public:
  using Interfaces = platform::di::Contracts<IRodAssetPathGetter>;
};

struct RodLoadData {
  int16_t RodId = 0;
};
// What the rod factory hands back: the rod object once it has loaded.
class RodObjectLoading final {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<RodLoadData>>;
  explicit RodObjectLoading(RodLoadData data) : Data(data) {}
  RodLoadData Data;
  std::shared_ptr<platform::engine::GameObject> Rod;
};
class RodGameObjectFactory final : public platform::di::PlaceholderFactory<RodLoadData, RodObjectLoading> {};

class IGameRod;
// The rod of the scene; empty until a rod has loaded.
class IGameRodProvider {
 public:
  virtual ~IGameRodProvider() = default;
  // Empty while the rod loads.
  virtual const platform::reactive::IReadOnlyReactiveProperty<std::shared_ptr<IGameRod>>& CurrentRod() const = 0;
};
class IGameRodProviderLoader {
 public:
  virtual ~IGameRodProviderLoader() = default;
};
// No rod loads until the rod subsystem exists; tests set one.
class GameRodProvider final : public IGameRodProvider, public IGameRodProviderLoader {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<std::shared_ptr<IGameRod>>& CurrentRod() const override {
    return Rod;
  }
  platform::reactive::ReactiveProperty<std::shared_ptr<IGameRod>> Rod{nullptr};
};
class GameRodMvpdInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class ReelButtonMechanicsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// The rod object's parts: components on the rod, each under its interface.
// What the round's states and the hub do to the rod's parts; each does
// nothing until the rod exists. The cast animation's flags stay down, so a
// cast waits at its first one.
class IGameRodDeformer {
 public:
  virtual ~IGameRodDeformer() = default;
  virtual void SetVerticalDeform(float value) { _verticalDeform = value; }
  // The bend last set.
  virtual float LastVerticalDeform() const { return _verticalDeform; }

 private:
  float _verticalDeform = 0;
};
class IGameRodAnimator {
 public:
  virtual ~IGameRodAnimator() = default;
  // The trigger "Idle" ("AnyIdle" when forced).
  virtual void IdleRod(bool /*force*/) {}
  virtual void FeatureRod(bool /*enableFeaturing*/) {}
  virtual void PrepareRod(bool /*force*/) {}
  virtual void CastRod(float /*speedCoefficient*/) {}
  virtual void ContinueCastRod() {}
  virtual bool RodHalfCast() const { return false; }
  virtual bool HookFlyStarted() const { return false; }
  // Ignored while the activeness is locked.
  virtual void SetActiveness(bool /*active*/) {}
  virtual void LockActiveness(bool /*locked*/) {}
};
class IGameHook {
 public:
  virtual ~IGameHook() = default;
  virtual void SetFollowLastRing(bool /*follow*/) {}
  virtual void SetLureVisibility(bool /*visible*/) {}
  virtual void ResetLureRotation() {}
  // Null: the hook follows no object.
  virtual void SetTrackTransform(platform::engine::Transform* /*target*/) {}
  virtual platform::engine::Transform* HookTransform() { return nullptr; }
  virtual platform::engine::Vector3 Position() const { return _position; }
  virtual void SetPosition(platform::engine::Vector3 position) { _position = position; }
  // Starts the hook's flight to `endPosition`.
  virtual void Cast(platform::engine::Vector3 /*endPosition*/) {}
  virtual bool IsCastCompleted() const { return false; }

 private:
  platform::engine::Vector3 _position{};
};
class IGameRodRotator {
 public:
  virtual ~IGameRodRotator() = default;
  virtual void RotateToIdentityPosition() {}
  virtual void MoveToZeroLocation() {}
  // Starts turning the rod about its vertical axis towards `point`.
  virtual void RotateToEndPoint(platform::engine::Vector3 /*point*/) {}

  // The rod's pose: its local position and rotation, and the cached Euler
  // angles (degrees) that UpdateRotator turns into the rotation.
  virtual platform::engine::Vector3 LocalPosition() const { return _localPosition; }
  virtual void SetLocalPosition(platform::engine::Vector3 position) { _localPosition = position; }
  virtual platform::engine::Quaternion LocalRotation() const { return _localRotation; }
  virtual void SetLocalRotation(platform::engine::Quaternion rotation) { _localRotation = rotation; }
  virtual platform::engine::Vector3 CachedRotation() const { return _cachedRotation; }
  virtual void SetCachedRotation(platform::engine::Vector3 degrees) { _cachedRotation = degrees; }
  virtual void UpdateRotator() { _localRotation = platform::engine::Quaternion::Euler(_cachedRotation); }
  // The pitch, in degrees, of a normalized angle 0..1 of the rod's range.
  virtual float FullXAngle(float normalized) const { return normalized * 90.0f; }
  // The yaw, in degrees, that points the rod at `point` from its position.
  virtual float YawToward(platform::engine::Vector3 point) const;

 private:
  platform::engine::Vector3 _localPosition{};
  platform::engine::Quaternion _localRotation = platform::engine::Quaternion::identity();
  platform::engine::Vector3 _cachedRotation{};
};
// A stretch of 1 is fully stretched.
class IRodLine {
 public:
  virtual ~IRodLine() = default;
  virtual void Initialize() {}
  virtual void SetEndpoint(platform::engine::Transform* endpoint) { _endpoint = endpoint; }
  // Null: the line ends at the hook.
  virtual platform::engine::Transform* Endpoint() const { return _endpoint; }
  virtual void SetStomachPoint(platform::engine::Transform* /*point*/) {}
  virtual float Stretch() const { return _stretch; }
  virtual void SetStretch(float value) { _stretch = value; }
  virtual platform::engine::Vector3 StartPointPosition() const { return {}; }
  virtual platform::engine::Vector3 EndpointPosition() const { return {}; }

 private:
  float _stretch = 0;
  platform::engine::Transform* _endpoint = nullptr;
};
class IGameLureCameraTracker {
 public:
  virtual ~IGameLureCameraTracker() = default;
};
#define ORV_STAND_IN_ROD_PART(Interface, Part)                                 \
  class Interface {                                                            \
   public:                                                                     \
    virtual ~Interface() = default;                                            \
  };                                                                           \
  class Part final : public platform::engine::Component, public Interface {};
ORV_STAND_IN_ROD_PART(IGameRodPointOfInterest, GameRodPointOfInterest)
#undef ORV_STAND_IN_ROD_PART
class IGameRodRings {
 public:
  virtual ~IGameRodRings() = default;
  virtual platform::engine::Vector3 LastRingPosition() const { return {}; }
};
class RodRingsConnector final : public platform::engine::Component, public IGameRodRings {};
// The reel; Spin turns it by `degrees`.
class IGameReelRotator {
 public:
  virtual ~IGameReelRotator() = default;
  virtual void Spin(float degrees) { Turned += degrees; }
  float Turned = 0;
};
class ReelRotationController final : public platform::engine::Component, public IGameReelRotator {};
class RodDeformController final : public platform::engine::Component, public IGameRodDeformer {};
class RodAnimatorController final : public platform::engine::Component, public IGameRodAnimator {};
class HookController final : public platform::engine::Component, public IGameHook {};
class RodRotateController final : public platform::engine::Component, public IGameRodRotator {};
class RodLineController final : public platform::engine::Component, public IRodLine {};
class LureCameraTrackingController final : public platform::engine::Component, public IGameLureCameraTracker {};

// Turns the reel with the player's input; started with the rod's container.
class GameReelRotationPresenter final : public platform::di::IInitializable {
 public:
  using Dependencies = platform::di::Deps<IGameReelRotator>;
  using Interfaces = platform::di::Contracts<platform::di::IInitializable>;
  explicit GameReelRotationPresenter(std::shared_ptr<IGameReelRotator> reel) : Reel(std::move(reel)) {}
  void Initialize() override { Initialized = true; }
  std::shared_ptr<IGameReelRotator> Reel;
  bool Initialized = false;
};
// The rod's parts; null for a part the rod lacks.
class IGameRod {
 public:
  virtual ~IGameRod() = default;
  virtual std::shared_ptr<IGameHook> GameHook() const { return nullptr; }
  virtual std::shared_ptr<IGameRodAnimator> RodAnimator() const { return nullptr; }
  virtual std::shared_ptr<IRodLine> RodLine() const { return nullptr; }
  virtual std::shared_ptr<IGameRodRotator> RodRotator() const { return nullptr; }
  virtual std::shared_ptr<IGameRodDeformer> RodDeformer() const { return nullptr; }
  virtual std::shared_ptr<IGameLureCameraTracker> LureCameraTracker() const { return nullptr; }
  virtual std::shared_ptr<IGameReelRotator> ReelRotator() const { return nullptr; }
  virtual std::shared_ptr<IGameRodRings> RodRings() const { return nullptr; }
};
// The parts of the rod's own container.
class GameRod final : public IGameRod {
 public:
  using Dependencies = platform::di::Deps<IGameHook, IGameRodAnimator, IRodLine, IGameRodRotator, IGameRodDeformer,
                                          IGameLureCameraTracker>;
  GameRod(std::shared_ptr<IGameHook> hook, std::shared_ptr<IGameRodAnimator> animator, std::shared_ptr<IRodLine> line,
          std::shared_ptr<IGameRodRotator> rotator, std::shared_ptr<IGameRodDeformer> deformer,
          std::shared_ptr<IGameLureCameraTracker> tracker)
      : _hook(std::move(hook)),
        _animator(std::move(animator)),
        _line(std::move(line)),
        _rotator(std::move(rotator)),
        _deformer(std::move(deformer)),
        _tracker(std::move(tracker)) {}
  std::shared_ptr<IGameHook> GameHook() const override { return _hook; }
  std::shared_ptr<IGameRodAnimator> RodAnimator() const override { return _animator; }
  std::shared_ptr<IRodLine> RodLine() const override { return _line; }
  std::shared_ptr<IGameRodRotator> RodRotator() const override { return _rotator; }
  std::shared_ptr<IGameRodDeformer> RodDeformer() const override { return _deformer; }
  std::shared_ptr<IGameLureCameraTracker> LureCameraTracker() const override { return _tracker; }

 private:
  std::shared_ptr<IGameHook> _hook;
  std::shared_ptr<IGameRodAnimator> _animator;
  std::shared_ptr<IRodLine> _line;
  std::shared_ptr<IGameRodRotator> _rotator;
  std::shared_ptr<IGameRodDeformer> _deformer;
  std::shared_ptr<IGameLureCameraTracker> _tracker;
};

// Calls `action` with every rod the provider holds, the current one at once.
platform::DisposablePtr RodChangedTrack(const IGameRodProvider& provider,
                                        std::function<void(const std::shared_ptr<IGameRod>&)> action);

// The reel button and its input, which the mini-game's tap stops the radar with.
enum class ReelButtonTextType : int32_t { None = 0, Throw = 1, Hold = 2, Tap = 3, Pull = 4, LetGo = 5 };
class ReelButtonController {
 public:
  virtual ~ReelButtonController() = default;
  virtual void Show() { Shown = true; }
  virtual void Hide() { Shown = false; }
  bool Shown = false;
};
class ReelButtonTextController {
 public:
  virtual ~ReelButtonTextController() = default;
  virtual void Show(ReelButtonTextType /*type*/) {}
};

}  // namespace game::stand_ins
