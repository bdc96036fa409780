#pragma once
// Stand-ins for the location scene's part of the pulling, tension and rod
// rig subsystem, which replaces them with its rod loading and the rod
// object's parts. They only exist to be bound, except the rod
// preload controller, which records its disposal.
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class IRodMoveStrategy {
 public:
  virtual ~IRodMoveStrategy() = default;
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

class IGameRodProvider {
 public:
  virtual ~IGameRodProvider() = default;
};
class IGameRodProviderLoader {
 public:
  virtual ~IGameRodProviderLoader() = default;
};
class GameRodProvider final : public IGameRodProvider, public IGameRodProviderLoader {};
class GameRodMvpdInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class ReelButtonMechanicsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

// The rod object's parts: components on the rod, each under its interface.
#define ORV_STAND_IN_ROD_PART(Interface, Part)                                 \
  class Interface {                                                            \
   public:                                                                     \
    virtual ~Interface() = default;                                            \
  };                                                                           \
  class Part final : public platform::engine::Component, public Interface {};
ORV_STAND_IN_ROD_PART(IGameRodDeformer, RodDeformController)
ORV_STAND_IN_ROD_PART(IGameRodAnimator, RodAnimatorController)
ORV_STAND_IN_ROD_PART(IGameHook, HookController)
ORV_STAND_IN_ROD_PART(IGameRodRotator, RodRotateController)
ORV_STAND_IN_ROD_PART(IRodLine, RodLineController)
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
class IGameRod {
 public:
  virtual ~IGameRod() = default;
};
class GameRod final : public IGameRod {};

}  // namespace game::stand_ins
