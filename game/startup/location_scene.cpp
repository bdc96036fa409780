#include "game/startup/location_scene.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

#include "game/services/balancing/ai_puller/ai_puller_balancing_storage_provider.h"
#include "game/services/balancing/fishing_process/fishing_process_settings.h"
#include "game/services/balancing/long_hold/long_hold_mechanics_config.h"
#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/features/cards/boosters/boosters_status_view.h"
#include "game/fishing/hud/bar_layouts.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/states/pulling/fish_move_strategy.h"
#include "game/fishing/states/pulling/pulling_state_settings.h"
#include "game/fishing/radar/radar_field_views.h"
#include "game/fishing/radar/radar_layouts.h"
#include "game/fishing/hud/view_injection.h"
#include "game/fishing/radar/radar_result_views.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/startup/bindings/ui_toolkit_bindings.h"
#include "game/startup/hub_adapters.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/object_installers.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/ui_builder/ui_root_carcase_model_provider.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tap_points.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/toolkit/tutorial_ok_button.h"
#include "game/ui/toolkit/overlay_installers.h"
#include "game/ui/red_dots/red_dot_service_installer.h"
#include "libs/game_utils/easing.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/camera.h"
#include "platform/engine/virtual_camera.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_quality.h"
#include "platform/storage/atomic_file.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"
#include "platform/system/exceptions.h"

