// The location scene's anchors, water effects and camera rig, placed by the location's designer values, and the fish's path.
#include "game/startup/location_scene.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "game/fishing/hud/health_bar.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/fishing/states/pulling/fish_move_strategy.h"
#include "game/fishing/states/pulling/pulling_state_settings.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/location_scene_objects.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/camera.h"
#include "platform/engine/virtual_camera.h"
#include "platform/storage/atomic_file.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::startup {

using namespace location_objects;
using services::balancing::AssetReader;

// The fish's path during a fight (the free wander ignores it unless the
// settings ask for it) and the pulling state's settings.
void LocationScene::BuildFishTrajectory(GameObject& root, const nlohmann::json& values, const std::string& file) {
  // The component sits on the scene's root object and its two fields are filled here by hand. The
  // local shared pointer in the LocationScene keeps it reachable for the caller after this method
  // returns.
  trajectory = root.AddComponent<fishing::FishTrajectoryInstaller>();
  const auto settings = values.find("PullingStateSettings");
  // A location without this section still goes through FromJson, with an empty object in its
  // place, so settings are made by one route either way. The file name goes along with the values.
  trajectory->_settings = fishing::PullingStateSettings::FromJson(
      settings == values.end() ? nlohmann::json::object() : *settings, file);
  // The provider is made and assigned even when the file has no path. In that case ReadJson is
  // skipped and the provider keeps the points it was constructed with, so _pointsProvider is set
  // for every location.
  auto points = Made<fishing::FishTrajectoryPointsProvider>("FishTrajectory");
  const auto path = values.find("FishTrajectory");
  if (path != values.end()) points->ReadJson(*path, file);
  trajectory->_pointsProvider = points;
}

namespace {

std::filesystem::path LocationValuesPath(const std::string& locationName) {
  // The extension is joined to the name as text before the path is built, so "location_1" gives
  // Locations/location_1.json under the resources folder, and a dot inside a name would survive.
  return platform::engine::ApplicationPaths::resourcesPath() / "Locations" / (locationName + ".json");
}

// `at` is the dotted place of the area in the file, such as "Location.FishArea", and goes with
// each read. Center is returned by its read, while the four sizes are written straight into the
// fields of `bounds`.
fishing::TrapezoidBounds ReadTrapezoid(const AssetReader& r, const nlohmann::json& area, const std::string& at) {
  fishing::TrapezoidBounds bounds;
  bounds.Center = r.Vector3(area, "Center", at);
  r.Float(area, "Height", at, bounds.Height);
  r.Float(area, "TopHorizontalOffset", at, bounds.TopHorizontalOffset);
  r.Float(area, "TopWidth", at, bounds.TopWidth);
  r.Float(area, "BottomWidth", at, bounds.BottomWidth);
  return bounds;
}

// Works for any component that has _targetArea and _spaceCurvature; here these are Area and
// CastArea. `name` becomes the object's name and `key` selects the section of the file, so the two
// may differ.
template <class TArea>
std::shared_ptr<TArea> MadeArea(const AssetReader& r, const char* name, const nlohmann::json& values, const char* key) {
  const auto& area = r.Object(values, key, "Location");
  const std::string at = std::string("Location.") + key;
  auto component = Made<TArea>(name);
  component->_targetArea = ReadTrapezoid(r, area, at);
  // The component's own curve is handed to the read and the result is stored back over it.
  component->_spaceCurvature = r.Curve(area, "SpaceCurvature", at, component->_spaceCurvature);
  return component;
}

// A particle effect on an object of its own under `parent`, off until played.
std::shared_ptr<platform::ui::ParticleSystem> MadeEffect(const char* name, platform::engine::Transform* parent) {
  auto object = GameObject::Create(name, parent);
  // Switched off before the particle system is added, so the component never sits on an active
  // object of its own.
  object->SetActive(false);
  return object->AddComponent<platform::ui::ParticleSystem>();
}

// Builds a chain of three objects: the splash, "Particles" under it and "Drops" under that. Only
// the splash object is switched off itself; the two below it are inactive through their parent.
std::shared_ptr<fishing::SplashController> MadeSplash(const AssetReader& r, const char* name, const nlohmann::json& values,
                                                      const char* key) {
  const auto& settings = r.Object(values, key, "Location");
  auto object = GameObject::Create(name);
  object->SetActive(false);
  auto splash = object->AddComponent<fishing::SplashController>();
  r.Float(settings, "Duration", std::string("Location.") + key, splash->_duration);
  auto effect = GameObject::Create("Particles", &object->transform())->AddComponent<platform::ui::ParticleSystem>();
  GameObject::Create("Drops", &effect->transform())->AddComponent<platform::ui::ParticleSystem>();
  // Only the upper effect is listed. The drops are tied to it by being its child, so moving them
  // elsewhere in the hierarchy would cut them off from the controller.
  splash->_particles = {effect};
  return splash;
}

}  // namespace

