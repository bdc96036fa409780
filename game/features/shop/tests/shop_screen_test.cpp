// The shop's screen over plain tiles and windows: the tab order and button
// places, opening on a requested section, the blocker around data and
// purchases, the offers tab's empty state, and the offer timer.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/features/shop/shop_catalogue.h"
#include "game/features/shop/views/offer_tracking_timer.h"
#include "game/features/shop/views/shop_layouts.h"
#include "game/features/shop/views/shop_screen.h"
#include "game/fishing/states/shop_state_settings.h"
#include "game/player_state/shop_items.h"
#include "game/ui/resources_bar.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/serializer/enum_decl.h"
#include "platform/di/di_container.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/system/device_clock.h"
#include "platform/ui/widgets.h"

namespace game::features::shop {
namespace {

namespace engine = platform::engine;
namespace di = platform::di;
using player_state::OfferShopItemModel;
using player_state::ShopItemModel;
using Order = ShopCategoryButtonOrder;
using ModelPtr = std::shared_ptr<ShopItemModel>;

// A tile that takes only its item.
class PlainTile final : public ShopItemView {
 public:
  PlainTile() = default;
  // Only the base part is copied, so a tile made from a template starts without an item and gets
  // its own through Inject.
  PlainTile(const PlainTile& other) : ShopItemView(other) {}
  // The null pointer carries nothing but a type: it tells InjectMethodWith that Take wants one
  // ModelPtr, which is found among the arguments given for this tile.
  void Inject(di::DiContainer& container, di::detail::Arguments& arguments) override {
    using Deps = di::Deps<di::Arg<ModelPtr>>;
    engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &PlainTile::Take, container, arguments);
  }
  void Take(ModelPtr model) { _model = std::move(model); }
};

// A window that needs nothing.
class PlainWindow final : public ShopDetailsWindow {
 public:
  PlainWindow() = default;
  PlainWindow(const PlainWindow& other) : ShopDetailsWindow(other) {}
  // The empty override lets the container make the window without anything being bound for it.
  void Inject(di::DiContainer&, di::detail::Arguments&) override {}
};

// Pages from templates the test made, one per section it lists.
class TemplatesByHand final : public ShopTabContentFactory {
 public:
  // The container is held by reference and must outlive the factory, which is why the fixture
  // declares it first.
  TemplatesByHand(di::DiContainer& container, std::shared_ptr<fishing::ShopStateSettings> settings)
      : ShopTabContentFactory(container, std::move(settings)), _container(container) {}
  // An entry in pages is all that counts, so a test removes a section's template by erasing its
  // entry.
  bool HasTemplate(ShopItemType section) override { return pages.count(section) > 0; }
  // The at() call throws for a section that has no template, so HasTemplate has to be asked first.
  // The items travel as an injection argument to the new page.
  std::shared_ptr<ShopTabContent> Create(std::vector<ModelPtr> items, ShopItemType section) override {
    return engine::InstantiatePrefabForComponent<ShopTabContent>(_container, *pages.at(section), nullptr,
                                                                 std::move(items));
  }
  std::map<ShopItemType, std::shared_ptr<engine::GameObject>> pages;

