// The ad-paid currencies: which items can be bought now, the tracking's
// polling, the one-at-a-time updates, the Currencies tab's tiles and the red
// dot on its button.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/features/shop/ads_currencies/buy_ads_currencies_data.h"
#include "game/features/shop/ads_currencies/buy_ads_currencies_system.h"
#include "game/features/shop/tests/ads_shop_rigs.h"
#include "game/features/shop/tests/shop_fixture.h"
#include "game/features/shop/tests/shop_tab_rigs.h"
#include "game/features/shop/views/buy_ads_currencies_tab_presenter.h"
#include "game/features/shop/views/buy_ads_currencies_tab_red_dot_presenter.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "game/ui/widgets/tabs.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"

namespace game::features::shop::testing {
namespace {

using ads::AdAvailabilityState;
using ads::ShopItemsLimits;
using Orvendal::Logger::CapturingLogWriter;
using Enabled = std::map<int32_t, bool>;

// Runs the real system, data and red dot presenter over scripted ads, limits and shop events. A
// test changes the scripted answers, asks for an update or lets time pass, and steps the engine so
// the asynchronous work gets through before it checks the data, the dot or the number of
// availability checks.
class AdsCurrenciesTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    Build();
    // The capturing log is installed before the system is built, so messages from its constructor
    // onwards are caught too.
    log = CapturingLogWriter::InstallGlobal();
    system = std::make_shared<BuyAdsCurrenciesSystem>(limits, adsService, shop, data, global, events);
    redDots = std::make_shared<BuyAdsCurrenciesTabRedDotPresenter>(data, dotService, global);
    // The button needs a RedDotHolder child before Bind, because the presenter spawns its dot
    // under that transform.
    auto buttonObject = chests::layout::UiObject("CurrenciesButton", nullptr, false);
    button = buttonObject->AddComponent<ui::TabCategory>();
    button->RedDotHolder = chests::layout::UiObject("RedDotHolder", &buttonObject->transform())
                               ->GetComponent<platform::engine::RectTransform>();
  }
  // The presenter and the system let go of their subscriptions first, then the button the dot
  // hangs on is destroyed, and the base fixture goes last because the others were built on top of
  // it.
  void TearDown() override {
    redDots->Dispose();
    system->Dispose();
    platform::engine::Object::Destroy(&button->gameObject());
    ShopTest::TearDown();
  }

  // The event starts the tracking, and the step lets its first update run. Limits and availability
  // therefore have to be set before this call if the first update is to see them.
  void EnterGame() {
    events->OnGameEntered.Trigger();
    engine.Step();
  }
  // Game time and the game clock move on together, in one frame.
  void Pass(int seconds) {
    Advance(seconds);
    engine.Step(1, static_cast<float>(seconds));
  }
  // Bought `bought` of `max` in a period of an hour that started now.
  ShopItemsLimits Limit(int32_t bought, int32_t max) const { return {bought, max, Now(), 3600}; }
  // Null data and an empty map both come back as an empty result, so a test that must tell a
  // failed update from one without items looks at EnabledPerItem itself.
  Enabled EnabledItems() const {
    Enabled enabled;
    if (const auto& items = data->EnabledPerItem.Get())
      for (const auto& [id, entry] : *items) enabled[id] = entry.Enabled;
    return enabled;
  }
  // False as well when no dot is bound, so a hidden dot and a missing one look the same here.
  bool DotShown() const { return redDots->RedDot() && ui::testing::Visible(*redDots->RedDot()); }
  // An update asks for availability once, so this count serves as the number of updates that got
  // as far as the check. It grows over the whole test, which is why tests compare it with an
  // earlier reading.
  size_t Checks() const { return adsService->checks.size(); }

  // Shared by the system and the red dot presenter, so cancelling it plays the end of the
  // application for both.
  std::shared_ptr<platform::async::CancellationTokenSource> global = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<startup::AppEventsData> events = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<BuyAdsCurrenciesData> data = std::make_shared<BuyAdsCurrenciesData>();
  std::shared_ptr<ScriptedAds> adsService = std::make_shared<ScriptedAds>();
  std::shared_ptr<ScriptedLimits> limits = std::make_shared<ScriptedLimits>();
  std::shared_ptr<EventsShopService> shop = std::make_shared<EventsShopService>();
  std::shared_ptr<ui::testing::KeepingRedDotService> dotService = std::make_shared<ui::testing::KeepingRedDotService>();
  std::shared_ptr<BuyAdsCurrenciesSystem> system;
  std::shared_ptr<BuyAdsCurrenciesTabRedDotPresenter> redDots;
  std::shared_ptr<ui::TabCategory> button;
  std::shared_ptr<CapturingLogWriter> log;
  platform::sdk::ScopedCrashReporter crashes;
};

