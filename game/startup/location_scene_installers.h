#pragma once
// Installers of a location scene's container, a child of the project
// container that lives until the scene unloads: the scene's settings, the
// scene itself (its own objects, then each subsystem's part of the scene), its
// interface and its audio. Editor-set fields are filled by the scene builder;
// an empty one fails the build naming it. The installers of one subsystem are
// compiled in its unit under bindings/: the interface and the pages in the UI
// framework's, the audio in the assets', the editor settings in the
// balancing's, the tutorial overrides in the tutorial's.
#include <memory>

#include "platform/di/di_container.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"

// The installers' fields are shared pointers: their classes are declared here
// and defined in the headers of the units that fill or read them.
namespace platform::engine {
class Camera;
}
namespace platform::ui {
class Canvas;
}
namespace game::fishing {
class Area;
class BlurAnimatorController;
class CameraAnimatorController;
class CastArea;
class FishBaitController;
class FishPresentationPosition;
class LocationController;
class PullUpPoint;
class ReelAudioSettings;
class RodPreloadController;
class SplashController;
class TintAnimatorController;
class WaterCirclesController;
}  // namespace game::fishing
namespace game::fishing::pulling {
struct FcMechanicsDebugSettings;
class RodUpgradeLocalSettings;
}  // namespace game::fishing::pulling
namespace game::stand_ins {
class TutorialStep3Settings;
}
namespace game::tutorial {
class TutorialState2Settings;
class TutorialTensionLimitPullingStateSettings;
}  // namespace game::tutorial
namespace game::ui {
class CommonFlyingElementOverrideAssetProvider;
class GameUiOverlay;
class HardSoftCurrenciesTargetProvider;
}  // namespace game::ui
namespace game::services::balancing {
class IAiPullerRodConfigSriptableObjProvider;
class FishTensionBehavioursConfigScriptableObjProvider;
class FishingProcessConfigScriptableObjProvider;
class ILongHoldMechanicsConfigScriptableObjProvider;
}  // namespace game::services::balancing

namespace game::features::duels::screens {
class DuelPopupViewBinding;
}  // namespace game::features::duels::screens

namespace game::startup {

namespace si = game::stand_ins;
namespace sb = game::services::balancing;

class GameSceneSettingsInstaller final : public platform::engine::ConfigurationInstaller {
 public:
  void InstallBindings() override;
};

class GameSceneInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;

  std::shared_ptr<fishing::FishBaitController> _fishBaitController;
  std::shared_ptr<fishing::RodPreloadController> _rodPreloadController;
  std::shared_ptr<fishing::SplashController> _hookSplashController;
  std::shared_ptr<fishing::SplashController> _fishSplashController;
  std::shared_ptr<fishing::WaterCirclesController> _waterCirclesController;
  std::shared_ptr<fishing::Area> _fishArea;
  std::shared_ptr<fishing::CastArea> _castArea;
  std::shared_ptr<fishing::PullUpPoint> _pullUpPoint;
  std::shared_ptr<fishing::FishPresentationPosition> _fishPresentationPosition;
  std::shared_ptr<fishing::CameraAnimatorController> _cameraAnimatorController;
  std::shared_ptr<fishing::BlurAnimatorController> _blurAnimatorController;
  std::shared_ptr<fishing::TintAnimatorController> _tintAnimatorController;
  std::shared_ptr<platform::engine::Camera> _sceneCamera;
  std::shared_ptr<fishing::LocationController> _locationController;
  // The invitation popup, put in once the balance names its layout.
  std::shared_ptr<features::duels::screens::DuelPopupViewBinding> _duelPopup;
};

class GameUiInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;

  std::shared_ptr<platform::engine::Transform> _controllersRoot;
  std::shared_ptr<platform::ui::Canvas> _mainCanvas;
  // The red-dot template and the parent of the idle dots.
  std::shared_ptr<platform::engine::GameObject> _redDotPrototype;
  std::shared_ptr<platform::engine::Transform> _redDotsPool;
  // The duel result screen's currency fly targets.
  std::shared_ptr<ui::HardSoftCurrenciesTargetProvider> _currencyTargetProvider;
  // The layer the flights are drawn on, the override icons and the parent
  // of the idle fly renderers.
  std::shared_ptr<ui::GameUiOverlay> _gameUiOverlay;
  std::shared_ptr<ui::CommonFlyingElementOverrideAssetProvider> _overrideProvider;
  std::shared_ptr<platform::engine::Transform> _flyPool;
};

// The location scene's pages, run by the scene installer.
class ScreensSceneInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class GameAudioSystemsInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;

  std::shared_ptr<fishing::ReelAudioSettings> _reelAudioSettings;
};

class EditorGameSettingsInstaller final : public platform::engine::ConfigurationInstaller {
 public:
  void InstallBindings() override;

  std::shared_ptr<fishing::pulling::RodUpgradeLocalSettings> _rodUpgradeLocalSettings;
  std::shared_ptr<sb::IAiPullerRodConfigSriptableObjProvider> _aiPullerSettings;
  std::shared_ptr<fishing::pulling::FcMechanicsDebugSettings> _fcMechanics;
  std::shared_ptr<sb::FishTensionBehavioursConfigScriptableObjProvider> _fishingTensionsConfigs;
  std::shared_ptr<sb::FishingProcessConfigScriptableObjProvider> _fishingProcessConfig;
  std::shared_ptr<sb::ILongHoldMechanicsConfigScriptableObjProvider> _LongHoldMechanicsConfig;
  std::shared_ptr<si::TutorialStep3Settings> _tutorialStep3Settings;
  std::shared_ptr<tutorial::TutorialState2Settings> _tutorialState2Settings;
  std::shared_ptr<tutorial::TutorialTensionLimitPullingStateSettings> _tutorialTensionLimitPullingState;
};

}  // namespace game::startup
