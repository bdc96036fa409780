#pragma once
// What the fishing round calls of the shop: purchasing, the catalogue's fill
// and the offers' refresh. The shop feature implements them.
#include <memory>

#include "platform/async/task.h"
#include "platform/system/event.h"

namespace game::player_state {
class ShopItemModel;
}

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

}  // namespace game::fishing
