#pragma once
// Stand-ins for the location scene's part of the pulling, tension and rod
// rig subsystem, which replaces them with its core mechanics, rod loading
// and the rod object's parts. They only exist to be bound, except the rod
// preload controller, which records its disposal.
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/engine/game_object.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class ICoreMechanicsModel {
 public:
  virtual ~ICoreMechanicsModel() = default;
  // Clears the per-round additional data of the pulling mechanic.
  virtual void ResetAdditionalData() {}
};
class CoreMechanicsModel final : public ICoreMechanicsModel {};
class CompositeCoreMechanicsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override { Container().Bind<ICoreMechanicsModel>().To<CoreMechanicsModel>().AsSingle(); }
};

class IRodMoveStrategy {
 public:
  virtual ~IRodMoveStrategy() = default;
  virtual void Reset() {}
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
// Until the rods load, the rod stays empty.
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
  void InstallBindings() override {}
};

// The rod object's parts: components on the rod, each under its interface.
// What the hub does to them to set the rod up for a new round; each does
// nothing until its subsystem lands.
class IGameRodDeformer {
 public:
  virtual ~IGameRodDeformer() = default;
  virtual void SetVerticalDeform(float /*value*/) {}
};
class IGameRodAnimator {
 public:
  virtual ~IGameRodAnimator() = default;
  // The trigger "Idle" ("AnyIdle" when forced).
  virtual void IdleRod(bool /*force*/) {}
  virtual void FeatureRod(bool /*enableFeaturing*/) {}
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
};
class IGameRodRotator {
 public:
  virtual ~IGameRodRotator() = default;
  virtual void RotateToIdentityPosition() {}
  virtual void MoveToZeroLocation() {}
};
class IRodLine {
 public:
  virtual ~IRodLine() = default;
  virtual void Initialize() {}
  virtual void SetEndpoint(platform::engine::Transform* /*endpoint*/) {}
  virtual void SetStomachPoint(platform::engine::Transform* /*point*/) {}
};
class RodDeformController final : public platform::engine::Component, public IGameRodDeformer {};
class RodAnimatorController final : public platform::engine::Component, public IGameRodAnimator {};
class HookController final : public platform::engine::Component, public IGameHook {};
class RodRotateController final : public platform::engine::Component, public IGameRodRotator {};
class RodLineController final : public platform::engine::Component, public IRodLine {};
#define ORV_STAND_IN_ROD_PART(Interface, Part)                                 \
  class Interface {                                                            \
   public:                                                                     \
    virtual ~Interface() = default;                                            \
  };                                                                           \
  class Part final : public platform::engine::Component, public Interface {};
ORV_STAND_IN_ROD_PART(IGameRodPointOfInterest, GameRodPointOfInterest)
ORV_STAND_IN_ROD_PART(IGameRodRings, RodRingsConnector)
ORV_STAND_IN_ROD_PART(IGameLureCameraTracker, LureCameraTrackingController)
ORV_STAND_IN_ROD_PART(IGameReelRotator, ReelRotationController)
#undef ORV_STAND_IN_ROD_PART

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
};
class GameRod final : public IGameRod {};

// Editor-set settings assets of the rod and the pulling debug switches.
class RodUpgradeLocalSettings final {};
class FcMechanicsDebugSettings final {};

}  // namespace game::stand_ins
