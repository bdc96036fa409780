/*
 * Runs the in-game shop while it covers the fishing scene. Start subscribes to the shop's events,
 * fills the tabs and asks for a blurred capture of the scene, and only when that arrives does the
 * shop show and the location switch off; Exit undoes this. Purchases and the midnight refresh run
 * as detached tasks that can outlast the shop. They therefore check a weak pointer to _alive
 * before touching the object again, and the refresh and the capture also check the token of their
 * own opening.
 */
#include "game/fishing/states/shop_state_strategy.h"

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/rod/game_rod.h"

#include <exception>

#include "game/fishing/hub/buy_shop_module.h"
#include "game/fishing/states/shop_state_settings.h"
#include "game/networking/localisation_data_provider.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/app_services/vibration_system.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/shop_faces.h"
#include "game/player_state/shop_items.h"
#include "game/networking/generic_popup_model.h"
#include "game/ui/duel_faces.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_service.h"
#include "game/ui/resources_bar.h"
#include "game/ui/screens_neighbours.h"
#include "libs/foundation/custom_date.h"
#include "platform/async/frame_awaitables.h"
#include "platform/di/di_container.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

// The types stand in the same order as the constructor's parameters. A new dependency goes into
// both lists at the same place.
ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::ShopStateStrategy, ::game::ui::IShopModel, ::game::player_state::IShopModel,
                           ::game::player_state::OffersModel, ::game::fishing::IShopItemsProvider,
                           ::game::fishing::IOffersService, ::game::fishing::ShopStateSettings,
                           ::game::fishing::IBuyShopModule, ::game::fishing::IShopInterfaceController,
                           ::game::fishing::FishingGameInterfaceController, ::game::fishing::LocationController,
                           ::game::fishing::RodPreloadController, ::game::ui::IDuelPopupService,
                           ::game::ui::IDuelFlowManager, ::game::ui::ResourcesModelViewController,
                           ::game::ui::IQbPopupNavigator,
                           ::game::networking::ILocalisationDataProvider,
                           ::game::services::balancing::IMenuBalancingProvider,
                           ::platform::async::CancellationTokenSource, ::game::services::app_services::IVibrationSystem,
                           ::game::fishing::IBuyAdsCurrenciesTabPresenter,
                           ::game::fishing::IBuyAdsCurrenciesTabRedDotPresenter);

