#pragma once
// What the fishing round calls of the shop: purchasing, the catalogue's fill,
// the offers' refresh, the shop's screen and the ad-paid currencies. The shop
// feature implements them.
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/task.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::player_state {
class ShopItemModel;
}
namespace game::ui {
class BaseViewController;
class TabCategory;
}  // namespace game::ui

namespace game::fishing {

class IShopService {
 public:
  virtual ~IShopService() = default;
  // Raised after a successful BuyItem.
  platform::Event<std::shared_ptr<player_state::ShopItemModel>> ShopItemBought;
  // Raised after a successful ClaimFreeItem.
  platform::Event<std::shared_ptr<player_state::ShopItemModel>> ShopItemPurchased;
  // Buys a Regular item through the server; the server's operation error when it refuses.
  virtual platform::async::Task<> BuyItem(std::shared_ptr<player_state::ShopItemModel> item) = 0;
  // Claims a Free item through the server.
  virtual platform::async::Task<> ClaimFreeItem(std::shared_ptr<player_state::ShopItemModel> item) = 0;
};

class IShopItemsProvider {
 public:
  virtual ~IShopItemsProvider() = default;
  // Rebuilds the catalogue from the offers and the shop-config rows.
  virtual void FetchAllItems() = 0;
};

class IOffersService {
 public:
  virtual ~IOffersService() = default;
  // Refreshes the offers from the server.
  virtual platform::async::Task<> FetchOffers() = 0;
};

// The shop's screen over the fishing scene: one tab per section.
class IShopInterfaceController {
 public:
  using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;
  using Items = std::vector<std::shared_ptr<player_state::ShopItemModel>>;
  virtual ~IShopInterfaceController() = default;

  platform::Event<std::shared_ptr<player_state::ShopItemModel>> ItemBuyButtonClicked;
  platform::Event<> CloseButtonClicked;
  platform::Event<ShopItemType> TabOpened;

  // Builds the tabs once; a second call before ResetTabs changes nothing.
  virtual void InitializeWithData(Items items) = 0;
  // A section without a tab is ignored.
  virtual void UpdateTab(ShopItemType section, Items items) = 0;
  virtual void ResetTabs() = 0;
  virtual void PurchaseStarted() = 0;
  virtual void PurchaseEnded() = 0;
  virtual void CaptureBlurredBackground(std::function<void()> callback) = 0;
  virtual void ReleaseBlurredBackground() = 0;
  virtual void Show() = 0;
  virtual void Hide(bool skipAnimation) = 0;
  // Null when the section has no tab.
  virtual std::shared_ptr<ui::TabCategory> GetTabButton(ShopItemType section) = 0;
  virtual std::shared_ptr<ui::BaseViewController> GetTabContent(ShopItemType section) = 0;
};

// The Currencies tab's presenter, bound to the tab's content on its first opening.
class IBuyAdsCurrenciesTabPresenter {
 public:
  virtual ~IBuyAdsCurrenciesTabPresenter() = default;
  virtual bool HasView() const = 0;
  virtual void Bind(std::shared_ptr<ui::BaseViewController> tabContent) = 0;
};

// The red dot on the Currencies tab's button.
class IBuyAdsCurrenciesTabRedDotPresenter {
 public:
  virtual ~IBuyAdsCurrenciesTabRedDotPresenter() = default;
  virtual void Bind(std::shared_ptr<ui::TabCategory> tabButton) = 0;
};

// Whether an ad-paid currency can be bought now.
class IBuyAdsCurrenciesData {
 public:
  virtual ~IBuyAdsCurrenciesData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& AdsEnabled() const = 0;
};

}  // namespace game::fishing
