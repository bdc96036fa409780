// The lure tile over real card views, the locked lure's level, and the tile
// templates as the shipped catalogue holds them with their designer values.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <thread>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/features/shop/shop_item_texts.h"
#include "game/features/shop/tests/shop_item_view_rig.h"
#include "game/features/shop/views/offer_tracking_timer.h"
#include "game/ui/cards/base_card_view.h"
#include "game/ui/testing/card_view_services.h"
#include "platform/assets/addressables.h"
#include "platform/async/outside_work.h"
#include "platform/ui/widgets.h"

namespace game::features::shop {
namespace {

using namespace testing;

// Three refusals told apart by exception type: Currencies with an empty object and Offers with a
// number where the format text belongs both end in FormatException, while None as a section is out
// of range. Boosters take the same empty object without complaint, so which values are required
// depends on the section.
TEST_F(ShopItemViewTest, TheDesignerValuesAreCheckedWhenTheTemplateIsMade) {
  EXPECT_THROW(MakeShopItemViewTemplate(ShopItemType::Currencies, nlohmann::json::object()), platform::FormatException);
  EXPECT_THROW(MakeShopItemViewTemplate(ShopItemType::Offers, {{"_priceCurrencylessFormat", 3}}), platform::FormatException);
  EXPECT_THROW(MakeShopItemViewTemplate(ShopItemType::None, nlohmann::json::object()), platform::ArgumentOutOfRangeException);
  EXPECT_NO_THROW(MakeShopItemViewTemplate(ShopItemType::Boosters, nlohmann::json::object()));
}

// The level has five digits on purpose: below 1000 the text would read the same with or without a
// group separator.
TEST(LockedLureShopItemModelViewController, ShowsTheLevelAsPlainDigits) {
  platform::engine::FrameDriver frames;
  auto object = platform::engine::GameObject::Create("Locked");
  auto view = object->AddComponent<LockedLureShopItemModelViewController>();
  view->_levelText = object->AddComponent<platform::ui::Text>();
  // std::any keeps the exact type it is given, so the integer's width is spelled out here instead
  // of being left to the literal.
  view->UpdateModel(std::any(int32_t{12345}));
  EXPECT_EQ(view->_levelText->text(), "12345");
}

// Lure tiles hold a lure card, which takes the card views' services.
class LureShopItemViewTest : public ShopItemViewTest {
 protected:
  void SetUp() override {
    ShopItemViewTest::SetUp();
    // Bound before a test makes its first tile, so that the card inside the tile finds its
    // services in the same container.
    cardServices.Bind(*container);
  }
  void TearDown() override {
    // The cards' icon loads read their atlas off the main thread: they land
    // before the catalogue goes, or their waits would be dropped unfinished.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Each pass steps a frame so that finished reads can resume on the main thread, then yields
    // processor time to the reading thread. The loop ends as soon as no work is under way; the 20
    // seconds are only a ceiling that keeps a stuck read from hanging the run.
    while (platform::async::OutsideWork::UnderWay() && std::chrono::steady_clock::now() < until) {
      frames.Step();
      std::this_thread::yield();
    }
    ShopItemViewTest::TearDown();
    platform::assets::Addressables::Forget();
  }
  // One lure in the payload at 100 soft: the id goes to the card and the amount 1 becomes the
  // tile's "x1". Only lures 3 and 7 have pictures in the atlas set up below, so a test with
  // another id needs its sprite added there.
  std::shared_ptr<OfferShopItemModel> LureOffer(int16_t lureId, bool bought) {
    auto offer = std::make_shared<OfferShopItemModel>();
    PricedItem(offer, ShopItemType::Lures, "Lure", {ItemValue(ItemType::Lure, lureId, 1)}, PriceType::Soft, 100);
    offer->SetIsPurchased(bought);
    return offer;
  }
  // The lures' pictures, so that a card's icon load finds them.
  ui::testing::CardViewServices cardServices{{{"area1LureTextures.spriteatlas", {"lure_3", "lure_7"}}}};
};

TEST_F(LureShopItemViewTest, ShowsTheLuresCardAmountAndPrice) {
  // The balance equals the price exactly, 100 against 100, so the enabled buy button below shows
  // that having just enough counts as enough.
  SetSoft(100);
  auto offer = LureOffer(7, false);
  auto view = Make<LureShopItemView>(ShopItemType::Lures, offer);
  // An assertion rather than an expectation, because the next line dereferences the card's data.
  ASSERT_TRUE(view->_lureCardView->BaseCardData());
  EXPECT_EQ(view->_lureCardView->BaseCardData()->ItemId, 7);
  EXPECT_TRUE(view->_lureCardView->AllowAsyncIconDownload);
  EXPECT_EQ(view->_amountText->text(), "x1");
  // The expected text comes from the same helper with the same localisation, so this checks that
  // the tile shows that price and leaves the wording itself to other tests.
  EXPECT_EQ(view->_priceText->text(), LocalizePrice(*offer, localisation.get()).value());
  EXPECT_TRUE(view->_buyButton->gameObject().activeSelf());
  EXPECT_TRUE(view->_buyButton->interactable());
  EXPECT_TRUE(view->_selectButton->interactable());
  EXPECT_FALSE(view->_boughtLayout->activeSelf());
}

TEST_F(LureShopItemViewTest, SwitchedOffAnUnboughtLureGoesAndABoughtOneStaysMarkedBought) {
  struct Row {
    bool bought;
    bool stays;
  };
  for (const auto& row : {Row{false, false}, Row{true, true}}) {
    SCOPED_TRACE(row.bought ? "bought" : "not bought");
    auto offer = LureOffer(3, row.bought);
    auto view = Make<LureShopItemView>(ShopItemType::Lures, offer);
    // Switched off only after the tile is made, so the tile has to react to a change in its model.
    // The next test covers a model that is off from the start.
    offer->SetEnabled(false);
    // Destruction is completed by the frame step; asked before it, the unbought tile could still
    // count as present.
    frames.Step();
    EXPECT_EQ(!view->IsDestroyed(), row.stays);
    // A tile that went has no parts left to look at, so the remaining checks are for the bought
    // one.
    if (!row.stays) continue;
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_TRUE(view->_boughtLayout->activeSelf());
    EXPECT_FALSE(view->_buyButton->gameObject().activeSelf());
    EXPECT_FALSE(view->_selectButton->interactable());
    // A redraw keeps the bought look.
    SetSoft(1000);
    EXPECT_TRUE(view->_boughtLayout->activeSelf());
    EXPECT_FALSE(view->_buyButton->gameObject().activeSelf());
  }
}

TEST_F(LureShopItemViewTest, AnUnboughtLureAlreadyOffWhenItsTileIsMadeGoesAtOnce) {
  auto offer = LureOffer(3, false);
  offer->SetEnabled(false);
  auto view = Make<LureShopItemView>(ShopItemType::Lures, offer);
  // Checked before the frame step: the tile has to be hidden at once, since its destruction is
  // only complete after the step and it would otherwise be visible until then.
  EXPECT_FALSE(view->gameObject().activeSelf());
  frames.Step();
  EXPECT_TRUE(view->IsDestroyed());
  // Going away in the middle of being made must not leave errors in the log.
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(LureShopItemViewTest, ALureBoughtWhileShownTakesTheBoughtLookAtTheNextRedraw) {
  auto offer = LureOffer(3, false);
  auto view = Make<LureShopItemView>(ShopItemType::Lures, offer);
  // The flag changes after the tile is made and the offer stays enabled, so the bought look has to
  // come from the purchase alone and not from switching off.
  offer->SetIsPurchased(true);
  view->UpdateVisuals();
  EXPECT_TRUE(view->_boughtLayout->activeSelf());
  EXPECT_FALSE(view->_buyButton->gameObject().activeSelf());
}

// The tiles the shipped catalogue holds under the addresses the shop state asks for.
class ShippedShopItemTemplatesTest : public ShopItemViewTest {
 protected:
  void SetUp() override {
    ShopItemViewTest::SetUp();
    // The tile makers are registered before the catalogue is opened, so they are in place by the
    // time a tile is loaded.
    RegisterShopItemViewTemplates();
    platform::assets::Addressables::Initialize(Catalogue());
  }
  void TearDown() override {
    ShopItemViewTest::TearDown();
    // Addressables is reached through static calls, so a catalogue left open here would carry over
    // into later tests.
    platform::assets::Addressables::Forget();
  }
  static std::filesystem::path Catalogue() { return std::filesystem::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog"; }
  static nlohmann::json ViewAddresses() {
    std::ifstream file(Catalogue() / "ProjectContext.json");
    // An unreadable file makes parse throw and a missing key makes at throw, so a broken setting
    // ends the test here instead of passing on an empty address.
    return nlohmann::json::parse(file).at("_shopStateSettings").at("_viewPrefabs");
  }
  std::shared_ptr<engine::GameObject> Load(const std::string& address) {
    auto handle = platform::assets::Addressables::LoadAssetAsync<engine::GameObject>(address);
    // Blocks until the load is over, so callers need no frame steps; they assert the result before
    // using it.
    return handle.WaitForCompletion();
  }
};

TEST_F(ShippedShopItemTemplatesTest, EverySectionsAddressHoldsItsTile) {
  struct Row {
    const char* section;
    std::function<bool(const ShopItemView&)> isKind;
    // Currencies carry an idle countdown for the ad-paid ones; offers show theirs.
    const char* timer;
  };
  const Row rows[] = {
      {"Boosters", [](const ShopItemView& v) { return dynamic_cast<const BoosterShopItemView*>(&v) != nullptr; }, "none"},
      {"Packs", [](const ShopItemView& v) { return dynamic_cast<const PackShopItemView*>(&v) != nullptr; }, "none"},
      {"Currencies", [](const ShopItemView& v) { return dynamic_cast<const PurchaseShopItemView*>(&v) != nullptr; }, "idle"},
      {"Offers", [](const ShopItemView& v) { return dynamic_cast<const OfferShopItemView*>(&v) != nullptr; }, "shown"},
      {"Lures", [](const ShopItemView& v) { return dynamic_cast<const LureShopItemView*>(&v) != nullptr; }, "none"},
  };
  const auto addresses = ViewAddresses();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.section);
    const auto tile = Load(addresses.at(row.section).get<std::string>());
    ASSERT_TRUE(tile);
    // Looked up by the base class, so any kind of tile is found here and the row's isKind then
    // decides whether it is the right one.
    const auto view = tile->GetComponent<ShopItemView>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(row.isKind(*view));
    EXPECT_TRUE(view->_selectButton && view->_buyButton);
    // The true also takes in inactive objects; without it the idle countdown of the currency tile
    // would be reported as "none".
    const auto timers = tile->GetComponentsInChildren<OfferTrackingTimer>(true);
    // No timer gives "none"; otherwise the first timer's own switch decides between "shown" and
    // "idle", whatever the state of its parents.
    const std::string timer = timers.empty() ? "none" : timers.front()->gameObject().activeSelf() ? "shown" : "idle";
    EXPECT_EQ(timer, row.timer);
  }
}

TEST_F(ShippedShopItemTemplatesTest, TheCurrencylessPriceFormatIsTheDesigners) {
  for (const char* name : {"ShopItemCurrency", "ShopItemOffer"}) {
    SCOPED_TRACE(name);
    std::ifstream file(Catalogue() / "Layouts" / "Shop" / (std::string(name) + ".json"));
    // The expected format is read from the layout file at run time, so designers can change it
    // without touching this test.
    const auto format = nlohmann::json::parse(file).at("_priceCurrencylessFormat").get<std::string>();
    const auto tile = Load(name);
    ASSERT_TRUE(tile);
    // The tile has one of the two view kinds, and the other lookup gives null. The raw pointers
    // stay valid because the loaded tile keeps its components alive.
    const auto* purchase = tile->GetComponent<PurchaseShopItemView>().get();
    const auto* offer = tile->GetComponent<OfferShopItemView>().get();
    EXPECT_EQ(purchase ? purchase->_priceCurrencylessFormat : offer->_priceCurrencylessFormat, format);
  }
}

}  // namespace
}  // namespace game::features::shop