// An item is enabled when it is below its limit and the placement has an ad, and AdsEnabled is
// true as soon as one item is enabled.
TEST_F(AdsCurrenciesTest, AnItemCanBeBoughtWhileItsLimitAllowsAndThePlacementHasAnAd) {
  struct Case {
    const char* name;
    std::map<int32_t, ShopItemsLimits> limits;
    AdAvailabilityState availability;
    Enabled enabled;
    bool adsEnabled;
  };
  const auto atLimit = Limit(3, 3), below = Limit(1, 3);
  // In the second case item 1 has 3 of 3 bought and is off, while item 2 has 1 of 3 and is on, so
  // AdsEnabled is true. The third case keeps the same limits but has no ad, which turns item 2 off
  // as well.
  for (const auto& c : std::vector<Case>{
           {"all at their limit", {{1, atLimit}, {2, atLimit}}, AdAvailabilityState::Available, {{1, false}, {2, false}}, false},
           {"one below its limit", {{1, atLimit}, {2, below}}, AdAvailabilityState::Available, {{1, false}, {2, true}}, true},
           {"one below its limit, no ad", {{1, atLimit}, {2, below}}, AdAvailabilityState::Unavailable, {{1, false}, {2, false}}, false},
       }) {
    SCOPED_TRACE(c.name);
    limits->shopItems = c.limits;
    adsService->available = c.availability;
    redDots->Bind(button);
    // The tracking is started again without a stop in between, and the new start has to run a
    // fresh update, or the expectations would meet the previous case's data.
    system->StartTrack();
    engine.Step();
    EXPECT_EQ(adsService->checks.back(), "BuyCurrencies");
    EXPECT_EQ(EnabledItems(), c.enabled);
    EXPECT_EQ(data->PlacementEnabled.Value(), c.availability == AdAvailabilityState::Available);
    EXPECT_EQ(data->AdsEnabled().Value(), c.adsEnabled);
    EXPECT_EQ(DotShown(), c.adsEnabled);
    // The end is the period's start plus its length, here Now() + 3600, and it is filled in
    // whether or not the item is enabled.
    EXPECT_EQ(data->Find(2).EndTime, Now() + 3600) << "the period's end";
  }
}

