/*
 * Builds a location's scene in code: a root object with the context and installers, then the bait,
 * rod, water and camera, then the canvas with its screens, and last two further roots with
 * contexts of their own. Build fills the installers' fields as it makes the objects, so its order
 * follows what later steps read from `scene` and `ui`. Some settings come from JSON strings kept
 * in this namespace; the setters replace them, and the next Build reads them.
 * RegisterLocationScenes ties it together, with one build callback for each location name.
 */
#include "game/startup/location_scene.h"

#include <vector>
#include <nlohmann/json.hpp>

#include "game/fishing/hud/health_bar.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/services/balancing/ai_puller/ai_puller_balancing_storage_provider.h"
#include "game/services/balancing/fishing_process/fishing_process_settings.h"
#include "game/services/balancing/long_hold/long_hold_mechanics_config.h"
#include "game/fishing/hud/bar_layouts.h"
#include "game/fishing/hud/screen_alert_layout.h"
#include "game/fishing/radar/radar_layouts.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/features/cards_menu/lure_upgrade_screen_installer.h"
#include "game/features/collections/album/fish_album_layout.h"
#include "game/features/collections/fish_card/fish_demonstration_installer.h"
#include "game/features/collections/star_progress/star_progress_screen_layout.h"
#include "game/features/duels/screens/master_lure_selection_layout.h"
#include "game/features/duels/screens/duel_interface_layouts.h"
#include "game/features/duels/screens/simple_lure_selection_layouts.h"
#include "game/features/chests/opening/chest_reward_layout.h"
#include "game/features/daily_challenge/screens/daily_challenge_reward_popup_installer.h"
#include "game/features/daily_challenge/screens/daily_challenge_reward_popup_view.h"
#include "game/features/duels/screens/duel_result_screen_layouts.h"
#include "game/features/duels/screens/matchmaking_screen_layout.h"
#include "game/features/reward_screens/areas/area_screens_installers.h"
#include "game/features/reward_screens/areas/area_selector_view.h"
#include "game/features/reward_screens/areas/new_area_rewards_popup.h"
#include "game/features/reward_screens/claim_flows/claim_flow_layouts.h"
#include "game/features/reward_screens/rewards_popup/rewards_popup_layouts.h"
#include "game/features/reward_screens/results/result_screens_installers.h"
#include "game/features/rod_selector/rod_selector_layouts.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/location_scene_objects.h"
#include "game/startup/object_installers.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/main_screen/tutorial_screen_layout.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/red_dots/red_dot_service_installer.h"
#include "game/ui/results/upper_combo_counter.h"
#include "game/ui/system_popups/bad_connection_presenter.h"
#include "game/ui/system_popups/server_response_loader.h"
#include "platform/engine/camera.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/scene.h"
#include "platform/ui/widgets.h"

