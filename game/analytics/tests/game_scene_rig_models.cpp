/*
 * Turns what the analytics code emits into plain strings that a test can compare, and assembles
 * the arguments of a GameSceneAnalyticsConfigurator. Record subscribes to the signal bus and to
 * three event sources: bus models go to sent, menu and fish card events to records, and screen
 * steps to steps. Each list keeps the order of arrival, but nothing relates the order of one list
 * to another. Collaborators joins the rig's own objects with event factories made anew on each
 * call, and both MakeConfigurator and BindScene build on it.
 */
#include "game/analytics/tests/game_scene_rig.h"

#include <functional>
#include <utility>

#include "game/analytics/collections/collection_events_data.h"
#include "game/analytics/lure_menu/lure_menu_events.h"
#include "game/analytics/screen_flow/player_screen_flow_manager.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/economy_event_models.h"
#include "game/services/analytics/fishing_analytics_faces.h"
#include "game/services/balancing/balancing_families.h"

// What the rig writes down of the bus and the families, and the
// configurator's collaborators with the real event factories over the
// rig's player state.
namespace game::analytics::scene_testing {

namespace an = services::analytics;

// Needs the bus, the lure menu events, the screen flow and the collection events to exist already,
// since it subscribes to them directly. Events raised before this call are not in the lists.
void GameSceneRig::Record() {
  // Declares one model type on the bus and subscribes a formatter for it. The model type cannot be
  // deduced from a lambda passed as a std::function, so the calls below name it explicitly.
  auto on = [this]<class M>(std::function<std::string(const M&)> text) {
    bus->DeclareSignal<M>();
    // The formatter is captured by copy because the parameter is gone once this helper returns,
    // while the subscription lives on. The rig is captured as a bare pointer, which is why its
    // destructor disposes _subscriptions first.
    _subscriptions.Add(bus->Subscribe<M>([this, text](const M& model) { sent.push_back(text(model)); }));
  };
  on.template operator()<an::FishingStartAnalyticModel>([](const auto& m) { return m.GetName(); });
  // The outcome is part of the text, so a landed and a lost fish give different entries although
  // the event name is the same.
  on.template operator()<an::FinishFishingAnalyticModel>(
      [](const auto& m) { return m.GetName() + (m.IsSuccess ? " landed" : " lost"); });
  on.template operator()<an::RodThrowedAnalyticModel>([](const auto& m) { return m.GetName(); });
  // Writes the whole payment on one line. With purchase id "p", category "c", a whole amount of 2
  // and one resource "soft" of 100, the text after the event name is " p c x2 soft 100".
  on.template operator()<an::VirtualCurrencyPaymentAnalyticsModel>([](const auto& m) {
    std::string text = m.GetName() + " " + m.PurchaseId + " " + m.SpendingCategory + " x" +
                       std::to_string(m.PurchaseAmount);
    // Resources are appended in the order in which the model holds them, so an expected string
    // with several currencies has to follow that order. With no resources the text ends after the
    // amount.
    for (const auto& [currency, amount] : m.Resources) text += " " + currency + " " + std::to_string(amount);
    return text;
  });
  on.template operator()<an::RodHideUiAnalyticsModel>(
      [](const auto& m) { return m.GetName() + " " + m.Action + " rod " + std::to_string(m.RodId); });
  on.template operator()<an::RodFavoriteAnalyticsModel>(
      [](const auto& m) { return m.GetName() + " " + m.Action + " rod " + std::to_string(m.RodId); });
  on.template operator()<an::ShopOpenedAnalyticModel>([](const auto& m) { return m.GetEventName() + " " + m.OpenedFrom; });
  on.template operator()<an::OffersButtonAnalyticModel>([](const auto& m) { return m.GetEventName(); });
  on.template operator()<an::ShopItemPreviewAnalyticModel>([](const auto& m) { return m.GetEventName() + " " + m.Name; });
  on.template operator()<an::ShopTabOpenedAnalyticModel>([](const auto& m) { return m.GetEventName() + " " + m.Tab; });
  // Keeps the direction of the change: going from level 2 to level 0 ends in " 2 to 0".
  on.template operator()<an::GraphicsButtonTapAnalyticModel>([](const auto& m) {
    return m.GetEventName() + " " + std::to_string(m.PreviousLevel) + " to " + std::to_string(m.CurrentLevel);
  });
  on.template operator()<an::MeasureTapAnalyticModel>(
      [](const auto& m) { return m.GetEventName() + (m.IsMetric ? " metric" : " imperial"); });
  on.template operator()<an::MusicButtonTapAnalyticModel>([](const auto& m) { return m.GetEventName(); });
  on.template operator()<an::SoundsButtonTapAnalyticModel>([](const auto& m) { return m.GetEventName(); });
  on.template operator()<an::LockedAreaTappedAnalyticModel>(
      [](const auto& m) { return m.GetEventName() + " " + std::to_string(m.AreaId); });
  on.template operator()<an::FishModelSwipeAnalyticModel>(
      [](const auto& m) { return m.GetEventName() + " " + std::to_string(m.FishId); });
  on.template operator()<an::FishInfoTapAnalyticModel>(
      [](const auto& m) { return m.GetEventName() + " " + std::to_string(m.FishId); });

  // Makes a missing source visible in the text: "main" becomes "from main" and an empty optional
  // becomes "from none". A source that is really named "none" would read the same.
  auto source = [](const std::optional<std::string>& name) { return name ? "from " + *name : std::string("from none"); };
  // Both menus write to records, so the leading word tells them apart. Opening the lures menu in
  // location 3 from "main" gives "lures menu in 3 from main".
  _subscriptions.Add(lureMenuEvents->OnOpenLureMenuEventTriggered().Add([this, source](const LureMenuOpenEventData& r) {
    records.push_back("lures menu in " + std::to_string(r.LocationID) + " " + source(r.Source));
  }));
  _subscriptions.Add(lureMenuEvents->OnOpenRodMenuEventTriggered().Add([this, source](const RodMenuOpenEventData& r) {
    records.push_back("rods menu in " + std::to_string(r.LocationID) + " " + source(r.Source));
  }));
  // Steps have a list of their own, so screen changes do not disturb what a test expects in
  // records. A screen "Shop" with 12 seconds is written as "Shop 12".
  _subscriptions.Add(screenFlow->ScreenFlowStep.Add([this](const std::string& screen, int32_t seconds) {
    steps.push_back(screen + " " + std::to_string(seconds));
  }));
  _subscriptions.Add(collectionEvents->OnCollectionFishCardCloseEventTriggered().Add(
      [this](const collections::CollectionFishCardCloseEventData& r) {
        records.push_back("fish card " + std::to_string(r.FishId) + " closed by " + r.ExitType);
      }));
}

// Can be called repeatedly: the rig's objects are shared between the results, while the event
// factories are new each time. The views and the popup service have to be made first, because the
// pointers are taken as they are now.
GameSceneAnalyticsConfigurator::Collaborators GameSceneRig::Collaborators(std::shared_ptr<SceneEnd> sceneEnd) {
  auto inventory = scene.inventory;
  // A structured binding has to name every member of faces in declaration order, so a member added
  // there has to be added here too. Some of the names serve just to fill their place; the
  // balancing and fish faces are read through faces below.
  const auto& [equippedLure, equippedRod, cards, boosters, tension, locations, gameBalancing, fishingProcess, radar,
               pull, fishCard, fishCollections] = faces;
  // The values go in by position, so their order has to follow that of the struct. The factories
  // come last, and their constructor arguments are positional as well: the start and throw
  // factories take boosters before cards, for example, while the shop opening one takes the
  // inventory and the boosters alone.
  return GameSceneAnalyticsConfigurator::Collaborators{
      scene.appEvents,
      std::move(sceneEnd),
      analyticsService,
      playerState,
      fishingState,
      duelState,
      inventory,
      faces.gameBalancing,
      faces.fishingProcess,
      readyToFishing,
      baitThrowing,
      baitThrowingAnalytics,
      startCast,
      successfulFishing,
      unsuccessfulFishing,
      settingsPresenter,
      profilePresenter,
      fishingInterface,
      shopInterface,
      offerWindow,
      matchmaking,
      lureSelection,
      duelResult,
      duelPopups,
      chests,
      expPage,
      starPage,
      duelPage,
      popupService,
      faces.fishCard,
      faces.fishCollections,
      rodsMenuVData,
      lureMenuEvents,
      collectionEvents,
      screenFlow,
      std::make_shared<an::FishingStartAnalyticModel::Factory>(duelState, inventory, equippedLure, equippedRod, boosters,
                                                               cards),
      std::make_shared<an::FinishFishingAnalyticModel::Factory>(fishingState, pull, boosters, duelState, inventory,
                                                                equippedLure, cards, equippedRod, tension),
      std::make_shared<an::RodThrowedAnalyticModel::Factory>(duelState, inventory, equippedLure, equippedRod, boosters,
                                                             cards, radar),
      std::make_shared<an::RodHideUiAnalyticsModel::Factory>(locations),
      std::make_shared<an::RodFavoriteAnalyticsModel::Factory>(locations),
      std::make_shared<an::ShopOpenedAnalyticModel::Factory>(inventory, boosters),
      std::make_shared<an::OffersButtonAnalyticModel::Factory>(inventory, boosters),
      std::make_shared<an::ShopItemPreviewAnalyticModel::Factory>(inventory),
      std::make_shared<an::ShopTabOpenedAnalyticModel::Factory>(inventory),
      std::make_shared<an::GraphicsButtonTapAnalyticModel::Factory>(inventory),
      std::make_shared<an::MeasureTapAnalyticModel::Factory>(inventory),
      std::make_shared<an::MusicButtonTapAnalyticModel::Factory>(inventory),
      std::make_shared<an::SoundsButtonTapAnalyticModel::Factory>(inventory),
      std::make_shared<an::LockedAreaTappedAnalyticModel::Factory>(inventory),
      std::make_shared<an::FishModelSwipeAnalyticModel::Factory>(inventory),
      std::make_shared<an::FishInfoTapAnalyticModel::Factory>(inventory)};
}

// Builds the configurator directly, with no container involved. Inside the rig the name
// Collaborators means the method above, whose result has the configurator's struct of the same
// name as its type.
std::shared_ptr<GameSceneAnalyticsConfigurator> GameSceneRig::MakeConfigurator(std::shared_ptr<SceneEnd> sceneEnd) {
  return std::make_shared<GameSceneAnalyticsConfigurator>(Collaborators(std::move(sceneEnd)));
}

}  // namespace game::analytics::scene_testing
