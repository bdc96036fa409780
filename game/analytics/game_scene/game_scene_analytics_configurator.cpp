/*
 * Turns notifications from the scene's states, menus and popups into screen changes and analytics
 * events. The constructor puts the lasting handlers into _subscriptions, among them listeners that
 * wait for four popups to be shown; each such showing then gets its own group of handlers in
 * _attached, which ends when the popup starts to hide. A handler usually names a screen through
 * NextScreen, or has a factory build a model and passes it to Fire. Duel state, prices, selections
 * and locations are read when a notification arrives, not when the handler is attached.
 */
#include "game/analytics/game_scene/game_scene_analytics_configurator.h"

#include <utility>

#include "game/analytics/collections/collection_events_data.h"
#include "game/analytics/lure_menu/lure_menu_events.h"
#include "game/analytics/screen_flow/player_screen_flow_manager.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/lures_menu_view.h"
#include "game/features/cards_menu/rods/rod_info_section.h"
#include "game/features/cards_menu/rods/rods_root_view.h"
#include "game/features/chests/chests_service.h"
#include "game/features/collections/fish_card/fish_demonstration_view.h"
#include "game/features/collections/fish_collections_data.h"
#include "game/features/duels/flow/duel_state_callbacks.h"
#include "game/features/duels/invitations/duel_popup_service.h"
#include "game/features/reward_screens/areas/area_selector_view.h"
#include "game/features/shop/views/shop_details_windows.h"
#include "game/features/shop/views/shop_screen.h"
#include "game/fishing/hub/profile_screen_presenter.h"
#include "game/fishing/hub/settings_popup_presenter.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/states/bait_throwing_game_strategy.h"
#include "game/fishing/states/unsuccessful_fishing_strategy.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_configs.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/economy_event_models.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/performance/quality_switchers.h"
#include "game/ui/main_screen/tutorial_screens.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/popup_service.h"
#include "game/ui/system_popups/settings_popup.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/di/di_container.h"
#include "platform/engine/log_console.h"

using GameSceneAnalyticsConfiguratorType = ::game::analytics::GameSceneAnalyticsConfigurator;
// The 51 entries fill Collaborators by position through the variadic constructor, so adding,
// removing or moving one means the same change in the struct, and a new total means changing the
// 51 in that constructor's constraint. The StrategyId entries carry a name besides the callback
// type, because a type such as BasicStateCallbacks does not say which state is wanted.
ORV_DI_DEFINE_CONSTRUCTION(
    GameSceneAnalyticsConfiguratorType,
    ::game::startup::AppEventsData,
    ::game::services::performance::ISceneDestroyNotifier,
    ::game::services::analytics::AnalyticsService,
    ::game::player_state::PlayerStateModel,
    ::game::player_state::FishingStateModel,
    ::game::player_state::DuelStateModel,
    ::game::player_state::UserInventory,
    ::game::player_state::IGameBalancingProvider,
    ::game::services::balancing::IFishingProcessBalancingProvider,
    GameSceneAnalyticsConfiguratorType::StrategyId<::game::state_machine::ReadyToFishingStateCallbacks,
                                                   ::game::fishing::strategy_ids::ReadyToFishing>,
    GameSceneAnalyticsConfiguratorType::StrategyId<::game::state_machine::BaitThrowingGameCallbacks,
                                                   ::game::fishing::strategy_ids::BaitThrowing>,
    ::game::fishing::BaitThrowingGameAnalyticStrategy,
    GameSceneAnalyticsConfiguratorType::StrategyId<::game::state_machine::CastingStateCallbacks,
                                                   ::game::fishing::strategy_ids::Casting>,
    GameSceneAnalyticsConfiguratorType::StrategyId<::game::state_machine::BasicStateCallbacks,
                                                   ::game::fishing::strategy_ids::SuccessfulFishing>,
    ::game::fishing::UnsuccessfulFishingStrategy,
    ::game::fishing::SettingsPopupPresenter,
    ::game::fishing::ProfileScreenPresenter,
    ::game::fishing::FishingGameInterfaceController,
    ::game::features::shop::ShopInterfaceController,
    ::game::features::shop::OfferPackDetailsWindow,
    GameSceneAnalyticsConfiguratorType::StrategyId<::game::features::duels::MatchmakingStateCallbacks, "Matchmaking">,
    GameSceneAnalyticsConfiguratorType::StrategyId<::game::features::duels::LureSelectionStateCallbacks,
                                                   "LuresSelection">,
    GameSceneAnalyticsConfiguratorType::StrategyId<::game::features::duels::DuelResultStateCallbacks, "DuelResult">,
    ::game::features::duels::DuelPopupService,
    ::game::features::chests::ChestsService,
    ::game::ui::ExpTutorialScreenController,
    ::game::ui::StarTutorialScreenController,
    ::game::ui::DuelTutorialScreenController,
    ::game::ui::IQbPopupService,
    ::game::features::collections::IFishDemonstrationView,
    ::game::features::collections::IFishCollectionsData,
    ::game::features::cards_menu::RodsMenuVData,
    ::game::analytics::LureMenuEventsData,
    ::game::analytics::collections::CollectionEventsData,
    ::game::analytics::PlayerScreenFlowManager,
    ::game::services::analytics::FishingStartAnalyticModel::Factory,
    ::game::services::analytics::FinishFishingAnalyticModel::Factory,
    ::game::services::analytics::RodThrowedAnalyticModel::Factory,
    ::game::services::analytics::RodHideUiAnalyticsModel::Factory,
    ::game::services::analytics::RodFavoriteAnalyticsModel::Factory,
    ::game::services::analytics::ShopOpenedAnalyticModel::Factory,
    ::game::services::analytics::OffersButtonAnalyticModel::Factory,
    ::game::services::analytics::ShopItemPreviewAnalyticModel::Factory,
    ::game::services::analytics::ShopTabOpenedAnalyticModel::Factory,
    ::game::services::analytics::GraphicsButtonTapAnalyticModel::Factory,
    ::game::services::analytics::MeasureTapAnalyticModel::Factory,
    ::game::services::analytics::MusicButtonTapAnalyticModel::Factory,
    ::game::services::analytics::SoundsButtonTapAnalyticModel::Factory,
    ::game::services::analytics::LockedAreaTappedAnalyticModel::Factory,
    ::game::services::analytics::FishModelSwipeAnalyticModel::Factory,
    ::game::services::analytics::FishInfoTapAnalyticModel::Factory)

