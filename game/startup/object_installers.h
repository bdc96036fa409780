#pragma once
// Installers of single scene objects with containers of their own (the rod,
// the server-response loader popup, the bad-connection popup), the
// installers that run other installers, and the component that keeps its
// object across scene loads until the next hard reload.
#include <memory>
#include <vector>

#include "platform/di/di_container.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"

namespace game::fishing {
class RodDeformer;
class RodAnimatorController;
class HookController;
class RodRotateController;
class ReelRotationController;
class RodRingsConnector;
class LureCameraTrackingController;
class CatenaryLineController;
class GameRodPointOfInterest;
}  // namespace game::fishing

namespace game::ui {
class HighLatencyView;
class ServerResponseLoaderPopupController;
}  // namespace game::ui

namespace game::startup {

// On every rod template: the template's parts into its own container, the
// reel model and data from the scene's.
class GameRodInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

  std::shared_ptr<game::fishing::RodDeformer> _rodDeformController;
  std::shared_ptr<game::fishing::RodAnimatorController> _rodAnimatorController;
  std::shared_ptr<game::fishing::HookController> _hook;
  std::shared_ptr<game::fishing::RodRotateController> _rodRotateController;
  std::shared_ptr<game::fishing::ReelRotationController> _reelRotationController;
  std::shared_ptr<game::fishing::RodRingsConnector> _rodRingsConnector;
  std::shared_ptr<game::fishing::LureCameraTrackingController> _lureCameraTrackingController;
  std::shared_ptr<game::fishing::CatenaryLineController> _lineController;
  std::shared_ptr<game::fishing::GameRodPointOfInterest> _gameRodPointOfInterest;
};

// On the loader popup's own context: the presenter lives in the popup's
// container, which starts it, and the parent container serves the same one.
class ServerResponseLoaderInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;

  std::shared_ptr<game::ui::ServerResponseLoaderPopupController> _serverResponseLoaderPopupController;
};

// On the connection popups' own context: the presenter watches the
// connection entry and the network state of the parent containers.
class BadConnectionInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;

  std::shared_ptr<game::ui::HighLatencyView> HighLatencyPopup;
};

// Runs other installers into its container: those beside it on its object
// (when asked), the listed ones enabled or not, the configuration
// installers, then the enabled installers on the direct children of each
// root (when asked). It never runs itself.
class AggregateMonoInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;
  void InstallForContainer(platform::di::DiContainer& container) { InstallInto(container); }

  bool installAllInstallersOnThisObject = false;
  std::vector<std::shared_ptr<platform::engine::MonoInstaller>> installers;
  std::vector<std::shared_ptr<platform::engine::ConfigurationInstaller>> configurationInstallers;
  bool _installFromChildOfRoots = false;
  std::vector<std::shared_ptr<platform::engine::Transform>> _roots;

 private:
  void Run(platform::engine::MonoInstaller& installer, platform::di::DiContainer& container);
};

// Runs every aggregate installer on an active object of the loaded scenes
// into its own container, in the order found.
class AggregateMonoInstallerSearcher final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;
};

// Keeps its object across scene loads from when it wakes; the hard reload
// destroys it with the other detached objects.
class PersistentObjectScript final : public platform::engine::Component {
 protected:
  void Awake() override;
};

}  // namespace game::startup
