#include "game/startup/bindings/radar_bindings.h"

#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/radar/radar_installers.h"
#include "game/ui/scene_mono_controller.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/startup/radar_lure_card_stand_in.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/hud/booster_hints.h"
#include "game/player_state/cards/cards_faces.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/factory.h"

namespace game::startup::bindings {

namespace di = platform::di;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

void BindRadarSettings(di::DiContainer& container, std::shared_ptr<fishing::hud::RadarFishSettings> radarFishSettings,
                       std::shared_ptr<fishing::HealthBarSettings> healthBarSettings) {
  container.Bind<fishing::hud::RadarFishSettings>().FromInstance(std::move(radarFishSettings));
  container.Bind<fishing::HealthBarSettings>().FromInstance(healthBarSettings ? std::move(healthBarSettings)
                                                                              : std::make_shared<fishing::HealthBarSettings>());
}

void BindRadar(di::DiContainer& container) {
  Ext::BindCrossSceneProvider<fishing::FishingGameInterfaceController>(container);
  container.Bind<fishing::FishingGameInputModel>().AsSingle();
  container.Install<fishing::radar::RadarProjectInstaller>();
  container.Bind<ui::ISceneMonoControllerProxy, ui::ISceneMonoController>().To<ui::SceneMonoControllerProxy>().AsSingle();
}

void BindRadarScene(di::DiContainer& container) {
  container.Install<fishing::radar::RadarSceneInstaller>();
  container.Bind<RadarLureCardUpgradeStandIn>().AsSingle().NonLazy();
  // A child with its own kernel, ticked and disposed with this container and
  // resolved once the scene's container has.
  Ext::InstallInIsolatedContainerSceneContext<fishing::radar::TargetSplashViewInstaller>(container, true);
}

}  // namespace game::startup::bindings