namespace game::fishing {

namespace sm = game::state_machine;
using platform::async::CancellationToken;
using platform::async::CancellationTokenSource;
using platform::async::Task;
using platform::engine::EngineLog;
using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;

// Only stores the dependencies; nothing is subscribed or shown until Start.
ShopStateStrategy::ShopStateStrategy(
    std::shared_ptr<ui::IShopModel> shopModel, std::shared_ptr<player_state::IShopModel> shopItems,
    std::shared_ptr<player_state::OffersModel> offersModel, std::shared_ptr<IShopItemsProvider> shopItemsProvider,
    std::shared_ptr<IOffersService> offersService, std::shared_ptr<ShopStateSettings> shopStateSettings,
    std::shared_ptr<IBuyShopModule> buyShopModule, std::shared_ptr<IShopInterfaceController> shopInterface,
    std::shared_ptr<fishing::FishingGameInterfaceController> fishingInterface,
    std::shared_ptr<LocationController> locationController,
    std::shared_ptr<RodPreloadController> rodPreloadController,
    std::shared_ptr<ui::IDuelPopupService> duelPopupService, std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
    std::shared_ptr<ui::ResourcesModelViewController> resourcesBar, std::shared_ptr<ui::IQbPopupNavigator> popupNavigator,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation,
    std::shared_ptr<services::balancing::IMenuBalancingProvider> balancing,
    std::shared_ptr<CancellationTokenSource> globalToken,
    std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem,
    std::shared_ptr<IBuyAdsCurrenciesTabPresenter> currenciesTabPresenter,
    std::shared_ptr<IBuyAdsCurrenciesTabRedDotPresenter> currenciesTabRedDotPresenter)
    : _shopModel(std::move(shopModel)),
      _shopItems(std::move(shopItems)),
      _offersModel(std::move(offersModel)),
      _shopItemsProvider(std::move(shopItemsProvider)),
      _offersService(std::move(offersService)),
      _settings(std::move(shopStateSettings)),
      _buyShopModule(std::move(buyShopModule)),
      _shopInterface(std::move(shopInterface)),
      _fishingInterface(std::move(fishingInterface)),
      _locationController(std::move(locationController)),
      _rodPreloadController(std::move(rodPreloadController)),
      _duelPopupService(std::move(duelPopupService)),
      _duelFlowManager(std::move(duelFlowManager)),
      _resourcesBar(std::move(resourcesBar)),
      _popupNavigator(std::move(popupNavigator)),
      _localisation(std::move(localisation)),
      _balancing(std::move(balancing)),
      _globalToken(std::move(globalToken)),
      _vibrationSystem(std::move(vibrationSystem)),
      _currenciesTabPresenter(std::move(currenciesTabPresenter)),
      _currenciesTabRedDotPresenter(std::move(currenciesTabRedDotPresenter)) {}

// Covers destruction without an Exit. The event handlers capture a bare this, so their
// subscriptions must be gone before the object is. After an Exit the subscription list is already
// empty.
ShopStateStrategy::~ShopStateStrategy() {
  if (_resetTracker) _resetTracker->Cancel();
  for (const auto& subscription : _subscriptions) subscription->Dispose();
}

// Must be paired with Exit: subscriptions are appended, so a second Start without one would handle
// each press twice.
void ShopStateStrategy::Start(sm::FishingGameStates originState, std::shared_ptr<sm::ShopStateCallbacks> callbacks) {
  _originState = originState;
  _callbacks = std::move(callbacks);
  // A category that was already chosen is kept; the first listed one is only the fallback. With no
  // categories listed the choice stays None.
  if (_shopModel->InitialCategory().Type == ShopItemType::None && !_settings->AvailableCategories().empty())
    _shopModel->SetInitialCategory({_settings->AvailableCategories().front()});

  _subscriptions.push_back(_shopInterface->ItemBuyButtonClicked.Add(
      [this](std::shared_ptr<player_state::ShopItemModel> item) { OnItemBuyButtonClicked(std::move(item)); }));
  _subscriptions.push_back(_shopInterface->CloseButtonClicked.Add([this] { OnCloseButtonClicked(); }));
  _subscriptions.push_back(_shopInterface->TabOpened.Add([this](ShopItemType category) { TabOpened(category); }));
  _subscriptions.push_back(_duelPopupService->PopupQueued.Add([this] { OnDuelPopupRequested(); }));

  // Comes before the capture is requested, so the screen has its items by the time the callback
  // shows it.
  FillShop();

  // The rod goes at once, but the location stays on until the capture is done, because the blurred
  // background is taken from the scene.
  _rodPreloadController->gameObject().SetActive(false);
  // Exit switches the rod and the location back on but does not reactivate these two parts.
  _fishingInterface->ExtendedPart->Deactivate();
  _fishingInterface->OverlayShadow->Deactivate();
  // Each opening gets its own token, cancelled by Exit or by the global one. Work left over from
  // an earlier opening thus stays cancelled when the shop opens again.
  _resetTracker = std::make_unique<CancellationTokenSource>(
      CancellationTokenSource::CreateLinkedTokenSource({_globalToken->Token()}));
  // A capture that completes after the shop has closed leaves the scene on.
  _shopInterface->CaptureBlurredBackground([this, alive = std::weak_ptr<char>(_alive),
                                            entry = _resetTracker->Token()] {
    // The first check covers a destroyed object, the second a closed shop. Without the second, a
    // late capture would show the shop again and switch off the location that Exit has just
    // switched on, with no Exit to follow.
    if (alive.expired() || entry.IsCancellationRequested()) return;
    _resourcesBar->Show();
    _shopInterface->Show();
    _locationController->gameObject().SetActive(false);
  });

  // Runs detached, so Start does not wait for midnight; cancelling the tracker ends it.
  TrackReset(_resetTracker->Token()).Forget();
  UpdateOfferTabs();
  // A popup queued before the subscription above raised no event here, so the queue is tried once
  // by hand.
  OnDuelPopupRequested();
  // The red dot sits on the tab's button and is bound right away, while the tab's content waits
  // for TabOpened.
  _currenciesTabRedDotPresenter->Bind(_shopInterface->GetTabButton(ShopItemType::Currencies));
}

// Brings the scene back before the shop hides, and releases the background only after the screen
// that uses it is hidden. Everything up to the cancel runs without suspending.
void ShopStateStrategy::Exit() {
  _rodPreloadController->gameObject().SetActive(true);
  _locationController->gameObject().SetActive(true);
  _shopInterface->Hide(false);
  _shopInterface->ReleaseBlurredBackground();
  _duelPopupService->ForceHidePopup();
  // The exchange empties the member before anything is disposed, so the destructor and the next
  // Start find a fresh list.
  for (const auto& subscription : std::exchange(_subscriptions, {})) subscription->Dispose();
  // The tracker is null if Start never ran. Cancelling it stops TrackReset and disarms a capture
  // still under way.
  if (_resetTracker) _resetTracker->Cancel();
}

// Passes on the Regular and Free items in the model's order and skips other purchase types. It
// reads the model as it stands, so after midnight it must follow the fetches.
void ShopStateStrategy::FillShop() {
  std::vector<std::shared_ptr<player_state::ShopItemModel>> items;
  for (const auto& item : _shopItems->Items())
    if (item->PurchaseType == player_state::PurchaseType::Regular || item->PurchaseType == player_state::PurchaseType::Free)
      items.push_back(item);
  _shopInterface->InitializeWithData(std::move(items));
}

// These two tabs take their items from the offers model, not from the list FillShop passes. A
// category without offers still gets an update, with an empty list.
void ShopStateStrategy::UpdateOfferTabs() {
  for (const auto category : {ShopItemType::Lures, ShopItemType::Offers}) {
    std::vector<std::shared_ptr<player_state::ShopItemModel>> items;
    for (const auto& offer : _offersModel->ShopItems)
      if (offer->Category == category) items.push_back(offer);
    _shopInterface->UpdateTab(category, std::move(items));
  }
}

void ShopStateStrategy::OnItemBuyButtonClicked(std::shared_ptr<player_state::ShopItemModel> item) {
  BuyAsync(std::move(item)).Forget();
}

// Brackets the purchase with PurchaseStarted and PurchaseEnded, whether it succeeds or throws; the
// pair is left open only when the object is destroyed meanwhile. The item is held by value, so it
// survives the wait.
Task<> ShopStateStrategy::BuyAsync(std::shared_ptr<player_state::ShopItemModel> item) {
  // Copied into the coroutine before the wait, because reading _alive afterwards would touch an
  // object that may be gone.
  const std::weak_ptr<char> alive = _alive;
  _shopInterface->PurchaseStarted();
  std::exception_ptr failure;
  try {
    co_await _buyShopModule->BuyItem(item);
  } catch (...) {
    // Any exception counts as a failure, a cancellation included. It is only stored here, so that
    // the check for a destroyed object comes before the popup and the log.
    failure = std::current_exception();
  }
  if (alive.expired()) co_return;
  if (failure) {
    ShowFailedPurchasePopup();
    try {
      // Thrown again only to get at its text for the log; both handlers swallow it, so the steps
      // below still run.
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      EngineLog::LogError(error.what());
    } catch (...) {
      EngineLog::LogError("Unknown purchase failure");
    }
  }
  // Reached after success and failure alike.
  _vibrationSystem->Haptic(services::app_services::HapticType::Medium);
  _shopInterface->PurchaseEnded();
}

// The settings hold a localisation key, not the text; it is translated each time the popup is
// shown.
void ShopStateStrategy::ShowFailedPurchasePopup() {
  auto model = std::make_shared<networking::GenericPopupModel>(
      "", _localisation->GetLocalisedKey(_settings->FailedPurchaseMessage()), true,
      std::vector<std::shared_ptr<networking::GenericButtonModel>>{});
  ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*_popupNavigator, ui::QuellbayPopups::Generic, std::nullopt, model,
                                                 false, false, 1, true);
}

