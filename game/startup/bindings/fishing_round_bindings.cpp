/*
 * Registers the fishing round's objects for dependency injection, split by lifetime. Settings and
 * the models that outlast a location go in the project container, while the fishing models,
 * handlers and state machine of one location go in that scene's container. Apart from the
 * settings, which are bound as finished values, the functions mostly record how to build an
 * object, and the container builds it when it is asked for. Project objects reach the scene's
 * state machine through a cross-scene provider, since the machine itself is bound only in the
 * scene.
 */
#include "game/startup/bindings/fishing_round_bindings.h"

#include "game/features/duels/states/lure_selection_state_settings.h"
#include "game/fishing/hub/buy_shop_module.h"
#include "game/fishing/hub/card_equipment_model.h"
#include "game/fishing/round/fish_provider.h"
#include "game/fishing/machine/fishing_game_state_machine_installer.h"
#include "game/fishing/round/fishing_model.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/states/fishing_state_settings.h"
#include "game/fishing/round/hardcoded_fishing_handler.h"
#include "game/fishing/round/networking_fishing_handler.h"
#include "game/player_state/locations_data.h"
#include "game/fishing/machine/fishing_game_states_configurator.h"
#include "game/networking/custom_network.h"
#include "game/networking/log_client.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/ads/ads_service.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/startup/bindings/duels_bindings.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/startup/round_stand_ins.h"
#include "game/fishing/states/pre_fishing_ceremonies_state_strategy.h"
#include "game/fishing/states/round_end_settings.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::startup::bindings {

namespace di = platform::di;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

namespace {

// Turns the fishing machine's transition lines on, once its configurator exists.
class FishingGameStatesLogging final {
 public:
  using Dependencies = di::Deps<fishing::FishingGameStatesConfigurator>;
  // Taking the configurator as a dependency makes the container build it first. The pointer is
  // used once and not kept, so this object does all its work in its constructor.
  explicit FishingGameStatesLogging(const std::shared_ptr<fishing::FishingGameStatesConfigurator>& configurator) {
    configurator->ConfigureLogging();
  }
};

}  // namespace

void BindFishingRoundSettings(di::DiContainer& container, const fishing::FishingStateSettings& settings) {
  // The one value here that does not come from `settings`. Its asset is read during binding, so a
  // missing or unparsable file fails at this point, before the settings below are bound.
  container.Bind<features::duels::LureSelectionStateSettings>().FromInstance(features::duels::LureSelectionStateSettings::FromJson(
      ReadDuelsAsset(features::duels::LureSelectionStateSettings::AssetName)));
  // Each part of the settings is bound under its own type, so a state can depend on just its part
  // and need not know the whole structure.
  container.Bind<fishing::pulling::UnbreakableLinePullingStateSettings>().FromInstance(settings.UnbreakableLine);
  container.Bind<fishing::PullUpStateSettings>().FromInstance(settings.PullUp);
  container.Bind<fishing::UnsuccessfulFishingSettings>().FromInstance(settings.Unsuccessful);
  container.Bind<fishing::CastingStateSettings>().FromInstance(settings.Casting);
  container.Bind<fishing::StartCastSettings>().FromInstance(settings.StartCast);
  container.Bind<fishing::BaitThrowingGameSettings>().FromInstance(settings.BaitThrowing);
  container.Bind<fishing::WaitingStateSettings>().FromInstance(settings.Waiting);
  container.Bind<fishing::FishBitingStateSettings>().FromInstance(settings.Biting);
}

void BindFishingRound(di::DiContainer& container) {
  // The provider lives in the project container because the machine it hands out is created anew
  // with a location scene and cannot be a project binding itself.
  Ext::BindCrossSceneProvider<state_machine::FishingGameStateMachine>(container);
  // NonLazy builds the model with the container, even if nothing has asked for it yet. The
  // ceremonies data below waits for its first request.
  container.Bind<fishing::CardEquipmentModel>().AsSingle().NonLazy();
  container.Bind<fishing::GameCeremoniesData>().AsSingle();
  BindRoundControls(container);
  container.Bind<fishing::CardEquipmentNetworkHandler>().AsSingle();
  container.BindInterfacesTo<fishing::BuyShopModule>().AsSingle();
  container.Install<player_state::LocationsInstaller>();
}

namespace {

// What the round's end drives of the HUD, the result screens and the
// features built later; each does the least that lets a round end.
void BindRoundEndNeighbours(di::DiContainer& container) {
  BindRoundStandInsScene(container);
}

}  // namespace

void BindFishingRoundScene(di::DiContainer& container) {
  // The bindings here register a class under its own type and under its interfaces. AsSingle makes
  // both routes lead to the same object, so state set through an interface is seen by users of the
  // class.
  container.BindInterfacesAndSelfTo<fishing::FishingModelProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<fishing::FishingModelTypeSelector>().AsSingle();
  container.BindInterfacesAndSelfTo<fishing::FishProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<fishing::HardcodedFishingHandler>().AsSingle();
  container.BindInterfacesAndSelfTo<fishing::NetworkingFishingHandler>().AsSingle();
  container.BindInterfacesAndSelfTo<fishing::FishingModel>().AsSingle();
  BindRoundEndNeighbours(container);
  container.Install<fishing::FishingGameStateMachineInstaller>();
  // Goes after the base installer, whose machine it adjusts for duels, so keep the two in this
  // order.
  container.Install<fishing::FishingGameStateMachineDuelsOverrideInstaller>();
  // The transition lines are debug lines: written only when the game's log admits them.
  using Orvendal::Logger::LogLevel;
  // The level is a set of flags, so it is masked before the comparison: a level that holds Debug
  // along with other flags still passes, while one without Debug leaves the logger unbound.
  if ((networking::LogClient::Level & LogLevel::Debug) == LogLevel::Debug) {
    container.Bind<FishingGameStatesLogging>().AsSingle();
    // No other object depends on the logger, so a binding alone would never construct it.
    // Resolving it on scene load runs the constructor, which turns the lines on.
    Ext::AutoResolveOnSceneLoad<FishingGameStatesLogging>(container);
  }
}

}  // namespace game::startup::bindings