namespace game::analytics {

namespace an = services::analytics;
using ui::QuellbayPopups;
using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;
using CurrencyItemType = ::Common::Base::Types::Enums::CurrencyItemType;

namespace {

constexpr const char* kGameSceneAnalyticsLogPrefix = "[GameSceneAnalyticsConfigurator]";

// The screen of each shop tab; a tab of no other kind records nothing.
std::optional<std::string> ShopTabScreen(ShopItemType tab) {
  switch (tab) {
    case ShopItemType::Boosters: return "shop_boosters";
    case ShopItemType::Packs: return "shop_packs";
    // The tab itself counts as the hard currency screen; a click on a currency category, handled
    // in SubscribeMenus, then names hard or soft.
    case ShopItemType::Currencies: return "shop_currencies_hard";
    case ShopItemType::Offers: return "shop_offers";
    case ShopItemType::Lures: return "shop_lures";
    default: return std::nullopt;
  }
}

}  // namespace

GameSceneAnalyticsConfigurator::GameSceneAnalyticsConfigurator(Collaborators collaborators)
    : _c(std::move(collaborators)) {
  // Dispose runs here from inside the notification and clears _subscriptions, which holds this
  // very handler's handle, so nothing in the handler may follow that call.
  _subscriptions.Add(_c.sceneController->OnSceneDestroy().Add([this] { Dispose(); }));
  // Being disabled and quitting lead to the same call, and nothing here remembers that one has
  // already come: an application that reports both triggers twice.
  _subscriptions.Add(_c.appEventsData->OnAppDisabled.Add([this] { _c.playerScreenFlowManager->TriggerEvent(); }));
  _subscriptions.Add(_c.appEventsData->OnAppQuit.Add([this] { _c.playerScreenFlowManager->TriggerEvent(); }));
  SubscribeRound();
  SubscribeMenus();
  SubscribeScreens();
  ListenToPopups();
}

void GameSceneAnalyticsConfigurator::Dispose() {
  // The lasting handlers go first, and the popup show listeners with them, so no new showing can
  // attach handlers while the groups below are being released.
  _subscriptions.Clear();
  // Moving the map out leaves _attached empty before any group is disposed, so the loop walks a
  // local copy that no detach handler can change. A second call, such as the destructor's after
  // the scene's end, finds nothing left to release.
  auto attached = std::exchange(_attached, {});
  for (auto& [popup, handlers] : attached) handlers->Dispose();
}

// TModel is deduced from the pointer and passed on explicitly, so an event goes out under the
// model type its factory returns. The pointer is dereferenced unchecked: a model must never be
// null.
template <class TModel>
void GameSceneAnalyticsConfigurator::Fire(const std::shared_ptr<TModel>& model) {
  _c.analyticsService->FireEvent<TModel>(*model);
}

// Handlers call this when they run, so one subscription serves both kinds of round: a cast that
// starts in a duel gives "duel_fishing", the next one outside it "fishing".
std::string GameSceneAnalyticsConfigurator::InDuel(const char* duel, const char* ordinary) const {
  return _c.duelStateModel->IsInDuel().Value() ? duel : ordinary;
}

void GameSceneAnalyticsConfigurator::NextScreen(const std::string& screen) {
  _c.playerScreenFlowManager->NextScreen(screen);
}

// Empty when the screen flow has no source screen; the menu records are then still added, with no
// source name.
std::optional<std::string> GameSceneAnalyticsConfigurator::SourceScreenName() const {
  auto source = _c.playerScreenFlowManager->GetSourceScreen();
  if (!source) return std::nullopt;
  return source->Name;
}

void GameSceneAnalyticsConfigurator::SubscribeRound() {
  auto& subscriptions = _subscriptions;
  subscriptions.Add(_c.readyToFishingStrategy->OnStarted.Add([this] { NextScreen(InDuel("duel_main", "main")); }));
  // The mini-game feeds analytics from two objects: this state's start changes the screen, while
  // the separate analytic strategy below reports the duration that goes into the rod's throw
  // event.
  subscriptions.Add(
      _c.baitThrowingGameStrategy->OnStarted.Add([this] { NextScreen(InDuel("duel_mini_game", "mini_game")); }));
  subscriptions.Add(_c.startCastStrategy->OnStarted.Add([this] { NextScreen(InDuel("duel_fishing", "fishing")); }));
  subscriptions.Add(
      _c.successfulFishingStrategy->OnStarted.Add([this] { NextScreen(InDuel("duel_end_fishing", "end_fishing")); }));
  subscriptions.Add(_c.unsuccessfulFishingStrategy->OnStarted.Add(
      [this] { NextScreen(InDuel("duel_fail_fishing", "fail_fishing")); }));
  subscriptions.Add(_c.unsuccessfulFishingStrategy->OnRetryClicked.Add([this] { OnRetryClicked(); }));

  // Only an ordinary round's cast raises the start; both kinds raise the end.
  subscriptions.Add(
      _c.fishingStateModel->StartFishingRequestProcessed.Add([this] { Fire(_c.fishingStartFactory->Create()); }));
  // A failed round raises the end too; isSuccess carries the outcome into the event.
  subscriptions.Add(_c.fishingStateModel->EndFishingRequestProcessed.Add(
      [this](bool isSuccess) { Fire(_c.finishFishingFactory->Create(isSuccess)); }));
  subscriptions.Add(_c.baitThrowingGameAnalyticStrategy->OnMiniGameEnded.Add(
      [this](float duration) { Fire(_c.rodThrowedFactory->Create(duration)); }));

  // These three states belong to the duel flow, so their screen names are fixed and need no InDuel
  // choice.
  subscriptions.Add(_c.matchmakingState->OnStarted.Add([this] { NextScreen("duel_matchmaking"); }));
  subscriptions.Add(_c.lureSelectionState->OnStarted.Add([this] { NextScreen("duel_lure_selection"); }));
  subscriptions.Add(_c.duelResultState->OnStarted.Add([this] { NextScreen("duel_result"); }));
  // Only Big is tested, so a variant added later would be recorded as the small popup until it
  // gets a case here.
  subscriptions.Add(_c.duelPopupService->PopupShown.Add([this](features::duels::PopupVariant variant) {
    NextScreen(variant == features::duels::PopupVariant::Big ? "pop_up_go_duel_big" : "pop_up_go_duel_small");
  }));
}

// The price is read at the click, so the event carries the configuration of that moment. With a
// retry price of 5 the last argument is 5; with no configuration loaded it is 0, and the payment
// event is fired all the same.
void GameSceneAnalyticsConfigurator::OnRetryClicked() {
  const auto config = _c.fishingProcessBalancing->FishingProcessConfig();
  const int32_t hardPrice = config ? config->ThrowRetryPrice() : 0;
  Fire(std::make_shared<an::VirtualCurrencyPaymentAnalyticsModel>("throw_retry", "fishing", 1, 0, hardPrice));
}

void GameSceneAnalyticsConfigurator::SubscribeMenus() {
  auto& subscriptions = _subscriptions;
  subscriptions.Add(_c.fishingGameInterfaceController->OnShopButtonPressed.Add(
      [this] { Fire(_c.shopOpenedFactory->Create("shop")); }));
  subscriptions.Add(
      _c.fishingGameInterfaceController->OnOfferButtonPressed.Add([this] { Fire(_c.offersButtonFactory->Create()); }));

  // The reference only shortens the lines below: the handlers capture `this` alone, and _c keeps
  // the controller alive for them.
  auto& shop = *_c.shopInterfaceController;
  subscriptions.Add(shop.ItemPreview.Add([this](const features::shop::ShopInterfaceController::ModelPtr& item) {
    Fire(_c.shopItemPreviewFactory->Create(item));
  }));
  // The event is fired for whichever tab was opened, the screen changes only for a tab that
  // ShopTabScreen knows. Boosters fires its event and moves to "shop_boosters"; an unlisted tab
  // fires its event and leaves the current screen as it was.
  subscriptions.Add(shop.TabOpened.Add([this](ShopItemType tab) {
    Fire(_c.shopTabOpenedFactory->Create(::Common::Base::Types::Enums::ToString(tab)));
    if (auto screen = ShopTabScreen(tab)) NextScreen(*screen);
  }));
  // Whatever is not Hard is recorded as the soft currency screen.
  subscriptions.Add(shop.CurrencyCtegoryClicked.Add([this](CurrencyItemType currency) {
    NextScreen(currency == CurrencyItemType::Hard ? "shop_currencies_hard" : "shop_currencies_soft");
  }));
  subscriptions.Add(_c.offerPackDetailsWindow->OnStartShow().Add([this] { NextScreen("main_offer_screen"); }));
  // Hiding the window always leads back to the main screen's name, or the duel's, even if the
  // offer was opened from another screen.
  subscriptions.Add(_c.offerPackDetailsWindow->OnStartHide().Add([this] { NextScreen(InDuel("duel_main", "main")); }));

  auto& settings = *_c.settingsPopupPresenter;
  // The settings arrive as int and are narrowed to eight bits, so values must stay within 0 to
  // 255; 256 would be recorded as 0.
  subscriptions.Add(settings.OnGraphicsValueChanged.Add([this](int previous, int current) {
    Fire(_c.graphicsButtonTapFactory->Create(static_cast<uint8_t>(previous), static_cast<uint8_t>(current)));
  }));
  subscriptions.Add(
      settings.OnMeasureValueChanged.Add([this](bool isMetric) { Fire(_c.measureTapFactory->Create(isMetric)); }));
  subscriptions.Add(_c.profileScreenPresenter->OnStarted.Add([this] { NextScreen("profile_screen"); }));
}

void GameSceneAnalyticsConfigurator::SubscribeScreens() {
  auto& subscriptions = _subscriptions;
  // The chest, its rewards and its source are ignored: a chest from whatever source leads to the
  // same screen.
  subscriptions.Add(_c.chestsService->OnChestOpened.Add(
      [this](const player_state::ChestDataPtr&, const player_state::ChestRewards&, player_state::ChestSource) {
        NextScreen("chest_final");
      }));

  // Hints are opened and closed as popups over the current screen and do not replace it through
  // NextScreen. The inner handlers keep the `screen` pointer itself, not a copy of the text, so
  // callers must pass string literals or other text that outlives the subscriptions.
  auto hint = [this, &subscriptions](ui::IPopup& page, const char* screen) {
    subscriptions.Add(page.OnStartShow().Add([this, screen] { _c.playerScreenFlowManager->OpenPopUp(screen); }));
    subscriptions.Add(page.OnStartHide().Add([this] { _c.playerScreenFlowManager->ClosePopUp(); }));
  };
  hint(*_c.expTutorialScreen, "hint_screen_exp");
  hint(*_c.starTutorialScreen, "hint_screen_star");
  hint(*_c.duelTutorialScreen, "hint_screen_duel");

  auto& fishCard = *_c.fishDemonstrationView;
  subscriptions.Add(fishCard.OnShow().Add([this] { NextScreen("collections"); }));
  // Both ways out of the card record a close and differ only in the exit type; neither changes the
  // screen here.
  subscriptions.Add(fishCard.OnCloseClicked().Add([this] { AddFishCardClose("exit"); }));
  subscriptions.Add(fishCard.OnGoToLureClicked().Add([this] { AddFishCardClose("lure_screen"); }));
}

void GameSceneAnalyticsConfigurator::AddFishCardClose(const char* exitType) {
  // The fish is looked up at the click, so the record names the one selected at that moment, not
  // the one selected when the card was shown.
  const int32_t fishId = _c.fishCollectionsData->CurrentSelectedFish().Value().ID;
  _c.collectionEventsData->AddCollectionFishCardCloseEventData(fishId, exitType);
}

void GameSceneAnalyticsConfigurator::ListenToPopups() {
  // The cast picks the listener interface that is keyed by QuellbayPopups. Each registration below
  // pairs a popup id with the view type its handler expects, and the two must be changed together.
  auto& events = static_cast<ui::IPopupEventsManager<QuellbayPopups>&>(*_c.popupService);
  _subscriptions.Add(events.AddPopupShowListener<ui::SettingsPopup>(
      QuellbayPopups::Settings, [this](std::shared_ptr<ui::SettingsPopup> view) { OnSettingsShown(view); }));
  _subscriptions.Add(events.AddPopupShowListener<features::reward_screens::AreaSelectorView>(
      QuellbayPopups::AreaSelector,
      [this](std::shared_ptr<features::reward_screens::AreaSelectorView> view) { OnAreaSelectorShown(view); }));
  _subscriptions.Add(events.AddPopupShowListener<features::cards_menu::RodsRootView>(
      QuellbayPopups::RodsMenu,
      [this](std::shared_ptr<features::cards_menu::RodsRootView> view) { OnRodsMenuShown(view); }));
  _subscriptions.Add(events.AddPopupShowListener<features::cards_menu::LuresMenuView>(
      QuellbayPopups::LuresMenu,
      [this](std::shared_ptr<features::cards_menu::LuresMenuView> view) { OnLuresMenuShown(view); }));
}

std::shared_ptr<platform::CompositeDisposable> GameSceneAnalyticsConfigurator::AttachTo(QuellbayPopups popup) {
  // For a popup with no group yet, operator[] inserts an empty pointer, which is why the slot is
  // tested before it is disposed.
  auto& slot = _attached[popup];
  // A popup shown again without a hide starts over, so nothing is heard twice.
  if (slot) slot->Dispose();
  // A new group is made instead of refilling the old one, so that each showing has its own
  // identity, which the detach handler compares before it erases the slot.
  slot = std::make_shared<platform::CompositeDisposable>();
  return slot;
}

namespace {

// The last handler on the view's start of hide: it takes off everything the
// showing attached, itself included.
void AddDetachHandler(std::map<QuellbayPopups, std::shared_ptr<platform::CompositeDisposable>>& attached,
                      QuellbayPopups popup, const std::shared_ptr<platform::CompositeDisposable>& handlers,
                      ui::IPopup& view) {
  // The group owns this handler's handle, so a strong pointer in the capture would make the group
  // keep itself alive. The weak one leaves ownership with _attached.
  std::weak_ptr<platform::CompositeDisposable> weak = handlers;
  handlers->Add(view.OnStartHide().Add([&attached, popup, weak] {
    // The strong pointer taken here keeps the group alive until the handler ends, even when
    // erasing the slot drops the map's own reference.
    auto held = weak.lock();
    if (!held) return;
    held->Dispose();
    auto found = attached.find(popup);
    // The slot is erased only while it still holds this showing's group; if a later showing has
    // replaced it, or Dispose has emptied the map, it is left alone.
    if (found != attached.end() && found->second == held) attached.erase(found);
  }));
}

}  // namespace

void GameSceneAnalyticsConfigurator::OnSettingsShown(const std::shared_ptr<ui::SettingsPopup>& view) {
  auto handlers = AttachTo(QuellbayPopups::Settings);
  handlers->Add(view->OnMusicButtonPressed.Add([this] { Fire(_c.musicButtonTapFactory->Create()); }));
  handlers->Add(view->OnSoundsButtonPressed.Add([this] { Fire(_c.soundsButtonTapFactory->Create()); }));
  // The popup is pushed after its start of show, so this hears only a show
  // that comes without a hide in between.
  handlers->Add(view->OnStartShow().Add([this] { NextScreen("settings"); }));
  // Added before the detach handler, which listens to the same start of hide and removes the whole
  // group: the return to the main screen has to be recorded first.
  handlers->Add(view->OnStartHide().Add([this] { NextScreen(InDuel("duel_main", "main")); }));
  AddDetachHandler(_attached, QuellbayPopups::Settings, handlers, *view);
}

void GameSceneAnalyticsConfigurator::OnAreaSelectorShown(
    const std::shared_ptr<features::reward_screens::AreaSelectorView>& view) {
  // Unlike the settings popup, this one attaches no screen change for its hide, so "area_selector"
  // stays the current screen until another notification names the next.
  auto handlers = AttachTo(QuellbayPopups::AreaSelector);
  handlers->Add(view->OnLocationButtonPressed.Add([this](int32_t areaId) { OnLocationButtonPressed(areaId); }));
  handlers->Add(view->OnShown.Add([this] { NextScreen("area_selector"); }));
  AddDetachHandler(_attached, QuellbayPopups::AreaSelector, handlers, *view);
}

// With 30 stars needed, a player holding 29 records the tap and one holding 30 does not. The area
// id is narrowed to 16 bits for the event, so it must not exceed 32767.
void GameSceneAnalyticsConfigurator::OnLocationButtonPressed(int32_t areaId) {
  // An area with enough stars is open: a tap on it is no locked-area tap.
  if (_c.playerStateModel->Stars() >= _c.gameBalancingProvider->GetStarsNeededToUnlockArea(areaId)) return;
  Fire(_c.lockedAreaTappedFactory->Create(static_cast<int16_t>(areaId)));
}

void GameSceneAnalyticsConfigurator::OnLuresMenuShown(
    const std::shared_ptr<features::cards_menu::LuresMenuView>& view) {
  // The order of these two calls matters: the flow moves to the lure screen first, and only then
  // is it asked for the source screen, so the answer is given with the menu already current. In
  // location 3 the screen is "lure_screen_3".
  NextScreen("lure_screen_" + std::to_string(_c.playerStateModel->CurrentLocation()));
  _c.lureMenuEventsData->AddShowLureMenuOpenEventData(_c.userInventory->GetCurrentLocation(), SourceScreenName());
  auto handlers = AttachTo(QuellbayPopups::LuresMenu);
  handlers->Add(view->OnFishBeginDrag.Add([this](int16_t fishId) { Fire(_c.fishModelSwipeFactory->Create(fishId)); }));
  handlers->Add(
      view->OnFishInfoButtonPressed.Add([this](int16_t fishId) { Fire(_c.fishInfoTapFactory->Create(fishId)); }));
  AddDetachHandler(_attached, QuellbayPopups::LuresMenu, handlers, *view);
}

// Follows the same order as the lures menu: first the screen, then the source name for the record.
// The favourite toggle lives on a sub-view that may be absent, so it is attached last, after
// everything that does not need it.
void GameSceneAnalyticsConfigurator::OnRodsMenuShown(const std::shared_ptr<features::cards_menu::RodsRootView>& view) {
  NextScreen("rod_screen_" + std::to_string(_c.playerStateModel->CurrentLocation()));
  _c.lureMenuEventsData->AddShowRodMenuOpenEventData(_c.userInventory->GetCurrentLocation(), SourceScreenName());
  auto infoSection = ui::MvpdStaticExtensions::TryGetSubView<features::cards_menu::RodInfoSectionView>(view);
  auto handlers = AttachTo(QuellbayPopups::RodsMenu);
  // Attached ahead of the other handlers so that the early return below cannot skip it. No other
  // handler of this group listens to the start of hide, so none loses its turn by coming later.
  AddDetachHandler(_attached, QuellbayPopups::RodsMenu, handlers, *view);
  handlers->Add(view->OnHiddenToggled.Add([this](bool hidden) {
    // The event needs the rod itself, so a toggle while no rod is selected records nothing.
    if (auto rod = _c.rodsMenuVData->SelectedItemData().Value()) Fire(_c.rodHideUiFactory->Create(hidden, *rod));
  }));
  if (!infoSection) {
    platform::engine::EngineLog::LogWarning(std::string(kGameSceneAnalyticsLogPrefix) +
                                            " The rods menu has no rod information section: its favourite button is "
                                            "not followed");
    // Only the favourite button is given up: the screen change, the menu record and the hide
    // toggle above are already in place.
    return;
  }
  // The section's handler joins the same group as the root view's, so the start of the root view's
  // hide releases both.
  handlers->Add(infoSection->OnFavoritePress.Add([this](bool favorite) {
    if (auto rod = _c.rodsMenuVData->SelectedItemData().Value()) Fire(_c.rodFavoriteFactory->Create(favorite, *rod));
  }));
}

}  // namespace game::analytics
