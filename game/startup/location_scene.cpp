#include "game/startup/location_scene.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

#include "game/services/balancing/ai_puller/ai_puller_balancing_storage_provider.h"
#include "game/services/balancing/fishing_process/fishing_process_settings.h"
#include "game/services/balancing/long_hold/long_hold_mechanics_config.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/object_installers.h"
#include "game/ui/red_dots/red_dot_service_installer.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup {

namespace si = game::stand_ins;
using platform::engine::GameObject;

namespace {

std::string& RodUpgradeLocalSettingsValues() {
  static std::string values = "{}";
  return values;
}
std::string& FcMechanicsValues() {
  static std::string values = "{}";
  return values;
}

std::shared_ptr<fishing::pulling::FcMechanicsDebugSettings> ReadFcMechanics(const nlohmann::json& values) {
  const services::balancing::AssetReader reader("FcMechanicsDebugSettings");
  auto settings = std::make_shared<fishing::pulling::FcMechanicsDebugSettings>();
  const std::string at = "FcMechanicsDebugSettings";
  if (!values.is_object()) reader.Refuse(at, "an object");
  reader.Bool(values, "LogAiPuller", at, settings->LogAiPuller);
  reader.Bool(values, "LogCycledTapReduceCoreMechanics", at, settings->LogCycledTapReduceCoreMechanics);
  reader.Bool(values, "LogIdlePlayingCoreMechanics", at, settings->LogIdlePlayingCoreMechanics);
  reader.Bool(values, "LogLongHoldCoreMechanics", at, settings->LogLongHoldCoreMechanics);
  reader.Bool(values, "LogZoneIdDecreasingMechanics", at, settings->LogZoneIdDecreasingMechanics);
  return settings;
}

template <class T>
std::shared_ptr<T> Made(const std::string& name, platform::engine::Transform* parent = nullptr) {
  return GameObject::Create(name, parent)->AddComponent<T>();
}

}  // namespace

