#include "game/features/duels/flow/duels_state_machine_installer.h"

#include "game/features/duels/bot/custom_bot_input_strategy.h"
#include "game/features/duels/duel_state_tutorial_result_strategy.h"
#include "game/features/duels/duel_tutorial_matchmaking_state_strategy.h"
#include "game/features/duels/flow/duel_analytics_data.h"
#include "game/features/duels/flow/duel_flow_manager.h"
#include "game/features/duels/flow/duel_states_configurator.h"
#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/participants/player_duel_participant_model.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/networking/custom_network.h"
#include "game/networking/game_session_system.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::features::duels {

void DuelsStateMachineInstaller::InstallBindings() {
  auto& container = Container();
  auto flow = container.BindInterfacesAndSelfTo<DuelFlowManager>();
  flow.AsSingle();
  Quellbay::Utils::ContainerQuellbayStaticExtensions::UpdateCrossSceneProvider<ui::IDuelFlowManager>(flow);
  container.Bind<state_machine::DuelStateMachine>().AsSingle();
  container.Bind<DuelStatesConfigurator>().AsSingle().NonLazy();
  container.Bind<DuelTutorialMatchmakingStateStrategy>().AsSingle();
  container.Bind<DuelStateTutorialResultStrategy>().AsSingle();
  _bindStrategies(container);
  container.Bind<CustomBotInputStrategy>().AsSingle().NonLazy();
}

}  // namespace game::features::duels
