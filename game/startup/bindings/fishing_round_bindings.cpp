#include "game/startup/bindings/fishing_round_bindings.h"

#include "game/stand_ins/fishing_round_services.h"
#include "game/stand_ins/fishing_scene_services.h"
#include "game/startup/bindings/settings_assets.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

void BindFishingRoundSettings(di::DiContainer& container) {
  BindBlankSettings<si::UnsuccessfulFishingSettings, si::WaitingStateSettings, si::BaitThrowingGameSettings,
                    si::CastingStateSettings, si::ReelSettings, si::StartCastSettings, si::FishBitingStateSettings,
                    si::PullUpStateSettings, si::LureSelectionStateSettings, si::UnbreakableLinePullingStateSettings>(container);
}

void BindFishingRound(di::DiContainer& container) {
  Ext::BindCrossSceneProvider<si::FishingGameStateMachine>(container);
  container.Bind<si::CardEquipmentModel>().AsSingle().NonLazy();
  container.Bind<si::GameCeremoniesData>().AsSingle();
  container.Bind<si::CardEquipmentNetworkHandler>().AsSingle();
  container.BindInterfacesTo<si::BuyShopModule>().AsSingle();
  container.Install<si::LocationsInstaller>();
}

void BindFishingRoundScene(di::DiContainer& container) {
  container.BindInterfacesAndSelfTo<si::FishingModelProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<si::FishingModelTypeSelector>().AsSingle();
  container.BindInterfacesAndSelfTo<si::FishProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<si::HardcodedFishingHandler>().AsSingle();
  container.BindInterfacesAndSelfTo<si::NetworkingFishingHandler>().AsSingle();
  container.BindInterfacesAndSelfTo<si::FishingModel>().AsSingle();
  container.Install<si::FishingGameStateMachineInstaller>();
  container.Install<si::FishingGameStateMachineDuelsOverrideInstaller>();
}

}  // namespace game::startup::bindings
