#pragma once
// The shop's state over hand-driven frames: the real strategy with counting
// and recording stand-ins for the shop's services, the hub and the duels.
// Compiled once (shop_state_fixture.cpp); its tests are split by topic.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/hub/buy_shop_module.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/states/shop_state_settings.h"
#include "game/fishing/states/shop_state_strategy.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/fishing/tests/shop_test_support.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/testing/fake_shop.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/fishing/shop_faces.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "game/ui/view_controllers.h"
#include "game/ui/widgets/tabs.h"
#include "game/state_machine/state_callbacks.h"
#include "game/ui/resources_bar.h"
#include "libs/foundation/custom_date.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"

namespace game::fishing::testing::shop_state {

namespace sm = game::state_machine;
using S = sm::FishingGameStates;
using Category = ::Common::Base::Types::Enums::ShopItemType;
using platform::engine::LogType;

// One button and one page per section, made when first asked for.
class RecordingShopInterface final : public fishing::IShopInterfaceController {
 public:
  // Keeps a reference, so the log must outlive this object.
  explicit RecordingShopInterface(Log& log) : log_(log) {}
  // Writes the ids in the order received, so both the filtering and the sorting of items show in a
  // single line.
  void InitializeWithData(std::vector<std::shared_ptr<player_state::ShopItemModel>> items) override {
    std::string ids;
    for (const auto& item : items) ids += " " + std::to_string(item->Id);
    log_.push_back("InitializeWithData" + ids);
  }
  // Records the number of items, not which ones they are.
  void UpdateTab(Category category, std::vector<std::shared_ptr<player_state::ShopItemModel>> items) override {
    log_.push_back("UpdateTab " + Orvendal::EnumToString(category) + " " + std::to_string(items.size()));
  }
  void ResetTabs() override { log_.push_back("ResetTabs"); }
  void PurchaseStarted() override { log_.push_back("PurchaseStarted"); }
  void PurchaseEnded() override { log_.push_back("PurchaseEnded"); }
  // Stores the callback without running it. The test decides when the capture ends, which lets it
  // check the scene before that moment or end the capture after the shop has closed.
  void CaptureBlurredBackground(std::function<void()> callback) override {
    log_.push_back("CaptureBlurredBackground");
    captured = std::move(callback);
  }
  void ReleaseBlurredBackground() override { log_.push_back("ReleaseBlurredBackground"); }
  void Show() override { log_.push_back("Show"); }
  void Hide(bool) override { log_.push_back("Hide"); }
  // Indexing inserts an empty entry for a new category, which is then filled; later calls return
  // the same button. Tests rely on this when they compare a presenter's button with the one
  // returned here.
  std::shared_ptr<ui::TabCategory> GetTabButton(Category category) override {
    auto& button = buttons_[category];
    if (!button) button = platform::engine::GameObject::Create(Orvendal::EnumToString(category))->AddComponent<ui::TabCategory>();
    return button;
  }
  // Works like the buttons: a stable page per category makes pointer comparison meaningful.
  std::shared_ptr<ui::BaseViewController> GetTabContent(Category category) override {
    auto& page = pages_[category];
    if (!page) page = platform::engine::GameObject::Create(Orvendal::EnumToString(category))->AddComponent<ui::BaseViewController>();
    return page;
  }
  // Empty until a capture is requested, and not cleared on release, so it can still be called
  // after the strategy's exit.
  std::function<void()> captured;

 private:
  Log& log_;
  std::map<Category, std::shared_ptr<ui::TabCategory>> buttons_;
  std::map<Category, std::shared_ptr<ui::BaseViewController>> pages_;
};

// Reports a view from the moment Bind has stored one, so a test can tell when the strategy first
// binds the tab's content.
class HoldingCurrenciesTab final : public fishing::IBuyAdsCurrenciesTabPresenter {
 public:
  bool HasView() const override { return View != nullptr; }
  void Bind(std::shared_ptr<ui::BaseViewController> view) override { View = std::move(view); }
  std::shared_ptr<ui::BaseViewController> View;
};

// Keeps the last bound button, for a test to compare with the shop interface's own.
class HoldingCurrenciesRedDot final : public fishing::IBuyAdsCurrenciesTabRedDotPresenter {
 public:
  void Bind(std::shared_ptr<ui::TabCategory> button) override { Button = std::move(button); }
  std::shared_ptr<ui::TabCategory> Button;
};

// Fetches nothing and leaves the models as they are; the log line alone shows when a refresh was
// asked for.
class CountingItemsProvider final : public fishing::IShopItemsProvider {
 public:
  explicit CountingItemsProvider(Log& log) : log_(log) {}
  void FetchAllItems() override { log_.push_back("FetchAllItems"); }

 private:
  Log& log_;
};

class CountingOffers final : public fishing::IOffersService {
 public:
  explicit CountingOffers(Log& log) : log_(log) {}
  // Logs when its body runs and finishes without waiting on anything, so a renewal is not held up
  // here.
  platform::async::Task<> FetchOffers() override {
    log_.push_back("FetchOffers");
    co_return;
  }