 private:
  di::DiContainer& _container;
};

// The buttons are children of the tile, so they belong to the hierarchy that is copied for each
// item.
std::shared_ptr<engine::GameObject> TileTemplate() {
  auto tile = engine::GameObject::CreateTemplate("Tile");
  auto view = tile->AddComponent<PlainTile>();
  view->_selectButton = engine::GameObject::Create("Select", &tile->transform())->AddComponent<platform::ui::Button>();
  view->_buyButton = engine::GameObject::Create("Buy", &tile->transform())->AddComponent<platform::ui::Button>();
  return tile;
}

std::shared_ptr<engine::GameObject> WindowTemplate() {
  auto object = engine::GameObject::CreateTemplate("Window");
  auto window = object->AddComponent<PlainWindow>();
  // The loop runs over the addresses of the three members, so each one receives a button of its
  // own although all the objects share one name.
  for (auto* button : {&window->_buyButton, &window->_plusButton, &window->_closeButton})
    *button = engine::GameObject::Create("Button", &object->transform())->AddComponent<platform::ui::Button>();
  return object;
}

// Makes the page of an ordinary section by default. With OfferShopTabContent it also adds the
// object shown for an empty list, and emptyList is written only in that case.
template <class TPage = ShopTabContent>
std::shared_ptr<engine::GameObject> PageTemplate(std::shared_ptr<engine::GameObject>* emptyList = nullptr) {
  auto object = engine::GameObject::CreateTemplate("Page");
  auto page = object->AddComponent<TPage>();
  page->_itemsParent = engine::GameObject::Create("Items", &object->transform())->AddComponent<engine::RectTransform>();
  page->_itemViewTemplate = TileTemplate();
  page->_detailsWindowTemplate = WindowTemplate();
  // The branch must be resolved at compile time, since an ordinary if would require the
  // _emptyListObject member of every TPage.
  if constexpr (std::is_same_v<TPage, OfferShopTabContent>) {
    page->_emptyListObject = engine::GameObject::Create("Empty", &object->transform());
    // This hands out the template's own object. A page made from the template has to be asked for
    // its own _emptyListObject, as the offers test does.
    if (emptyList) *emptyList = page->_emptyListObject;
  }
  // ShownPages reads activeSelf, so a template is left switched off and a page made from it does
  // not begin as a shown one.
  object->SetActive(false);
  return object;
}

ModelPtr Item(ShopItemType section, int16_t id) {
  auto item = std::make_shared<ShopItemModel>();
  item->Category = section;
  item->Id = id;
  return item;
}

// The expiry is in seconds on the scale of CustomDate::Now(), so Now() + 90 means a minute and a
// half from now. It returns the derived type because the tests call SetEnabled on it and give it
// to the timer.
std::shared_ptr<OfferShopItemModel> Offer(int16_t id, int32_t expiresAt = 0) {
  auto offer = std::make_shared<OfferShopItemModel>();
  offer->Category = ShopItemType::Offers;
  offer->Id = id;
  offer->ExpiresAt = expiresAt;
  return offer;
}

class ShopScreenTest : public ::testing::Test {
 protected:
  // Prepares the container and the page templates but no screen, so a test can still change the
  // templates before it calls BuildScreen.
  void SetUp() override {
    container.Bind<ShopModel>().FromInstance(shopModel);
    container.Bind<fishing::ShopStateSettings>().FromInstance(settings);
    container.Bind<ui::ResourcesModelViewController>().FromInstance(bar);
    container.Bind<ShopTabContentFactory>().FromInstance(pages);
    container.Bind<Quellbay::Utils::CoroutineManager>().FromInstance(host);
    BindShopItemViewFactory(container);
    BindShopDetailsWindowFactory(container);
    // Packs has a template here although the settings' order does not list it, which lets the
    // order test show where such a section ends up.
    for (auto section : {ShopItemType::Boosters, ShopItemType::Packs, ShopItemType::Currencies, ShopItemType::Lures})
      pages->pages[section] = PageTemplate();
    pages->pages[ShopItemType::Offers] = PageTemplate<OfferShopTabContent>(&offersEmptyTemplate);
  }

  // Every test of the screen calls this first, after any change to the templates.
  void BuildScreen() {
    screen = BuildShopScreen(&canvas->transform());
    di::detail::Arguments none;
    // The screen's objects exist before injection, which then fills them from the container
    // without extra arguments.
    engine::InjectGameObject(container, screen->gameObject(), none, nullptr);
    // The record starts empty and the handler is added after the injection, so opened holds only
    // what the test itself causes.
    opened.clear();
    screen->TabOpened.Add([this](ShopItemType section) { opened.push_back(section); });
  }

  // Lists the sections in the order of the tabs, whether or not their pages are shown.
  std::vector<ShopItemType> TabOrder() const {
    std::vector<ShopItemType> order;
    for (const auto& [section, page] : screen->Tabs()->TabsList()) order.push_back(section);
    return order;
  }
  // An empty result means every tab is off, and more than one entry would mean that the previous
  // page was not switched off.
  std::vector<ShopItemType> ShownPages() const {
    std::vector<ShopItemType> shown;
    for (const auto& [section, page] : screen->Tabs()->TabsList())
      if (page->gameObject().activeSelf()) shown.push_back(section);
    return shown;
  }
  bool Blocked() const { return screen->_contentBlocker->activeSelf(); }