namespace game::startup {

namespace si = game::stand_ins;
using platform::engine::GameObject;
using services::balancing::AssetReader;

namespace {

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
std::string& ReelAudioSettingsValues() {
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

namespace {
// An object with a UI rectangle under `parent`, off when `active` is false.
std::shared_ptr<GameObject> UiObject(const char* name, platform::engine::Transform* parent, bool active = true) {
  auto object = GameObject::Create(name, parent);
  object->AddComponent<platform::engine::RectTransform>();
  if (!active) object->SetActive(false);
  return object;
}
template <class T>
std::shared_ptr<T> Off(const std::shared_ptr<T>& component) {
  component->gameObject().SetActive(false);
  return component;
}
}  // namespace

namespace {
// A ratio the designers write as two whole numbers x:y.
ui::AspectRatio ReadRatio(const AssetReader& r, const nlohmann::json& parent, const char* name, const std::string& at,
                          ui::AspectRatio fallback) {
  const auto found = parent.find(name);
  if (found == parent.end()) return fallback;
  if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number_integer() || !(*found)[1].is_number_integer() ||
      (*found)[1].get<int>() <= 0)
    r.Refuse(at + "." + name, "two whole numbers x:y");
  return {(*found)[0].get<int>(), (*found)[1].get<int>()};
}

Quellbay::Utils::EasingFunctions ReadEasing(const AssetReader& r, const nlohmann::json& parent, const char* name,
                                            const std::string& at, Quellbay::Utils::EasingFunctions fallback) {
  int32_t id = static_cast<int32_t>(fallback);
  r.Integer(parent, name, at, id);
  const auto easing = static_cast<Quellbay::Utils::EasingFunctions>(id);
  try {
    Quellbay::Utils::EasingFunctionsUtils::GetEasingMethod(easing);
  } catch (const platform::KeyNotFoundException&) {
    r.Refuse(at + "." + name, "an easing number");
  }
  return easing;
}

std::shared_ptr<platform::engine::RectTransform> Sized(const std::shared_ptr<GameObject>& object,
                                                       platform::engine::Vector2 size) {
  auto rect = object->GetComponent<platform::engine::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}
}  // namespace

// The tutorial overlays over the whole interface, each off until a step
// uses it, with the templates their pools copy and their installers. A
// value of the wrong kind refuses the scene, naming the asset and the value.
void LocationScene::BuildTutorialOverlays(GameObject& root) {
  using platform::engine::Vector2;
  const auto values = bindings::ReadUiToolkitAsset(bindings::TutorialOverlaysAsset);
  const AssetReader r(bindings::TutorialOverlaysAsset);
  if (!values.is_object()) r.Refuse("the asset", "an object");
  auto overlays = UiObject("TutorialOverlays", &ui->_mainCanvas->transform());
  auto* at = &overlays->transform();

  const auto& shadowValues = r.Object(values, "Shadow", "the asset");
  auto shadowObject = UiObject("Shadow", at);
  shadow = root.AddComponent<ui::ShadowUiHighlightInstaller>();
  auto shadowView = shadowObject->AddComponent<ui::ShadowsUiHighlightController>();
  shadowView->_overlay = shadowObject->AddComponent<platform::ui::Image>();
  shadowView->_overlay->SetColor(r.Color(shadowValues, "OverlayColor", "Shadow", {0, 0, 0, 0.7f}));
  shadowView->_easing = ReadEasing(r, shadowValues, "Easing", "Shadow", shadowView->_easing);
  r.Float(shadowValues, "AppearingTime", "Shadow", shadowView->_appearingTime);
  auto tapLabel = UiObject("TapToContinue", &shadowObject->transform(), false)->AddComponent<platform::ui::Text>();
  std::string tapText;
  r.String(shadowValues, "TapToContinueText", "Shadow", tapText);
  tapLabel->SetText(tapText);
  tapLabel->SetColor(r.Color(shadowValues, "TapToContinueColor", "Shadow", {1, 1, 1, 1}));
  shadowView->_tapToContinue = tapLabel;
  shadowView->_poolRoot = platform::engine::SharedOf(UiObject("CutOuts", at)->transform());
  auto cutOut = UiObject("CutOut", at, false)->AddComponent<ui::ImageMaskBridge>();
  cutOut->_image = cutOut->gameObject().AddComponent<platform::ui::Image>();
  cutOut->gameObject().AddComponent<platform::ui::SoftMask>()->source = cutOut->_image;
  shadow->_unmaskPrototype = cutOut;
  shadow->_highlightController = Off(shadowView);

  const auto& arrowValues = r.Object(values, "Arrows", "the asset");
  const Vector2 arrowSize = r.Vector2(arrowValues, "ArrowSize", "Arrows", {96, 96});
  auto arrowsObject = UiObject("Arrows", at);
  arrows = root.AddComponent<ui::ArrowUiHighlightInstaller>();
  auto arrowsView = arrowsObject->AddComponent<ui::ArrowsUiHighlightController>();
  arrowsView->_arrowBoundsRect = Sized(UiObject("ArrowBounds", &arrowsObject->transform()), arrowSize);
  auto arrowObject = UiObject("Arrow", &arrowsObject->transform(), false);
  Sized(arrowObject, arrowSize);
  arrows->_arrowPrototype = arrowObject->AddComponent<ui::ArrowViewController>();
  arrows->_arrowsUiHighlightController = Off(arrowsView);

  auto pointsObject = UiObject("TapPoints", at);
  tapPoints = root.AddComponent<ui::TapPointHighlightInstaller>();
  auto pointObject = UiObject("TapPoint", &pointsObject->transform(), false);
  Sized(pointObject, r.Vector2(r.Object(values, "TapPoints", "the asset"), "PointSize", "TapPoints", {120, 120}));
  tapPoints->_pointHighlight = pointObject->AddComponent<ui::TapPointHighlight>();
  tapPoints->_controller = Off(pointsObject->AddComponent<ui::TapPointHighlightController>());
  root.AddComponent<ui::DimmingInstaller>();

  auto okObject = UiObject("OkButton", at);
  okButton = root.AddComponent<ui::ButtonUiHighlightControllerInstaller>();
  auto okView = okObject->AddComponent<ui::ButtonUiHighlightController>();
  auto okButtonObject = UiObject("Button", &okObject->transform());
  Sized(okButtonObject, r.Vector2(r.Object(values, "OkButton", "the asset"), "ButtonSize", "OkButton", {240, 96}));
  okView->_button = okButtonObject->AddComponent<ui::ButtonUiHighlightViewController>();
  okView->_button->Setup(okButtonObject->AddComponent<platform::ui::Button>(),
                         UiObject("Label", &okButtonObject->transform())->AddComponent<platform::ui::Text>());
  okView->_overlay = UiObject("Blocker", &okObject->transform());
  okButton->_buttonUiHighlightController = Off(okView);

  const auto& hintValues = r.Object(values, "Hints", "the asset");
  auto hintsObject = UiObject("Hints", at);
  hints = root.AddComponent<ui::HintInstaller>();
  auto layer = hintsObject->AddComponent<ui::ViewHighlightComponent>();
  layer->_border = Sized(UiObject("Border", &hintsObject->transform()), r.Vector2(hintValues, "BorderSize", "Hints", {80, 80}));
  float hintFontSize = 32;
  r.Float(hintValues, "FontSize", "Hints", hintFontSize);
  const Vector2 hintArrowSize = r.Vector2(hintValues, "ArrowSize", "Hints", {48, 32});
  auto bubble = [&](const char* name) {
    auto object = UiObject(name, &hintsObject->transform(), false);
    auto view = object->AddComponent<ui::HintItemView>();
    view->_background = UiObject("Background", &object->transform())->AddComponent<platform::ui::Image>();
    view->_text = UiObject("Text", &object->transform())->AddComponent<platform::ui::Text>();
    view->_text->fontSize = hintFontSize;
    view->_arrow = Sized(UiObject("Arrow", &object->transform()), hintArrowSize);
    return view;
  };
  hints->_lightPrototype = bubble("LightHint");
  hints->_darkPrototype = bubble("DarkHint");
  hints->_viewHighlightComponent = Off(layer);
  indents = root.AddComponent<ui::IntentsInstaller>();
  indents->_rectTransform =
      Sized(UiObject("Indents", at, false), r.Vector2(r.Object(values, "Indents", "the asset"), "Size", "Indents", {60, 60}));

  const auto& guideValues = r.Object(values, "Guide", "the asset");
  auto guideObject = UiObject("Guide", at);
  guide = root.AddComponent<ui::TutorialNpcInstaller>();
  auto guideView = guideObject->AddComponent<ui::TutorialNpcController>();
  auto portrait = UiObject("Portrait", &guideObject->transform());
  Sized(portrait, r.Vector2(guideValues, "PortraitSize", "Guide", {420, 720}));
  guideView->_image = portrait->AddComponent<platform::ui::Image>();
  guideView->_name = UiObject("Name", &portrait->transform())->AddComponent<platform::ui::Text>();
  guideView->_textHintRect = UiObject("Bubble", &guideObject->transform())->GetComponent<platform::engine::RectTransform>();
  auto bubbleText = UiObject("Text", guideView->_textHintRect.get())->AddComponent<platform::ui::Text>();
  r.Float(guideValues, "FontSize", "Guide", bubbleText->fontSize);
  bubbleText->margin = r.Vector4(guideValues, "TextMargin", "Guide");
  guideView->_text = bubbleText;
  guideView->_textHintArrowRect =
      UiObject("Pointer", guideView->_textHintRect.get())->GetComponent<platform::engine::RectTransform>();
  guideView->_sideElementRect = UiObject("SideStrip", &guideObject->transform())->GetComponent<platform::engine::RectTransform>();
  guideView->_anchors._minAspectRatioForCompact =
      ReadRatio(r, guideValues, "MinAspectRatioForCompact", "Guide", guideView->_anchors._minAspectRatioForCompact);
  guideView->_anchors._regularAnchors = r.Vector2(guideValues, "RegularAnchors", "Guide");
  guideView->_anchors._tabletAnchors = r.Vector2(guideValues, "TabletAnchors", "Guide");
  guide->_tutorialNpcController = Off(guideView);

  auto iconsObject = UiObject("SpecialIcons", at);
  icons = root.AddComponent<ui::SpecialTutorialIconsInstaller>();
  auto iconsView = iconsObject->AddComponent<ui::SpecialTutorialIconsController>();
  const auto icon = [&](const char* name) {
    return UiObject(name, &iconsObject->transform(), false)->GetComponent<platform::engine::RectTransform>();
  };
  iconsView->_roundArrows = icon("RotateArrows");
  iconsView->_bigRoundArrows = icon("BigRotateArrows");
  iconsView->_powerUpHint = icon("PowerUpHint");
  icons->_controller = Off(iconsView);

  const auto& skipValues = r.Object(values, "SkipButton", "the asset");
  auto skipObject = UiObject("SkipButton", at);
  auto skipRect = Sized(skipObject, r.Vector2(skipValues, "ButtonSize", "SkipButton", {200, 80}));
  skipRect->SetAnchorMin({1, 1});
  skipRect->SetAnchorMax({1, 1});
  skipRect->SetAnchoredPosition(r.Vector2(skipValues, "AnchoredPosition", "SkipButton"));
  skipButton = root.AddComponent<ui::SkipButtonControllerInstaller>();
  auto skipView = skipObject->AddComponent<ui::TutorialSkipButtonController>();
  skipView->_button = skipObject->AddComponent<platform::ui::Button>();
  skipButton->_tutorialSkipButtonController = Off(skipView);

  auto blockObject = UiObject("UpgradeInformationBlock", at);
  Sized(blockObject, r.Vector2(r.Object(values, "InformationBlock", "the asset"), "Size", "InformationBlock", {640, 420}));
  informationBlock = root.AddComponent<ui::UpgradeInformationBlockInstaller>();
  auto blockView = blockObject->AddComponent<ui::UpgradeInformationBlockController>();
  const auto line = [&](const char* name) {
    return UiObject(name, &blockObject->transform())->AddComponent<platform::ui::Text>();
  };
  blockView->_header = line("Header");
  blockView->_chance = line("Chance");
  blockView->_hp = line("Hp");
  blockView->_weight = line("Weight");
  blockView->_xp = line("Xp");
  blockView->_okButton = UiObject("Ok", &blockObject->transform())->AddComponent<platform::ui::Button>();
  informationBlock->_upgradeInformationBlockController = Off(blockView);

  // The lock goes last, over every other overlay.
  auto lockObject = UiObject("InputLock", at);
  auto lockRect = lockObject->GetComponent<platform::engine::RectTransform>();
  lockRect->SetAnchorMin({0, 0});
  lockRect->SetAnchorMax({1, 1});
  lockRect->SetSizeDelta({0, 0});
  inputLock = root.AddComponent<ui::InputLockInstaller>();
  inputLock->_holePrototype = UiObject("Hole", at, false)->GetComponent<platform::engine::RectTransform>();
  inputLock->_inputLockController = Off(lockObject->AddComponent<ui::InputLockController>());
}

// The reel button with its caption and glow, and the fish health bar over a
// screen-sized rectangle; both off until the round shows them.
void LocationScene::BuildRoundInterface(GameObject& root) {
  auto* canvas = &ui->_mainCanvas->transform();
  castButton = root.AddComponent<fishing::CastButtonInstaller>();
  auto buttonObject = UiObject("ReelButton", canvas, false);
  auto button = buttonObject->AddComponent<fishing::ReelButtonController>();
  button->_rect = buttonObject->GetComponent<platform::engine::RectTransform>();
  button->_rect->SetAnchoredPosition({0, 220});
  button->_animator = buttonObject->AddComponent<platform::ui::Animator>();
  button->_reelHandle = UiObject("Handle", &buttonObject->transform())->GetComponent<platform::engine::RectTransform>();
  button->_handle = button->_reelHandle->gameObject().AddComponent<platform::ui::Image>();
  button->_innerIcon = UiObject("InnerIcon", &buttonObject->transform())->AddComponent<platform::ui::Image>();
  button->_outerIcon = UiObject("OuterIcon", &buttonObject->transform())->AddComponent<platform::ui::Image>();
  button->_powerUp = UiObject("PowerUp", &buttonObject->transform(), false)->AddComponent<platform::ui::Image>();
  button->_powerMoveUiEffects = UiObject("PowerMoveEffects", &buttonObject->transform())->AddComponent<platform::ui::ParticleSystem>();
  castButton->_reelButtonController = button;
  auto captionObject = UiObject("ReelButtonText", canvas, false);
  auto caption = captionObject->AddComponent<fishing::ReelButtonTextController>();
  const auto text = [&](const char* name) {
    auto object = UiObject(name, &captionObject->transform(), false);
    object->AddComponent<platform::ui::Text>()->SetText(name);
    return object;
  };
  caption->_throwText = text("Throw");
  caption->_holdText = text("Hold");
  caption->_tapText = text("Tap");
  caption->_pullText = text("Pull");
  caption->_letGoText = text("LetGo");
  castButton->_reelButtonTextController = caption;
  castButton->_castButtonGlowController = UiObject("Glow", &buttonObject->transform(), false)->AddComponent<fishing::CastButtonGlowController>();
  castButton->_reelInputController = std::make_shared<fishing::pulling::ReelInputController>();

  healthBar = root.AddComponent<fishing::FishHealthBarInstaller>();
  auto area = UiObject("FishHealthBarArea", canvas);
  auto areaRect = area->GetComponent<platform::engine::RectTransform>();
  areaRect->SetSizeDelta({1080, 1920});
  auto barObject = UiObject("FishHealthBar", &area->transform(), false);
  barObject->GetComponent<platform::engine::RectTransform>()->SetSizeDelta({200, 40});
  auto bar = barObject->AddComponent<fishing::HealthBar>();
  bar->_fill = UiObject("Fill", &barObject->transform())->AddComponent<platform::ui::Image>();
  bar->_fill->type = platform::ui::ImageType::Filled;
  bar->_healthText = UiObject("Health", &barObject->transform())->AddComponent<platform::ui::Text>();
  bar->_damageText = UiObject("Damage", &barObject->transform(), false)->AddComponent<platform::ui::Text>();
  auto mover = barObject->AddComponent<fishing::HealthBarMover>();
  mover->_canvasRect = areaRect;
  mover->_camera = scene->_sceneCamera;
  mover->_fishingArea = scene->_fishArea;
  healthBar->_healthBar = bar;
  healthBar->_healthBarMover = mover;
}

// The fish's path during a fight (the free wander ignores it unless the
// settings ask for it) and the pulling state's settings.
void LocationScene::BuildFishTrajectory(GameObject& root, const nlohmann::json& values, const std::string& file) {
  trajectory = root.AddComponent<fishing::FishTrajectoryInstaller>();
  const auto settings = values.find("PullingStateSettings");
  trajectory->_settings = fishing::PullingStateSettings::FromJson(
      settings == values.end() ? nlohmann::json::object() : *settings, file);
  auto points = Made<fishing::FishTrajectoryPointsProvider>("FishTrajectory");
  const auto path = values.find("FishTrajectory");
  if (path != values.end()) points->ReadJson(*path, file);
  trajectory->_pointsProvider = points;
}

namespace {

std::filesystem::path LocationValuesPath(const std::string& locationName) {
  return platform::engine::ApplicationPaths::resourcesPath() / "Locations" / (locationName + ".json");
}

fishing::TrapezoidBounds ReadTrapezoid(const AssetReader& r, const nlohmann::json& area, const std::string& at) {
  fishing::TrapezoidBounds bounds;
  bounds.Center = r.Vector3(area, "Center", at);
  r.Float(area, "Height", at, bounds.Height);
  r.Float(area, "TopHorizontalOffset", at, bounds.TopHorizontalOffset);
  r.Float(area, "TopWidth", at, bounds.TopWidth);
  r.Float(area, "BottomWidth", at, bounds.BottomWidth);
  return bounds;
}

template <class TArea>
std::shared_ptr<TArea> MadeArea(const AssetReader& r, const char* name, const nlohmann::json& values, const char* key) {
  const auto& area = r.Object(values, key, "Location");
  const std::string at = std::string("Location.") + key;
  auto component = Made<TArea>(name);
  component->_targetArea = ReadTrapezoid(r, area, at);
  component->_spaceCurvature = r.Curve(area, "SpaceCurvature", at, component->_spaceCurvature);
  return component;
}

// A particle effect on an object of its own under `parent`, off until played.
std::shared_ptr<platform::ui::ParticleSystem> MadeEffect(const char* name, platform::engine::Transform* parent) {
  auto object = GameObject::Create(name, parent);
  object->SetActive(false);
  return object->AddComponent<platform::ui::ParticleSystem>();
}

std::shared_ptr<fishing::SplashController> MadeSplash(const AssetReader& r, const char* name, const nlohmann::json& values,
                                                      const char* key) {
  const auto& settings = r.Object(values, key, "Location");
  auto object = GameObject::Create(name);
  object->SetActive(false);
  auto splash = object->AddComponent<fishing::SplashController>();
  r.Float(settings, "Duration", std::string("Location.") + key, splash->_duration);
  auto effect = GameObject::Create("Particles", &object->transform())->AddComponent<platform::ui::ParticleSystem>();
  GameObject::Create("Drops", &effect->transform())->AddComponent<platform::ui::ParticleSystem>();
  splash->_particles = {effect};
  return splash;
}

}  // namespace

std::string LocationValuesFile(const std::string& locationName) { return LocationValuesPath(locationName).string(); }

nlohmann::json ReadLocationValues(const std::string& locationName) {
  const auto file = LocationValuesFile(locationName);
  const auto text = platform::storage::ReadFileIfExists(file, 1u << 20);
  if (!text) throw platform::IOException("The location scene values '" + file + "' were not found.");
  auto values = nlohmann::json::parse(*text, nullptr, false);
  if (values.is_discarded() || !values.is_object())
    throw platform::FormatException("The location scene values '" + file + "' do not parse as a JSON object.");
  return values;
}

// The anchors, the water's effects and the presentation: the location's
// designer values place them; the camera rig and the effects are the same
// in every location. A value of the wrong kind refuses the scene, naming
// the file and the value.
void LocationScene::BuildFishingScene(const nlohmann::json& values, const std::string& file) {
  const AssetReader r(file.c_str());
  const std::string at = "Location";

  auto location = GameObject::Create("Location");
  scene->_locationController = location->AddComponent<fishing::LocationController>();
  auto water = GameObject::Create("WaterSurface", &location->transform());
  water->transform().SetPosition(r.Vector3(values, "WaterSurface", at));
  scene->_locationController->_waterSurfacePoint = platform::engine::SharedOf(water->transform());
  const auto& coastValues = r.Object(values, "Coast", at);
  auto coast = GameObject::Create("Coast", &location->transform())->AddComponent<fishing::CoastMover>();
  coast->transform().SetPosition(r.Vector3(coastValues, "Position", at + ".Coast"));
  r.Float(coastValues, "MoveDistance", at + ".Coast", coast->MoveDistance);
  coast->MoveVector = r.Vector3(coastValues, "MoveVector", at + ".Coast", coast->MoveVector);

  scene->_fishArea = MadeArea<fishing::Area>(r, "FishArea", values, "FishArea");
  scene->_castArea = MadeArea<fishing::CastArea>(r, "CastArea", values, "CastArea");
  scene->_pullUpPoint = Made<fishing::PullUpPoint>("PullUpPoint");
  scene->_pullUpPoint->transform().SetPosition(r.Vector3(values, "PullUpPoint", at));
  scene->_fishPresentationPosition = Made<fishing::FishPresentationPosition>("FishPresentation");
  scene->_fishPresentationPosition->transform().SetPosition(r.Vector3(values, "FishPresentationPosition", at));

  scene->_hookSplashController = MadeSplash(r, "HookSplash", values, "HookSplash");
  scene->_fishSplashController = MadeSplash(r, "FishSplash", values, "FishSplash");
  auto circles = Made<fishing::WaterCirclesController>("WaterCircles");
  r.Float(r.Object(values, "WaterCircles", at), "ZOffset", at + ".WaterCircles", circles->_zOffset);
  circles->_pointRipple = MadeEffect("PointRipple", &circles->transform());
  circles->_longRipple = MadeEffect("LongRipple", &circles->transform());
  scene->_waterCirclesController = circles;

  auto rig = Made<fishing::CameraAnimatorController>("CameraAnimator");
  rig->_animator = rig->gameObject().AddComponent<platform::ui::Animator>();
  using Cameras = fishing::CameraAnimatorController;
  const char* states[] = {Cameras::Idle, Cameras::Lure, Cameras::Cast, Cameras::PullUp, Cameras::FishOut, Cameras::FishPresentation};
  for (const char* state : states) rig->_animator->AddState(state);
  // Every moment of the round can follow any other.
  for (const char* from : states)
    for (const char* to : states)
      if (from != to) rig->_animator->AddTransition(from, to, to);
  auto camera = [&](const char* name) {
    return GameObject::Create(name, &rig->transform())->AddComponent<platform::engine::VirtualCamera>();
  };
  rig->_pullUpCamera = camera("PullUpCamera");
  rig->_fishPresentationCamera = camera("FishPresentationCamera");
  rig->_fishPresentationCamera->gameObject().AddComponent<platform::engine::VirtualCameraAim>();
  rig->_lureCamera = camera("LureCamera");
  rig->_castCamera = camera("CastCamera");
  r.Float(r.Object(values, "Cameras", at), "DisableFishPresentationTrackingInSeconds", at + ".Cameras",
          rig->DisableFishPresentationTrackingInSeconds);
  scene->_cameraAnimatorController = rig;

  // Both hide themselves when the scene wakes. A location without the
  // background blur keeps the component off, so the blur pass never runs.
  auto blur = Made<fishing::BlurAnimatorController>("Blur");
  bool blurEnabled = true;
  r.Bool(r.Object(values, "Blur", at), "Enabled", at + ".Blur", blurEnabled);
  blur->SetEnabled(blurEnabled);
  blur->_animator = blur->gameObject().AddComponent<platform::ui::Animator>();
  scene->_blurAnimatorController = blur;
  scene->_tintAnimatorController = Made<fishing::TintAnimatorController>("Tint");
  auto tintAnimator = scene->_tintAnimatorController->gameObject().AddComponent<platform::ui::Animator>();
  tintAnimator->AddState("Hidden");
  tintAnimator->AddState("Shown");
  tintAnimator->AddTransition("Hidden", "Shown", fishing::TintAnimatorController::TintAnim);
  tintAnimator->AddTransition("Shown", "Hidden", fishing::TintAnimatorController::HideAnim);
  scene->_tintAnimatorController->_animator = tintAnimator;
}

namespace {
// One booster slot: picture, glow, amount and plus sign over a button.
std::shared_ptr<features::cards::BoosterSlotViewController> BoosterSlot(const char* name, platform::engine::Transform* parent) {
  auto object = UiObject(name, parent);
  auto slot = object->AddComponent<features::cards::BoosterSlotViewController>();
  slot->_icon = UiObject("Icon", &object->transform())->AddComponent<platform::ui::Image>();
  slot->_button = object->AddComponent<platform::ui::Button>();
  auto glow = UiObject("Glow", &object->transform())->AddComponent<platform::ui::Animator>();
  glow->AddState("Hidden");
  glow->AddState("Shown");
  glow->AddTransition("Hidden", "Shown", features::cards::BoosterSlotViewController::GlowShow);
  glow->AddTransition("Shown", "Hidden", features::cards::BoosterSlotViewController::GlowHide);
  slot->_glow = glow;
  slot->_amountText = UiObject("Amount", &object->transform())->AddComponent<platform::ui::Text>();
  slot->_plus = UiObject("Plus", &object->transform(), false);
  return slot;
}

// Made once the scene's container has resolved: the radar views' presenters.
struct RadarPresenters {};
}  // namespace

// The fishing screen's booster panel and the boosters strip shown over
// other screens, each with its installer; the strip is off until shown.
void LocationScene::BuildBoosterViews(GameObject& root) {
  auto* canvas = &ui->_mainCanvas->transform();
  boostersSlots = root.AddComponent<features::cards::BoostersSlotsViewInstaller>();
  auto panelObject = UiObject("BoostersSlots", canvas);
  auto panel = panelObject->AddComponent<features::cards::BoostersSlotsViewController>();
  panel->_canvasGroup = panelObject->AddComponent<platform::ui::CanvasGroup>();
  panel->_weight = BoosterSlot("Weight", &panelObject->transform());
  panel->_chance = BoosterSlot("Chance", &panelObject->transform());
  panel->_speed = BoosterSlot("Speed", &panelObject->transform());
  panel->_sonar = BoosterSlot("Sonar", &panelObject->transform());
  panel->_luck = BoosterSlot("Luck", &panelObject->transform());
  boostersSlots->_boostersSlotsViewController = panel;

  boostersStatus = root.AddComponent<features::cards::BoostersStatusInstaller>();
  auto stripObject = UiObject("BoostersStatus", canvas, false);
  auto strip = stripObject->AddComponent<features::cards::BoostersStatusView>();
  strip->_canvasGroup = stripObject->AddComponent<platform::ui::CanvasGroup>();
  strip->_sortingOrderOverrider = stripObject->AddComponent<Quellbay::Utils::SortingOrderOverrider>();
  strip->_animator = stripObject->AddComponent<platform::ui::Animator>();
  strip->_weight = BoosterSlot("Weight", &stripObject->transform());
  strip->_chances = BoosterSlot("Chance", &stripObject->transform());
  strip->_sonar = BoosterSlot("Sonar", &stripObject->transform());
  strip->_speed = BoosterSlot("Speed", &stripObject->transform());
  strip->_luck = BoosterSlot("Luck", &stripObject->transform());
  boostersStatus->_boostersStatusView = strip;
  boostersStatus->_iconTemplate = UiObject("BoosterIcon", &stripObject->transform(), false)->AddComponent<platform::ui::Image>();
}

namespace {

// One layout of the catalogue under `parent`, made at once (the template is
// loaded first); the copy goes back to the catalogue when destroyed.
std::shared_ptr<GameObject> InstantiateLayout(const std::string& address, platform::engine::Transform* parent) {
  using platform::assets::Addressables;
  auto templateLoad = Addressables::LoadAssetAsync<GameObject>(address);
  templateLoad.WaitForCompletion();
  const auto handle = Addressables::InstantiateAsync(address, parent);
  Addressables::Release(templateLoad);
  const auto layout = handle.Result();
  if (!layout) {
    if (const auto error = handle.OperationException()) std::rethrow_exception(error);
    throw platform::InvalidOperationException("The layout '" + address + "' made no object.");
  }
  layout->AddComponent<Quellbay::Utils::DestroyCallbackTrigger>()->DestroyCallback = [handle] {
    Addressables::ReleaseInstance(handle);
  };
  return layout;
}

}  // namespace

// The radar screen's layouts under the canvas, as the catalogue makes them.
// The scene runs their installers and, once its container has resolved,
// injects their views and makes the presenters of the installers' child
// containers, which bind the views to the scene's radar.
void LocationScene::BuildRadarInterface() {
  namespace radar = fishing::radar;
  std::vector<std::shared_ptr<platform::engine::MonoInstaller>> installers;
  std::vector<std::shared_ptr<platform::engine::Component>> views;
  for (const char* address : {radar::RadarLayoutAddress, radar::RadarIconFlyPositionsLayoutAddress,
                              radar::CurrentLureInformationLayoutAddress, radar::RadarFieldLayoutAddress}) {
    const auto layout = InstantiateLayout(address, &ui->_mainCanvas->transform());
    radarLayouts.push_back(layout);
    for (auto& installer : layout->GetComponentsInChildren<platform::engine::MonoInstaller>(true))
      installers.push_back(std::move(installer));
    for (auto& view : layout->GetComponentsInChildren<platform::engine::Component>(true)) views.push_back(std::move(view));
  }
  context->AddInstaller([installers = std::move(installers), views = std::move(views)](platform::di::DiContainer& container) {
    for (const auto& installer : installers) installer->InstallInto(container);
    fishing::InjectComponentsOnResolve(container, "RadarInterface", views);
    // After the views' injection: the presenters show through them at once.
    // Held weakly: an installer's child container holds this container.
    std::vector<std::weak_ptr<platform::engine::MonoInstaller>> weak(installers.begin(), installers.end());
    container.Bind<RadarPresenters>()
        .FromMethod([weak = std::move(weak)] {
          for (const auto& held : weak) {
            const auto installer = held.lock();
            std::shared_ptr<platform::di::DiContainer> child;
            if (const auto view = std::dynamic_pointer_cast<radar::RadarViewInstaller>(installer)) child = view->Child();
            if (const auto field = std::dynamic_pointer_cast<radar::RadarFieldViewInstaller>(installer)) child = field->Child();
            if (child) child->ResolveRoots();
          }
          return std::make_shared<RadarPresenters>();
        })
        .AsSingle()
        .NonLazy();
  });
}

void LocationScene::BuildBarsInterface() {
  // The variant is the balance's, known once the scene's container is
  // installed (the store has synced by then).
  context->AddInstaller([canvas = platform::engine::SharedOf(ui->_mainCanvas->transform()),
                         made = barLayouts](platform::di::DiContainer& container) {
    const auto balancing = container.TryResolve<ui::IUiRootBalancing>();
    const auto config = balancing ? balancing->GlobalConfig() : nullptr;
    std::vector<std::shared_ptr<platform::engine::Component>> views;
    for (const auto& part : ui::TensionBarParts(config ? config->TensionBarVariant() : std::string())) {
      const auto layout =
          InstantiateLayout(ui::kUiTemplatesPrefix + part + ui::UiCarcaseModelProvider::kTemplateExtension, canvas.get());
      made->push_back(layout);
      for (const auto& installer : layout->GetComponentsInChildren<platform::engine::MonoInstaller>(true))
        installer->InstallInto(container);
      for (auto& view : layout->GetComponentsInChildren<platform::engine::Component>(true)) views.push_back(std::move(view));
    }
    fishing::InjectComponentsOnResolve(container, "TensionBars", std::move(views));
  });
}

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
  settings->_tutorialState2Settings =
      tutorial::TutorialState2Settings::FromJson(nlohmann::json::parse(TutorialState2SettingsValues()));
  settings->_tutorialTensionLimitPullingState =
      tutorial::TutorialTensionLimitPullingStateSettings::FromJson(nlohmann::json::parse(TutorialTensionLimitSettingsValues()));

