#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/shop_state_strategy.h"

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/tests/hub_test_support.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/buy_shop_module.h"
#include "game/fishing/shop_state_settings.h"
#include "game/fishing/tests/shop_test_support.h"
#include "game/player_state/currency_accounting.h"
#include "game/stand_ins/analytics_services.h"
#include "game/stand_ins/duels_services.h"
#include "game/fishing/rod/game_rod.h"
#include "game/stand_ins/shop_services.h"
#include "game/ui/resources_bar.h"
#include "game/state_machine/state_callbacks.h"
#include "libs/foundation/custom_date.h"
#include "platform/assets/addressables.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/testing/fixture.h"

namespace game::fishing::testing {
namespace {

namespace si = game::stand_ins;
namespace sm = game::state_machine;
using S = sm::FishingGameStates;
using Category = ::Common::Base::Types::Enums::ShopItemType;
using platform::engine::LogType;

class RecordingShopInterface final : public si::ShopInterfaceController {
 public:
  explicit RecordingShopInterface(Log& log) : log_(log) {}
  void InitializeWithData(std::vector<std::shared_ptr<si::ShopItemModel>> items) override {
    std::string ids;
    for (const auto& item : items) ids += " " + std::to_string(item->Id);
    log_.push_back("InitializeWithData" + ids);
  }
  void UpdateTab(Category category, std::vector<std::shared_ptr<si::ShopItemModel>> items) override {
    log_.push_back("UpdateTab " + Orvendal::EnumToString(category) + " " + std::to_string(items.size()));
  }
  void ResetTabs() override { log_.push_back("ResetTabs"); }
  void PurchaseStarted() override { log_.push_back("PurchaseStarted"); }
  void PurchaseEnded() override { log_.push_back("PurchaseEnded"); }
  void CaptureBlurredBackground(std::function<void()> callback) override {
    log_.push_back("CaptureBlurredBackground");
    captured = std::move(callback);
  }
  void ReleaseBlurredBackground() override { log_.push_back("ReleaseBlurredBackground"); }
  void Show() override { log_.push_back("Show"); }
  void Hide() override { log_.push_back("Hide"); }
  std::function<void()> captured;

 private:
  Log& log_;
};

class CountingItemsProvider final : public si::IShopItemsProvider {
 public:
  explicit CountingItemsProvider(Log& log) : log_(log) {}
  void FetchAllItems() override { log_.push_back("FetchAllItems"); }

 private:
  Log& log_;
};

class CountingOffers final : public si::OffersService {
 public:
  explicit CountingOffers(Log& log) : log_(log) {}
  void Setup(const si::OptionalList<si::Dto::UserOfferDTO>&,
             const si::OptionalList<si::Dto::LureOfferDTO>&) override {}
  platform::async::Task<> FetchOffers() override {
    log_.push_back("FetchOffers");
    co_return;
  }

 private:
  Log& log_;
};

class RecordingAccounting final : public player_state::IShopCurrencyAccountingModel {
 public:
  void OnItemBought(const si::ShopItemModel& item) override { booked.push_back(item.Id); }
  std::vector<int16_t> booked;
};

class CountingVibrations final : public si::IVibrationSystem {
 public:
  void Haptic(si::HapticType type) override { haptics.push_back(type); }
  std::vector<si::HapticType> haptics;
};

std::shared_ptr<si::ShopItemModel> Item(int16_t id, si::PurchaseType purchase, si::PriceType price = si::PriceType::Soft) {
  auto item = std::make_shared<si::ShopItemModel>();
  item->Id = id;
  item->Category = Category::Packs;
  item->PurchaseType = purchase;
  item->Price.Type = price;
  return item;
}

class ShopState : public ::testing::Test {
 protected:
  ShopState() {
    shopItems->Items = {Item(1, si::PurchaseType::Regular), Item(2, si::PurchaseType::IAP), Item(3, si::PurchaseType::Free)};
    auto lure = std::make_shared<si::OfferShopItemModel>();
    lure->Category = Category::Lures;
    offers->ShopItems = {lure, std::make_shared<si::OfferShopItemModel>()};
    offers->ShopItems[1]->Category = Category::Offers;
    offers->ShopItems.push_back(std::make_shared<si::OfferShopItemModel>());
    offers->ShopItems[2]->Category = Category::Offers;
  }
  ~ShopState() override { Orvendal::Common::CustomDate::timeShift.store(0); }

