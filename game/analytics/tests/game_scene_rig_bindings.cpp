/*
 * Fills a dependency container with objects that GameSceneRig already holds, so that a scene's
 * analytics can be resolved from it instead of being put together by hand. The bindings are all
 * made from existing instances, so what the container hands out and what a test reads through the
 * rig are the same objects. Most come straight from the rig's members and its faces; Collaborators
 * adds the event factories, the app events and the two fish faces. The rig therefore has to be set
 * up before the binding starts.
 */
#include "game/analytics/tests/game_scene_rig.h"

#include <utility>

#include "game/analytics/collections/collection_events_data.h"
#include "game/analytics/lure_menu/lure_menu_events.h"
#include "game/analytics/screen_flow/player_screen_flow_manager.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/chests/chests_network_handler.h"
#include "game/features/chests/chests_service.h"
#include "game/features/collections/fish_card/fish_demonstration_view.h"
#include "game/features/collections/fish_collections_data.h"
#include "game/features/duels/flow/duel_state_callbacks.h"
#include "game/features/duels/invitations/duel_popup_service.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/features/shop/views/shop_details_windows.h"
#include "game/features/shop/views/shop_screen.h"
#include "game/fishing/hub/profile_screen_presenter.h"
#include "game/fishing/hub/settings_popup_presenter.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/states/bait_throwing_game_strategy.h"
#include "game/fishing/states/unsuccessful_fishing_strategy.h"
#include "game/networking/api_protocol.h"
#include "game/networking/global_config.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/fishing_analytics_faces.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/performance/quality_switchers.h"
#include "game/ui/main_screen/tutorial_screens.h"
#include "game/ui/popup_service.h"
#include "libs/game_utils/app_events_data.h"