  scene->_fishBaitController = Made<fishing::FishBaitController>("Bait");
  scene->_rodPreloadController = Made<fishing::RodPreloadController>("RodPreload");
  // The rod hangs above the water, looking out over the cast area.
  auto rodAnchor = GameObject::Create("RodAnchor", &scene->_rodPreloadController->transform());
  rodAnchor->transform().SetLocalPosition({0, 2, -5});
  scene->_rodPreloadController->SetRodAnchor(&rodAnchor->transform());
  const auto locationValues = ReadLocationValues(locationName);
  BuildFishingScene(locationValues, LocationValuesFile(locationName));
  BuildFishTrajectory(*root, locationValues, LocationValuesFile(locationName));
  scene->_sceneCamera = Made<platform::engine::Camera>("Main Camera");

  ui->_mainCanvas = Made<platform::ui::Canvas>("Canvas");
  controllers = GameObject::Create("Controllers", &ui->_mainCanvas->transform());
  auto hud = GameObject::Create("Hud", &controllers->transform());
  GameObject::Create("Hint", &hud->transform());
  hudLayouts = BuildHudLayouts(*root, ui->_mainCanvas->transform());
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
  // Above the menus: everything that flies is parented under it.
  auto overlayObject = GameObject::Create("GameUiOverlay", &ui->_mainCanvas->transform());
  auto overlayRect = overlayObject->AddComponent<platform::engine::RectTransform>();
  overlayRect->SetAnchorMin({0, 0});
  overlayRect->SetAnchorMax({1, 1});
  overlayRect->SetSizeDelta({0, 0});
  ui->_gameUiOverlay = overlayObject->AddComponent<game::ui::GameUiOverlay>();
  overlayObject->SetActive(false);
  ui->_overrideProvider = std::make_shared<game::ui::CommonFlyingElementOverrideAssetProvider>(
      std::vector<game::ui::IFlyingElementOverrideProvider::IBinder>{});
  auto flyPool = GameObject::Create("FlyingItemsPool", &ui->_mainCanvas->transform());
  flyPool->SetActive(false);
  ui->_flyPool = platform::engine::SharedOf(flyPool->transform());

  BuildTutorialOverlays(*root);
  BuildRoundInterface(*root);
  BuildBoosterViews(*root);
  BuildRadarInterface();
  BuildBarsInterface();

  audio->_reelAudioSettings = fishing::ReelAudioSettings::FromJson(nlohmann::json::parse(ReelAudioSettingsValues()));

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

void SetTutorialSettingsValues(const std::string& state2Json, const std::string& tensionLimitJson) {
  TutorialState2SettingsValues() = state2Json;
  TutorialTensionLimitSettingsValues() = tensionLimitJson;
}

void SetReelAudioSettingsValues(const std::string& reelAudioSettingsJson) { ReelAudioSettingsValues() = reelAudioSettingsJson; }

void RegisterLocationScenes() {
  fishing::radar::RegisterRadarLayouts();
  fishing::hud::RegisterBarLayouts();
  for (const auto name : LocationSceneNames)
    platform::engine::SceneManager::RegisterScene(std::string(name), [name](platform::engine::Scene) {
      LocationScene scene;
      scene.locationName = std::string(name);
      scene.BuildInactive();
    });
}

}  // namespace game::startup
