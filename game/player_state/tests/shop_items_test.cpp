// The shop items' own rules: which purchases announce themselves, the buy
// button's rule, the plain price text, the offer popup flag kept on the
// device, and where the offers model inserts added offers.
#include <gtest/gtest.h>

#include "game/player_state/shop_items.h"
#include "game/player_state/testing/player_state_test.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::player_state::testing {
namespace {

using Category = ShopItemType;

class ShopItems : public PlayerStateTest {
 protected:
  // The cases rely on this inventory not covering their prices: 150 soft must be out of reach in
  // the buy button's table.
  ShopItems() { inventory = MakeInventory(); }
};

TEST_F(ShopItems, AnOfferAnnouncesItsFirstPurchaseOnlyOtherSectionsEachOne) {
  // Each item is bought twice. The count tells the two rules apart: 1 for an offer, which is
  // silent the second time, and 2 for the other sections.
  const struct {
    Category category;
    int purchased;
  } cases[] = {{Category::Offers, 1}, {Category::Boosters, 2}, {Category::Packs, 2}, {Category::Lures, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Orvendal::EnumToString(c.category));
    ShopItemModel item;
    item.Category = c.category;
    int raised = 0;
    item.Purchased += [&](const ShopItemModel& bought) {
      // The handler must receive the bought item itself and not a copy, hence the comparison of
      // addresses.
      EXPECT_EQ(&bought, &item);
      ++raised;
    };
    item.OnPurchased();
    item.OnPurchased();
    EXPECT_EQ(raised, c.purchased);
    EXPECT_TRUE(item.IsPurchased());
  }
}

TEST_F(ShopItems, EnabledAnnouncesOnlyAChange) {
  ShopItemModel item;
  int raised = 0;
  item.EnabledChanged += [&] { ++raised; };
  // An item starts enabled, so this sets what is already there and raises nothing. Of the two
  // calls with false, only the first is a change.
  item.SetEnabled(true);
  EXPECT_EQ(raised, 0);
  item.SetEnabled(false);
  item.SetEnabled(false);
  EXPECT_EQ(raised, 1);
}

TEST_F(ShopItems, TheBuyButtonRule) {
  // The last two columns are separate questions. Without the 150 soft the item cannot be paid for,
  // but the missing currency can be bought, so only canBuyResources is true. An ad item without an
  // ad has neither way out. A price of 0 needs nothing held, and a disabled offer is refused even
  // when it is free.
  const struct {
    const char* name;
    PriceType price;
    int32_t value;
    PurchaseType purchase;
    bool canWatchAd;
    bool offerDisabled;
    bool canBuy;
    bool canBuyResources;
  } cases[] = {
      {"an ad item without an ad to watch", PriceType::Ad, 1, PurchaseType::Regular, false, false, false, false},
      {"an ad item with an ad to watch", PriceType::Ad, 1, PurchaseType::Regular, true, false, true, false},
      {"soft not held", PriceType::Soft, 150, PurchaseType::Regular, false, false, false, true},
      {"nothing to pay", PriceType::Soft, 0, PurchaseType::Regular, false, false, true, false},
      {"a free offer, nothing held", PriceType::NoCurrency, 0, PurchaseType::Free, false, false, true, false},
      {"a disabled offer", PriceType::NoCurrency, 0, PurchaseType::Free, false, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OfferShopItemModel item;
    item.Price.Type = c.price;
    item.Price.Value = FixedDecimal::FromInt(c.value);
    item.PurchaseType = c.purchase;
    item.CanWatchAd = c.canWatchAd;
    // The table names the disabled state, so the flag is inverted here.
    item.SetEnabled(!c.offerDisabled);
    EXPECT_EQ(item.CanBuyWithMoneyOrResources(*inventory), c.canBuy);
    EXPECT_EQ(item.CanBuyResources(*inventory), c.canBuyResources);
  }
}

TEST_F(ShopItems, PlainPriceTexts) {
  // Soft shows its value string. With that string empty, the hard price is formatted from the
  // number, where 10000 units make one whole: 17151984 units read as 1715.1984. An ad has an empty
  // text, which is not the same as having none; without a currency, a blank string, even one of
  // spaces, gives no text at all.
  const struct {
    PriceType type;
    FixedDecimal value;
    std::string valueString;
    std::optional<std::string> text;
  } cases[] = {
      {PriceType::Soft, FixedDecimal::FromInt(150), "150", "150"},
      {PriceType::Hard, FixedDecimal::FromUnits(17'151'984), "", "1715.1984"},
      {PriceType::Ad, FixedDecimal::FromInt(1), "1", ""},
      {PriceType::NoCurrency, FixedDecimal(), "", std::nullopt},
      {PriceType::NoCurrency, FixedDecimal(), "  ", std::nullopt},
      {PriceType::NoCurrency, FixedDecimal(), "2.99", "2.99"},
  };
  for (const auto& c : cases) {
    ShopItemModel item;
    item.Price = {c.type, c.value, c.valueString};
    EXPECT_EQ(item.PlainPriceText(), c.text) << static_cast<int>(c.type) << " " << c.valueString;
  }
}

TEST_F(ShopItems, PriceKindsOfCurrencies) {
  using Currency = ::Common::Base::Types::Enums::CurrencyItemType;
  EXPECT_EQ(ShopItemModel::PriceTypeFromCurrencyType(static_cast<int16_t>(Currency::Soft)), PriceType::Soft);
  EXPECT_EQ(ShopItemModel::PriceTypeFromCurrencyType(static_cast<int16_t>(Currency::Hard)), PriceType::Hard);
  EXPECT_EQ(ShopItemModel::PriceTypeFromCurrencyType(static_cast<int16_t>(Currency::Ad)), PriceType::Ad);
  // A currency that has no price kind is an error, while the item below, which is no currency,
  // merely yields no price.
  EXPECT_THROW(ShopItemModel::PriceTypeFromCurrencyType(static_cast<int16_t>(Currency::Pearl)),
               platform::ArgumentOutOfRangeException);
  EXPECT_FALSE(ShopItemModel::PriceFromItemValue({ItemType::Lure, 1, 5}).has_value());
  EXPECT_EQ(ShopPriceModel::ItemTypeFromPriceType(PriceType::NoCurrency), 0);
  // A number forced in by the cast is answered with 0, like NoCurrency, and does not throw.
  EXPECT_EQ(ShopPriceModel::ItemTypeFromPriceType(static_cast<PriceType>(4)), 0);
}

TEST_F(ShopItems, TheOfferPopupFlagOutlivesTheObjectUntilItsKeyIsDeleted) {
  auto preferences = std::make_shared<platform::storage::MemoryPreferences>();
  // The models are never handed the preferences. They reach this in-memory store because it is in
  // place for the scope, so it must be set up before the first model saves or loads.
  platform::storage::ScopedPreferences scoped(preferences);
  OfferShopItemModel shown;
  shown.Id = 12;
  EXPECT_EQ(shown.SaveKey(), "offers_12");
  shown.OnPopupShown();

  OfferShopItemModel again;
  again.Id = 12;
  // A fresh object with the same id builds the same key, offers_12, and so finds the flag the
  // first one saved. Id 13 has a key of its own and finds nothing.
  again.LoadPopupShown();
  EXPECT_TRUE(again.PopupShown);
  OfferShopItemModel other;
  other.Id = 13;
  other.LoadPopupShown();
  EXPECT_FALSE(other.PopupShown);

  preferences->DeleteKey("offers_12");
  // Loading overwrites the flag in both directions: the object had it set, and with the key gone
  // it goes back to false.
  again.LoadPopupShown();
  EXPECT_FALSE(again.PopupShown);
}

TEST_F(ShopItems, AddedOffersGoAfterTheSectionsStartOrAreAppended) {
  const auto item = [](Category category, int16_t id) {
    auto offer = std::make_shared<OfferShopItemModel>();
    offer->Category = category;
    offer->Id = id;
    return offer;
  };
  const struct {
    const char* name;
    std::vector<std::pair<Category, int16_t>> before;
    // Counted from the first lure, not from the start of the list. With offer 1 before lures 2 and
    // 3, index 1 means position 1 + 1 = 2, which is between the lures. An index that does not fit
    // the section, such as 40 or -1, appends the item and is no error.
    int32_t index;
    std::vector<int16_t> after;
  } cases[] = {
      {"at the first lure", {{Category::Offers, 1}, {Category::Lures, 2}, {Category::Lures, 3}}, 0, {1, 9, 2, 3}},
      {"after one lure", {{Category::Offers, 1}, {Category::Lures, 2}, {Category::Lures, 3}}, 1, {1, 2, 9, 3}},
      {"at the end", {{Category::Offers, 1}, {Category::Lures, 2}}, 1, {1, 2, 9}},
      {"no lure yet", {{Category::Offers, 1}}, 0, {1, 9}},
      {"far past the end", {{Category::Lures, 2}}, 40, {2, 9}},
      {"before the start", {{Category::Lures, 2}}, -1, {2, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OffersModel model;
    for (const auto& [category, id] : c.before) model.ShopItems.push_back(item(category, id));
    int lureEvents = 0;
    int regularEvents = 0;
    // The handlers are attached after the list is filled, so they count only what the insertion
    // raises: one lure event and no regular one.
    model.LureOfferShopItemsUpdated += [&] { ++lureEvents; };
    model.RegularOfferShopItemsUpdated += [&] { ++regularEvents; };
    // Id 9 appears in no starting list, so it marks where the added offer landed.
    model.InsertLureOfferShopItems(c.index, {item(Category::Lures, 9)});
    std::vector<int16_t> ids;
    for (const auto& offer : model.ShopItems) ids.push_back(offer->Id);
    EXPECT_EQ(ids, c.after);
    EXPECT_EQ(lureEvents, 1);
    EXPECT_EQ(regularEvents, 0);
  }
}

}  // namespace
}  // namespace game::player_state::testing
