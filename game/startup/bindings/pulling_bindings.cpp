#include "game/startup/bindings/pulling_bindings.h"

#include "game/stand_ins/pulling_services.h"
#include "game/stand_ins/rod_rig_scene_services.h"
#include "game/startup/bindings/settings_assets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindPullingSettings(di::DiContainer& container) {
  BindBlankSettings<si::RodLineLocationConfigs>(container);
  container.Bind<si::PullingRodMoveSettings>().WithId("NormalSettings").FromInstance(std::make_shared<si::PullingRodMoveSettings>());
  container.Bind<si::PullingRodMoveSettings>().WithId("PowerMoveSettings").FromInstance(std::make_shared<si::PullingRodMoveSettings>());
}

void BindPulling(di::DiContainer& container) {
  container.BindInterfacesTo<si::CurrentLocationRodLineConfigProvider>().AsSingle();
}

void BindPullingScene(di::DiContainer& container) {
  container.Bind<si::ICoreMechanicsModel>().FromSubContainerResolve().ByInstaller<si::CompositeCoreMechanicsInstaller>().AsCached();
  container.Bind<si::IRodMoveStrategy>().To<si::PullingRodMovingStrategy>().AsSingle();
  container.BindInterfacesAndSelfTo<si::RodAssetPathGetter>().AsSingle();
  container.BindFactory<si::RodGameObjectFactory>().Binding().AsSingle();
  container.Bind<si::IGameRodProvider, si::IGameRodProviderLoader>().To<si::GameRodProvider>().AsSingle();
  container.Install<si::GameRodMvpdInstaller>();
  container.Install<si::ReelButtonMechanicsInstaller>();
}

}  // namespace game::startup::bindings