  std::shared_ptr<sm::ShopStateCallbacks> Callbacks() {
    return std::make_shared<sm::ShopStateCallbacks>(platform::Action([this] { log.push_back("CloseShopToMainScreen"); }),
                                                    platform::Action([this] { log.push_back("CloseShopToLuresMenu"); }),
                                                    platform::Action([this] { log.push_back("CloseShopToMinigame"); }));
  }
  void Open(S origin = S::ReadyToFishing) {
    strategy->Start(origin, Callbacks());
    log.clear();
  }
  void Buy(const std::shared_ptr<si::ShopItemModel>& item) {
    shopInterface->ItemBuyButtonClicked(item);
    engine.Step(2);
  }
  static void PassMidnight() {
    const int32_t toMidnight = Orvendal::Common::CustomDate::BeginOfNextDay() - Orvendal::Common::CustomDate::Now();
    Orvendal::Common::CustomDate::timeShift.fetch_add((static_cast<int64_t>(toMidnight) + 1) * 1000);
  }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture logs;
  Log log;
  std::shared_ptr<FakeShopCategory> category = std::make_shared<FakeShopCategory>();
  std::shared_ptr<si::ShopModel> shopItems = std::make_shared<si::ShopModel>();
  std::shared_ptr<si::OffersModel> offers = std::make_shared<si::OffersModel>();
  std::shared_ptr<ShopStateSettings> settings = std::make_shared<ShopStateSettings>(
      std::map<Category, std::string>{}, std::map<Category, std::string>{},
      std::vector<Category>{Category::Offers, Category::Lures, Category::Packs}, "FAILED_PURCHASE");
  std::shared_ptr<ScriptedShopService> shopService = std::make_shared<ScriptedShopService>();
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<RecordingAccounting> accounting = std::make_shared<RecordingAccounting>();
  std::shared_ptr<RecordingShopInterface> shopInterface = std::make_shared<RecordingShopInterface>(log);
  std::shared_ptr<fishing::FishingGameInterfaceController> fishingInterface = game::fishing::testing::MakeHub();
  std::shared_ptr<platform::engine::GameObject> locationObject = platform::engine::GameObject::Create("Location");
  std::shared_ptr<platform::engine::GameObject> rodObject = platform::engine::GameObject::Create("Rod preload");
  std::shared_ptr<LoggingDuelPopups> duelPopups = std::make_shared<LoggingDuelPopups>(log);
  std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();
  std::shared_ptr<CountingVibrations> vibrations = std::make_shared<CountingVibrations>();
  std::shared_ptr<platform::async::CancellationTokenSource> globalToken =
      std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<platform::engine::GameObject> barObject = platform::engine::GameObject::Create("Resources bar");
  std::shared_ptr<ui::ResourcesModelViewController> bar = barObject->AddComponent<ui::ResourcesModelViewController>();
  std::shared_ptr<si::BuyAdsCurrenciesTabPresenter> currenciesTab = std::make_shared<si::BuyAdsCurrenciesTabPresenter>();
  std::shared_ptr<si::BuyAdsCurrenciesTabRedDotPresenter> currenciesRedDot =
      std::make_shared<si::BuyAdsCurrenciesTabRedDotPresenter>();
  std::shared_ptr<ShopStateStrategy> strategy = std::make_shared<ShopStateStrategy>(
      category, shopItems, offers, std::make_shared<CountingItemsProvider>(log), std::make_shared<CountingOffers>(log),
      settings, std::make_shared<BuyShopModule>(ads, shopService, accounting), shopInterface, fishingInterface,
      locationObject->AddComponent<LocationController>(), rodObject->AddComponent<game::fishing::RodPreloadController>(),
      duelPopups, std::make_shared<LoggingDuelFlow>(log), bar, navigator, std::make_shared<BracketLocalisation>(),
      std::make_shared<FakeMenuBalancing>(), globalToken, vibrations, currenciesTab, currenciesRedDot);
};

TEST_F(ShopState, StartFillsTheShopAndPutsTheSceneAwayOnceTheBackgroundIsCaptured) {
  strategy->Start(S::ReadyToFishing, Callbacks());
  // The in-app item is not the shop's to sell.
  EXPECT_EQ(log, (Log{"InitializeWithData 1 3", "CaptureBlurredBackground", "UpdateTab Lures 1", "UpdateTab Offers 2",
                      "TryShowQueuedPopup Shop"}));
  EXPECT_FALSE(rodObject->activeSelf());
  EXPECT_FALSE(game::fishing::testing::Shown(*fishingInterface->ExtendedPart));
  EXPECT_FALSE(game::fishing::testing::Shown(*fishingInterface->OverlayShadow));
  EXPECT_TRUE(locationObject->activeSelf());
  // The red dot watches the currencies tab from the start; its content is bound once opened.
  ASSERT_NE(currenciesRedDot->Button, nullptr);
  EXPECT_EQ(currenciesRedDot->Button->Category, Category::Currencies);
  barObject->SetActive(false);
  shopInterface->captured();
  EXPECT_EQ(log.back(), "Show");
  EXPECT_TRUE(barObject->activeSelf());
  EXPECT_FALSE(locationObject->activeSelf());

  log.clear();
  strategy->Exit();
  EXPECT_EQ(log, (Log{"Hide", "ReleaseBlurredBackground", "ForceHidePopup"}));
  EXPECT_TRUE(rodObject->activeSelf());
  EXPECT_TRUE(locationObject->activeSelf());
  // The next states switch the interface back on.
  EXPECT_FALSE(game::fishing::testing::Shown(*fishingInterface->ExtendedPart));
}

TEST_F(ShopState, TheCurrenciesTabContentIsBoundTheFirstTimeThatTabOpens) {
  Open();
  shopInterface->TabOpened(Category::Packs);
  EXPECT_FALSE(currenciesTab->HasView());
  shopInterface->TabOpened(Category::Currencies);
  ASSERT_TRUE(currenciesTab->HasView());
  EXPECT_EQ(currenciesTab->View, shopInterface->GetTabContent(Category::Currencies));
}

TEST_F(ShopState, ACaptureThatEndsAfterTheShopClosedLeavesTheSceneOn) {
  Open();
  strategy->Exit();
  log.clear();
  shopInterface->captured();
  EXPECT_EQ(log, Log{});
  EXPECT_TRUE(locationObject->activeSelf());
}

TEST_F(ShopState, WithoutARequestedCategoryTheFirstShownOneIsSelected) {
  Open();
  EXPECT_EQ(category->Category.Type, Category::Offers);
  strategy->Exit();
  category->Category = {Category::Packs};
  Open();
  EXPECT_EQ(category->Category.Type, Category::Packs);
}

TEST_F(ShopState, CloseGoesBackToWhereTheShopWasOpenedFrom) {
  struct Case {
    S origin;
    Log fired;
    bool errorLine;
  };
  for (const auto& c : {Case{S::ReadyToFishing, {"CloseShopToMainScreen"}, false},
                        Case{S::Initial, {"CloseShopToMainScreen"}, false},
                        Case{S::BaitThrowingMiniGame, {"CloseShopToMinigame"}, false},
                        Case{S::Screen, {}, true}}) {
    SCOPED_TRACE(sm::ToString(c.origin));
    logs->Clear();
    Open(c.origin);
    shopInterface->CloseButtonClicked();
    EXPECT_EQ(log, c.fired);
    const auto errors = logs->Texts(LogType::Error);
    if (c.errorLine)
      EXPECT_EQ(errors, Log{"[[Shop]] No exit callback found for Screen"});
    else
      EXPECT_TRUE(errors.empty());
    strategy->Exit();
  }
}

TEST_F(ShopState, EachPurchaseTypeGoesItsOwnWay) {
  struct Case {
    const char* name;
    std::shared_ptr<si::ShopItemModel> item;
    Log shopCalls;
    Log adCalls;
    bool booked;
    bool failurePopup;
  };
  const Case cases[] = {
      {"regular", Item(10, si::PurchaseType::Regular), {"BuyItem 10"}, {}, true, false},
      {"for an ad", Item(11, si::PurchaseType::Regular, si::PriceType::Ad), {"BuyItem 11"},
       {"Check BuyCurrencies analytics", "Show BuyCurrencies"}, true, false},
      {"free", Item(12, si::PurchaseType::Free), {"ClaimFreeItem 12"}, {}, true, false},
      {"in-app", Item(13, si::PurchaseType::IAP), {}, {}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shopService->Calls.clear();
    ads->Calls.clear();
    accounting->booked.clear();
    vibrations->haptics.clear();
    navigator->Shown.clear();
    logs->Clear();
    Open();
    Buy(c.item);
    EXPECT_EQ(shopService->Calls, c.shopCalls);
    EXPECT_EQ(ads->Calls, c.adCalls);
    EXPECT_EQ(accounting->booked, c.booked ? std::vector<int16_t>{c.item->Id} : std::vector<int16_t>{});
    EXPECT_EQ(navigator->Shown.size(), c.failurePopup ? 1u : 0u);
    EXPECT_EQ(vibrations->haptics, std::vector<si::HapticType>{si::HapticType::Medium});
    EXPECT_EQ(log, (Log{"PurchaseStarted", "PurchaseEnded"}));
    if (c.failurePopup) {
      const auto errors = logs->Texts(LogType::Error);
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find("This purchase type is not supported"), std::string::npos);
    }
    strategy->Exit();
  }
}

TEST_F(ShopState, ARefusedPurchaseShowsTheMessageOnLayerOneAndStaysInTheShop) {
  shopService->FailWithCode = 7;
  Open();
  const auto item = Item(20, si::PurchaseType::Regular);
  int failed = 0;
  item->PurchaseFailed += [&] { ++failed; };
  Buy(item);

  ASSERT_EQ(navigator->Shown.size(), 1u);
  const auto& popup = navigator->Shown[0];
  EXPECT_EQ(popup.id, ui::QuellbayPopups::Generic);
  EXPECT_EQ(popup.layer, 1);
  EXPECT_TRUE(popup.skipStateSwitching);
  EXPECT_FALSE(popup.returnBackState.has_value());
  EXPECT_FALSE(popup.clearOnShow);
  EXPECT_FALSE(popup.clearOnClose);
  const auto model = popup.Generic();
  EXPECT_EQ(model->Header, "");
  EXPECT_EQ(model->Text, "<FAILED_PURCHASE>");
  EXPECT_TRUE(model->HaveCloseButton);
  EXPECT_TRUE(model->ButtonModels.empty());

  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(accounting->booked.empty());
  EXPECT_EQ(vibrations->haptics.size(), 1u);
  // No close action fired.
  EXPECT_EQ(log, (Log{"PurchaseStarted", "PurchaseEnded"}));
  const auto errors = logs->Texts(LogType::Error);
  ASSERT_GE(errors.size(), 2u);
  EXPECT_EQ(errors[0], "[Shop] Buy operation failed!\ncode 7: not enough coins");
}

TEST_F(ShopState, AnAdThatDoesNotCompleteBuysNothingAndShowsNoPopup) {
  struct Case {
    si::AdAvailabilityState availability;
    si::AdShowState result;
    Log adCalls;
  };
  for (const auto& c : {Case{si::AdAvailabilityState::Unavailable, si::AdShowState::Completed, {"Check BuyCurrencies analytics"}},
                        Case{si::AdAvailabilityState::Available, si::AdShowState::Canceled,
                             {"Check BuyCurrencies analytics", "Show BuyCurrencies"}},
                        Case{si::AdAvailabilityState::Available, si::AdShowState::Failed,
                             {"Check BuyCurrencies analytics", "Show BuyCurrencies"}}}) {
    ads->Calls.clear();
    ads->Availability = c.availability;
    ads->Result = c.result;
    vibrations->haptics.clear();
    Open();
    Buy(Item(30, si::PurchaseType::Regular, si::PriceType::Ad));
    EXPECT_EQ(ads->Calls, c.adCalls);
    EXPECT_TRUE(shopService->Calls.empty());
    EXPECT_TRUE(accounting->booked.empty());
    EXPECT_TRUE(navigator->Shown.empty());
    EXPECT_EQ(vibrations->haptics.size(), 1u);
    strategy->Exit();
  }
}

TEST_F(ShopState, EachMidnightOnTheGameClockRenewsTheShopWhileItIsOpen) {
  Open();
  engine.Step(3);
  EXPECT_EQ(log, Log{});
  for (int night = 0; night < 2; ++night) {
    log.clear();
    PassMidnight();
    engine.Step(2);
    EXPECT_EQ(log, (Log{"ResetTabs", "FetchOffers", "FetchAllItems", "InitializeWithData 1 3"})) << night;
  }
  strategy->Exit();
  log.clear();
  PassMidnight();
  engine.Step(3);
  EXPECT_EQ(log, Log{});
}

TEST_F(ShopState, AQueuedDuelInvitationMayOpenWhileTheShopIsOpen) {
  Open();
  duelPopups->PopupQueued();
  EXPECT_EQ(log, Log{"TryShowQueuedPopup Shop"});
  duelPopups->accept();
  EXPECT_EQ(log.back(), "BeginDuel 1 1");
  strategy->Exit();
  log.clear();
  duelPopups->PopupQueued();
  EXPECT_EQ(log, Log{});
}

TEST(ShopStateSettingsTest, CategoriesSortInTheDesignersOrderAndAbsentOnesLast) {
  platform::engine::FrameDriver engine;
  platform::assets::Addressables::Initialize(platform::test_data::Fixture("shop_catalog"));
  platform::assets::Addressables::RegisterTemplate("ShopItemPack", [](const nlohmann::json&) {
    auto object = platform::engine::GameObject::CreateTemplate("Pack item");
    object->AddComponent<si::ShopItemView>();
    return object;
  });
  platform::assets::Addressables::RegisterTemplate("ShopTabPacks", [](const nlohmann::json&) {
    auto object = platform::engine::GameObject::CreateTemplate("Packs tab");
    object->AddComponent<si::ShopTabContent>();
    return object;
  });
  auto settings = ReadShopStateSettings(nlohmann::json::parse(R"({
    "_viewPrefabs": {"Packs": "ShopItemPack"},
    "_contentPrefabs": {"Packs": "ShopTabPacks"},
    "_availableCategories": ["Offers", "Packs"],
    "_failedPurchaseMessage": "FAILED"})"));
  EXPECT_EQ(settings.OrderIndex(Category::Offers), 0);
  EXPECT_EQ(settings.OrderIndex(Category::Packs), 1);
  EXPECT_EQ(settings.OrderIndex(Category::Boosters), 2147483647);
  EXPECT_EQ(settings.FailedPurchaseMessage(), "FAILED");
  const auto item = settings.GetTemplate(Category::Packs);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->gameObject().name(), "Pack item");
  EXPECT_EQ(settings.GetPrefab(Category::Packs), item);
  const auto tab = settings.GetContentPrefab(Category::Packs);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->gameObject().name(), "Packs tab");
  EXPECT_FALSE(tab->gameObject().activeSelf());
  EXPECT_EQ(settings.GetPrefab(Category::Lures), nullptr);
  EXPECT_EQ(settings.GetContentPrefab(Category::Lures), nullptr);
}

TEST(ShopStateSettingsTest, ARepeatedOrUnknownCategoryRefusesTheAsset) {
  for (const char* text : {R"({"_availableCategories": ["Offers", "Offers"]})", R"({"_availableCategories": ["Fish"]})",
                           R"({"_viewPrefabs": {"Packs": 3}})", R"({"_failedPurchaseMessage": 1})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ReadShopStateSettings(nlohmann::json::parse(text)), platform::FormatException);
  }
}

}  // namespace
}  // namespace game::fishing::testing