// The way out depends on the state the shop was opened from. Any state without a case only logs an
// error and leaves the shop open, so a new place to open the shop from needs a case here.
void ShopStateStrategy::OnCloseButtonClicked() {
  switch (_originState) {
    case sm::FishingGameStates::Initial:
    case sm::FishingGameStates::ReadyToFishing:
      _callbacks->ExitState();
      break;
    case sm::FishingGameStates::BaitThrowingMiniGame:
      _callbacks->ExitToMinigame();
      break;
    default:
      EngineLog::LogError(platform::FormatText("[{0}] No exit callback found for {1}", DebugPrefix, sm::ToString(_originState)));
  }
}

// Called for each queued popup and once by Start. The accept callback holds a bare this; Exit
// force-hides the popup.
void ShopStateStrategy::OnDuelPopupRequested() {
  _duelPopupService->TryShowQueuedPopup(sm::FishingGameStates::Shop, [this] { GoToDuel(); });
}

void ShopStateStrategy::TabOpened(ShopItemType category) {
  // Binds the content on the tab's first opening; once the presenter has a view, later openings
  // leave it alone.
  if (category == ShopItemType::Currencies && !_currenciesTabPresenter->HasView())
    _currenciesTabPresenter->Bind(_shopInterface->GetTabContent(ShopItemType::Currencies));
}