// Subscribing delivers the current false at once. The first update enables item 1, giving true.
// The second changes the items, but 2 of 3 still leaves item 1 enabled, so nothing is sent. The
// third reaches 3 of 3 and gives the last false.
TEST_F(AdsCurrenciesTest, AdsEnabledNotifiesOnlyWhenItsTruthChanges) {
  std::vector<bool> seen;
  auto recording = data->AdsEnabled().Subscribe([&](bool enabled) { seen.push_back(enabled); });
  limits->shopItems = {{1, Limit(1, 3)}};
  EnterGame();
  limits->shopItems = {{1, Limit(2, 3)}, {2, Limit(3, 3)}};
  system->ManualUpdate();
  engine.Step();
  limits->shopItems = {{1, Limit(3, 3)}};
  system->ManualUpdate();
  engine.Step();
  recording->Dispose();
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST_F(AdsCurrenciesTest, TheRedDotFollowsOneBindingAtATime) {
  limits->shopItems = {{1, Limit(1, 3)}};
  EnterGame();
  redDots->Bind(button);
  ASSERT_EQ(dotService->dots.size(), 1u);
  const auto first = dotService->dots.front();
  EXPECT_EQ(first->parent, button->RedDotHolder.get());
  EXPECT_EQ(first->delta.x, 0);
  EXPECT_EQ(first->delta.y, 0);
  EXPECT_EQ(first->model->ShakeType, ui::RedDotAnimatingShakeType::Loop);
  EXPECT_LT(first->model->Amount, 2) << "a plain dot";
  EXPECT_TRUE(DotShown());

  // Binding again, even to the same button, despawns the old dot and spawns a new one, so dots
  // never pile up on the button.
  redDots->Bind(button);
  ASSERT_EQ(dotService->dots.size(), 2u);
  EXPECT_EQ(dotService->despawned, (std::vector<std::shared_ptr<ui::IRedDotController>>{first}));
  limits->shopItems = {{1, Limit(3, 3)}};
  system->ManualUpdate();
  engine.Step();
  // The first dot was shown when it was despawned. Had the presenter kept following it, the limit
  // reached above would have switched it off.
  EXPECT_TRUE(first->Active) << "a despawned dot is not followed";
  EXPECT_FALSE(DotShown());

  // Disposing gives the current dot back to the service too, which makes two despawned dots for
  // two spawned, and clears the presenter's reference.
  redDots->Dispose();
  EXPECT_EQ(dotService->despawned.size(), 2u);
  EXPECT_EQ(redDots->RedDot(), nullptr);
}

// Polling goes on while something may change without an event: no ad yet, an open tab that forces
// it, a period that has run out, or no items at all. With an ad and running periods one update is
// enough.
TEST_F(AdsCurrenciesTest, TheTrackingPollsEveryIntervalOnlyWhileItHasAReason) {
  struct Case {
    const char* name;
    AdAvailabilityState availability;
    std::map<int32_t, ShopItemsLimits> limits;
    bool forced;
    bool polls;
  };
  const auto running = Limit(1, 3);
  // Started 7200 seconds ago and 3600 long, so it ended an hour ago.
  const ShopItemsLimits ended{1, 3, Now() - 7200, 3600};
  for (const auto& c : std::vector<Case>{
           {"an ad and running periods", AdAvailabilityState::Available, {{1, running}}, false, false},
           {"no ad", AdAvailabilityState::Unavailable, {{1, running}}, false, true},
           {"forced by the open tab", AdAvailabilityState::Available, {{1, running}}, true, true},
           {"a period that has ended", AdAvailabilityState::Available, {{1, running}, {2, ended}}, false, true},
           {"no limits", AdAvailabilityState::Available, {}, false, true},
       }) {
    SCOPED_TRACE(c.name);
    adsService->available = c.availability;
    limits->shopItems = c.limits;
    system->ForceFrequentUpdate = c.forced;
    system->StartTrack();
    engine.Step();
    // The update made by the start is already counted here, so the expectations below measure
    // polls alone. Checks from earlier cases stay in the list as well.
    const size_t started = Checks();
    // Stops one second short of the interval, so the next single second is the one that has to
    // bring the poll.
    Pass(BuyAdsCurrenciesSystem::UpdateIntervalMs / 1000 - 1);
    EXPECT_EQ(Checks(), started) << "before the interval";
    Pass(1);
    EXPECT_EQ(Checks(), started + (c.polls ? 1 : 0));
    Pass(BuyAdsCurrenciesSystem::UpdateIntervalMs / 1000);
    EXPECT_EQ(Checks(), started + (c.polls ? 2 : 0));
    if (c.availability == AdAvailabilityState::Unavailable) {
      for (const auto& [id, enabled] : EnabledItems()) EXPECT_FALSE(enabled) << id;
    }
    if (c.limits.empty()) {
      // Three updates ran: one at the start and two polls. Each reports the empty limits, and
      // before each poll the tracking also finds the data empty and reports that. This gives three
      // messages of the first kind and two of the second, alternating.
      EXPECT_EQ(log->Texts(CapturingLogWriter::Op::Error),
                (Strings{"_adsLimitService.GetLimits() count is 0", "_data.EnabledPerItem.Value contains no items",
                         "_adsLimitService.GetLimits() count is 0", "_data.EnabledPerItem.Value contains no items",
                         "_adsLimitService.GetLimits() count is 0"}));
      // The same five errors reach the crash reporter, and index 1 is the first of the two about
      // the data.
      ASSERT_EQ(crashes->Exceptions().size(), 5u);
      EXPECT_NE(crashes->Exceptions()[1].text.find("_data.EnabledPerItem.Value contains no items"), std::string::npos);
    }
    // The polling, the forcing flag and the collected errors are cleared by hand, otherwise the
    // next case would poll for this case's reason and count its messages.
    system->StopTrack();
    system->ForceFrequentUpdate = false;
    log->Clear();
    crashes->Clear();
  }
}

TEST_F(AdsCurrenciesTest, UpdatesAreAskedForByAdPricedPurchasesAndLimitChangesOnlyWhileTracking) {
  auto adItem = std::make_shared<ShopItemModel>();
  adItem->Price.Type = player_state::PriceType::Ad;
  auto softItem = std::make_shared<ShopItemModel>();
  softItem->Price.Type = player_state::PriceType::Soft;
  struct Case {
    const char* name;
    std::function<void()> ask;
    size_t updates;
  };
  const std::vector<Case> cases{
      {"an Ad-priced item bought", [&] { shop->ShopItemBought(adItem); }, 1},
      {"an Ad-priced item claimed", [&] { shop->ShopItemPurchased(adItem); }, 1},
      {"a soft-priced item bought", [&] { shop->ShopItemBought(softItem); }, 0},
      {"the limits changed", [&] { limits->updated(); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " before the game is entered");
    // The limits callback is called directly, so the system must have set it when it was
    // constructed; an empty std::function would throw here. Being subscribed is not enough for an
    // update, the tracking has to be running.
    c.ask();
    engine.Step();
    EXPECT_EQ(Checks(), 0u);
  }
  EnterGame();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = Checks();
    c.ask();
    engine.Step();
    EXPECT_EQ(Checks(), before + c.updates);
  }
  SCOPED_TRACE("disposed");
  system->Dispose();
  const size_t before = Checks();
  shop->ShopItemBought(adItem);
  // Disposal may leave the callback empty, and calling an empty std::function throws
  // std::bad_function_call.
  if (limits->updated) limits->updated();
  engine.Step();
  EXPECT_EQ(Checks(), before);
}

TEST_F(AdsCurrenciesTest, TheApplicationsCancellationEndsTheTracking) {
  // Without an ad the tracking would keep polling, so the silence over two intervals below can
  // come only from the cancellation.
  adsService->available = AdAvailabilityState::Unavailable;
  limits->shopItems = {{1, Limit(1, 3)}};
  EnterGame();
  const size_t before = Checks();
  global->Cancel();
  engine.Step();
  Pass(BuyAdsCurrenciesSystem::UpdateIntervalMs / 1000 * 2);
  EXPECT_EQ(Checks(), before);
  // A request made after the cancellation has to end quietly: no check is started and no exception
  // is reported.
  system->ManualUpdate();
  engine.Step();
  EXPECT_EQ(Checks(), before) << "the tracking's source went with the application's";
  EXPECT_TRUE(crashes->Exceptions().empty());
}

// The first update holds the gate while its check is pending. Both requests wait, and each answer
// lets one more in, so the checks go from 1 to 2 to 3 and then stop.
TEST_F(AdsCurrenciesTest, TwoUpdateRequestsDuringOneRunOneAfterTheOther) {
  adsService->holdChecks = true;
  limits->shopItems = {{1, Limit(1, 3)}};
  EnterGame();
  ASSERT_EQ(Checks(), 1u);
  system->ManualUpdate();
  system->ManualUpdate();
  engine.Step();
  EXPECT_EQ(Checks(), 1u) << "the gate holds the others back";
  adsService->Answer(AdAvailabilityState::Available);
  engine.Step();
  EXPECT_EQ(Checks(), 2u);
  adsService->Answer(AdAvailabilityState::Available);
  engine.Step();
  EXPECT_EQ(Checks(), 3u);
  adsService->Answer(AdAvailabilityState::Available);
  engine.Step();
  EXPECT_EQ(Checks(), 3u);
  EXPECT_TRUE(adsService->pending.empty());
}

TEST_F(AdsCurrenciesTest, AnUpdateThatTookNoGateAfterItsWaitGivesNothingBack) {
  adsService->holdChecks = true;
  limits->shopItems = {{1, Limit(1, 3)}};
  EnterGame();
  system->ManualUpdate();
  engine.Step();
  ASSERT_EQ(Checks(), 1u);
  // One second before the waiting time runs out, the second update must still be held back.
  Pass(BuyAdsCurrenciesSystem::SemaphoreAwaitTimeMinutes * 60 - 1);
  EXPECT_EQ(Checks(), 1u);
  Pass(1);
  EXPECT_EQ(Checks(), 2u) << "the stalled gate is passed by";
  EXPECT_EQ(log->Texts(CapturingLogWriter::Op::Warning),
            Strings{"[BuyAdsCurrenciesSystem] The update goes on without the gate after waiting for it"});
  // Both pending checks are answered. The first update gives back the gate it took, while the
  // second went on without it and must not release it. A release from both would leave room for
  // two.
  adsService->Answer(AdAvailabilityState::Available);
  adsService->Answer(AdAvailabilityState::Available);
  engine.Step();

  SCOPED_TRACE("the gate still admits one");
  // With one place in the gate only one of these requests starts, which makes 3 checks. If the
  // gate had been released once too often, both would start and the count would be 4.
  system->ManualUpdate();
  system->ManualUpdate();
  engine.Step();
  EXPECT_EQ(Checks(), 3u);
}

TEST_F(AdsCurrenciesTest, AFailedUpdateLeavesNoDataAndTheNextPassUpdatesAgain) {
  limits->shopItems = {{1, Limit(1, 3)}};
  EnterGame();
  redDots->Bind(button);
  ASSERT_TRUE(DotShown());
  // The check now returns a failed task. The update drops the data to null instead of keeping the
  // old values, so AdsEnabled turns false and the dot hides.
  adsService->checkError = std::make_exception_ptr(std::runtime_error("the ad network is down"));
  system->ManualUpdate();
  engine.Step();
  EXPECT_EQ(data->EnabledPerItem.Value(), nullptr);
  EXPECT_FALSE(data->AdsEnabled().Value());
  EXPECT_FALSE(DotShown());
  ASSERT_EQ(crashes->Exceptions().size(), 1u);
  EXPECT_NE(crashes->Exceptions().front().text.find("the ad network is down"), std::string::npos);

  adsService->checkError = nullptr;
  const size_t before = Checks();
  // The missing data is itself a reason to poll, so the next interval updates without being asked.
  // That update succeeds, the reason is gone, and a further interval adds no check.
  Pass(BuyAdsCurrenciesSystem::UpdateIntervalMs / 1000);
  EXPECT_EQ(Checks(), before + 1);
  EXPECT_EQ(EnabledItems(), (Enabled{{1, true}}));
  EXPECT_TRUE(DotShown());
  Pass(BuyAdsCurrenciesSystem::UpdateIntervalMs / 1000);
  EXPECT_EQ(Checks(), before + 1) << "no reason to poll once the error has passed";
}

// The Currencies tab over the real tracking.
class CurrenciesTabTest : public AdsCurrenciesTest {
 protected:
  void SetUp() override {
    AdsCurrenciesTest::SetUp();
    presenter = std::make_shared<BuyAdsCurrenciesTabPresenter>(data, system, localisation);
    container = TabContainer(inventory, localisation, host);
    templates = TabTemplate<ShopTabContent>();
    // Items 1 and 2 are priced in ads and item 3 in soft currency, so the list holds both kinds
    // the presenter has to tell apart.
    for (auto [id, price] : std::vector<std::pair<int16_t, player_state::PriceType>>{
             {1, player_state::PriceType::Ad}, {2, player_state::PriceType::Ad}, {3, player_state::PriceType::Soft}}) {
      auto item = std::make_shared<ShopItemModel>();
      item->Id = id;
      item->Category = ShopItemType::Currencies;
      item->Price.Type = price;
      items.push_back(item);
    }
  }
  void TearDown() override {
    presenter->Dispose();
    // The tab exists only in tests that build one, and it is destroyed after the presenter bound
    // to it has been disposed.
    if (tab) platform::engine::Object::Destroy(&tab->gameObject());
    templates.Destroy();
    engine.Step();
    AdsCurrenciesTest::TearDown();
  }
  // Takes a position in items, not an id: index 2 is the item with id 3. A missing view makes at()
  // throw instead of giving a null reference.
  const ShopItemView& ViewOf(int index) const { return *tab->Items().at(items[index]); }

  std::shared_ptr<BuyAdsCurrenciesTabPresenter> presenter;
  std::shared_ptr<platform::di::DiContainer> container;
  TabTemplates templates;
  std::vector<std::shared_ptr<ShopItemModel>> items;
  std::shared_ptr<ShopTabContent> tab;
};

// Follows the tab through a normal opening, a limit being reached, closing and reopening. Binding
// switches the system's forced polling on, and hiding the tab switches it off.
TEST_F(CurrenciesTabTest, AdItemsShowWhetherTheyCanBeWatchedAndOtherwiseTheirPeriodsEnd) {
  // Item 2 is missing from the limits.
  limits->shopItems = {{1, Limit(1, 3)}};
  EnterGame();
  tab = MakeTab<ShopTabContent>(*container, *templates.page, items);
  tab->gameObject().SetActive(true);
  engine.Step();
  presenter->Bind(tab);
  EXPECT_TRUE(presenter->HasView());
  EXPECT_TRUE(system->ForceFrequentUpdate);

  struct Row {
    bool canWatch;
    bool buyUsable;
    bool timerShown;
    int32_t timerEnd;
  };
  const auto rows = [&] {
    std::vector<Row> shown;
    // Stops at the two ad-priced items, because the soft-priced one has no timer shown and is
    // checked on its own below.
    for (int i = 0; i < 2; ++i) {
      auto timer = TimerOf(ViewOf(i));
      EXPECT_TRUE(timer && timer->Model());
      // A failed EXPECT does not stop the test, so the model is checked again before it is read.
      // An end of -1 also differs from the 0 an item without limits gets.
      shown.push_back({items[i]->CanWatchAd, ViewOf(i)._buyButton->interactable(), timer->gameObject().activeSelf(),
                       timer->Model() ? timer->Model()->EndTime() : -1});
    }
    return shown;
  };
  auto shown = rows();
  EXPECT_TRUE(shown[0].canWatch);
  EXPECT_TRUE(shown[0].buyUsable);
  EXPECT_FALSE(shown[0].timerShown);
  EXPECT_FALSE(shown[1].canWatch) << "an item missing from the limits";
  EXPECT_FALSE(shown[1].buyUsable);
  EXPECT_TRUE(shown[1].timerShown);
  EXPECT_EQ(shown[1].timerEnd, 0);
  EXPECT_FALSE(TimerOf(ViewOf(2))->gameObject().activeSelf()) << "a soft-priced item has no timer";
  // The timer's formatter has to give the localisation's own two-value text, compared here on 90.
  EXPECT_EQ(TimerOf(ViewOf(1))->Model()->TimeFormattingAction()(90), localisation->GetLocalisedTimeTwoValuesFormat(90));

  SCOPED_TRACE("item 1 reaches its limit");
  // The ad is still available, so it is the limit of 3 of 3 alone that blocks item 1 and brings up
  // its timer, running to the period's end.
  limits->shopItems = {{1, Limit(3, 3)}};
  system->ManualUpdate();
  engine.Step();
  shown = rows();
  EXPECT_FALSE(shown[0].canWatch);
  EXPECT_FALSE(shown[0].buyUsable);
  EXPECT_TRUE(shown[0].timerShown);
  EXPECT_EQ(shown[0].timerEnd, Now() + 3600);

  SCOPED_TRACE("another tab opened");
  // Deactivating the tab object is enough to unbind the presenter, with no call to it. Reopening
  // does not bind it again, hence the second Bind below.
  tab->gameObject().SetActive(false);
  EXPECT_FALSE(presenter->HasView());
  EXPECT_FALSE(system->ForceFrequentUpdate);
  SCOPED_TRACE("the tab opened again");
  tab->gameObject().SetActive(true);
  presenter->Bind(tab);
  EXPECT_TRUE(system->ForceFrequentUpdate);
}

// Any other view controller fails the cast, and the failed Bind must leave no view behind.
TEST_F(CurrenciesTabTest, TheTabPresenterTakesOnlyAShopTabsContent) {
  auto other = chests::layout::UiObject("Other", nullptr, false);
  auto view = other->AddComponent<ui::BaseViewController>();
  EXPECT_THROW(presenter->Bind(view), platform::InvalidCastException);
  EXPECT_FALSE(presenter->HasView());
  platform::engine::Object::Destroy(other.get());
}

}  // namespace
}  // namespace game::features::shop::testing
