#include "game/startup/bindings/fishing_round_bindings.h"

#include "game/fishing/fishing_game_state_machine_installer.h"
#include "game/fishing/fishing_game_states_configurator.h"
#include "game/networking/log_client.h"
#include "game/stand_ins/fishing_round_services.h"
#include "game/stand_ins/fishing_scene_services.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/startup/fishing_round_stand_ins.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

namespace {

// Turns the fishing machine's transition lines on, once its configurator exists.
class FishingGameStatesLogging final {
 public:
  using Dependencies = di::Deps<fishing::FishingGameStatesConfigurator>;
  explicit FishingGameStatesLogging(const std::shared_ptr<fishing::FishingGameStatesConfigurator>& configurator) {
    configurator->ConfigureLogging();
  }
};

}  // namespace

void BindFishingRoundSettings(di::DiContainer& container) {
  BindBlankSettings<si::UnsuccessfulFishingSettings, si::WaitingStateSettings, si::BaitThrowingGameSettings,
                    si::CastingStateSettings, si::ReelSettings, si::StartCastSettings, si::FishBitingStateSettings,
                    si::PullUpStateSettings, si::LureSelectionStateSettings, si::UnbreakableLinePullingStateSettings>(container);
}

void BindFishingRound(di::DiContainer& container) {
  Ext::BindCrossSceneProvider<state_machine::FishingGameStateMachine>(container);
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
  container.Install<fishing::FishingGameStateMachineInstaller>();
  container.Install<StandInStateStrategiesInstaller>();
  container.Install<fishing::FishingGameStateMachineDuelsOverrideInstaller>();
  container.Install<StandInDuelStateStrategiesInstaller>();
  // The transition lines are debug lines: written only when the game's log admits them.
  using Orvendal::Logger::LogLevel;
  if ((networking::LogClient::Level & LogLevel::Debug) == LogLevel::Debug) {
    container.Bind<FishingGameStatesLogging>().AsSingle();
    Ext::AutoResolveOnSceneLoad<FishingGameStatesLogging>(container);
  }
}

}  // namespace game::startup::bindings
