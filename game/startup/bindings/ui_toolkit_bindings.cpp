#include "game/startup/bindings/ui_toolkit_bindings.h"

#include "game/stand_ins/ui_toolkit_scene_services.h"
#include "game/stand_ins/ui_toolkit_services.h"
#include "game/startup/bindings/settings_assets.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/signal_bus.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

void BindUiToolkitSettings(di::DiContainer& container) {
  BindBlankSettings<si::RedDotPrioritySettings, si::FlyEffectSettings>(container);
  container.BindInterfacesAndSelfTo<si::RewardsClaimFlowSettings>().FromInstance(std::make_shared<si::RewardsClaimFlowSettings>());
  BindBlankSettings<si::RedDotDeltasSettings>(container);
}

void BindUiToolkit(di::DiContainer& container) {
  Ext::BindCrossSceneProvider<si::IUiItemsFlyMechanicsService>(container);
  Ext::BindCrossSceneProvider<si::InputLockController>(container);
  container.Bind<si::GameTimeScaleChangingService>().AsSingle();
  container.Bind<si::SoftMaskMassFix>().AsSingle().NonLazy();
}

void DeclareUiToolkitSignals(di::DiContainer& container) {
  container.Resolve<di::SignalBus>()->DeclareSignal<si::SwitchLayoutSignal>();
}

void BindUiToolkitScene(di::DiContainer& container) {
  container.Bind<si::RedDotPriorityService>().AsSingle();
  container.Install<si::RedDotSystemConfiguratorsInstaller>();
}

}  // namespace game::startup::bindings
