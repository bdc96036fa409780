#include "game/startup/bindings/radar_bindings.h"

#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/health_bar.h"
#include "game/stand_ins/headless_round.h"
#include "game/ui/scene_mono_controller.h"
#include "game/stand_ins/radar_scene_services.h"
#include "game/stand_ins/radar_services.h"
#include "game/startup/bindings/settings_assets.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/factory.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;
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
  container.Install<si::RadarProjectInstaller>();
  container.Bind<ui::ISceneMonoControllerProxy, ui::ISceneMonoController>().To<ui::SceneMonoControllerProxy>().AsSingle();
}

void BindRadarScene(di::DiContainer& container) {
  // Headless: a result that counts as presented once saved, a radar that
  // ends at the first shot on one of three targets.
  container.BindInterfacesTo<si::RadarResultModel>()
      .FromMethod([] {
        auto model = std::make_shared<si::RadarResultModel>();
        model->PresentOnSave = true;
        return model;
      })
      .AsSingle();
  container.Bind<si::IRadarSystem>().To<si::HeadlessRadarSystem>().AsSingle();
  container.Bind<si::ITargetsCollectionData>().To<si::HeadlessTargetsCollectionData>().AsSingle();
  container.Bind<si::ITargetsCollectionModel>().AsSingle();
  container.Bind<si::IMarkerData>().AsSingle();
  container.Bind<si::IRadarLuresData>().AsSingle();
  container.Bind<si::ITargetSplashModel>().AsSingle();
  container.Bind<si::RadarFieldActivation>().AsSingle();
  container.Install<si::RadarSceneInstaller>();
  // A child with its own kernel, ticked and disposed with this container and
  // resolved once the scene's container has.
  Ext::InstallInIsolatedContainerSceneContext<si::TargetSplashViewInstaller>(container, true);
}

}  // namespace game::startup::bindings