void LocationScene::Build() {
  auto root = GameObject::Create("SceneContext");
  context = root->AddComponent<platform::engine::SceneContextComponent>();
  settings = std::make_shared<EditorGameSettingsInstaller>();
  context->configurationInstallers = {std::make_shared<GameSceneSettingsInstaller>(), settings};
  // The interface names its container first; the scene installer's name
  // is the one that stays.
  ui = root->AddComponent<GameUiInstaller>();
  audio = root->AddComponent<GameAudioSystemsInstaller>();
  scene = root->AddComponent<GameSceneInstaller>();

  settings->_rodUpgradeLocalSettings =
      fishing::pulling::RodUpgradeLocalSettings::FromJson(nlohmann::json::parse(RodUpgradeLocalSettingsValues()));
  settings->_aiPullerSettings = std::make_shared<sb::IAiPullerRodConfigSriptableObjProvider>();
  settings->_fcMechanics = ReadFcMechanics(nlohmann::json::parse(FcMechanicsValues()));
  settings->_fishingTensionsConfigs = std::make_shared<sb::FishTensionBehavioursConfigScriptableObjProvider>();
  settings->_fishingProcessConfig = std::make_shared<sb::FishingProcessConfigScriptableObjProvider>();
  settings->_LongHoldMechanicsConfig = std::make_shared<sb::ILongHoldMechanicsConfigScriptableObjProvider>();
  settings->_tutorialStep3Settings = std::make_shared<si::TutorialStep3Settings>();
  settings->_tutorialState2Settings = std::make_shared<si::TutorialState2Settings>();
  settings->_tutorialTensionLimitPullingState = std::make_shared<si::TutorialTensionLimitPullingStateSettings>();

  scene->_fishBaitController = Made<si::FishBaitController>("Bait");
  scene->_rodPreloadController = Made<si::RodPreloadController>("RodPreload");
  scene->_hookSplashController = Made<si::SplashController>("HookSplash");
  scene->_fishSplashController = Made<si::SplashController>("FishSplash");
  scene->_waterCirclesController = Made<si::WaterCirclesController>("WaterCircles");
  scene->_fishArea = Made<si::Area>("FishArea");
  scene->_castArea = Made<si::CastArea>("CastArea");
  scene->_pullUpPoint = Made<si::PullUpPoint>("PullUpPoint");
  scene->_fishPresentationPosition = Made<si::FishPresentationPosition>("FishPresentation");
  scene->_cameraAnimatorController = Made<si::CameraAnimatorController>("CameraAnimator");
  scene->_blurAnimatorController = Made<si::BlurAnimatorController>("Blur");
  scene->_tintAnimatorController = Made<si::TintAnimatorController>("Tint");
  scene->_sceneCamera = Made<platform::engine::Camera>("Main Camera");
  scene->_locationController = Made<si::LocationController>("Location");

  ui->_mainCanvas = Made<platform::ui::Canvas>("Canvas");
  controllers = GameObject::Create("Controllers", &ui->_mainCanvas->transform());
  auto hud = GameObject::Create("Hud", &controllers->transform());
  GameObject::Create("Hint", &hud->transform());
  GameObject::Create("Menus", &controllers->transform());
  ui->_controllersRoot = platform::engine::SharedOf(controllers->transform());
  ui->_redDotPrototype = game::ui::RedDotServiceInstaller::CreateDefaultPrototype();
  ui->_redDotsPool = platform::engine::SharedOf(GameObject::Create("RedDotsPool", &ui->_mainCanvas->transform())->transform());
  auto targets = GameObject::Create("CurrencyTargets", &ui->_mainCanvas->transform());
  ui->_currencyTargetProvider = targets->AddComponent<game::ui::HardSoftCurrenciesTargetProvider>();
  auto targetRect = [&](const char* name) {
    return GameObject::Create(name, &targets->transform())->AddComponent<platform::engine::RectTransform>();
  };
  ui->_currencyTargetProvider->HardCurrency = targetRect("HardCurrency");
  ui->_currencyTargetProvider->SoftCurrency = targetRect("SoftCurrency");
  ui->_currencyTargetProvider->Rank = targetRect("Rank");
  audio->_reelAudioSettings = std::make_shared<si::ReelAudioSettings>();

  auto rodObject = GameObject::Create("Rod");
  rodContext = rodObject->AddComponent<platform::engine::GameObjectContextComponent>();
  rod = rodObject->AddComponent<GameRodInstaller>();
  auto* at = &rodObject->transform();
  rod->_rodDeformController = Made<si::RodDeformController>("Deform", at);
  rod->_rodAnimatorController = Made<si::RodAnimatorController>("Animator", at);
  rod->_hook = Made<si::HookController>("Hook", at);
  rod->_rodRotateController = Made<si::RodRotateController>("Rotate", at);
  rod->_reelRotationController = Made<si::ReelRotationController>("Reel", at);
  rod->_rodRingsConnector = Made<si::RodRingsConnector>("Rings", at);
  rod->_lureCameraTrackingController = Made<si::LureCameraTrackingController>("LureCamera", at);
  rod->_lineController = Made<si::RodLineController>("Line", at);
  rod->_gameRodPointOfInterest = Made<si::GameRodPointOfInterest>("PointOfInterest", at);

  auto loaderObject = GameObject::Create("ServerResponseLoader");
  loaderContext = loaderObject->AddComponent<platform::engine::GameObjectContextComponent>();
  loader = loaderObject->AddComponent<ServerResponseLoaderInstaller>();
  loader->_serverResponseLoaderPopupController = loaderObject->AddComponent<si::ServerResponseLoaderPopupController>();

  auto badConnectionObject = GameObject::Create("BadConnection");
  badConnectionContext = badConnectionObject->AddComponent<platform::engine::GameObjectContextComponent>();
  badConnection = badConnectionObject->AddComponent<BadConnectionInstaller>();
  badConnection->HighLatencyPopup = Made<si::HighLatencyView>("HighLatency", &badConnectionObject->transform());
}

void LocationScene::BuildInactive() {
  Build();
  context->gameObject().SetActive(false);
}

void SetEditorGameSettingsValues(const std::string& rodUpgradeLocalSettingsJson, const std::string& fcMechanicsJson) {
  RodUpgradeLocalSettingsValues() = rodUpgradeLocalSettingsJson;
  FcMechanicsValues() = fcMechanicsJson;
}

void RegisterLocationScenes() {
  for (const auto name : LocationSceneNames)
    platform::engine::SceneManager::RegisterScene(std::string(name), [](platform::engine::Scene) { LocationScene{}.BuildInactive(); });
}

}  // namespace game::startup