// The rig's bindings, in a unit of their own: the container's templates for
// every binding make this the heavy part of the rig to compile.
namespace game::analytics::scene_testing {

namespace an = services::analytics;
namespace sm = state_machine;

// Takes the scene end by value: one copy goes into the collaborators and the parameter itself goes
// into the container, so both refer to the same notifier. The rig's members are read at the moment
// of the call, and replacing one afterwards does not change what was bound.
void GameSceneRig::BindScene(platform::di::DiContainer& c, std::shared_ptr<SceneEnd> sceneEnd) {
  namespace ids = fishing::strategy_ids;
  namespace fd = features::duels;
  // Has to stay ahead of the move of sceneEnd below, because the pointer is copied here and is
  // empty after the move. The call also makes a new set of factories, so those bound here are not
  // the ones that a configurator from MakeConfigurator holds, though both sets read the same
  // player state.
  auto from = Collaborators(sceneEnd);
  const auto& f = faces;
  c.Bind<startup::AppEventsData>().FromInstance(from.appEventsData);
  // Gives up the parameter's own reference, so nothing below may use sceneEnd.
  c.Bind<services::performance::ISceneDestroyNotifier>().FromInstance(std::move(sceneEnd));
  c.Bind<an::AnalyticsService>().FromInstance(analyticsService);
  c.Bind<player_state::PlayerStateModel>().FromInstance(playerState);
  c.Bind<player_state::FishingStateModel>().FromInstance(fishingState);
  c.Bind<player_state::DuelStateModel>().FromInstance(duelState);
  c.Bind<player_state::UserInventory>().FromInstance(scene.inventory);
  // The faces are bound under their interfaces. The pull face gets no binding here; Collaborators
  // hands it straight to the factory for the end of fishing.
  c.Bind<player_state::IGameBalancingProvider>().FromInstance(f.gameBalancing);
  c.Bind<services::balancing::IFishingProcessBalancingProvider>().FromInstance(f.fishingProcess);
  c.Bind<player_state::IEquippedLureCardsData>().FromInstance(f.equippedLure);
  c.Bind<player_state::IEquippedRodCardsData>().FromInstance(f.equippedRod);
  c.Bind<player_state::ICardsSystem>().FromInstance(f.cards);
  c.Bind<player_state::IBoostersService>().FromInstance(f.boosters);
  c.Bind<player_state::ITensionData>().FromInstance(f.tension);
  // The type of a state depends on its callbacks alone, and two states can share one, so the id is
  // part of the key. A consumer has to ask with the same type and the same id value to get this
  // object.
  c.Bind<sm::BaseGameState<sm::ReadyToFishingStateCallbacks>>().WithId(ids::ReadyToFishing.value).FromInstance(readyToFishing);
  c.Bind<sm::BaseGameState<sm::BaitThrowingGameCallbacks>>().WithId(ids::BaitThrowing.value).FromInstance(baitThrowing);
  // A separate object from the bait throwing state above, bound under its concrete type and so
  // without an id.
  c.Bind<fishing::BaitThrowingGameAnalyticStrategy>().FromInstance(baitThrowingAnalytics);
  c.Bind<sm::BaseGameState<sm::CastingStateCallbacks>>().WithId(ids::Casting.value).FromInstance(startCast);
  // This state is reachable through the container alone: Collaborators does not pass it on.
  c.Bind<sm::BaseGameState<sm::PullingStateCallbacks>>().WithId(ids::Pulling.value).FromInstance(pulling);
  // Successful and unsuccessful fishing are bound under the same base type, so the id is all that
  // tells them apart. Without it a request for that type would match two bindings.
  c.Bind<sm::BaseGameState<sm::BasicStateCallbacks>>().WithId(ids::SuccessfulFishing.value).FromInstance(successfulFishing);
  // One object under two keys: here its concrete type without an id, and on the next line the base
  // state with an id. Either way of resolving it leads to the same instance.
  c.Bind<fishing::UnsuccessfulFishingStrategy>().FromInstance(unsuccessfulFishing);
  c.Bind<sm::BaseGameState<sm::BasicStateCallbacks>>().WithId(ids::UnsuccessfulFishing.value).FromInstance(unsuccessfulFishing);
  c.Bind<fishing::SettingsPopupPresenter>().FromInstance(settingsPresenter);
  c.Bind<fishing::ProfileScreenPresenter>().FromInstance(profilePresenter);
  c.Bind<fishing::FishingGameInterfaceController>().FromInstance(fishingInterface);
  c.Bind<features::shop::ShopInterfaceController>().FromInstance(shopInterface);
  c.Bind<features::shop::OfferPackDetailsWindow>().FromInstance(offerWindow);
  // The duel states are keyed by literal strings, so the compiler cannot catch a misspelt id. Note
  // that the lure selection id is "LuresSelection", with an "s" that the member's name lacks.
  c.Bind<sm::BaseGameState<fd::MatchmakingStateCallbacks>>().WithId("Matchmaking").FromInstance(matchmaking);
  c.Bind<sm::BaseGameState<fd::LureSelectionStateCallbacks>>().WithId("LuresSelection").FromInstance(lureSelection);
  c.Bind<sm::BaseGameState<fd::DuelResultStateCallbacks>>().WithId("DuelResult").FromInstance(duelResult);
  c.Bind<fd::DuelPopupService>().FromInstance(duelPopups);
  c.Bind<features::chests::ChestsService>().FromInstance(chests);
  c.Bind<ui::ExpTutorialScreenController>().FromInstance(expPage);
  c.Bind<ui::StarTutorialScreenController>().FromInstance(starPage);
  c.Bind<ui::DuelTutorialScreenController>().FromInstance(duelPage);
  c.Bind<ui::IQbPopupService>().FromInstance(popupService);
  c.Bind<features::collections::IFishDemonstrationView>().FromInstance(from.fishDemonstrationView);
  c.Bind<features::collections::IFishCollectionsData>().FromInstance(from.fishCollectionsData);
  c.Bind<features::cards_menu::RodsMenuVData>().FromInstance(rodsMenuVData);
  // Record listens to this object, the collection events and the screen flow, so whatever the
  // scene raises on them ends up in the rig's records and steps.
  c.Bind<LureMenuEventsData>().FromInstance(lureMenuEvents);
  c.Bind<collections::CollectionEventsData>().FromInstance(collectionEvents);
  c.Bind<PlayerScreenFlowManager>().FromInstance(screenFlow);
  c.Bind<an::IRadarProbabilityData>().FromInstance(f.radar);
  c.Bind<player_state::ILocationsData>().FromInstance(f.locations);
  // The application container's factories.
  c.Bind<an::RodThrowedAnalyticModel::Factory>().FromInstance(from.rodThrowedFactory);
  // A factory is a type nested in its model, which gives each one a key of its own without an id.
  // The factories for the start and the end of fishing, which Collaborators also builds, are not
  // bound here.
  c.Bind<an::RodHideUiAnalyticsModel::Factory>().FromInstance(from.rodHideUiFactory);
  c.Bind<an::RodFavoriteAnalyticsModel::Factory>().FromInstance(from.rodFavoriteFactory);
  c.Bind<an::ShopOpenedAnalyticModel::Factory>().FromInstance(from.shopOpenedFactory);
  c.Bind<an::OffersButtonAnalyticModel::Factory>().FromInstance(from.offersButtonFactory);
  c.Bind<an::ShopItemPreviewAnalyticModel::Factory>().FromInstance(from.shopItemPreviewFactory);
  c.Bind<an::ShopTabOpenedAnalyticModel::Factory>().FromInstance(from.shopTabOpenedFactory);
  c.Bind<an::GraphicsButtonTapAnalyticModel::Factory>().FromInstance(from.graphicsButtonTapFactory);
  c.Bind<an::MeasureTapAnalyticModel::Factory>().FromInstance(from.measureTapFactory);
  c.Bind<an::MusicButtonTapAnalyticModel::Factory>().FromInstance(from.musicButtonTapFactory);
  c.Bind<an::SoundsButtonTapAnalyticModel::Factory>().FromInstance(from.soundsButtonTapFactory);
  c.Bind<an::LockedAreaTappedAnalyticModel::Factory>().FromInstance(from.lockedAreaTappedFactory);
  c.Bind<an::FishModelSwipeAnalyticModel::Factory>().FromInstance(from.fishModelSwipeFactory);
  c.Bind<an::FishInfoTapAnalyticModel::Factory>().FromInstance(from.fishInfoTapFactory);
}

}  // namespace game::analytics::scene_testing