std::string LocationValuesFile(const std::string& locationName) { return LocationValuesPath(locationName).string(); }

nlohmann::json ReadLocationValues(const std::string& locationName) {
  const auto file = LocationValuesFile(locationName);
  const auto text = platform::storage::ReadFileIfExists(file, 1u << 20);
  // Only an absent file ends here. An empty file does yield a text, fails to parse and is refused
  // below as a format error instead.
  if (!text) throw platform::IOException("The location scene values '" + file + "' were not found.");
  // With the last argument false, the parser returns a discarded value instead of throwing its own
  // exception, which lets the refusal below name the file.
  auto values = nlohmann::json::parse(*text, nullptr, false);
  // Valid JSON of another kind, such as [] or 5, is refused too, because the builders look
  // sections up by key.
  if (values.is_discarded() || !values.is_object())
    throw platform::FormatException("The location scene values '" + file + "' do not parse as a JSON object.");
  return values;
}

// The anchors, the water's effects and the presentation: the location's
// designer values place them; the camera rig and the effects are the same
// in every location. A value of the wrong kind refuses the scene, naming
// the file and the value.
void LocationScene::BuildFishingScene(const nlohmann::json& values, const std::string& file) {
  // `file` belongs to the caller and outlives the reader, so the character pointer stays valid for
  // the whole method.
  const AssetReader r(file.c_str());
  const std::string at = "Location";

  // `scene` must already hold its installer when this method runs, since nearly everything made
  // below is stored through it.
  auto location = GameObject::Create("Location");
  scene->_locationController = location->AddComponent<fishing::LocationController>();
  auto water = GameObject::Create("WaterSurface", &location->transform());
  water->transform().SetPosition(r.Vector3(values, "WaterSurface", at));
  // The controller takes the water object's transform rather than the object, as a shared pointer
  // obtained from the reference.
  scene->_locationController->_waterSurfacePoint = platform::engine::SharedOf(water->transform());
  const auto& coastValues = r.Object(values, "Coast", at);
  auto coast = GameObject::Create("Coast", &location->transform())->AddComponent<fishing::CoastMover>();
  coast->transform().SetPosition(r.Vector3(coastValues, "Position", at + ".Coast"));
  r.Float(coastValues, "MoveDistance", at + ".Coast", coast->MoveDistance);
  // The mover's present vector is passed into the read, unlike Position above, which has no such
  // value to offer.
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
  // This list drives both loops below, so a state added here also gets its transitions. Six states
  // give 6 x 5 = 30 of them, each named after its target: Cast to PullUp uses PullUp. The `from !=
  // to` test compares pointers, which suffices because both loops walk this same array.
  const char* states[] = {Cameras::Idle, Cameras::Lure, Cameras::Cast, Cameras::PullUp, Cameras::FishOut, Cameras::FishPresentation};
  for (const char* state : states) rig->_animator->AddState(state);
  // Every moment of the round can follow any other.
  for (const char* from : states)
    for (const char* to : states)
      if (from != to) rig->_animator->AddTransition(from, to, to);
  // Each camera is a child of the rig, on an object of its own.
  auto camera = [&](const char* name) {
    return GameObject::Create(name, &rig->transform())->AddComponent<platform::engine::VirtualCamera>();
  };
  rig->_pullUpCamera = camera("PullUpCamera");
  rig->_fishPresentationCamera = camera("FishPresentationCamera");
  // Of the four cameras, this one alone gets the aim component.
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
  // Only the component is switched off. The object and its controller are still made, so the
  // scene's _blurAnimatorController is set in every location.
  blur->SetEnabled(blurEnabled);
  blur->_animator = blur->gameObject().AddComponent<platform::ui::Animator>();
  scene->_blurAnimatorController = blur;
  scene->_tintAnimatorController = Made<fishing::TintAnimatorController>("Tint");
  auto tintAnimator = scene->_tintAnimatorController->gameObject().AddComponent<platform::ui::Animator>();
  // Two states with one transition each way: TintAnim leads from Hidden to Shown and HideAnim
  // leads back. Neither has a transition from the state it ends in, so repeating one has no
  // further transition to take.
  tintAnimator->AddState("Hidden");
  tintAnimator->AddState("Shown");
  tintAnimator->AddTransition("Hidden", "Shown", fishing::TintAnimatorController::TintAnim);
  tintAnimator->AddTransition("Shown", "Hidden", fishing::TintAnimatorController::HideAnim);
  // The controller receives its animator once the states and transitions are in place.
  scene->_tintAnimatorController->_animator = tintAnimator;
}

}  // namespace game::startup