  // The order of these members matters, as they are built from top to bottom: the clock before the
  // scope that takes it, and the container and the settings before the pages that take both.
  engine::FrameDriver engine;
  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2024, 1, 1, 12, 0, 0));
  platform::ScopedDeviceClock clockScope{clock};
  engine::ScopedLogCapture console;
  di::DiContainer container;
  std::shared_ptr<ShopModel> shopModel = std::make_shared<ShopModel>();
  // The list is the order of the tabs: Offers, Currencies, Boosters, Lures. Packs is not in it.
  std::shared_ptr<fishing::ShopStateSettings> settings = std::make_shared<fishing::ShopStateSettings>(
      std::map<ShopItemType, std::string>{}, std::map<ShopItemType, std::string>{},
      std::vector<ShopItemType>{ShopItemType::Offers, ShopItemType::Currencies, ShopItemType::Boosters,
                                ShopItemType::Lures},
      "FAILED");
  std::shared_ptr<TemplatesByHand> pages = std::make_shared<TemplatesByHand>(container, settings);
  std::shared_ptr<engine::GameObject> canvas = engine::GameObject::Create("Canvas");
  std::shared_ptr<ui::ResourcesModelViewController> bar = ui::testing::MakeCurrenciesBar();
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host =
      engine::GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<engine::GameObject> offersEmptyTemplate;
  std::shared_ptr<ShopInterfaceController> screen;
  std::vector<ShopItemType> opened;
};

// Five items give four tabs, because the two boosters share one. Lures is in the designer's order
// but has no item, so it gets no tab, and the unlisted Packs comes after the listed sections.
TEST_F(ShopScreenTest, TabsFollowTheDesignersOrderWithUnlistedSectionsLastAndButtonsTakeTheirPlaceInTheRow) {
  BuildScreen();
  screen->InitializeWithData({Item(ShopItemType::Packs, 9), Item(ShopItemType::Boosters, 3),
                              Item(ShopItemType::Currencies, 2), Item(ShopItemType::Offers, 1),
                              Item(ShopItemType::Boosters, 4)});
  EXPECT_EQ(TabOrder(), (std::vector{ShopItemType::Offers, ShopItemType::Currencies, ShopItemType::Boosters,
                                     ShopItemType::Packs}));
  const auto& tabs = *screen->Tabs();
  // With four buttons, index 0 is First, 1 and 2 are Middle, and 3 is Last.
  EXPECT_EQ((std::vector{tabs.GetOrderFromIndex(0), tabs.GetOrderFromIndex(1), tabs.GetOrderFromIndex(2),
                         tabs.GetOrderFromIndex(3)}),
            (std::vector{Order::First, Order::Middle, Order::Middle, Order::Last}));
  // Index 2 is Boosters, which was given two items and still has no views because it has not been
  // opened.
  EXPECT_EQ(tabs.TabsList()[2].second->Items().size(), 0u);  // views are made when the tab first shows
  EXPECT_FALSE(Blocked());
}

// The only button is at both ends of the row, and First wins over Last.
TEST_F(ShopScreenTest, ASingleTabIsFirstInTheRow) {
  BuildScreen();
  screen->InitializeWithData({Item(ShopItemType::Boosters, 3)});
  ASSERT_EQ(screen->Tabs()->Buttons().size(), 1u);
  EXPECT_EQ(screen->Tabs()->GetOrderFromIndex(0), Order::First);
}

TEST_F(ShopScreenTest, ShowOpensTheRequestedSectionOnceAndALaterShowWithoutOneSwitchesEveryTabOff) {
  BuildScreen();
  screen->InitializeWithData({Item(ShopItemType::Boosters, 3), Item(ShopItemType::Lures, 5)});
  // The request is used up by Show: Lures becomes the current category and the initial one falls
  // back to None.
  shopModel->SetInitialCategory({ShopItemType::Lures});
  screen->Show();
  EXPECT_EQ(ShownPages(), (std::vector{ShopItemType::Lures}));
  EXPECT_EQ(opened, (std::vector{ShopItemType::Lures}));
  EXPECT_EQ(shopModel->CurrentCategory().Type, ShopItemType::Lures);
  EXPECT_EQ(shopModel->InitialCategory().Type, ShopItemType::None);
  // With no request left, this Show opens None. The Lures page goes off and the event still fires,
  // carrying None.
  screen->Show();
  EXPECT_TRUE(ShownPages().empty());
  EXPECT_EQ(opened, (std::vector{ShopItemType::Lures, ShopItemType::None}));
}

