/*
 * Fills the fake shop and offers models before a test starts the strategy, and resets the shared
 * clock afterwards.
 */
#include "game/fishing/tests/shop_state_fixture.h"

namespace game::fishing::testing::shop_state {

// The members' construction and the strategy's wiring, compiled here once.
ShopState::ShopState() {
  // Item 2 has a purchase type the shop leaves out, so tests expect "InitializeWithData 1 3".
  shopItems->items = {Item(1, player_state::PurchaseType::Regular), Item(2, static_cast<player_state::PurchaseType>(1)),
                     Item(3, player_state::PurchaseType::Free)};
  auto lure = std::make_shared<player_state::OfferShopItemModel>();
  lure->Category = Category::Lures;
  // One lure and two offers account for the expected "UpdateTab Lures 1" and "UpdateTab Offers 2".
  offers->ShopItems = {lure, std::make_shared<player_state::OfferShopItemModel>()};
  offers->ShopItems[1]->Category = Category::Offers;
  offers->ShopItems.push_back(std::make_shared<player_state::OfferShopItemModel>());
  offers->ShopItems[2]->Category = Category::Offers;
}

// The shift is static and PassMidnight adds to it, so it would otherwise carry over into later
// tests.
ShopState::~ShopState() { Orvendal::Common::CustomDate::timeShift.store(0); }

}  // namespace game::fishing::testing::shop_state
