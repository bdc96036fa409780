#include "game/startup/bindings/pulling_bindings.h"

#include "game/fishing/pulling/composite_core_mechanics_model.h"
#include "game/fishing/pulling/game_balancing_pulling_reader.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/player_state/player_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/stand_ins/pulling_services.h"
#include "game/stand_ins/rod_rig_scene_services.h"
#include "game/startup/bindings/settings_assets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;
namespace pulling = game::fishing::pulling;

void BindPullingSettings(di::DiContainer& container) {
  BindBlankSettings<si::RodLineLocationConfigs>(container);
  container.Bind<si::PullingRodMoveSettings>().WithId("NormalSettings").FromInstance(std::make_shared<si::PullingRodMoveSettings>());
  container.Bind<si::PullingRodMoveSettings>().WithId("PowerMoveSettings").FromInstance(std::make_shared<si::PullingRodMoveSettings>());
}

void BindPulling(di::DiContainer& container) {
  container.BindInterfacesTo<si::CurrentLocationRodLineConfigProvider>().AsSingle();
}

void BindPullingScene(di::DiContainer& container) {
  // Until the cast button's installer binds the reel input, the scene does.
  container.Bind<pulling::ReelInputController, pulling::IReelInput, di::ITickable, di::ILateTickable>()
      .To<pulling::ReelInputController>()
      .AsSingle();
  container.BindInterfacesTo<pulling::GameBalancingPullingReader>().AsSingle();
  container.BindInterfacesTo<pulling::PlayerStatePullingReader>().AsSingle();
  container.Bind<pulling::ICoreMechanicsModel>()
      .FromSubContainerResolve()
      .ByInstaller<pulling::CompositeCoreMechanicsInstaller>()
      .AsCached();
  container.Bind<si::IRodMoveStrategy>().To<si::PullingRodMovingStrategy>().AsSingle();
  container.BindInterfacesAndSelfTo<si::RodAssetPathGetter>().AsSingle();
  container.BindFactory<si::RodGameObjectFactory>().Binding().AsSingle();
  container.Bind<si::IGameRodProvider, si::IGameRodProviderLoader>().To<si::GameRodProvider>().AsSingle();
  container.Install<si::GameRodMvpdInstaller>();
  container.Install<si::ReelButtonMechanicsInstaller>();
}

}  // namespace game::startup::bindings
