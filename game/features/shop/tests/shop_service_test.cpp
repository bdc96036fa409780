// Purchasing: the one server call per kind of item, what the item records
// of the grant, which events a purchase raises, and a refusal changing
// nothing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/features/shop/tests/shop_fixture.h"

namespace game::features::shop::testing {
namespace {

using Purchasing = ShopTest;

// Each case buys or claims the same item twice, which shows that an item already purchased still
// goes to the server again.
TEST_F(Purchasing, EachKindOfItemItsCallItsGrantAndItsEvents) {
  Build();
  // The reply differs from the Payload given to the items below, so PurchasedItems reveals its
  // source. It is the 500 of currency when the server names a grant, and the 5 lures of the
  // Payload for a lure offer.
  const std::vector<ItemValue> granted{{ItemType::Currency, 1, 500}};
  networking->granted = granted;
  // The purchased flag is set before any handler is attached, so setting it is not counted as an
  // event.
  const auto item = [](ShopItemType category, int16_t id, bool purchased) {
    auto made = std::make_shared<OfferShopItemModel>();
    made->Category = category;
    made->Id = id;
    made->Payload = {{ItemType::Lure, 2, 5}};
    if (purchased) made->SetIsPurchased(true);
    return made;
  };
  const struct {
    const char* name;
    std::shared_ptr<OfferShopItemModel> item;
    bool claim;
    Strings calls;
    std::vector<ItemValue> recorded;
    // The first counts the item's own Purchased event, the second the service's ShopItemBought and
    // the third its ShopItemPurchased. For two rounds a booster expects 2 of its own events, a
    // fresh offer only 1 and an offer bought before 0, because an offer announces just the change
    // to purchased.
    int purchased, bought, claimed;
  } cases[] = {
      {"a booster twice", item(ShopItemType::Boosters, 3, false), false,
       {"BuyShopItem 3 Boosters", "BuyShopItem 3 Boosters"}, granted, 2, 2, 0},
      {"a lure offer, whose reply names nothing", item(ShopItemType::Lures, 2, false), false,
       {"BuyLureOffer 2", "BuyLureOffer 2"}, {{ItemType::Lure, 2, 5}}, 2, 2, 0},
      {"an offer bought before", item(ShopItemType::Offers, 1, true), false,
       {"BuyShopItem 1 Offers", "BuyShopItem 1 Offers"}, granted, 0, 2, 0},
      {"a free offer claimed", item(ShopItemType::Offers, 1, false), true,
       {"BuyRegularOffer 1 ''", "BuyRegularOffer 1 ''"}, granted, 1, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fake network is shared by the cases, so its record is emptied before each one.
    networking->calls.clear();
    int purchased = 0, bought = 0, claimed = 0;
    c.item->Purchased += [&](const ShopItemModel& it) {
      ++purchased;
      EXPECT_EQ(it.PurchasedItems, c.recorded) << "filled before the item announces itself";
    };
    // The comparison adds 1 only when the event carries this very item.
    auto b = shopService->ShopItemBought.Add([&](const std::shared_ptr<ShopItemModel>& it) { bought += it == c.item; });
    auto p = shopService->ShopItemPurchased.Add([&](const std::shared_ptr<ShopItemModel>& it) { claimed += it == c.item; });
    for (int i = 0; i < 2; ++i) {
      auto task = c.claim ? shopService->ClaimFreeItem(c.item) : shopService->BuyItem(c.item);
      ASSERT_TRUE(task.IsCompletedSuccessfully());
    }
    // The service outlives the case, and its handlers refer to counters that end with this pass,
    // so they are removed here.
    b->Dispose();
    p->Dispose();
    EXPECT_EQ(networking->calls, c.calls);
    EXPECT_EQ(c.item->PurchasedItems, c.recorded);
    EXPECT_TRUE(c.item->IsPurchased());
    EXPECT_EQ(purchased, c.purchased);
    EXPECT_EQ(bought, c.bought);
    EXPECT_EQ(claimed, c.claimed);
  }
}

TEST_F(Purchasing, ARefusedPurchaseKeepsTheItemAsItWasAndRaisesNothing) {
  Build();
  networking->purchaseError = std::make_exception_ptr(std::runtime_error("refused"));
  for (ShopItemType category : {ShopItemType::Boosters, ShopItemType::Lures, ShopItemType::Offers}) {
    // Three categories, each bought and claimed, make six refusals.
    for (bool claim : {false, true}) {
      SCOPED_TRACE(std::string(Orvendal::EnumToString(category)) + (claim ? " claimed" : " bought"));
      auto item = std::make_shared<ShopItemModel>();
      item->Category = category;
      // The item starts with an earlier grant, so a refusal that cleared or replaced the list
      // would be noticed.
      item->PurchasedItems = {{ItemType::Currency, 2, 1}};
      int events = 0;
      item->Purchased += [&](const ShopItemModel&) { ++events; };
      auto b = shopService->ShopItemBought.Add([&](const std::shared_ptr<ShopItemModel>&) { ++events; });
      auto p = shopService->ShopItemPurchased.Add([&](const std::shared_ptr<ShopItemModel>&) { ++events; });
      auto task = claim ? shopService->ClaimFreeItem(item) : shopService->BuyItem(item);
      b->Dispose();
      p->Dispose();
      ASSERT_TRUE(task.IsFaulted());
      // The same exception pointer comes back, so the service passes the network's error on
      // without wrapping it.
      EXPECT_EQ(task.Exception(), networking->purchaseError);
      EXPECT_FALSE(item->IsPurchased());
      EXPECT_EQ(item->PurchasedItems, (std::vector<ItemValue>{{ItemType::Currency, 2, 1}}));
      EXPECT_EQ(events, 0);
    }
  }
  networking->purchaseError = nullptr;
}

}  // namespace
}  // namespace game::features::shop::testing