TEST_F(ShopScreenTest, ANewCatalogueRemovesEveryTabUntilTheScreenIsFilledAgainAndASecondFillChangesNothing) {
  BuildScreen();
  screen->InitializeWithData({Item(ShopItemType::Boosters, 3)});
  // The screen already has data, so this call is ignored as a whole and Packs gets no tab.
  screen->InitializeWithData({Item(ShopItemType::Boosters, 3), Item(ShopItemType::Packs, 4)});
  EXPECT_EQ(TabOrder(), (std::vector{ShopItemType::Boosters}));
  screen->Show();
  // The screen reacts to the model's change by itself. It drops its tabs, raises the blocker and
  // forgets that it had data, and that is what allows the next InitializeWithData to take effect.
  shopModel->SetItems({});
  EXPECT_TRUE(TabOrder().empty());
  EXPECT_TRUE(Blocked());
  EXPECT_FALSE(screen->HasData());
  screen->InitializeWithData({Item(ShopItemType::Packs, 4)});
  EXPECT_EQ(TabOrder(), (std::vector{ShopItemType::Packs}));
  EXPECT_FALSE(Blocked());
}

// The data is already there, so the purchase alone keeps the blocker up. Show opens nothing
// although Boosters was requested.
TEST_F(ShopScreenTest, APurchaseKeepsTheBlockerUpAndAShowDuringItOpensNoTab) {
  BuildScreen();
  screen->InitializeWithData({Item(ShopItemType::Boosters, 3)});
  shopModel->SetInitialCategory({ShopItemType::Boosters});
  screen->PurchaseStarted();
  screen->Show();
  EXPECT_TRUE(Blocked());
  EXPECT_TRUE(opened.empty());
  screen->PurchaseEnded();
  EXPECT_FALSE(Blocked());
}

// Follows a press from the tile to the details window and on to the screen's event, then from the
// plus button to another tab.
TEST_F(ShopScreenTest, TheWindowsPlusButtonOpensTheCurrenciesAndItsBuyButtonReachesTheScreen) {
  BuildScreen();
  const auto booster = Item(ShopItemType::Boosters, 3);
  screen->InitializeWithData({booster, Item(ShopItemType::Currencies, 2)});
  std::vector<ModelPtr> bought;
  screen->ItemBuyButtonClicked.Add([&](ModelPtr item) { bought.push_back(item); });
  shopModel->SetInitialCategory({ShopItemType::Boosters});
  screen->Show();
  engine.Step();
  const auto& page = screen->Tabs()->TabsList()[1].second;  // Currencies, then Boosters
  // Boosters was passed first but stands second in the settings' order. The fatal check keeps the
  // presses below from going to the wrong page.
  ASSERT_EQ(screen->Tabs()->TabsList()[1].first, ShopItemType::Boosters);
  ASSERT_NE(page->DetailsWindow(), nullptr);
  // Selecting the tile hands its item to the window, and the buy button then reports that same
  // pointer, not a copy.
  page->Items().at(booster)->_selectButton->Click();
  EXPECT_EQ(page->DetailsWindow()->Model(), booster);
  page->DetailsWindow()->_buyButton->Click();
  EXPECT_EQ(bought, (std::vector{booster}));
  page->DetailsWindow()->_plusButton->Click();
  EXPECT_EQ(ShownPages(), (std::vector{ShopItemType::Currencies}));
}

