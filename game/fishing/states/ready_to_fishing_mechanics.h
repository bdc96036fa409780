#pragma once
// The hub's small mechanics, shared with the pre-fishing ceremonies: the
// hook put back on the rod, the rod, line, camera and pulling data reset for
// a new round, and the hub interface shown and hidden.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "game/fishing/rod/game_rod_interfaces.h"

namespace game::fishing {
class CameraAnimatorController;
}  // namespace game::fishing
namespace game::fishing::pulling {
class ICoreMechanicsModel;
}
namespace game::ui {
class IChestsSlotsPanel;
class ResourcesModelViewController;
template <class T>
class IPopupToIdBinder;
enum class QuellbayPopups : int32_t;
}  // namespace game::ui

namespace game::fishing {

class IRodMoveStrategy;

class FishingGameInterfaceController;

class IReadyToFishingHookSetup {
 public:
  virtual ~IReadyToFishingHookSetup() = default;
  virtual void SetupHook() = 0;
};
class IReadyToFishingRodSetup {
 public:
  virtual ~IReadyToFishingRodSetup() = default;
  virtual void SetupRod() = 0;
};
class IReadyToFishingInterfaceShow {
 public:
  virtual ~IReadyToFishingInterfaceShow() = default;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

class ReadyToFishingHookSetup final : public IReadyToFishingHookSetup {
 public:
  using Interfaces = platform::di::Contracts<IReadyToFishingHookSetup>;
  explicit ReadyToFishingHookSetup(std::shared_ptr<IGameRodProvider> rodProvider);
  // Nothing while the rod or its hook is missing.
  void SetupHook() override;

 private:
  std::shared_ptr<IGameRodProvider> _rodProvider;
};

// Keeps the parts of the last rod that loaded.
class ReadyToFishingRodSetup final : public IReadyToFishingRodSetup, public platform::IDisposable {
 public:
  using Interfaces = platform::di::Contracts<IReadyToFishingRodSetup, platform::IDisposable>;
  ReadyToFishingRodSetup(std::shared_ptr<CameraAnimatorController> cameraAnimatorController,
                         std::shared_ptr<pulling::ICoreMechanicsModel> coreMechanicsModel,
                         std::shared_ptr<fishing::IRodMoveStrategy> rodMoveStrategy,
                         std::shared_ptr<IGameRodProvider> rodProvider);
  ~ReadyToFishingRodSetup() override;
  // Nothing before a rod with a hook has loaded.
  void SetupRod() override;
  void Dispose() override;

 private:
  std::shared_ptr<CameraAnimatorController> _cameraAnimatorController;
  std::shared_ptr<pulling::ICoreMechanicsModel> _coreMechanicsModel;
  std::shared_ptr<fishing::IRodMoveStrategy> _rodMoveStrategy;
  std::vector<platform::DisposablePtr> _disposables;
  std::shared_ptr<IRodLine> _rodLine;
  std::shared_ptr<IGameRodAnimator> _rodAnimatorController;
  std::shared_ptr<IGameHook> _hookController;
  std::shared_ptr<IGameRodRotator> _rodRotateController;
  std::shared_ptr<IGameRodDeformer> _rodDeformer;
};

class ReadyToFishingInterfaceShowMechanics final : public IReadyToFishingInterfaceShow {
 public:
  using Interfaces = platform::di::Contracts<IReadyToFishingInterfaceShow>;
  ReadyToFishingInterfaceShowMechanics(std::shared_ptr<ui::ResourcesModelViewController> resourcesModelViewController,
                                       std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
                                       std::shared_ptr<ui::IChestsSlotsPanel> chestSlotsViewController,
                                       std::shared_ptr<ui::IPopupToIdBinder<ui::QuellbayPopups>> popupStackManager);
  void Activate() override;
  void Deactivate() override;

 private:
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesModelViewController;
  std::shared_ptr<fishing::FishingGameInterfaceController> _gameInterfaceController;
  std::shared_ptr<ui::IChestsSlotsPanel> _chestSlotsViewController;
  std::shared_ptr<ui::IPopupToIdBinder<ui::QuellbayPopups>> _popupStackManager;
};

// Hides the first open chest hint bubble, when there is one.
void HideChestPositionedPopup(const ui::IPopupToIdBinder<ui::QuellbayPopups>& popups);

}  // namespace game::fishing

ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::ReadyToFishingHookSetup);
ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::ReadyToFishingRodSetup);
ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::ReadyToFishingInterfaceShowMechanics);
