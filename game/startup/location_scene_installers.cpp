#include "game/startup/location_scene_installers.h"

#include "game/startup/bindings/analytics_bindings.h"
#include "game/startup/bindings/cards_bindings.h"
#include "game/startup/bindings/cards_menu_bindings.h"
#include "game/startup/bindings/chests_bindings.h"
#include "game/startup/bindings/duel_screens_bindings.h"
#include "game/startup/bindings/duels_bindings.h"
#include "game/startup/bindings/fishing_round_bindings.h"
#include "game/startup/bindings/player_state_bindings.h"
#include "game/startup/bindings/pulling_bindings.h"
#include "game/startup/bindings/radar_bindings.h"
#include "game/startup/bindings/rewards_screens_bindings.h"
#include "game/startup/bindings/tutorial_bindings.h"
#include "game/startup/bindings/ui_framework_bindings.h"
#include "game/startup/bindings/ui_toolkit_bindings.h"
#include "game/startup/installer_fields.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::startup {

namespace di = platform::di;
using Quellbay::Utils::ContainerQuellbayStaticExtensions;

void GameSceneSettingsInstaller::InstallBindings() { Container().SetName("Game scene settings"); }

namespace {
struct RodPreloadInjection {};
}  // namespace

void GameSceneInstaller::InstallBindings() {
  auto& container = Container();
  auto field = [](const auto& value, const char* name) -> const auto& { return Filled(value, "GameSceneInstaller", name); };

  container.Bind<si::Area>().WithId(si::AreaType::Fish).FromInstance(field(_fishArea, "_fishArea"));
  container.Bind<si::CastArea>().FromInstance(field(_castArea, "_castArea"));
  container.Bind<si::PullUpPoint>().FromInstance(field(_pullUpPoint, "_pullUpPoint"));
  container.Bind<si::FishPresentationPosition>().FromInstance(field(_fishPresentationPosition, "_fishPresentationPosition"));
  container.Bind<platform::engine::Camera>().FromInstance(field(_sceneCamera, "_sceneCamera"));

  auto rodPreload = field(_rodPreloadController, "_rodPreloadController");
  ContainerQuellbayStaticExtensions::BindSelfWithIDisposable<fishing::RodPreloadController>(container).FromInstance(rodPreload);
  // The scene component is injected once the container is built.
  container.Bind<RodPreloadInjection>()
      .FromMethod([rodPreload](di::InjectContext& context) {
        di::detail::Arguments none;
        rodPreload->Inject(*context.Container, none);
        return std::make_shared<RodPreloadInjection>();
      })
      .AsSingle()
      .NonLazy();

  container.Bind<si::CameraAnimatorController>().FromInstance(field(_cameraAnimatorController, "_cameraAnimatorController"));
  container.Bind<si::BlurAnimatorController>().FromInstance(field(_blurAnimatorController, "_blurAnimatorController"));
  container.Bind<si::TintAnimatorController>().FromInstance(field(_tintAnimatorController, "_tintAnimatorController"));
  container.Bind<si::LocationController>().FromInstance(field(_locationController, "_locationController"));
  container.Bind<fishing::FishBaitController>().FromInstance(field(_fishBaitController, "_fishBaitController"));
  container.Bind<si::WaterCirclesController>().FromInstance(field(_waterCirclesController, "_waterCirclesController"));

  container.Bind<si::SplashController>().WithId(si::SplashType::Hook).FromInstance(field(_hookSplashController, "_hookSplashController"));
  container.Bind<si::SplashController>().WithId(si::SplashType::Fish).FromInstance(field(_fishSplashController, "_fishSplashController"));

  // The scene context's own object carries it; run from another container,
  // this installer's object does.
  auto* scene = platform::engine::SceneContextComponent::ForContainer(&container);
  auto root = platform::engine::SharedOf(scene ? scene->gameObject() : gameObject());
  container.Bind<si::SceneMonoController>().FromMethod(platform::engine::NewComponentOn<si::SceneMonoController>(root)).AsSingle();

  // Each subsystem's part of the scene, in an order that keeps the eager
  // objects, the disposable ones and the isolated children where they were.
  using namespace bindings;
  BindPullingScene(container);
  BindPlayerStateScene(container);
  BindRewardsScreensScene(container);
  BindUiToolkitScene(container);
  BindFishingRoundScene(container);
  BindDuelsScene(container);
  BindChestsScene(container);
  BindCardsScene(container);
  BindUiFrameworkScene(container);
  BindCardsMenuScene(container);
  BindRadarScene(container);
  BindDuelScreensScene(container);
  BindRedDotConfigurators(container);
  BindTutorialScene(container);
  BindAnalyticsScene(container);

  container.SetName("Game scene");
}

}  // namespace game::startup
