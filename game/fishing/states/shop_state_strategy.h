/*
 * Declares a state that is driven through Start and Exit, with public handlers for clicks, tab
 * changes and duel requests in between. Start is given both the state to go back to and the
 * callbacks, and two fields are there to hold them for the handlers. Buying and the midnight watch
 * return tasks, so they can outlast the call that began them, and the liveness marker at the end
 * of the class is there for that. Most collaborators are only forward-declared, which keeps their
 * headers out of the files that include this one.
 */
#pragma once
// The shop over the fishing scene. It hides the scene behind a blurred
// snapshot, fills the shop's screen, buys what the player picks (a failure
// shows the generic message on layer 1 and changes no state), renews the
// shop at each midnight of the game clock, lets a queued duel invitation
// open, and closes back to the state it was opened from.
#include <memory>
#include <vector>

#include "game/state_machine/fishing_game_states.h"
#include "game/state_machine/state_strategies.h"
#include "game/ui/duel_faces.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::fishing {
class LocationController;
}  // namespace game::fishing
namespace game::player_state {
// Not the same type as ui::IShopModel below, though the short names match. The strategy takes one
// of each, so both must be written with their namespace; neither is found by its bare name from
// game::fishing.
class IShopModel;
class OffersModel;
class ShopItemModel;
}  // namespace game::player_state
namespace game::services::app_services {
class IVibrationSystem;
}  // namespace game::services::app_services
namespace game::ui {
class IShopModel;
class ResourcesModelViewController;
class IQbPopupNavigator;
}  // namespace game::ui
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::services::balancing {
class IMenuBalancingProvider;
}

namespace game::fishing {

class FishingGameInterfaceController;
class RodPreloadController;

class ShopStateSettings;
class IBuyShopModule;
class IShopItemsProvider;
class IOffersService;
class IShopInterfaceController;
class IBuyAdsCurrenciesTabPresenter;
class IBuyAdsCurrenciesTabRedDotPresenter;

class ShopStateStrategy final : public state_machine::IShopStateStrategy {
 public:
  static constexpr const char* DebugPrefix = "[Shop]";

  // The parameters stand in the same order as the collaborator fields below. Keep the two lists in
  // step when one is added, since members are initialized in the order they are declared, whatever
  // the order of the initializer list.
  ShopStateStrategy(std::shared_ptr<ui::IShopModel> shopModel, std::shared_ptr<player_state::IShopModel> shopItems,
                    std::shared_ptr<player_state::OffersModel> offersModel,
                    std::shared_ptr<IShopItemsProvider> shopItemsProvider,
                    std::shared_ptr<IOffersService> offersService,
                    std::shared_ptr<ShopStateSettings> shopStateSettings,
                    std::shared_ptr<IBuyShopModule> buyShopModule,
                    std::shared_ptr<IShopInterfaceController> shopInterface,
                    std::shared_ptr<fishing::FishingGameInterfaceController> fishingInterface,
                    std::shared_ptr<LocationController> locationController,
                    std::shared_ptr<RodPreloadController> rodPreloadController,
                    std::shared_ptr<ui::IDuelPopupService> duelPopupService,
                    std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
                    std::shared_ptr<ui::ResourcesModelViewController> resourcesBar,
                    std::shared_ptr<ui::IQbPopupNavigator> popupNavigator,
                    std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                    std::shared_ptr<services::balancing::IMenuBalancingProvider> balancing,
                    std::shared_ptr<platform::async::CancellationTokenSource> globalToken,
                    std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem,
                    std::shared_ptr<IBuyAdsCurrenciesTabPresenter> currenciesTabPresenter,
                    std::shared_ptr<IBuyAdsCurrenciesTabRedDotPresenter> currenciesTabRedDotPresenter);
  ~ShopStateStrategy() override;

  // The callbacks come as a shared pointer, so the strategy can hold its own share for as long as
  // a handler may still need them.
  void Start(state_machine::FishingGameStates originState,
             std::shared_ptr<state_machine::ShopStateCallbacks> callbacks) override;
  void Exit() override;

  void OnItemBuyButtonClicked(std::shared_ptr<player_state::ShopItemModel> item);
  void OnCloseButtonClicked();
  void OnDuelPopupRequested();
  void TabOpened(::Common::Base::Types::Enums::ShopItemType category);
  void GoToDuel();

 private:
  // The item is taken by value: the call has its own share of it, so the item stays alive while
  // the purchase is pending even if the shop's list is filled anew.
  platform::async::Task<> BuyAsync(std::shared_ptr<player_state::ShopItemModel> item);
  void ShowFailedPurchasePopup();
  void FillShop();
  void UpdateOfferTabs();
  // The token is passed by value too, so the running task does not depend on the caller's copy.
  platform::async::Task<> TrackReset(platform::async::CancellationToken token);

  // Fields are destroyed from the bottom up, so the marker declared last expires before the
  // subscriptions and collaborators are released. Add new fields above it.
  std::shared_ptr<ui::IShopModel> _shopModel;
  std::shared_ptr<player_state::IShopModel> _shopItems;
  std::shared_ptr<player_state::OffersModel> _offersModel;
  std::shared_ptr<IShopItemsProvider> _shopItemsProvider;
  std::shared_ptr<IOffersService> _offersService;
  std::shared_ptr<ShopStateSettings> _settings;
  std::shared_ptr<IBuyShopModule> _buyShopModule;
  std::shared_ptr<IShopInterfaceController> _shopInterface;
  std::shared_ptr<fishing::FishingGameInterfaceController> _fishingInterface;
  std::shared_ptr<LocationController> _locationController;
  std::shared_ptr<RodPreloadController> _rodPreloadController;
  std::shared_ptr<ui::IDuelPopupService> _duelPopupService;
  std::shared_ptr<ui::IDuelFlowManager> _duelFlowManager;
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesBar;
  std::shared_ptr<ui::IQbPopupNavigator> _popupNavigator;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<services::balancing::IMenuBalancingProvider> _balancing;
  // Shared with whoever else holds the source, so a cancel here would reach beyond the shop.
  std::shared_ptr<platform::async::CancellationTokenSource> _globalToken;
  std::shared_ptr<services::app_services::IVibrationSystem> _vibrationSystem;
  std::shared_ptr<IBuyAdsCurrenciesTabPresenter> _currenciesTabPresenter;
  std::shared_ptr<IBuyAdsCurrenciesTabRedDotPresenter> _currenciesTabRedDotPresenter;

  std::shared_ptr<state_machine::ShopStateCallbacks> _callbacks;
  // Initial is only the value before the first Start; it does not mean that the shop was opened
  // from there.
  state_machine::FishingGameStates _originState = state_machine::FishingGameStates::Initial;
  std::vector<platform::DisposablePtr> _subscriptions;
  // Null until a source is made, so test it before use. Unlike _globalToken it is owned by this
  // object alone.
  std::unique_ptr<platform::async::CancellationTokenSource> _resetTracker;
  // Handlers still running when the strategy goes do nothing more.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::fishing

ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::ShopStateStrategy);
