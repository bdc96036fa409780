/*
 * Fills the dependency container of a location scene from the objects the scene builder has put
 * into the installer's fields. The scene's own objects are bound first, as ready instances. Two
 * eager factories follow, which run only when the container is built: one injects the rod
 * preloader, the other adds the scene controller to the scene's object. Each subsystem then binds
 * its own part into the same container, in a fixed order. Factories can therefore ask for things
 * that are bound further down, while the instances taken from the fields have to exist before the
 * installer runs.
 */
#include "game/startup/location_scene_installers.h"

#include "game/features/duels/screens/duel_popup.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "platform/engine/camera.h"
#include "platform/ui/widgets.h"

#include "game/startup/bindings/analytics_bindings.h"
#include "game/startup/bindings/cards_bindings.h"
#include "game/startup/bindings/cards_menu_bindings.h"
#include "game/startup/bindings/chests_bindings.h"
#include "game/startup/bindings/duel_screens_bindings.h"
#include "game/startup/bindings/duels_bindings.h"
#include "game/startup/bindings/fishing_round_bindings.h"
#include "game/startup/bindings/main_menu_bindings.h"
#include "game/startup/bindings/player_state_bindings.h"
#include "game/startup/bindings/pulling_bindings.h"
#include "game/startup/bindings/radar_bindings.h"
#include "game/startup/bindings/rewards_screens_bindings.h"
#include "game/startup/bindings/tutorial_bindings.h"
#include "game/startup/bindings/ui_framework_bindings.h"
#include "game/startup/bindings/ui_toolkit_bindings.h"
#include "libs/game_utils/installer_fields.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/states/pulling/fishing_data_setup_strategy.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::startup {

using Quellbay::Utils::Filled;

namespace di = platform::di;
using Quellbay::Utils::ContainerQuellbayStaticExtensions;

// Binds nothing; it just gives the container a readable name.
void GameSceneSettingsInstaller::InstallBindings() { Container().SetName("Game scene settings"); }

namespace {
// An empty marker. It exists so that the container has something to create eagerly, and creating
// it runs the injection below.
struct RodPreloadInjection {};
}  // namespace

void GameSceneInstaller::InstallBindings() {
  auto& container = Container();
  // Passes the value through Filled together with the installer's and the field's name, so that an
  // empty field is reported by name at this point and not later, when something resolves it. The
  // reference return avoids copying the shared pointer.
  auto field = [](const auto& value, const char* name) -> const auto& { return Filled(value, "GameSceneInstaller", name); };

  // Bound under an id, so whoever needs this area asks for it by AreaType::Fish and not by the
  // type alone.
  container.Bind<fishing::Area>().WithId(fishing::AreaType::Fish).FromInstance(field(_fishArea, "_fishArea"));
  container.Bind<fishing::CastArea>().FromInstance(field(_castArea, "_castArea"));
  container.Bind<fishing::PullUpPoint>().FromInstance(field(_pullUpPoint, "_pullUpPoint"));
  container.Bind<fishing::FishPresentationPosition>().FromInstance(field(_fishPresentationPosition, "_fishPresentationPosition"));
  container.Bind<platform::engine::Camera>().FromInstance(field(_sceneCamera, "_sceneCamera"));

  // A copy of the shared pointer, not a reference: the factory below captures it and runs after
  // this method has returned.
  auto rodPreload = field(_rodPreloadController, "_rodPreloadController");
  ContainerQuellbayStaticExtensions::BindSelfWithIDisposable<fishing::RodPreloadController>(container).FromInstance(rodPreload);
  // The scene component is injected once the container is built.
  container.Bind<RodPreloadInjection>()
      .FromMethod([rodPreload](di::InjectContext& context) {
        // No extra arguments are supplied, so whatever the controller needs has to come from the
        // container itself.
        di::detail::Arguments none;
        rodPreload->Inject(*context.Container, none);
        return std::make_shared<RodPreloadInjection>();
      })
      .AsSingle()
      .NonLazy();

  container.Bind<fishing::CameraAnimatorController>().FromInstance(field(_cameraAnimatorController, "_cameraAnimatorController"));
  container.Bind<fishing::BlurAnimatorController>().FromInstance(field(_blurAnimatorController, "_blurAnimatorController"));
  container.Bind<fishing::TintAnimatorController>().FromInstance(field(_tintAnimatorController, "_tintAnimatorController"));
  container.Bind<fishing::LocationController>().FromInstance(field(_locationController, "_locationController"));
  container.Bind<fishing::FishBaitController>().FromInstance(field(_fishBaitController, "_fishBaitController"));
  container.Bind<fishing::WaterCirclesController>().FromInstance(field(_waterCirclesController, "_waterCirclesController"));

  // Both splashes have the same type, and the id is what tells them apart. Swapping the two fields
  // would still compile and would play each splash in the other's place.
  container.Bind<fishing::SplashController>().WithId(fishing::SplashType::Hook).FromInstance(field(_hookSplashController, "_hookSplashController"));
  container.Bind<fishing::SplashController>().WithId(fishing::SplashType::Fish).FromInstance(field(_fishSplashController, "_fishSplashController"));

  // The scene context's own object carries it; run from another container,
  // this installer's object does.
  auto* scene = platform::engine::SceneContextComponent::ForContainer(&container);
  // Worked out now and captured by value, so the factory below holds a shared pointer to the
  // object and does not depend on this installer when it runs.
  auto root = platform::engine::SharedOf(scene ? scene->gameObject() : gameObject());
  // Eager: it registers with the project's proxy, so menus can hide the
  // scene before anything here asks for it.
  container.Bind<fishing::SceneMonoController>()
      .FromMethod([root](di::InjectContext& context) {
        auto& from = *context.Container;
        // The component is added when the factory runs, not during installation. By then the
        // interface controller and the other services it is constructed with can have been bound
        // by later installers.
        auto controller = root->AddComponent<fishing::SceneMonoController>();
        controller->Construct(from.Resolve<fishing::LocationController>(), from.Resolve<fishing::RodPreloadController>(),
                              from.Resolve<fishing::FishingGameInterfaceController>(), from.Resolve<AppEventsData>(),
                              from.Resolve<ui::ISceneMonoControllerProxy>());
        return controller;
      })
      .AsSingle()
      .NonLazy();
  // FromResolve hands out the controller bound above, so the notifier and the controller are one
  // object. A separate creation would put a second controller on the scene.
  container.Bind<services::performance::ISceneDestroyNotifier>().To<fishing::SceneMonoController>().FromResolve();

  // Each subsystem's part of the scene, in an order that keeps the eager
  // objects, the disposable ones and the isolated children where they were.
  using namespace bindings;
  container.Install<fishing::FishingDataSetupStrategyInstaller>();
  BindPullingScene(container);
  BindPlayerStateScene(container);
  BindRewardsScreensScene(container);
  BindUiToolkitScene(container);
  BindFishingRoundScene(container);
  // Passed without the check the other fields get, because the popup inside is filled in later.
  // The scene builder creates an empty holder, and an installer of the scene context puts the
  // popup in once the balance has named the layout; if that layout has no popup, the holder stays
  // empty.
  BindDuelsScene(container, _duelPopup);
  BindChestsScene(container);
  BindCardsScene(container);
  BindUiFrameworkScene(container);
  BindCardsMenuScene(container);
  BindRadarScene(container);
  BindDuelScreensScene(container);
  BindMainMenuScene(container);
  BindRedDotConfigurators(container);
  BindTutorialScene(container);
  BindAnalyticsScene(container);

  container.SetName("Game scene");
}

}  // namespace game::startup
