// The catalogue: the items built from offers and shop-config rows, the fill
// order, the rows left out, the lookup, and the texts of a free offer.
#include <gtest/gtest.h>

#include "game/features/shop/shop_item_texts.h"
#include "game/features/shop/tests/shop_fixture.h"
#include "game/player_state/user_inventory.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "libs/foundation/custom_date.h"

namespace game::features::shop::testing {
namespace {

using Orvendal::Common::CustomDate;
using platform::engine::LogType;
using player_state::PriceType;
using player_state::PurchaseType;

// Prices and resources are written as type, id, amount: "Currency,1,10" costs 10 of currency 1,
// and "Boosters,1,3" grants three of booster 1. The section and index are not in the row but in
// the key it is stored under, such as "Packs,1".
json Row(const std::string& price, bool enabled = true) {
  return {{"Name", {{"EN", "Item"}}}, {"Resources", {"Boosters,1,3"}}, {"Price", price}, {"Enabled", enabled}};
}

using Catalogue = ShopTest;

TEST_F(Catalogue, OffersFirstThenEnabledRowsByIndexInTableOrderAndOffersLastAfterAnOfferUpdate) {
  // Rows are given out of order on purpose. Boosters 2 comes first here, yet Packs 1 must lead the
  // sections and Boosters 1 must precede Boosters 2.
  Build(ShopTables(Rows({{"Boosters,2", Row("Currency,1,10")},
                         {"Packs,1", Row("Currency,2,5")},
                         {"Currencies,1", Row("Currency,1,10", false)},
                         {"Boosters,1", Row("Currency,5,1")}})));
  offers->Setup(std::vector{Offer(1), Offer(4)}, std::nullopt);
  int updates = 0;
  // Subscribed after Setup, so the first update counted is that of the fetch.
  shopModel->ItemsUpdated() += [&] { ++updates; };
  itemsProvider->FetchAllItems();
  EXPECT_EQ(CatalogueItems(), (Strings{"Offers 4", "Offers 1", "Packs 1", "Boosters 1", "Boosters 2"}));
  EXPECT_EQ(updates, 1);
  // An added lure makes the offers leave the front of the catalogue and go in again behind the
  // other rows, which keep their order. The whole exchange raises one update, not one for each
  // item.
  inventory->LureOffersAdded(std::vector{Lure(1)});
  EXPECT_EQ(CatalogueItems(), (Strings{"Packs 1", "Boosters 1", "Boosters 2", "Offers 4", "Offers 1", "Lures 1"}));
  EXPECT_EQ(updates, 2);
  // A disabled row is an ordinary state and is skipped without an error line, unlike the
  // unsellable rows of the next test.
  EXPECT_EQ(EngineLines(LogType::Error), Strings{});
}

TEST_F(Catalogue, ARowPricedInPearlsOrInAnItemIsLeftOutWithALineNamingIt) {
  // Currency 4 has no matching price kind, and a lure is no currency at all. The good third row
  // shows that bad rows cost only themselves.
  Build(ShopTables(Rows(
      {{"Boosters,1", Row("Currency,4,5")}, {"Boosters,2", Row("Lure,1,5")}, {"Boosters,3", Row("Currency,1,7")}})));
  offers->Setup(std::nullopt, std::nullopt);
  itemsProvider->FetchAllItems();
  EXPECT_EQ(CatalogueItems(), Strings{"Boosters 3"});
  EXPECT_EQ(EngineLines(LogType::Error),
            (Strings{"Shop item (Boosters, 1) is not sold: No price kind for currency 4 (Parameter 'currencyType')",
                     "Shop item (Boosters, 2) is priced in an item that is not a currency; it is not sold"}));
  const auto item = shopModel->GetItem(3, ShopItemType::Boosters);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Price.Type, PriceType::Soft);
  // A numeric price needs no localisation, so null is accepted here; a free item's text does need
  // one.
  EXPECT_EQ(LocalizePrice(*item, nullptr), "7");
  EXPECT_EQ(item->Payload, (std::vector<ItemValue>{{ItemType::Boosters, 1, 3}}));
}

TEST_F(Catalogue, ALureOfferGrantsAtLeastLureOneAndWritesItBack) {
  Build();
  const struct {
    int16_t lureId;
    int16_t granted;
    const char* name;
  } cases[] = {{0, 1, "Red Spoon"}, {-3, 1, "Red Spoon"}, {2, 2, "Silver Minnow"}};
  // No Restart is needed between rows: each update replaces the lure items, so the list holds one
  // item every time.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lureId);
    offers->UpdateLureOffers(std::vector{Lure(1, c.lureId)});
    ASSERT_EQ(offersModel->ShopItems.size(), 1u);
    const auto& item = *offersModel->ShopItems.front();
    EXPECT_EQ(item.Payload, (std::vector<ItemValue>{{ItemType::Lure, c.granted, 5}}));
    // The raised id is stored in the record as well, so the record and the item's payload agree:
    // an id of -3 reads 1 in both.
    EXPECT_EQ(offersModel->LureOffers.front().LureId, c.granted);
    EXPECT_EQ(item.Name, c.name);
    EXPECT_EQ(item.SpriteId, "");
    EXPECT_EQ(item.PurchaseType, PurchaseType::Regular);
    EXPECT_EQ(item.Price.Type, PriceType::Soft);
    EXPECT_EQ(item.Price.Value, player_state::FixedDecimal::FromInt(100));
    EXPECT_EQ(item.ExpiresAt, CustomDate::EndOfDay());
  }
}

