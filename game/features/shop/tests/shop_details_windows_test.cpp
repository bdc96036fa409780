// The details windows: each follows only the item it shows, draws its
// section's texts, buys through its buttons and, once the shown item is
// bought, hands it on or closes itself.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "game/features/shop/tests/details_window_rig.h"
#include "game/features/shop/views/offer_tracking_timer.h"
#include "game/ui/chest_contents/chest_contents_views.h"
#include "game/player_state/user_inventory.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "platform/di/assert_exception.h"
#include "platform/engine/time.h"
#include "platform/testing/test_paths.h"

namespace game::features::shop::testing {
namespace {

using ::testing::ElementsAre;
using ItemTypeEnum = ::Common::Base::Types::Enums::ItemType;

// The soft currency's enum value serves as the item id, as it does for any currency item.
ItemValue Soft(int32_t amount) { return {ItemTypeEnum::Currency, static_cast<int16_t>(CurrencyItemType::Soft), amount}; }
ItemValue Booster(int16_t id, int32_t amount) { return {ItemTypeEnum::Boosters, id, amount}; }

class DetailsWindows : public DetailsWindowTest {};

// Whatever a section's window does once its item is bought.
struct PurchaseRow {
  ShopItemType section;
  std::vector<ItemValue> payload;
  // Asked twice per row, first expecting false and then true, so it has to report the state at the
  // moment of the call and not a remembered answer.
  std::function<bool()> handled;
};

TEST_F(DetailsWindows, OnlyTheItemShownLastRunsTheWindowsPurchasedHandler) {
  const PurchaseRow rows[] = {
      {ShopItemType::Boosters, {Booster(1, 2)}, [this] { return Shown(*itemsList); }},
      {ShopItemType::Packs, {Soft(500)}, [this] { return Shown(*itemsList); }},
      {ShopItemType::Currencies, {Soft(100)}, [this] { return Shown(*coins); }},
      // The lure window redraws a frame after the purchase.
      {ShopItemType::Lures, {{ItemTypeEnum::Lure, 1, 5}},
       [this] {
         // Counts card lookups across one frame, because the redraw leaves no other visible trace.
         // A comparison against a fixed total would break as soon as opening the window drew the
         // card once more.
         const int before = lureCards->lookups;
         engine.Step();
         return lureCards->lookups > before;
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(ItemText(*Item(row.section, {})));
    // The presenters are shared by the rows, so one left open by the previous row would look like
    // a handled purchase here.
    itemsList->Hide(true);
    coins->Hide(true);
    auto window = MakeWindow(row.section);
    auto a = Item(row.section, row.payload, PriceType::Soft, 100, 1);
    auto b = Item(row.section, row.payload, PriceType::Soft, 100, 2);
    window->Open(a);
    // Opened without closing the first, so it is the second Open that must drop the subscription
    // to the first item. If it did not, buying the first elsewhere would run this window's
    // purchase handling.
    window->Open(b);
    a->SetIsPurchased(true);
    EXPECT_FALSE(row.handled()) << "bought elsewhere";
    b->SetIsPurchased(true);
    EXPECT_TRUE(row.handled());
    EXPECT_EQ(window->Model(), b);
  }
}

TEST_F(DetailsWindows, OpeningRaisesThePreviewAndShowsTheWindow) {
  auto window = MakeWindow(ShopItemType::Boosters);
  std::vector<std::shared_ptr<ShopItemModel>> previews;
  window->ItemPreview += [&](std::shared_ptr<ShopItemModel> item) { previews.push_back(item); };
  auto item = Item(ShopItemType::Boosters, {Booster(1, 3)});
  window->Open(item);
  EXPECT_TRUE(Shown(*window));
  // Exactly one preview is expected, carrying the very item that was opened.
  EXPECT_THAT(previews, ElementsAre(item));
}

TEST_F(DetailsWindows, AnUnaffordableItemOffersThePriceCurrencyAndThePlusButtonClosesTheWindow) {
  struct Row {
    PriceType price;
    CurrencyItemType raised;
  };
  for (const Row& row : {Row{PriceType::Soft, CurrencyItemType::Soft}, Row{PriceType::Hard, CurrencyItemType::Hard}}) {
    SCOPED_TRACE(static_cast<int>(row.price));
    auto window = MakeWindow(ShopItemType::Boosters);
    std::vector<CurrencyItemType> raised;
    window->PlusButtonClicked += [&](CurrencyItemType currency) { raised.push_back(currency); };
    // The price of 100 is more than the rig's inventory can pay in either currency. The payload is
    // a booster, so the currency raised can only come from the price.
    window->Open(Item(ShopItemType::Boosters, {Booster(1, 2)}, row.price, 100));
    EXPECT_FALSE(window->_buyButton->interactable());
    ASSERT_TRUE(window->_plusButton->gameObject().activeSelf());
    window->_plusButton->Click();
    // The plus button names the missing currency to its listener and then closes the window,
    // leaving the shop free to show something else.
    EXPECT_THAT(raised, ElementsAre(row.raised));
    EXPECT_FALSE(Shown(*window));
  }
}

TEST_F(DetailsWindows, AFreeItemCanBeBoughtAndOffersNoCurrency) {
  auto window = MakeWindow(ShopItemType::Currencies);
  auto item = Item(ShopItemType::Currencies, {Soft(100)}, PriceType::Soft, 0);
  // The price stays a soft one of 0, so it is the purchase type that makes the item free here.
  item->PurchaseType = player_state::PurchaseType::Free;
  window->Open(item);
  EXPECT_TRUE(window->_buyButton->interactable());
  EXPECT_FALSE(window->_plusButton->gameObject().activeSelf());
}

TEST_F(DetailsWindows, BuyingRaisesTheItemAndOnlyTheBoosterAndOfferWindowsClose) {
  struct Row {
    ShopItemType section;
    bool closes;
  };
  // Packs close as well because they are shown by the same window as offers. Currencies and lures
  // stay open after the press, since their windows close only some time after the item has been
  // bought.
  for (const Row& row : {Row{ShopItemType::Boosters, true}, Row{ShopItemType::Offers, true}, Row{ShopItemType::Packs, true},
                         Row{ShopItemType::Currencies, false}, Row{ShopItemType::Lures, false}}) {
    SCOPED_TRACE(ItemText(*Item(row.section, {})));
    // With a clip of no length the offer window is hidden within the click and can be checked
    // without stepping frames.
    auto window = MakeWindow(row.section, json{{"_closeClipLength", 0}});
    std::vector<std::shared_ptr<ShopItemModel>> pressed;
    window->BuyButtonClicked += [&](std::shared_ptr<ShopItemModel> item) { pressed.push_back(item); };
    auto item = Item(row.section, {Soft(10)}, PriceType::Soft, 0);
    // Keeps the buy button usable whatever the inventory holds.
    item->PurchaseType = player_state::PurchaseType::Free;
    window->Open(item);
    window->_buyButton->Click();
    // Nothing in this test carries out the purchase; the press only raises the event with the
    // item.
    EXPECT_THAT(pressed, ElementsAre(item));
    EXPECT_EQ(Shown(*window), !row.closes);
  }
}

TEST_F(DetailsWindows, TheBoosterWindowDrawsItsItem) {
  auto window = std::static_pointer_cast<BoosterDetailsWindow>(MakeWindow(ShopItemType::Boosters));
  auto item = Item(ShopItemType::Boosters, {Booster(3, 4)});
  // The data holds a backslash followed by a letter, as two characters. The window has to turn
  // these into a real line break and tab before drawing.
  item->Description = "First line\\nsecond\\tline";
  window->Open(item);
  EXPECT_EQ(window->_nameText->text(), "Item 1");
  EXPECT_EQ(window->_amountText->text(), "x4");
  EXPECT_EQ(window->_descriptionText->text(), "First line\nsecond\tline");
  EXPECT_FALSE(window->_priceText->text().empty());
  ASSERT_TRUE(window->_thumbnail->sprite());
  // The picture follows the booster's id, 3, and not its amount, 4.
  EXPECT_EQ(window->_thumbnail->sprite()->name(), "item_3");
}

TEST_F(DetailsWindows, AFailedPictureLeavesThePreviousOneAfterTheTexts) {
  auto window = std::static_pointer_cast<PurchaseDetailsWindow>(MakeWindow(ShopItemType::Currencies));
  // Gives the window a picture first, so that there is an earlier one to fall back on.
  window->Open(Item(ShopItemType::Currencies, {Soft(100)}));
  ASSERT_TRUE(window->_thumbnail->sprite());
  auto missing = Item(ShopItemType::Currencies, {Soft(250)}, PriceType::Hard, 5, 2);
  missing->SpriteId = "missing";
  window->Open(missing);
  // Gives the failed load a frame to report back before the picture is checked.
  engine.Step();
  EXPECT_EQ(window->_nameText->text(), "Item 2");
  // Only the ending is compared, so whatever the window puts before the amount is left open.
  EXPECT_THAT(window->_amountText->text(), ::testing::EndsWith("x250"));
  // The texts are those of the second item although its picture failed, so the failure must not
  // cut the drawing short.
  EXPECT_EQ(window->_thumbnail->sprite()->name(), "shop_1");
}

TEST_F(DetailsWindows, ABoughtLureRedrawsAFrameLaterAndClosesAfterTheDelay) {
  struct Row {
    json values;
    float delay;
  };
  // The first row leaves the delay out of the layout and expects the default of 0.4; the second
  // overrides it with 1.
  for (const Row& row : {Row{json::object(), 0.4f}, Row{json{{"_closeDelay", 1.0}}, 1.0f}}) {
    SCOPED_TRACE(row.values.dump());
    auto window = std::static_pointer_cast<LureDetailsWindow>(MakeWindow(ShopItemType::Lures, row.values));
    EXPECT_FLOAT_EQ(window->_closeDelay, row.delay);
    auto item = Item(ShopItemType::Lures, {{ItemTypeEnum::Lure, 1, 5}});
    window->Open(item);
    EXPECT_EQ(window->_amountText->text(), "x5");
    // Taken after opening, which draws the card itself, so only the lookups caused by the purchase
    // are counted from here.
    const int drawn = lureCards->lookups;
    item->SetIsPurchased(true);
    EXPECT_EQ(lureCards->lookups, drawn) << "drawn again within the purchase";
    engine.Step();
    EXPECT_EQ(lureCards->lookups, drawn + 1);
    // The delay runs from the redraw, one frame after the purchase, so the clock is read only now.
    const double redrawnAt = platform::engine::Time::time();
    ASSERT_TRUE(engine.StepUntil([&] { return !Shown(*window); }, 600));
    // The window can close only on a frame, so the time may be off by up to 0.025 seconds.
    EXPECT_NEAR(platform::engine::Time::time() - redrawnAt, row.delay, 1.5 / 60);
  }
}

TEST_F(DetailsWindows, ABoughtCurrencyFliesFromTheWindowsIconAndTheWindowClosesAfterTheDelay) {
  QuickCoins();
  auto window = std::static_pointer_cast<PurchaseDetailsWindow>(MakeWindow(ShopItemType::Currencies, json{{"_closeDelay", 0.5}}));
  window->_iconPoint->SetPosition({40, 60, 0});
  auto item = Item(ShopItemType::Currencies, {Soft(100)});
  window->Open(item);
  // Marking the item purchased starts the coins at once; no frame is stepped before the icons are
  // looked at.
  item->SetIsPurchased(true);
  EXPECT_TRUE(Shown(*coins));
  const auto moving = coins->_softCurrencyMover->GetMovingIcons();
  ASSERT_FALSE(moving.empty());
  EXPECT_EQ(coins->_moversTarget->position(), bar->_softCurrencyIcon->position());
  // Here the delay counts from the purchase, while the lure window counts from its redraw.
  const double boughtAt = platform::engine::Time::time();
  ASSERT_TRUE(engine.StepUntil([&] { return !Shown(*window); }, 600));
  EXPECT_NEAR(platform::engine::Time::time() - boughtAt, 0.5, 1.5 / 60);
}

TEST_F(DetailsWindows, TheOfferWindowShowsTheDiscountAndTimerOfOffersOnly) {
  struct Row {
    const char* name;
    // A function and not an item, so that each row's item is made only when its turn comes.
    std::function<std::shared_ptr<ShopItemModel>()> item;
    bool discount, timer;
  };
  const Row rows[] = {
      {"discounted offer", [] { return std::shared_ptr<ShopItemModel>(Offer({Soft(500)}, 0.25f)); }, true, true},
      {"offer without discount", [] { return std::shared_ptr<ShopItemModel>(Offer({Soft(500)}, 0)); }, false, true},
      {"pack", [] { return Item(ShopItemType::Packs, {Soft(500), Booster(1, 2)}); }, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto window = std::static_pointer_cast<OfferPackDetailsWindow>(MakeWindow(ShopItemType::Offers));
    window->Open(row.item());
    EXPECT_EQ(window->_discountRoot->activeSelf(), row.discount);
    EXPECT_EQ(window->_timerRoot->activeSelf(), row.timer);
    // A discount of 0 hides only the discount; the timer still runs for any offer. A pack shown in
    // the same window must leave the timer without a model.
    EXPECT_EQ(window->_offerTimer->Model() != nullptr, row.timer);
    EXPECT_TRUE(window->_regularContentRoot->activeSelf());
    EXPECT_FALSE(window->_chestContentRoot->activeSelf());
    EXPECT_FALSE(window->_descriptionText->text().empty());
  }
  // Checked once for all rows: none of them holds a chest, so the chest summary must never have
  // been requested.
  EXPECT_TRUE(contents->asked.empty()) << "a summary for an item without a chest";
}

TEST_F(DetailsWindows, TheOfferWindowPlaysItsClosingClipAndStopsTheTimer) {
  auto window = std::static_pointer_cast<OfferPackDetailsWindow>(MakeWindow(ShopItemType::Offers, json{{"_closeClipLength", 0.5}}));
  window->Open(Offer({Soft(500)}, 0.1f));
  // Makes sure the timer was running, or its empty model after the click would prove nothing.
  ASSERT_TRUE(window->_offerTimer->IsCounting());
  window->_closeButton->Click();
  EXPECT_THAT(window->_animator->TriggerHistory(), ElementsAre(OfferPackDetailsWindow::AnimationTriggerClose));
  // The timer stops at the click and not when the clip ends, so it cannot count on behind a
  // closing window.
  EXPECT_EQ(window->_offerTimer->Model(), nullptr);
  EXPECT_TRUE(Shown(*window)) << "hidden before its clip";
  const double closedAt = platform::engine::Time::time();
  ASSERT_TRUE(engine.StepUntil([&] { return !Shown(*window); }, 600));
  // The half second is the clip length given in the layout, measured from the click.
  EXPECT_NEAR(platform::engine::Time::time() - closedAt, 0.5, 1.5 / 60);
}

TEST_F(DetailsWindows, AWindowOpenedAgainDuringItsClosingClipStaysOpen) {
  auto window = std::static_pointer_cast<OfferPackDetailsWindow>(MakeWindow(ShopItemType::Offers, json{{"_closeClipLength", 0.5}}));
  window->Open(Offer({Soft(500)}, 0));
  window->Close();
  // Goes a few frames into the half-second clip, so the hide is still pending when the window
  // opens again.
  engine.Step(6);
  window->Open(Item(ShopItemType::Packs, {Soft(100)}));
  const double reopenedAt = platform::engine::Time::time();
  // Here the false result is the wanted one: the window was never hidden in 60 frames.
  EXPECT_FALSE(engine.StepUntil([&] { return !Shown(*window); }, 60));
  // Confirms that more time passed than the whole clip takes, so the earlier hide would have come
  // due within the wait if reopening had not cancelled it.
  EXPECT_GT(platform::engine::Time::time() - reopenedAt, 0.5);
}

TEST_F(DetailsWindows, ABoughtChestOpensInTheChestSceneAndTheBarComesBackWhenItsPopupCloses) {
  struct Opened {
    int16_t storageId;
    int32_t hardPrice;
    std::vector<ItemValue> rewards;
  };
  std::vector<Opened> opened;
  // Copies out the values to compare, as the chest and rewards are only lent to the handler.
  chestsService->OnChestOpened += [&](const player_state::ChestDataPtr& chest, const player_state::ChestRewards& rewards,
                                      player_state::ChestSource) {
    opened.push_back({chest->StorageId, chest->AcceleratePrice, rewards});
  };
  auto window = std::static_pointer_cast<OfferPackDetailsWindow>(MakeWindow(ShopItemType::Offers));
  auto chest = Item(ShopItemType::Offers, {{ItemTypeEnum::Chests, 1, 1}}, PriceType::Hard, 80);
  // What the chest yielded is set before the purchase is marked, because marking it opens the
  // chest with these rewards at once.
  chest->PurchasedItems = {Soft(300), Booster(2, 1)};
  window->Open(chest);
  EXPECT_TRUE(window->_chestContentRoot->activeSelf());
  EXPECT_FALSE(window->_regularContentRoot->activeSelf());
  // The contents are asked for by the chest's item id, once, when the window opens.
  EXPECT_THAT(contents->asked, ElementsAre(1));
  EXPECT_TRUE(Shown(*window->_chestContents));

  chest->SetIsPurchased(true);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].storageId, 1);
  // The hard price of the offer travels with the chest as its accelerate price.
  EXPECT_EQ(opened[0].hardPrice, 80);
  EXPECT_EQ(opened[0].rewards.size(), 2u);
  // The window has to choose the chest presenter for this payload; the ordinary list must stay
  // hidden, or the rewards would be shown twice.
  EXPECT_EQ(window->PurchasedItemPresenter(), std::static_pointer_cast<IPurchasedItemPresenter>(chestPresenter));
  EXPECT_FALSE(Shown(*itemsList));
  // The bar makes way for the chest scene and returns only when the popup reports that it closed.
  EXPECT_FALSE(Shown(*bar));

  (*chestPopupClosed)();
  EXPECT_TRUE(Shown(*bar));
  // Once: a later popup of the chests leaves the bar alone.
  bar->Hide(true);
  (*chestPopupClosed)();
  EXPECT_FALSE(Shown(*bar));
}

TEST_F(DetailsWindows, ASoftPricedChestIsOpenedWithoutAHardPrice) {
  std::vector<int32_t> prices;
  chestsService->OnChestOpened += [&](const player_state::ChestDataPtr& chest, const player_state::ChestRewards&,
                                      player_state::ChestSource) { prices.push_back(chest->AcceleratePrice); };
  // Goes to the presenter without a window. The 80 is a soft amount, and passing it on would make
  // it look like hard currency, so 0 is expected.
  chestPresenter->UpdateModel(Item(ShopItemType::Packs, {{ItemTypeEnum::Chests, 1, 1}}, PriceType::Soft, 80));
  EXPECT_THAT(prices, ElementsAre(0));
}

TEST_F(DetailsWindows, TheShippedDesignerFilesLayOutEveryWindow) {
  struct Row {
    ShopItemType section;
    const char* file;
  };
  // Offers and packs share one layout file, and it is laid out for both sections.
  for (const Row& row : {Row{ShopItemType::Boosters, "BoosterDetailsWindow"}, Row{ShopItemType::Lures, "LureDetailsWindow"},
                         Row{ShopItemType::Currencies, "PurchaseDetailsWindow"}, Row{ShopItemType::Offers, "OfferPackDetailsWindow"},
                         Row{ShopItemType::Packs, "OfferPackDetailsWindow"}}) {
    SCOPED_TRACE(row.file);
    // The layouts are found relative to the balance sources, so both folders must keep their
    // places beside each other.
    std::ifstream in(std::filesystem::path(platform::test_data::TestPath("ORV_BALANCE_SOURCES")) /
                     "../AssetCatalog/Layouts/Shop" / (std::string(row.file) + ".json"));
    // Stops before parsing, so a file that is missing is reported by name and not as a JSON error.
    ASSERT_TRUE(in) << row.file;
    const auto window = MakeWindow(row.section, json::parse(in));
    EXPECT_TRUE(window->_buyButton && window->_plusButton && window->_closeButton);
    EXPECT_FALSE(ShopDetailsWindowAddress(row.section).empty());
  }
  // The section None has no window, so no template may come back for it.
  EXPECT_EQ(MakeShopDetailsWindowTemplate(ShopItemType::None, json::object()), nullptr);
}

TEST_F(DetailsWindows, TheOverlayInstallerBindsItsWindowAndNamesAnEmptyField) {
  auto overlay = MakeOfferPackDetailsOverlayTemplate(json::object());
  auto copy = engine::InstantiatePrefab(*container, *overlay, &canvas->transform());
  auto installer = copy->GetComponent<OfferPackDetailsInstaller>();
  ASSERT_TRUE(installer);
  // A container of its own keeps the binding apart from the one used to create the copy.
  auto scene = container->CreateSubContainer();
  installer->InstallInto(*scene);
  // The window resolved must be the copy's own; a reference left pointing at the template would
  // give another object.
  EXPECT_EQ(scene->Resolve<OfferPackDetailsWindow>(), copy->GetComponent<OfferPackDetailsWindow>());

  // This installer is added to a bare object, so its window field was never filled.
  auto empty = engine::GameObject::Create("Empty")->AddComponent<OfferPackDetailsInstaller>();
  platform::di::DiContainer other;
  try {
    empty->InstallInto(other);
    // Reached only if the empty field was accepted without an exception.
    ADD_FAILURE() << "installed with no window";
  } catch (const platform::di::AssertException& error) {
    // The message has to name both the type and the field, so that whoever set up the scene can
    // find the empty slot.
    EXPECT_THAT(error.what(), ::testing::HasSubstr("OfferPackDetailsInstaller._offerPackDetailsWindow"));
  }
}

}  // namespace
}  // namespace game::features::shop::testing
