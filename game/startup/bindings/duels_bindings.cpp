#include "game/startup/bindings/duels_bindings.h"

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/chests/chests_service.h"
#include "game/features/duels/bot/bot_opponent_controller.h"
#include "game/features/duels/bot/custom_bot_input_strategy.h"
#include "game/features/duels/fishing/duel_fishing_handler.h"
#include "game/features/duels/fishing/duel_fishing_model.h"
#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/participants/player_duel_participant_model.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/features/duels/session/duel_manager_installer.h"
#include "game/features/duels/states/duel_chest_mechanics.h"
#include "game/features/duels/states/duel_result_screen_view.h"
#include "game/fishing/radar/radar_result.h"
#include "game/ui/chest_slots_faces.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/networking/custom_network.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/game_session_system.h"
#include "game/networking/local_user_data.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/stand_ins/duels_services.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/startup/duel_flow_stand_in.h"
#include "game/state_machine/state_machine.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "game/startup/fishing_round_stand_ins.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/factory.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;
namespace fd = game::features::duels;

void BindDuelsSettings(di::DiContainer& container) {
  BindBlankSettings<si::DuelsUnlockTestSettings, si::MatchmakingStateSettings, si::DuelStateSettings>(container);
}

void BindDuels(di::DiContainer& container) {
  Quellbay::Utils::ContainerQuellbayStaticExtensions::BindCrossSceneProvider<si::DuelFlowManager>(container);
  container.Bind<player_state::DuelStateModel>()
      .FromMethod([](di::InjectContext& context) {
        auto& c = *context.Container;
        return std::make_shared<player_state::DuelStateModel>(c.Resolve<fd::PlayerDuelParticipantModel>(),
                                                              c.Resolve<fd::BotDuelParticipantModel>(),
                                                              c.Resolve<::game::player_state::IGameRulesBalancing>());
      })
      .AsSingle();
  container.Bind<fd::PlayerDuelParticipantModel>().AsSingle();
  container.Bind<fd::BotDuelParticipantModel>().AsSingle();
  container.Bind<si::DuelAnalyticsData>().AsSingle();
  // Start-up reaches the session through its face.
  container.Bind<fd::DuelManager, fd::ILastDuelInfoReceiver>()
      .FromSubContainerResolve()
      .ByInstaller<fd::DuelManagerInstaller>()
      .AsCached()
      .NonLazy();
  container.BindFactory<fd::BotOpponentController::Factory>().Binding().AsSingle();
  container.Bind<si::DuelPopupService>().AsSingle().NonLazy();
  container.Bind<si::DuelSpritesProvider>().AsSingle();
  container.BindInterfacesTo<si::DuelUnlockStates>().AsSingle().NonLazy();
}

void BindDuelsScene(di::DiContainer& container) {
  container.BindInterfacesAndSelfTo<fd::DuelFishingModel>().AsSingle();
  container.Bind<fd::DuelFishingHandler>().AsSingle();
  container.Bind<fd::CustomBotInputStrategy>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<fd::DuelChestMechanics>().AsSingle();
  auto flow = container.Bind<si::DuelFlowManager>().To<DuelFlowStandIn>();
  flow.AsSingle();
  Quellbay::Utils::ContainerQuellbayStaticExtensions::UpdateCrossSceneProvider<si::DuelFlowManager>(flow);
  container.Install<DuelsStateMachineInstaller>();
}

}  // namespace game::startup::bindings
