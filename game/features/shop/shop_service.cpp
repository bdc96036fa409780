/*
 * Both methods await the server first and touch the item only after the reply, so an exception
 * from the await leaves the item as it was and skips the event.
 */
#include "game/features/shop/shop_service.h"

#include "game/networking/shop_networking.h"
#include "game/player_state/shop_items.h"

namespace game::features::shop {

using platform::async::Task;
using player_state::ShopItemType;

ShopService::ShopService(std::shared_ptr<IPurchasesProvider> purchasesProvider,
                         std::shared_ptr<networking::IShopNetworking> shopNetworking)
    : _purchasesProvider(std::move(purchasesProvider)), _shopNetworking(std::move(shopNetworking)) {}

Task<> ShopService::BuyItem(std::shared_ptr<player_state::ShopItemModel> item) {
  if (item->Category == ShopItemType::Lures) {
    co_await _shopNetworking->BuyLureOffer(item->Id);
    // The reply names nothing: the offer grants its payload.
    item->PurchasedItems = item->Payload;
  } else {
    item->PurchasedItems = co_await _shopNetworking->BuyShopItem(item->Id, item->Category);
  }
  // PurchasedItems is filled by now, so code reacting to the mark or the event can read the grant.
  item->OnPurchased();
  ShopItemBought(item);
}

Task<> ShopService::ClaimFreeItem(std::shared_ptr<player_state::ShopItemModel> item) {
  item->PurchasedItems = co_await _shopNetworking->BuyRegularOffer(item->Id, "");
  item->OnPurchased();
  // A claim raises ShopItemPurchased where BuyItem raises ShopItemBought, so a listener interested
  // in both has to subscribe twice.
  ShopItemPurchased(item);
}

}  // namespace game::features::shop