// The duel type is read when the callback runs, not when the popup was queued.
void ShopStateStrategy::GoToDuel() {
  _duelFlowManager->BeginDuel(_balancing->MainDuelType(), ui::DuelStartSource::Popup);
}

// Waits for the end of the day, reloads the shop and starts over for the next day, until the token
// is cancelled. The token and the weak pointer live in the coroutine, so they can be read after
// the object is gone.
Task<> ShopStateStrategy::TrackReset(CancellationToken token) {
  const std::weak_ptr<char> alive = _alive;
  while (!token.IsCancellationRequested()) {
    // Must be taken before the wait, not inside the condition. If the day ends at 1000 and the
    // next at 2000, a call made at 1000 would already answer 2000, and the condition would never
    // hold.
    const int32_t midnight = Orvendal::Common::CustomDate::BeginOfNextDay();
    auto midnightReached = platform::async::WaitUntil(
        [midnight] { return Orvendal::Common::CustomDate::Now() >= midnight; }, platform::async::FramePhase::Update, token);
    try {
      co_await midnightReached;
    } catch (const platform::OperationCanceledException&) {
      // Closing the shop is the normal end of this task. Only the wait is inside the try, so an
      // exception from the fetches is not caught here.
      co_return;
    }
    // Repeated after each wait, since the shop may have closed or the object been destroyed
    // meanwhile. The weak pointer guards the members used below.
    if (alive.expired() || token.IsCancellationRequested()) co_return;
    EngineLog::Log(std::string(DebugPrefix) + " It's past midnight, the shop needs to be reinitialized with the new data");
    // The old tabs are reset before the fetch, so yesterday's items are not left standing while it
    // runs.
    _shopInterface->ResetTabs();
    co_await _offersService->FetchOffers();
    if (alive.expired() || token.IsCancellationRequested()) co_return;
    _shopItemsProvider->FetchAllItems();
    // Comes last so that it reads the items after both fetches were made; the loop then waits for
    // the following midnight.
    FillShop();
  }
}

}  // namespace game::fishing
