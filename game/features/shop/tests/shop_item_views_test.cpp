// The shop tiles as the tab makes them from their templates: what each kind
// writes, how the buy button follows the wallet, the pictures that arrive
// late or never, and the offer tile that goes when switched off.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/shop/shop_item_texts.h"
#include "game/features/shop/tests/shop_item_view_rig.h"
#include "game/features/shop/views/offer_tracking_timer.h"
#include "platform/ui/widgets.h"

namespace game::features::shop {
namespace {

using namespace testing;

ItemValue Booster(int16_t id, int32_t value) { return ItemValue(ItemType::Boosters, id, value); }

TEST_F(ShopItemViewTest, EachKindWritesItsNameAmountAndPrice) {
  struct Row {
    const char* name;
    ShopItemType section;
    std::shared_ptr<ShopItemModel> item;
    std::string amount;
    // The price text inside the designer's format "[{0}]", where the kind uses it.
    bool currencyless;
  };
  // The rows tell a value from a count: the booster's single entry of 30 gives "x30", while the
  // pack's entries of 500, 7 and 1 give "x3" because there are three of them.
  const Row rows[] = {
      {"booster: the first entry's value", ShopItemType::Boosters, Item(ShopItemType::Boosters, "Weights", {Booster(2, 30)}, 100),
       "x30", false},
      {"pack: the number of entries, whatever they hold", ShopItemType::Packs,
       Item(ShopItemType::Packs, "Starter", {ItemValue(CurrencyItemType::Soft, 500), Booster(2, 7), Booster(3, 1)}, 100), "x3",
       false},
      {"currency: its icon and amount", ShopItemType::Currencies,
       Item(ShopItemType::Currencies, "Coins", {ItemValue(CurrencyItemType::Soft, 1200)}, 100), "<sprite=3> x1200", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The common text view is enough here, since the three kinds share these fields.
    auto view = Make<TextsShopItemView>(row.section, row.item);
    ASSERT_TRUE(view);
    // Taken from the same localiser the tiles use, so the test checks where the price goes and not
    // how it is worded. value() throws if the item has no price text.
    const std::string price = LocalizePrice(*row.item, localisation.get()).value();
    EXPECT_EQ(view->_nameText->text(), row.item->Name);
    EXPECT_EQ(view->_amountText->text(), row.amount);
    // The brackets come from the designer's format in the template, so they show which kinds apply
    // it.
    EXPECT_EQ(view->_priceText->text(), row.currencyless ? "[" + price + "]" : price);
  }
}

TEST_F(ShopItemViewTest, GainingSoftCurrencyMakesAnUnaffordableBoosterBuyable) {
  SetSoft(40);
  auto view = Make<BoosterShopItemView>(ShopItemType::Boosters, Item(ShopItemType::Boosters, "Weights", {Booster(2, 30)}, 100));
  EXPECT_FALSE(view->_buyButton->interactable());
  // Exactly the price of 100 is enough; 99 below is not. The tile is not rebuilt in between, so
  // the button has to follow the inventory's changes.
  SetSoft(100);
  EXPECT_TRUE(view->_buyButton->interactable());
  SetSoft(99);
  EXPECT_FALSE(view->_buyButton->interactable());
}

TEST_F(ShopItemViewTest, ADisabledTileIgnoresTheWalletUntilItIsEnabledAgain) {
  auto view = Make<BoosterShopItemView>(ShopItemType::Boosters, Item(ShopItemType::Boosters, "Weights", {Booster(2, 30)}, 100));
  ASSERT_FALSE(view->_buyButton->interactable());
  // The number of picture requests serves as a count of redraws, because a redraw asks for its
  // picture again.
  const size_t loads = itemSprites->loads.loads.size();
  view->gameObject().SetActive(false);
  // Enough for the price of 100, so a tile that still listened would enable its button here.
  SetSoft(500);
  EXPECT_FALSE(view->_buyButton->interactable());
  EXPECT_EQ(itemSprites->loads.loads.size(), loads);
  view->gameObject().SetActive(true);
  EXPECT_TRUE(view->_buyButton->interactable());
  // Enabling redraws the tile from the current wallet, which is how the missed change is caught
  // up.
  EXPECT_GT(itemSprites->loads.loads.size(), loads);
}

TEST_F(ShopItemViewTest, BothButtonsRaiseClickedWithTheItemAndATileWithoutOneLogsAndRaisesNothing) {
  // Covers both prices used below, 1 for the plain items and 10 for the offer, so the buy buttons
  // are not disabled for lack of money.
  SetSoft(100);
  for (const auto section : {ShopItemType::Boosters, ShopItemType::Packs, ShopItemType::Currencies, ShopItemType::Offers}) {
    SCOPED_TRACE(static_cast<int>(section));
    // The errors are compared as a whole list, so those of the previous section must not remain.
    log->Clear();
    // The offers section needs the derived model with its discount; the other sections take a
    // plain item.
    std::shared_ptr<ShopItemModel> item =
        section == ShopItemType::Offers ? Offer("Deal", 0) : Item(section, "Thing", {ItemValue(CurrencyItemType::Soft, 5)}, 1);
    auto view = Make<ShopItemView>(section, item);
    auto empty = Make<ShopItemView>(section, nullptr);
    ASSERT_TRUE(view && empty);
    // The copy works on parts of its own, not the template's.
    EXPECT_NE(view->_buyButton, templates.back()->GetComponent<ShopItemView>()->_buyButton);
    std::vector<std::shared_ptr<ShopItemModel>> clicked;
    view->Clicked() += [&](ShopItemView::ModelPtr model) { clicked.push_back(model); };
    empty->Clicked() += [&](ShopItemView::ModelPtr model) { clicked.push_back(model); };
    view->_selectButton->Click();
    view->_buyButton->Click();
    // One entry for each button, and both must be the very item the tile was made with, since
    // pointers are compared.
    EXPECT_EQ(clicked, (std::vector<std::shared_ptr<ShopItemModel>>{item, item}));
    clicked.clear();
    empty->_selectButton->Click();
    empty->_buyButton->Click();
    EXPECT_TRUE(clicked.empty());
    // One message for each click on the empty tile. The exact list also shows that the tile with
    // an item logged nothing.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"The data was not set!", "The data was not set!"}));
  }
}

TEST_F(ShopItemViewTest, ThePictureThatArrivesLastStays) {
  SetSoft(0);
  auto pack = Make<PackShopItemView>(ShopItemType::Packs, Item(ShopItemType::Packs, "Starter", {Booster(2, 1)}, 100));
  auto booster = Make<BoosterShopItemView>(ShopItemType::Boosters, Item(ShopItemType::Boosters, "Weights", {Booster(2, 30)}, 100));
  // Drops the requests made while the tiles were built, so that indices 0 and 1 below belong to
  // the two wallet changes.
  shopItemSprites->loads.loads.clear();
  itemSprites->loads.loads.clear();
  // Each redraw asks again.
  SetSoft(1);
  SetSoft(2);
  ASSERT_EQ(shopItemSprites->loads.loads.size(), 2u);
  ASSERT_EQ(itemSprites->loads.loads.size(), 2u);
  // The two kinds ask differently: the pack by its whole model, the booster by the type and id of
  // its payload entry.
  EXPECT_EQ(shopItemSprites->loads.loads[0].key, pack->Model());
  EXPECT_EQ(itemSprites->loads.loads[0].key, ItemTypeItemId(ItemType::Boosters, 2));
  // The second request is answered first, so the order of arrival is the reverse of the order of
  // asking.
  shopItemSprites->loads.Finish(1, "later");
  itemSprites->loads.Finish(1, "later");
  ASSERT_TRUE(Shows(pack->_thumbnail, "later"));
  ASSERT_TRUE(Shows(booster->_thumbnail, "later"));
  // The older request now ends last and replaces the newer picture: a tile shows whichever load
  // ended last, with no regard to which was asked for first.
  shopItemSprites->loads.Finish(0, "earlier");
  itemSprites->loads.Finish(0, "earlier");
  EXPECT_TRUE(Shows(pack->_thumbnail, "earlier"));
  EXPECT_TRUE(Shows(booster->_thumbnail, "earlier"));
}

TEST_F(ShopItemViewTest, AFailedPictureEndsTheRedrawAfterTheTexts) {
  struct Row {
    ShopItemType section;
    bool shopSprites;
  };
  // The flag names the provider a kind uses: boosters ask for item sprites, packs and currencies
  // for shop item sprites. Failing a load in the wrong list would leave the tile waiting.
  for (const auto& row : {Row{ShopItemType::Boosters, false}, Row{ShopItemType::Packs, true}, Row{ShopItemType::Currencies, true}}) {
    SCOPED_TRACE(static_cast<int>(row.section));
    log->Clear();
    auto view = Make<TextsShopItemView>(row.section, Item(row.section, "Thing", {Booster(2, 4)}, 100));
    // The lists are not cleared between rows, so the load of the tile just made is the last one
    // and not the first.
    const size_t loads = row.shopSprites ? shopItemSprites->loads.loads.size() : itemSprites->loads.loads.size();
    ASSERT_GT(loads, 0u);
    if (row.shopSprites)
      shopItemSprites->loads.Fail(loads - 1);
    else
      itemSprites->loads.Fail(loads - 1);
    // The failure reaches the log through the frame loop, so the texts are checked only after an
    // error has appeared.
    ASSERT_TRUE(frames.StepUntil([&] { return !Errors().empty(); }, 10));
    EXPECT_EQ(view->_nameText->text(), "Thing");
    EXPECT_FALSE(view->_priceText->text().empty());
    EXPECT_EQ(view->_thumbnail->sprite(), nullptr);
    EXPECT_NE(Errors().front().find("no such sprite"), std::string::npos) << Errors().front();
  }
}

TEST_F(ShopItemViewTest, AnOfferShowsItsPriceAndDiscountOnceItsPictureIsIn) {
  struct Row {
    float discount;
    bool discountShown;
  };
  for (const auto& row : {Row{0, false}, Row{25, true}}) {
    SCOPED_TRACE(row.discount);
    auto offer = Offer("Deal", row.discount);
    auto view = Make<OfferShopItemView>(ShopItemType::Offers, offer);
    EXPECT_EQ(view->_nameText->text(), "Deal");
    // The price waits for the picture while the name does not, so it is still empty while the load
    // is open.
    EXPECT_EQ(view->_priceText->text(), "");
    ASSERT_EQ(shopItemSprites->loads.loads.back().key, offer);
    shopItemSprites->loads.Finish(shopItemSprites->loads.loads.size() - 1, "deal");
    ASSERT_TRUE(Shows(view->_thumbnail, "deal"));
    EXPECT_EQ(view->_priceText->text(), "[" + LocalizePrice(*offer, localisation.get()).value() + "]");
    // A discount of 0 hides the badge, yet its text is written all the same, as the next check
    // shows.
    EXPECT_EQ(view->_discountRoot->activeSelf(), row.discountShown);
    EXPECT_EQ(view->_discountText->text(), localisation->GetLocalisedDiscount(row.discount));
    // Its countdown counts to this offer's end.
    EXPECT_EQ(view->_timer->Model(), std::shared_ptr<player_state::ITimeTrackable>(offer));
    EXPECT_TRUE(view->_timer->IsCounting());
  }
}

TEST_F(ShopItemViewTest, AFailedOfferPictureLeavesThePriceAndDiscountAsTheyWere) {
  auto offer = Offer("Deal", 25, 10);
  auto view = Make<OfferShopItemView>(ShopItemType::Offers, offer);
  // Ends the load with a null sprite, which is not a failure, so the first redraw runs to its end
  // and writes the price and the discount.
  shopItemSprites->loads.EndAll();
  ASSERT_TRUE(frames.StepUntil([&] { return !view->_priceText->text().empty(); }, 10));
  const std::string price = view->_priceText->text(), discount = view->_discountText->text();
  // Both values change, so a redraw that carried on after the failure would show in the price, in
  // the discount text and in the hidden badge.
  offer->Price.Value = player_state::FixedDecimal::FromInt(20);
  offer->Discount = 0;
  view->UpdateVisuals();
  // UpdateVisuals has just asked again, so the newest load belongs to the second redraw.
  shopItemSprites->loads.Fail(shopItemSprites->loads.loads.size() - 1);
  ASSERT_TRUE(frames.StepUntil([&] { return !Errors().empty(); }, 10));
  // The model now says 20 and no discount, but the tile still shows the texts written for 10 and
  // 25.
  EXPECT_EQ(view->_priceText->text(), price);
  EXPECT_EQ(view->_discountText->text(), discount);
  EXPECT_TRUE(view->_discountRoot->activeSelf());
}

TEST_F(ShopItemViewTest, AnOfferSwitchedOffGoes) {
  auto offer = Offer("Deal", 0);
  auto view = Make<OfferShopItemView>(ShopItemType::Offers, offer);
  offer->SetEnabled(false);
  // The tile is hidden at once but destroyed only in the next frame, so the two states are checked
  // on either side of a step.
  EXPECT_FALSE(view->gameObject().activeSelf());
  frames.Step();
  EXPECT_TRUE(view->IsDestroyed());
  // Its subscription went with it.
  offer->SetEnabled(true);
  // A handler left behind would run here on a destroyed tile. There is nothing to compare; the
  // test passes if both switches go through.
  offer->SetEnabled(false);
}

}  // namespace
}  // namespace game::features::shop