namespace game::startup {

using namespace location_objects;
using services::balancing::AssetReader;

namespace si = game::stand_ins;

namespace {

// Gives out a reference, so the same function serves Build for reading and the setter for writing.
// The static is made at first use and starts as an empty JSON object, which parses until a setter
// puts in real values.
std::string& RodUpgradeLocalSettingsValues() {
  static std::string values = "{}";
  return values;
}
std::string& FcMechanicsValues() {
  static std::string values = "{}";
  return values;
}
std::string& TutorialState2SettingsValues() {
  static std::string values = "{}";
  return values;
}
std::string& TutorialTensionLimitSettingsValues() {
  static std::string values = "{}";
  return values;
}
// Unlike the other strings here, this one is for the audio installer and is parsed near the end of
// Build.
std::string& ReelAudioSettingsValues() {
  static std::string values = "{}";
  return values;
}

// Copies the log switches from JSON into a fresh settings object. The keys are the field names,
// and `at` goes with each read to say where a value belongs.
std::shared_ptr<fishing::pulling::FcMechanicsDebugSettings> ReadFcMechanics(const nlohmann::json& values) {
  const services::balancing::AssetReader reader("FcMechanicsDebugSettings");
  auto settings = std::make_shared<fishing::pulling::FcMechanicsDebugSettings>();
  const std::string at = "FcMechanicsDebugSettings";
  // The shape is checked before a key is read: an array or a bare number is refused as not being
  // an object.
  if (!values.is_object()) reader.Refuse(at, "an object");
  reader.Bool(values, "LogAiPuller", at, settings->LogAiPuller);
  reader.Bool(values, "LogCycledTapReduceCoreMechanics", at, settings->LogCycledTapReduceCoreMechanics);
  reader.Bool(values, "LogIdlePlayingCoreMechanics", at, settings->LogIdlePlayingCoreMechanics);
  reader.Bool(values, "LogLongHoldCoreMechanics", at, settings->LogLongHoldCoreMechanics);
  reader.Bool(values, "LogZoneIdDecreasingMechanics", at, settings->LogZoneIdDecreasingMechanics);
  return settings;
}

}  // namespace

void LocationScene::Build() {
  auto root = GameObject::Create("SceneContext");
  context = root->AddComponent<platform::engine::SceneContextComponent>();
  settings = std::make_shared<EditorGameSettingsInstaller>();
  // The context's list and the `settings` member share one installer, so the fields filled further
  // down reach the context too. They must be filled before the context runs its installers.
  context->configurationInstallers = {std::make_shared<GameSceneSettingsInstaller>(), settings};
  // The interface names its container first; the scene installer's name
  // is the one that stays.
  ui = root->AddComponent<GameUiInstaller>();
  audio = root->AddComponent<GameAudioSystemsInstaller>();
  scene = root->AddComponent<GameSceneInstaller>();

  // The text is parsed anew in each build. Malformed JSON makes parse throw, which ends the build
  // here with the root and its first components already made.
  settings->_rodUpgradeLocalSettings =
      fishing::pulling::RodUpgradeLocalSettings::FromJson(nlohmann::json::parse(RodUpgradeLocalSettingsValues()));
  // Made with its defaults, as are the tension, fishing process, long hold and step 3 settings
  // below; only the JSON-backed ones take values from outside.
  settings->_aiPullerSettings = std::make_shared<sb::IAiPullerRodConfigSriptableObjProvider>();
  settings->_fcMechanics = ReadFcMechanics(nlohmann::json::parse(FcMechanicsValues()));
  settings->_fishingTensionsConfigs = std::make_shared<sb::FishTensionBehavioursConfigScriptableObjProvider>();
  settings->_fishingProcessConfig = std::make_shared<sb::FishingProcessConfigScriptableObjProvider>();
  settings->_LongHoldMechanicsConfig = std::make_shared<sb::ILongHoldMechanicsConfigScriptableObjProvider>();
  settings->_tutorialStep3Settings = std::make_shared<si::TutorialStep3Settings>();
  settings->_tutorialState2Settings =
      tutorial::TutorialState2Settings::FromJson(nlohmann::json::parse(TutorialState2SettingsValues()));
  settings->_tutorialTensionLimitPullingState =
      tutorial::TutorialTensionLimitPullingStateSettings::FromJson(nlohmann::json::parse(TutorialTensionLimitSettingsValues()));

  scene->_fishBaitController = Made<fishing::FishBaitController>("Bait");
  scene->_rodPreloadController = Made<fishing::RodPreloadController>("RodPreload");
  // The rod hangs above the water, looking out over the cast area.
  auto rodAnchor = GameObject::Create("RodAnchor", &scene->_rodPreloadController->transform());
  // The anchor is a child of the preload controller, so this is an offset from it: 2 up and 5 back
  // along z.
  rodAnchor->transform().SetLocalPosition({0, 2, -5});
  scene->_rodPreloadController->SetRodAnchor(&rodAnchor->transform());
  // locationName must be set before Build, as it picks the values here and the file name passed
  // along with them. One read serves both the scene and the trajectory, so the two can't differ.
  const auto locationValues = ReadLocationValues(locationName);
  BuildFishingScene(locationValues, LocationValuesFile(locationName));
  BuildFishTrajectory(*root, locationValues, LocationValuesFile(locationName));
  scene->_sceneCamera = Made<platform::engine::Camera>("Main Camera");

  // Comes before the rest of the interface: the controllers, the hub, the red dots, the currency
  // targets, the overlay and the pool are all parented below this canvas.
  ui->_mainCanvas = Made<platform::ui::Canvas>("Canvas");
  controllers = GameObject::Create("Controllers", &ui->_mainCanvas->transform());
  auto hud = GameObject::Create("Hud", &controllers->transform());
  GameObject::Create("Hint", &hud->transform());
  // The hub and its companions go directly under the canvas, not under the Hud object made above,
  // while most of their installers land on `root`.
  hudLayouts = BuildHudLayouts(*root, ui->_mainCanvas->transform());
  GameObject::Create("Menus", &controllers->transform());
  // The installer's field shares ownership, while transform() gives a plain reference, hence
  // SharedOf.
  ui->_controllersRoot = platform::engine::SharedOf(controllers->transform());
  ui->_redDotPrototype = game::ui::RedDotServiceInstaller::CreateDefaultPrototype();
  ui->_redDotsPool = platform::engine::SharedOf(GameObject::Create("RedDotsPool", &ui->_mainCanvas->transform())->transform());
  auto targets = GameObject::Create("CurrencyTargets", &ui->_mainCanvas->transform());
  ui->_currencyTargetProvider = targets->AddComponent<game::ui::HardSoftCurrenciesTargetProvider>();
  // Makes a named child of the targets object with a rect of its own, so the three currencies can
  // be placed apart yet move together with their parent.
  auto targetRect = [&](const char* name) {
    return GameObject::Create(name, &targets->transform())->AddComponent<platform::engine::RectTransform>();
  };
  ui->_currencyTargetProvider->HardCurrency = targetRect("HardCurrency");
  ui->_currencyTargetProvider->SoftCurrency = targetRect("SoftCurrency");
  ui->_currencyTargetProvider->Rank = targetRect("Rank");
  // Above the menus: everything that flies is parented under it.
  auto overlayObject = GameObject::Create("GameUiOverlay", &ui->_mainCanvas->transform());
  auto overlayRect = overlayObject->AddComponent<platform::engine::RectTransform>();
  // Anchors in opposite corners and a zero size delta stretch the overlay over its parent at any
  // size: under a canvas of 1920 by 1080 it is 1920 by 1080 as well.
  overlayRect->SetAnchorMin({0, 0});
  overlayRect->SetAnchorMax({1, 1});
  overlayRect->SetSizeDelta({0, 0});
  ui->_gameUiOverlay = overlayObject->AddComponent<game::ui::GameUiOverlay>();
  // While this object is off, nothing parented under it shows either.
  overlayObject->SetActive(false);
  // The empty list means that no flying element gets an override in this scene.
  ui->_overrideProvider = std::make_shared<game::ui::CommonFlyingElementOverrideAssetProvider>(
      std::vector<game::ui::IFlyingElementOverrideProvider::IBinder>{});
  auto flyPool = GameObject::Create("FlyingItemsPool", &ui->_mainCanvas->transform());
  // Items parked under an inactive parent are neither drawn nor updated, whatever their own active
  // flag says.
  flyPool->SetActive(false);
  ui->_flyPool = platform::engine::SharedOf(flyPool->transform());

  // The builders from here on run once the canvas, the controllers' root and the overlay are set,
  // so they can count on those fields. The ones that take `root` also have the context's object at
  // hand.
  BuildTutorialOverlays(*root);
  BuildRoundInterface(*root);
  BuildBoosterViews(*root);
  BuildChestViews(*root);
  BuildShopViews(*root);
  BuildMainScreenViews(*root);
  BuildDailyChallengeViews(*root);
  BuildQuestEventViews(*root);
  BuildSystemPopups(*root);
  BuildRadarInterface();
  BuildBarsInterface();
  BuildScreenAlert();
  BuildDuelPopup();
  BuildLureUpgradeScreen();
  BuildLureSelectionScreens();
  BuildDuelInterfaces();
  BuildDuelResultScreens();
  BuildResultScreens();
  BuildAreaPopups();
  BuildCollectionsScreens();
  BuildRewardsPopup();
  BuildRodSelector();
  BuildClaimPopups();

  // The audio installer was added at the top; its settings must be in before the context runs it.
  audio->_reelAudioSettings = fishing::ReelAudioSettings::FromJson(nlohmann::json::parse(ReelAudioSettingsValues()));

  // Roots of the scene: their contexts run with the scene's, under it.
  auto loaderObject = GameObject::Create("ServerResponseLoader");
  // A context of its own gives this object a sub-container: its bindings stay out of the scene's
  // container, yet it can resolve what the scene has bound.
  loaderContext = loaderObject->AddComponent<platform::engine::GameObjectContextComponent>();
  loader = loaderObject->AddComponent<ServerResponseLoaderInstaller>();
  loader->_serverResponseLoaderPopupController = game::ui::MakeServerResponseLoaderView(&loaderObject->transform());

  // Built like the loader above: a separate root with its own context, and an installer whose
  // popup field is set by hand.
  auto badConnectionObject = GameObject::Create("BadConnection");
  badConnectionContext = badConnectionObject->AddComponent<platform::engine::GameObjectContextComponent>();
  badConnection = badConnectionObject->AddComponent<BadConnectionInstaller>();
  // Off until the network turns bad.
  badConnection->HighLatencyPopup =
      UiObject("HighLatency", &badConnectionObject->transform(), false)->AddComponent<game::ui::HighLatencyView>();
}

void LocationScene::BuildInactive() {
  Build();
  // Switches off the context's object and what is parented to it. The loader and bad connection
  // objects are roots of their own, so this call doesn't reach them.
  context->gameObject().SetActive(false);
}

// Replaces both strings whole, so a caller who wants to change one must pass the other again.
// Nothing is parsed here; malformed text shows up at the next Build.
void SetEditorGameSettingsValues(const std::string& rodUpgradeLocalSettingsJson, const std::string& fcMechanicsJson) {
  RodUpgradeLocalSettingsValues() = rodUpgradeLocalSettingsJson;
  FcMechanicsValues() = fcMechanicsJson;
}

// A scene that is already built keeps the settings parsed from the earlier text, so call this
// before the scene loads.
void SetTutorialSettingsValues(const std::string& state2Json, const std::string& tensionLimitJson) {
  TutorialState2SettingsValues() = state2Json;
  TutorialTensionLimitSettingsValues() = tensionLimitJson;
}

// Build parses this text after the screens are made, so malformed text here stops a build that is
// nearly done.
void SetReelAudioSettingsValues(const std::string& reelAudioSettingsJson) { ReelAudioSettingsValues() = reelAudioSettingsJson; }

// Some of these replace placeholders, and the later registration is the one that counts, so the
// interface's placeholders must be registered before this is called.
void RegisterLocationLayouts() {
  fishing::radar::RegisterRadarLayouts();
  fishing::hud::RegisterBarLayouts();
  // After the interface's placeholders, as the round-end screens below.
  fishing::hud::RegisterScreenAlertLayout();
  features::reward_screens::RegisterClaimFlowLayouts();
  features::reward_screens::RegisterRewardsPopupLayouts();
  features::cards_menu::RegisterLureUpgradeScreenLayout();
  features::duels::RegisterSimpleLureSelectionLayouts();
  features::duels::RegisterDuelInterfaceLayouts();
  features::duels::RegisterLureSelectionScreenLayout();
  features::chests::RegisterChestRewardTemplate();
  features::daily_challenge::RegisterDailyChallengeRewardPopupTemplate();
  features::duels::screens::RegisterMatchmakingScreenTemplate();
  features::duels::screens::RegisterDuelResultScreenLayouts();
  // After the interface's placeholders, which the round-end screens and the combo counter replace.
  features::reward_screens::RegisterResultScreensLayouts();
  ui::RegisterUpperComboCounterLayout();
  features::reward_screens::RegisterAreaScreensLayouts();
  features::collections::album::RegisterFishAlbumLayouts();
  features::collections::star_progress::RegisterStarProgressScreenLayout();
  features::collections::RegisterFishDemonstrationLayouts();
  // BuildHudLayouts instantiates the rod selector's button by its address, so this must have run
  // before a scene is built.
  features::rod_selector::RegisterRodSelectorLayouts();
  // After the interface's placeholders, which it replaces.
  ui::RegisterTutorialScreenLayout();
}

void RegisterLocationScenes() {
  // Done once for all locations and ahead of the scenes, whose builds look the layouts up.
  RegisterLocationLayouts();
  // The callback runs later, when the scene loads and this loop is long over, so it captures
  // `name` by value.
  for (const auto name : LocationSceneNames)
    platform::engine::SceneManager::RegisterScene(std::string(name), [name](platform::engine::Scene) {
      // A local that is gone when the callback returns: the built objects must be kept alive by
      // the scene, not by these members.
      LocationScene scene;
      scene.locationName = std::string(name);
      scene.BuildInactive();
    });
}

}  // namespace game::startup