 private:
  Log& log_;
};

// Collects the ids of booked items in order; an empty list means that no purchase reached the
// accounting.
class RecordingAccounting final : public player_state::IShopCurrencyAccountingModel {
 public:
  void OnItemBought(const player_state::ShopItemModel& item) override { booked.push_back(item.Id); }
  std::vector<int16_t> booked;
};

// Makes an item in the Packs category priced in soft currency unless told otherwise. PurchaseType
// and the price type are set separately because an item bought for an ad is a Regular purchase
// with an Ad price.
inline std::shared_ptr<player_state::ShopItemModel> Item(int16_t id, player_state::PurchaseType purchase, player_state::PriceType price = player_state::PriceType::Soft) {
  auto item = std::make_shared<player_state::ShopItemModel>();
  item->Id = id;
  item->Category = Category::Packs;
  item->PurchaseType = purchase;
  item->Price.Type = price;
  return item;
}

// Construction wires the strategy but does not start it. A test that opens the shop more than once
// calls the strategy's Exit in between.
class ShopState : public ::testing::Test {
 protected:
  ShopState();
  ~ShopState() override;

  // Each way out writes its own line, so the log shows which one was taken. The actions capture
  // the fixture and must not be run after it is gone.
  std::shared_ptr<sm::ShopStateCallbacks> Callbacks() {
    return std::make_shared<sm::ShopStateCallbacks>(platform::Action([this] { log.push_back("CloseShopToMainScreen"); }),
                                                    platform::Action([this] { log.push_back("CloseShopToLuresMenu"); }),
                                                    platform::Action([this] { log.push_back("CloseShopToMinigame"); }));
  }
  // Drops what Start logged, so the test sees only what follows. Just the log is cleared: popups,
  // haptics and service calls from earlier openings stay in their lists.
  void Open(S origin = S::ReadyToFishing) {
    strategy->Start(origin, Callbacks());
    log.clear();
  }
  // Raises the event of the buy button, then runs two frames so the purchase can finish before the
  // test looks at the results.
  void Buy(const std::shared_ptr<player_state::ShopItemModel>& item) {
    shopInterface->ItemBuyButtonClicked(item);
    engine.Step(2);
  }
  // Moves the game clock just past the next midnight without waiting. The distance gets one extra
  // unit and is scaled by 1000 for timeShift: with 3600 left, the shift grows by 3601000. It is
  // added to the present shift, so a second call goes on to the following midnight.
  static void PassMidnight() {
    const int32_t toMidnight = Orvendal::Common::CustomDate::BeginOfNextDay() - Orvendal::Common::CustomDate::Now();
    Orvendal::Common::CustomDate::timeShift.fetch_add((static_cast<int64_t>(toMidnight) + 1) * 1000);
  }

  // Declared first, so it is constructed before the game objects below and destroyed after them.
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture logs;
  Log log;
  std::shared_ptr<FakeShopCategory> category = std::make_shared<FakeShopCategory>();
  std::shared_ptr<player_state::testing::FakeShopModel> shopItems = std::make_shared<player_state::testing::FakeShopModel>();
  std::shared_ptr<player_state::OffersModel> offers = std::make_shared<player_state::OffersModel>();
  // Both prefab maps are empty, so these tests run without templates. The list sets the order of
  // the categories, which makes Offers the one chosen by default, and the last argument is the key
  // of the refusal message.
  std::shared_ptr<ShopStateSettings> settings = std::make_shared<ShopStateSettings>(
      std::map<Category, std::string>{}, std::map<Category, std::string>{},
      std::vector<Category>{Category::Offers, Category::Lures, Category::Packs}, "FAILED_PURCHASE");
  std::shared_ptr<ScriptedShopService> shopService = std::make_shared<ScriptedShopService>();
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<RecordingAccounting> accounting = std::make_shared<RecordingAccounting>();
  std::shared_ptr<RecordingShopInterface> shopInterface = std::make_shared<RecordingShopInterface>(log);
  std::shared_ptr<fishing::FishingGameInterfaceController> fishingInterface = game::fishing::testing::MakeHub();
  // The objects are kept here, apart from the components added to them below, because tests check
  // whether the strategy switches them on or off.
  std::shared_ptr<platform::engine::GameObject> locationObject = platform::engine::GameObject::Create("Location");
  std::shared_ptr<platform::engine::GameObject> rodObject = platform::engine::GameObject::Create("Rod preload");
  std::shared_ptr<LoggingDuelPopups> duelPopups = std::make_shared<LoggingDuelPopups>(log);
  std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();
  std::shared_ptr<services::app_services::testing::RecordingVibrationSystem> vibrations =
      std::make_shared<services::app_services::testing::RecordingVibrationSystem>();
  std::shared_ptr<platform::async::CancellationTokenSource> globalToken =
      std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<ui::ResourcesModelViewController> bar = ui::testing::MakeCurrenciesBar();
  std::shared_ptr<HoldingCurrenciesTab> currenciesTab = std::make_shared<HoldingCurrenciesTab>();
  std::shared_ptr<HoldingCurrenciesRedDot> currenciesRedDot = std::make_shared<HoldingCurrenciesRedDot>();
  // Stays last, since its initialiser uses the members above. The providers, the duel flow, the
  // localisation and the balancing are made in place because no test needs to reach them; what
  // they do shows in the log or in the popup's text.
  std::shared_ptr<ShopStateStrategy> strategy = std::make_shared<ShopStateStrategy>(
      category, shopItems, offers, std::make_shared<CountingItemsProvider>(log), std::make_shared<CountingOffers>(log),
      settings, std::make_shared<BuyShopModule>(ads, shopService, accounting), shopInterface, fishingInterface,
      locationObject->AddComponent<LocationController>(), rodObject->AddComponent<game::fishing::RodPreloadController>(),
      duelPopups, std::make_shared<LoggingDuelFlow>(log), bar, navigator, std::make_shared<BracketLocalisation>(),
      std::make_shared<FakeMenuBalancing>(), globalToken, vibrations, currenciesTab, currenciesRedDot);
};

}  // namespace game::fishing::testing::shop_state
