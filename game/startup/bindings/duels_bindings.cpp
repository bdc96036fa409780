/*
 * Sets up the duels in three stages that have to run in order: the settings, read from JSON
 * assets, then the project services, and last the scene's fishing, chest, state machine and popup
 * parts. The scene stage resolves the popup settings at once, so they must be bound by then. The
 * duel state model is put together from the same single participant models that other code
 * receives. The asset reader is also used by the duel screens for their own settings.
 */
#include "game/startup/bindings/duels_bindings.h"

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/duels/invitations/duel_popup_installer.h"
#include "game/features/duels/invitations/duel_popup_service.h"
#include "game/features/duels/invitations/duel_popup_settings.h"
#include "game/features/duels/states/duel_sprites_provider.h"
#include "game/features/duels/states/duel_state_settings.h"
#include "game/features/duels/states/matchmaking_state_settings.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/features/chests/chests_service.h"
#include "game/features/duels/bot/bot_opponent_controller.h"
#include "game/features/duels/bot/custom_bot_input_strategy.h"
#include "game/features/duels/flow/duel_analytics_data.h"
#include "game/features/duels/flow/duels_state_machine_installer.h"
#include "game/features/duels/fishing/duel_fishing_handler.h"
#include "game/features/duels/fishing/duel_fishing_model.h"
#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/participants/player_duel_participant_model.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/features/duels/session/duel_manager_installer.h"
#include "game/features/duels/unlock/duel_unlock_progress_provider.h"
#include "game/features/duels/unlock/duel_unlock_states.h"
#include "game/features/duels/unlock/duels_unlock_test_settings.h"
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
#include "game/player_state/game_balancing_provider.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/features/duels/screens/duel_popup.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/ui/duel_faces.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/application_paths.h"
#include "platform/storage/atomic_file.h"
#include "platform/system/exceptions.h"
#include "platform/di/factory.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace fd = game::features::duels;

// Turns an asset's name into a path and parses the file there: the name "Example" leads to
// Duels/Example.json under the resources folder. It throws on failure and never returns a default,
// so callers need not test the result.
nlohmann::json ReadDuelsAsset(const std::string& name) {
  const auto path = platform::engine::ApplicationPaths::resourcesPath() / "Duels" / (name + ".json");
  const auto text = platform::storage::ReadFileIfExists(path, 1u << 20);
  // Only the absence of text is caught here. An empty string passes on to the parser, which
  // rejects it as a parse error.
  if (!text) throw platform::IOException("The designer asset '" + path.string() + "' was not found.");
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's own message does not say which file it was reading, so the name is put in
    // front. Errors of other kinds, such as a field of the wrong type found later by FromJson, are
    // not translated here.
    throw platform::FormatException(name + ".json: does not parse: " + error.what());
  }
}

// Each asset is read and converted before its binding is made, so the first one to fail throws and
// the settings after it stay unbound.
void BindDuelsSettings(di::DiContainer& container) {
  container.Bind<fd::DuelsUnlockTestSettings>().FromInstance(
      fd::DuelsUnlockTestSettings::FromJson(ReadDuelsAsset(fd::DuelsUnlockTestSettings::AssetName)));
  container.Bind<fd::MatchmakingStateSettings>().FromInstance(
      fd::MatchmakingStateSettings::FromJson(ReadDuelsAsset(fd::MatchmakingStateSettings::AssetName)));
  container.Bind<fd::DuelStateSettings>().FromInstance(fd::DuelStateSettings::FromJson(ReadDuelsAsset(fd::DuelStateSettings::AssetName)));
  container.Bind<fd::DuelPopupSettings>().FromInstance(fd::DuelPopupSettings::FromJson(ReadDuelsAsset(fd::DuelPopupSettings::AssetName)));
}

void BindDuels(di::DiContainer& container) {
  // This binds a provider for the flow manager, not the manager itself, which lets project
  // services refer to something that belongs to a scene.
  Quellbay::Utils::ContainerQuellbayStaticExtensions::BindCrossSceneProvider<ui::IDuelFlowManager>(container);
  container.Bind<player_state::DuelStateModel>()
      .FromMethod([](di::InjectContext& context) {
        auto& c = *context.Container;
        // The participants are resolved when the model is first requested, which is why they can
        // be bound further down. Both are single, so the model holds the very objects that others
        // get when they ask for a participant.
        return std::make_shared<player_state::DuelStateModel>(c.Resolve<fd::PlayerDuelParticipantModel>(),
                                                              c.Resolve<fd::BotDuelParticipantModel>(),
                                                              c.Resolve<::game::player_state::IGameRulesBalancing>());
      })
      .AsSingle();
  container.Bind<fd::PlayerDuelParticipantModel>().AsSingle();
  container.Bind<fd::BotDuelParticipantModel>().AsSingle();
  // The class and the interface share one object, so data recorded through the class is what
  // readers of the interface see.
  container.Bind<fd::DuelAnalyticsData, player_state::IDuelAnalyticsData>().To<fd::DuelAnalyticsData>().AsSingle();
  // Start-up reaches the session through its face.
  container.Bind<fd::DuelManager, fd::ILastDuelInfoReceiver, services::analytics::IDuelSessionAnalyticsData>()
      .FromSubContainerResolve()
      .ByInstaller<fd::DuelManagerInstaller>()
      .AsCached()
      .NonLazy();
  // Opponents come from a factory, so a bot controller is made when one is called for and not
  // along with the container.
  container.BindFactory<fd::BotOpponentController::Factory>().Binding().AsSingle();
  container.BindInterfacesTo<fd::DuelSpritesProvider>().AsSingle();
  // The service is made without a request and is one object under both its names.
  container.Bind<fd::DuelPopupService, ui::IDuelPopupService>().To<fd::DuelPopupService>().AsSingle().NonLazy();
  container.Bind<fd::DuelUnlockProgressProvider>().AsSingle();
  // NonLazy makes the unlock states exist from the start, even if nothing has asked for them yet.
  container.BindInterfacesTo<fd::DuelUnlockStates>().AsSingle().NonLazy();
}

// The popup view may be null, in which case a default one is supplied below; a caller passes its
// own to replace it.
void BindDuelsScene(di::DiContainer& container, std::shared_ptr<fd::IDuelPopupView> popupView) {
  container.BindInterfacesAndSelfTo<fd::DuelFishingModel>().AsSingle();
  container.Bind<fd::DuelFishingHandler>().AsSingle();
  container.BindInterfacesAndSelfTo<fd::DuelChestMechanics>().AsSingle();
  container.Install<fd::DuelsStateMachineInstaller>();
  // The replacement has to happen before the installer runs, since the pointer is moved into it
  // and is not to be used here afterwards.
  if (!popupView) popupView = std::make_shared<fd::screens::DuelPopupViewBinding>();
  // The settings are resolved during binding, not later, so this line fails if BindDuelsSettings
  // has not yet filled a container that this one can reach.
  container.Install<fd::DuelPopupInstaller>(std::move(popupView), container.Resolve<fd::DuelPopupSettings>());
}

}  // namespace game::startup::bindings