TEST_F(Catalogue, ARegularOfferEndsAtItsTimeOrOneSecondBeforeMidnight) {
  Build();
  const struct {
    const char* name;
    UserOfferDTO offer;
    int32_t expiresAt;
    bool purchased;
  } cases[] = {
      {"no end", Offer(1), CustomDate::BeginOfNextDay() - 1, false},
      {"an end", Offer(1, Now() + 100), Now() + 100, false},
      {"bought", Offer(1, std::nullopt, true), CustomDate::BeginOfNextDay() - 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    offers->Setup(std::vector{c.offer}, std::nullopt);
    ASSERT_EQ(offersModel->ShopItems.size(), 1u);
    const auto& item = *offersModel->ShopItems.front();
    EXPECT_EQ(item.ExpiresAt, c.expiresAt);
    EXPECT_EQ(item.IsPurchased(), c.purchased);
    EXPECT_EQ(item.Category, ShopItemType::Offers);
    EXPECT_EQ(item.Name, "Gift");
    // 0.25 is exact in binary, so a plain comparison is enough.
    EXPECT_EQ(item.Discount, 0.25f);
  }
}

TEST_F(Catalogue, AFreeOfferShowsFreeAndIsBuyableWithNothing) {
  Build();
  offers->Setup(std::vector{Offer(1)}, std::nullopt);
  // The reference stays good only while the model keeps this item; another Setup would replace the
  // list.
  const auto& item = *offersModel->ShopItems.front();
  EXPECT_EQ(item.PurchaseType, PurchaseType::Free);
  EXPECT_EQ(item.Price.Type, PriceType::NoCurrency);
  EXPECT_EQ(LocalizePrice(item, localisation.get()), "Free");
  // The word for free comes from the localisation, so without one there is no text at all, where a
  // numeric price would still give its number.
  EXPECT_EQ(LocalizePrice(item, nullptr), std::nullopt);
  // The two checks differ on purpose: the general one lets a free item through, while the resource
  // check refuses it because there is no currency to pay with.
  EXPECT_TRUE(item.CanBuyWithMoneyOrResources(*inventory));
  EXPECT_FALSE(item.CanBuyResources(*inventory));
}

TEST_F(Catalogue, AMissIsNullWithItsLine) {
  Build(ShopTables(Rows({{"Boosters,1", Row("Currency,1,10")}})));
  offers->Setup(std::nullopt, std::nullopt);
  itemsProvider->FetchAllItems();
  // The lookup hands out the catalogue's own item and not a copy, so a change made through it is
  // seen by everyone holding it.
  EXPECT_EQ(shopModel->GetItem(1, ShopItemType::Boosters), shopModel->Items().front());
  // The id exists but in another section; both have to match. Only this miss may log a line, as
  // the hit before it must stay silent.
  EXPECT_EQ(shopModel->GetItem(1, ShopItemType::Packs), nullptr);
  EXPECT_EQ(EngineLines(LogType::Error), Strings{"Could not find item with id 1 and category Packs. returning null!"});
}

}  // namespace
}  // namespace game::features::shop::testing
