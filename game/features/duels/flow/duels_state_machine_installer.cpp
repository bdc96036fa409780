/*
 * Fills the location scene's container with what a duel runs on. The bindings only describe how to
 * build objects; the two marked NonLazy are made unasked. Building the configurator pulls in the
 * machine, the two companions and the eight strategies, which it finds by callbacks type plus id,
 * and its constructor then wires them together. A strategy's own binding and its id binding lead
 * to one object, because the second resolves the first.
 */
#include "game/features/duels/flow/duels_state_machine_installer.h"

#include "game/features/chests/chests_service.h"
#include "game/features/duels/bot/bot_opponent_controller.h"
#include "game/features/duels/bot/custom_bot_input_strategy.h"
#include "game/features/duels/duel_state_tutorial_result_strategy.h"
#include "game/features/duels/duel_tutorial_matchmaking_state_strategy.h"
#include "game/features/duels/flow/duel_analytics_data.h"
#include "game/features/duels/flow/duel_flow_manager.h"
#include "game/features/duels/flow/duel_states_configurator.h"
#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/participants/player_duel_participant_model.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/features/duels/states/clean_up_state_strategy.h"
#include "game/features/duels/states/duel_chest_mechanics.h"
#include "game/features/duels/states/duel_result_screen_view.h"
#include "game/features/duels/states/duel_result_state_strategy.h"
#include "game/features/duels/states/duel_state_settings.h"
#include "game/features/duels/states/duel_state_strategy.h"
#include "game/features/duels/states/lure_selection_mechanics_factory.h"
#include "game/features/duels/states/lure_selection_screen_controllers.h"
#include "game/features/duels/states/lure_selection_state_settings.h"
#include "game/features/duels/states/lure_selection_state_strategy.h"
#include "game/features/duels/states/matchmaking_screen_controller.h"
#include "game/features/duels/states/matchmaking_state_settings.h"
#include "game/features/duels/states/matchmaking_state_strategy.h"
#include "game/features/duels/states/prepare_state_strategy.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/networking/custom_network.h"
#include "game/networking/game_session_system.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/app_services/vibration_system.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/system_popups/server_response_loader.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/chest_slots_faces.h"
#include "game/ui/duel_faces.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/scene_mono_controller.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::features::duels {

void DuelsStateMachineInstaller::InstallBindings() {
  auto& container = Container();
  // The binder is kept in a variable because it is used twice: once to make the manager single and
  // once to pass the same binding to the cross-scene provider.
  auto flow = container.BindInterfacesAndSelfTo<DuelFlowManager>();
  flow.AsSingle();
  Quellbay::Utils::ContainerQuellbayStaticExtensions::UpdateCrossSceneProvider<ui::IDuelFlowManager>(flow);
  // Single matters here: the handlers are added to one machine instance, and a second one would
  // have none of them.
  container.Bind<state_machine::DuelStateMachine>().AsSingle();
  // The companions and strategies it takes are bound further down, which works because it is built
  // only after the scene has loaded, not at this call.
  container.Bind<DuelStatesConfigurator>().AsSingle().NonLazy();
  container.Bind<DuelTutorialMatchmakingStateStrategy>().AsSingle();
  container.Bind<DuelStateTutorialResultStrategy>().AsSingle();
  // The id strings must match the constants in duel_state_ids letter for letter, since the
  // configurator asks by those; note the plural in LuresSelection. An id changed on one side still
  // compiles, but leaves the configurator's request without a binding.
  BindDuelStateStrategy<PrepareStateStrategy, PrepareStateCallbacks>(container, "Prepare");
  BindDuelStateStrategy<MatchmakingStateStrategy, MatchmakingStateCallbacks>(container, "Matchmaking");
  BindDuelStateStrategy<LureSelectionStateStrategy, LureSelectionStateCallbacks>(container, "LuresSelection");
  BindDuelStateStrategy<DuelStateStrategy, DuelStateCallbacks>(container, "Duel");
  BindDuelStateStrategy<DuelResultStateStrategy, DuelResultStateCallbacks>(container, "DuelResult");
  // These three share one interface type, the one with BasicStateCallbacks, so the id alone tells
  // them apart. Swapping the ids of DuelWon and DuelLost would start the wrong strategy in both
  // states without a type error.
  BindDuelStateStrategy<DuelWonStateStrategy, BasicStateCallbacks>(container, "DuelWon");
  BindDuelStateStrategy<DuelLostStateStrategy, BasicStateCallbacks>(container, "DuelLost");
  BindDuelStateStrategy<CleanUpStateStrategy, BasicStateCallbacks>(container, "CleanUp");
  container.Bind<CustomBotInputStrategy>().AsSingle().NonLazy();
  container.Bind<LureSelectionMechanicsFactory>().AsSingle();
}

}  // namespace game::features::duels