// The empty notice depends on whether an offer is still left to buy, so it has to stay hidden
// until both offers are out, one disabled and the other purchased.
TEST_F(ShopScreenTest, TheOffersTabSaysWhenNothingIsLeftToBuyAndHidesDisabledOffers) {
  BuildScreen();
  auto first = Offer(1), second = Offer(2);
  screen->InitializeWithData({first, second});
  shopModel->SetInitialCategory({ShopItemType::Offers});
  screen->Show();
  const auto& page = screen->Tabs()->TabsList()[0].second;
  // This is the object of the page on screen, not the one in the template.
  auto empty = std::static_pointer_cast<OfferShopTabContent>(page)->_emptyListObject;
  EXPECT_FALSE(empty->activeSelf());
  // The second offer can still be bought, so disabling the first does not bring up the notice.
  first->SetEnabled(false);
  EXPECT_FALSE(empty->activeSelf());
  // The tiles are counted after this refresh, which leaves out the disabled offer: two offers
  // become one tile.
  page->UpdateItems();
  EXPECT_EQ(page->Items().size(), 1u);
  // The notice follows the purchase directly, without another UpdateItems call.
  second->SetIsPurchased(true);
  EXPECT_TRUE(empty->activeSelf());
}

TEST_F(ShopScreenTest, ASectionWithoutAPageTemplateIsLeftOutWithOneErrorLine) {
  // The template has to go before the screen is filled, so that HasTemplate says no for Currencies
  // while an item of that section is still passed in.
  pages->pages.erase(ShopItemType::Currencies);
  BuildScreen();
  screen->InitializeWithData({Item(ShopItemType::Boosters, 3), Item(ShopItemType::Currencies, 2)});
  EXPECT_EQ(TabOrder(), (std::vector{ShopItemType::Boosters}));
  // The button is left out along with the tab, which keeps the two rows the same length.
  EXPECT_EQ(screen->Tabs()->Buttons().size(), 1u);
  // Comparing the whole list checks the wording and also that the error is logged just once.
  EXPECT_EQ(console->Texts(engine::LogType::Error),
            (std::vector<std::string>{"[Shop] No tab page template for the section Currencies; its tab is left out"}));
}

TEST_F(ShopScreenTest, TheBackgroundIsCapturedWhileTheScreenIsStillHidden) {
  BuildScreen();
  bool captured = false;
  screen->CaptureBlurredBackground([&] { captured = true; });
  // The callback may arrive some frames later, so the engine is stepped until it does, with 10 as
  // the limit. Show is not called, and the screen must still be inactive afterwards.
  EXPECT_TRUE(engine.StepUntil([&] { return captured; }, 10));
  EXPECT_FALSE(screen->gameObject().activeSelf());
  screen->ReleaseBlurredBackground();
}

// Runs the timer without a screen, on the fixture's routine host and fake clock. Its text is the
// plain number of seconds left.
TEST_F(ShopScreenTest, TheOfferTimerCountsDownEverySecondAndGoesNegativePastTheEnd) {
  auto timerObject = engine::GameObject::Create("Timer");
  auto timer = timerObject->AddComponent<OfferTrackingTimer>();
  timer->_timerText = timerObject->AddComponent<platform::ui::Text>();
  timer->Construct(nullptr, host);
  // The fake clock stands still until it is advanced, so the remaining time is exactly 90 when the
  // offer is assigned, and the text appears without stepping a frame.
  const auto offer = Offer(1, Orvendal::Common::CustomDate::Now() + 90);
  timer->AssignData(offer);
  EXPECT_EQ(timer->_timerText->text(), "90");
  clock->Advance(platform::TimeSpan::FromSeconds(1));
  // Moving the clock does not redraw the text; the routine has to run as well. At most 120 steps
  // of 1/60 second give it two seconds of frames, enough for one tick a second. If the text never
  // matches, the next check reports what it was.
  engine.StepUntil([&] { return timer->_timerText->text() == "89"; }, 120, 1.0f / 60);
  EXPECT_EQ(timer->_timerText->text(), "89");
  // 89 seconds were left and 95 pass, so the text becomes -6: the count is not held at zero.
  clock->Advance(platform::TimeSpan::FromSeconds(95));
  engine.StepUntil([&] { return timer->_timerText->text() == "-6"; }, 120, 1.0f / 60);
  EXPECT_EQ(timer->_timerText->text(), "-6");
  timer->ClearData();
  EXPECT_FALSE(timer->IsCounting());
}

}  // namespace
}  // namespace game::features::shop
