// The lure shop's countdown to the offers' renewal and its card's ad refresh:
// the screen is locked while the ad and the regeneration run and unlocked
// however they end, and the button follows the ad's availability.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/shop/lure_shop/lure_shop_data.h"
#include "game/features/shop/lure_shop/lure_shop_system.h"
#include "game/features/shop/tests/ads_shop_rigs.h"
#include "game/features/shop/tests/shop_fixture.h"
#include "game/features/shop/tests/shop_tab_rigs.h"
#include "game/features/shop/views/lure_shop_tab_content.h"
#include "game/features/shop/views/lure_shop_ads_tab_item_view.h"
#include "game/features/shop/views/lure_shop_asd_tab_item_presenter.h"
#include "game/features/shop/views/lure_shop_layouts.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/toolkit/input_lock.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/sdk/crash_reporter.h"

namespace game::features::shop::testing {
namespace {

using Orvendal::Common::CustomDate;
using ads::AdAvailabilityState;
using ads::AdShowState;

// The real countdown system, presenter and card run over scripted ads, limits and networking. They
// meet in one LureShopData, where the system publishes the remaining seconds and the regenerated
// offers. Tests drive the countdown either through the card, with BindCard and UnbindCard, or
// directly on the system.
class LureShopTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    Build();
    auto lockObject = platform::engine::GameObject::Create("InputLock");
    lockObject->AddComponent<platform::engine::RectTransform>();
    lock = lockObject->AddComponent<ui::InputLockController>();
    // The lock starts switched off, so a lock found active later can only come from the refresh
    // under test.
    lockObject->SetActive(false);
    // The presenter is handed the provider and not the lock itself, so the instance has to be in
    // place before a refresh asks for it.
    lockProvider->SetInstance(lock);
    system = std::make_shared<LureShopSystem>(global, data, adsService, networking, offers, offersModel);
    presenter = std::make_shared<LureShopAsdTabItemPresenter>(data, system, adsService, localisation, lockProvider, limits);
    card = BuildLureShopAdsCard(nullptr, nlohmann::json::object());
  }
  void TearDown() override {
    // Taken down in the reverse order of making: the presenter uses the system, so it lets go
    // first.
    presenter->Dispose();
    system->Dispose();
    // The shared pointer stays set after the engine has destroyed the object, so a null check
    // alone would not tell whether the card is already gone.
    if (card && !card->gameObject().IsDestroyed()) platform::engine::Object::Destroy(&card->gameObject());
    ShopTest::TearDown();
  }

  void BindCard() {
    // Binding starts the countdown and asks once whether an ad is available. The frame step after
    // it lets both get to their first result, so tests can read the timer and the button straight
    // away.
    static_cast<ui::IPresenter&>(*presenter).SetView(card->AsPopup());
    engine.Step();
  }
  // The tab hides its card when it is switched off.
  void UnbindCard() { card->Hide(true); }
  // Game time and the game clock move on together.
  void PassSeconds(int seconds) {
    // Goes second by second instead of in one jump, so that each tick of the countdown gets a
    // frame of its own and publishes its own value.
    for (int i = 0; i < seconds; ++i) {
      Advance(1);
      engine.Step(1, 1.0f);
    }
  }
  std::string TimerText(int32_t seconds) const {
    return std::string("<sprite index=\"28\"/>") + localisation->GetLocalisedTimeTwoValuesFormat(seconds);
  }
  bool ButtonOn() const { return card->_refreshButton->interactable(); }
  void PressRefresh() {
    // A failed assertion leaves only this helper, not the calling test. After a press the frame
    // step takes the presenter as far as the open ad, which stays pending until the test sets its
    // result.
    ASSERT_TRUE(card->_refreshButton->Click());
    engine.Step();
  }
  Strings DataItems() const {
    Strings items;
    for (const auto& item : data->Items.Get()) items.push_back(ItemText(*item));
    return items;
  }

  // Stands for the application's lifetime: the system gets it when made, and cancelling it must
  // end a running countdown.
  std::shared_ptr<platform::async::CancellationTokenSource> global = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<LureShopData> data = std::make_shared<LureShopData>();
  std::shared_ptr<ScriptedAds> adsService = std::make_shared<ScriptedAds>();
  std::shared_ptr<ScriptedLimits> limits = std::make_shared<ScriptedLimits>();
  std::shared_ptr<Quellbay::Utils::CrossSceneProvider<ui::InputLockController>> lockProvider =
      std::make_shared<Quellbay::Utils::CrossSceneProvider<ui::InputLockController>>();
  std::shared_ptr<ui::InputLockController> lock;
  std::shared_ptr<LureShopSystem> system;
  std::shared_ptr<LureShopAsdTabItemPresenter> presenter;
  std::shared_ptr<LureShopAdsTabItemView> card;
  platform::sdk::ScopedCrashReporter crashes;
};

TEST_F(LureShopTest, WithoutOffersTheCardCountsDownToTheNextMidnight) {
  // The clock stands at noon.
  const int32_t toMidnight = CustomDate::BeginOfNextDay() - Now();
  // Noon to midnight is 12 * 3600 = 43200 seconds. Asserting it first shows a changed fixture
  // clock as such and not as a wrong countdown.
  ASSERT_EQ(toMidnight, 12 * 3600);
  BindCard();
  // BindCard steps a frame without advancing the game clock, so the first published value is still
  // the whole 43200.
  EXPECT_EQ(data->TimeToRefresh.Value(), toMidnight);
  EXPECT_EQ(card->_timerText->text(), TimerText(toMidnight));
  EXPECT_TRUE(card->gameObject().activeSelf());
  PassSeconds(1);
  EXPECT_EQ(data->TimeToRefresh.Value(), toMidnight - 1);
  EXPECT_EQ(card->_timerText->text(), TimerText(toMidnight - 1));
}

TEST_F(LureShopTest, TheCountdownRunsToTheFirstOfferEndAndStopsAfterPublishingTheEnd) {
  auto offer = std::make_shared<player_state::OfferShopItemModel>();
  offer->ExpiresAt = Now() + 2;
  data->Items.SetValue({offer});
  std::vector<int32_t> published;
  // A subscription first receives the value the property already holds; Skip(1) drops it, leaving
  // only what the countdown publishes.
  auto recording = data->TimeToRefresh.AsObservable().Skip(1).Subscribe([&](int32_t seconds) { published.push_back(seconds); });
  system->StartTimer();
  // Runs three seconds past the offer's end. The result has to be exactly 2, 1, 0, so a countdown
  // that went on below zero or repeated the zero would fail.
  PassSeconds(5);
  // The callback writes to a local vector, so the subscription is ended before that vector goes
  // out of scope.
  recording->Dispose();
  EXPECT_EQ(published, (std::vector<int32_t>{2, 1, 0}));
}

TEST_F(LureShopTest, ACardBoundTwiceLeavesOneCountdownThatTheLastUnbindingStops) {
  BindCard();
  UnbindCard();
  BindCard();
  PassSeconds(1);
  UnbindCard();
  const int32_t stopped = data->TimeToRefresh.Value();
  // With the card unbound nothing should write the remaining time any more. A countdown left over
  // from the first binding would change it within these three seconds.
  PassSeconds(3);
  EXPECT_EQ(data->TimeToRefresh.Value(), stopped) << "an earlier countdown still runs";

  SCOPED_TRACE("restarted without an unbinding in between");
  system->StartTimer();
  // The second start has to end the first countdown itself, because the single StopTimer below
  // must leave none running.
  system->StartTimer();
  engine.Step();
  system->StopTimer();
  const int32_t restarted = data->TimeToRefresh.Value();
  PassSeconds(3);
  EXPECT_EQ(data->TimeToRefresh.Value(), restarted) << "the first countdown was not stopped by the restart";
}

TEST_F(LureShopTest, TheApplicationsCancellationEndsARunningCountdownQuietly) {
  BindCard();
  global->Cancel();
  // Lets the countdown notice the cancellation before the value is taken as its last one.
  engine.Step();
  const int32_t stopped = data->TimeToRefresh.Value();
  PassSeconds(2);
  EXPECT_EQ(data->TimeToRefresh.Value(), stopped);
  // Cancellation is a normal end here, so it must not surface as an unhandled exception.
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(LureShopTest, TheRefreshButtonIsUsableWhileTheAdHasWatchesLeftAndAnAdToShow) {
  struct Case {
    const char* name;
    int32_t left;
    AdAvailabilityState availability;
    bool usable;
  };
  for (const auto& c : std::vector<Case>{{"watches left and an ad", 3, AdAvailabilityState::Available, true},
                                         {"no watches left", 0, AdAvailabilityState::Available, false},
                                         {"no ad", 3, AdAvailabilityState::Unavailable, false}}) {
    SCOPED_TRACE(c.name);
    limits->left["DailyLureRefresh"] = c.left;
    adsService->available = c.availability;
    // The button starts in the opposite state to the expected one, so a presenter that never
    // touched it would fail the case.
    card->_refreshButton->SetInteractable(!c.usable);
    BindCard();
    EXPECT_EQ(ButtonOn(), c.usable);
    EXPECT_EQ(adsService->checks.back(), "DailyLureRefresh");
    EXPECT_FALSE(adsService->analytics.back());
    // Unbound before the next case, so that its BindCard makes a fresh check with the new limits
    // and availability.
    UnbindCard();
  }
}

TEST_F(LureShopTest, ARefreshLocksTheScreenUntilTheAdAndTheRegenerationAreOver) {
  struct Case {
    const char* name;
    AdShowState shown;
    bool regenerateFails;
    Strings regenerated;
    Strings items;
    bool buttonAfter;
    // Only a failed regeneration is reported; an ad that was closed early or failed is an ordinary
    // outcome and counts 0.
    size_t crashReports;
  };
  // The lure seeded at the start of each case, and below it the two that the scripted server
  // returns. An ad that was not completed, or a refused regeneration, has to leave the first list
  // in place.
  const Strings before{"Lures 1"};
  const Strings after{"Lures 7", "Lures 8"};
  for (const auto& c : std::vector<Case>{
           {"ad closed early", AdShowState::Canceled, false, {}, before, true, 0},
           {"ad failed", AdShowState::Failed, false, {}, before, true, 0},
           {"ad completed", AdShowState::Completed, false, {"UserLureOffersRegenerate"}, after, true, 0},
           {"regeneration failed", AdShowState::Completed, true, {"UserLureOffersRegenerate"}, before, false, 1},
       }) {
    SCOPED_TRACE(c.name);
    offers->UpdateLureOffers({Lure(1)});
    // The data gets the very model that the offers update has just made, the last one in the list,
    // so both sides start from lure 1.
    data->Items.SetValue({offersModel->ShopItems.back()});
    // Each case compares the whole list of calls, so what earlier cases left there has to go
    // first.
    networking->calls.clear();
    networking->lureOffers = {Lure(7), Lure(8)};
    networking->regenerateError =
        c.regenerateFails ? std::make_exception_ptr(std::runtime_error("the server refused")) : nullptr;
    crashes->Clear();
    BindCard();
    ASSERT_TRUE(ButtonOn());
    // Counted after binding, which has already asked once, so the difference at the end belongs to
    // the refresh alone.
    const size_t checksBefore = adsService->checks.size();

    PressRefresh();
    EXPECT_TRUE(lock->IsActive()) << "the screen takes input during the ad";
    // No holes means that no part of the screen is left open to input during the ad.
    EXPECT_EQ(lock->HoleCount(), 0);
    EXPECT_FALSE(ButtonOn());
    EXPECT_EQ(adsService->shows, Strings{"DailyLureRefresh"});

    // The ad has been pending since the press; this ends it, and the frame step then runs the rest
    // of the refresh, including the regeneration if the ad was completed.
    adsService->show.SetResult(c.shown);
    engine.Step();
    // Holds for all four cases: a lock kept after an error would leave the player unable to press
    // anything.
    EXPECT_FALSE(lock->IsActive());
    EXPECT_EQ(networking->calls, c.regenerated);
    EXPECT_EQ(DataItems(), c.items);
    EXPECT_EQ(ButtonOn(), c.buttonAfter);
    EXPECT_EQ(crashes->Exceptions().size(), c.crashReports);
    // After a failure the button is not asked again.
    EXPECT_EQ(adsService->checks.size(), checksBefore + (c.regenerateFails ? 0 : 1));
    if (c.regenerateFails) {
      // The two log levels are added up, so the failure has to be logged exactly once and either
      // level will do.
      EXPECT_EQ(EngineLines(platform::engine::LogType::Exception).size() + EngineLines(platform::engine::LogType::Error).size(), 1u);
      EXPECT_NE(crashes->Exceptions().front().text.find("the server refused"), std::string::npos);
    }
    UnbindCard();
    // The next case expects exactly one show and counts its log lines from nothing, so both
    // records are emptied here.
    adsService->shows.clear();
    console->Clear();
  }
}

TEST_F(LureShopTest, AFailedAvailabilityCheckTurnsTheButtonOffAndIsReported) {
  adsService->checkError = std::make_exception_ptr(std::runtime_error("the ad network is down"));
  // Starts on, so that the button being off afterwards is the failed check's doing.
  card->_refreshButton->SetInteractable(true);
  BindCard();
  EXPECT_FALSE(ButtonOn());
  ASSERT_EQ(crashes->Exceptions().size(), 1u);
  EXPECT_NE(crashes->Exceptions().front().text.find("the ad network is down"), std::string::npos);
  console->Clear();
}

TEST_F(LureShopTest, AnAnswerThatComesAfterTheCardWasUnboundChangesNothing) {
  // The check stays unanswered until Answer is called, which makes it possible to unbind the card
  // in between.
  adsService->holdChecks = true;
  BindCard();
  // Set off by hand: the late answer says an ad is available, so a presenter still writing to the
  // card would turn the button on.
  card->_refreshButton->SetInteractable(false);
  UnbindCard();
  adsService->Answer(AdAvailabilityState::Available);
  engine.Step();
  EXPECT_FALSE(ButtonOn());
}


// The Lures tab over the real card presenter.
class LuresTabTest : public LureShopTest {
 protected:
  void SetUp() override {
    LureShopTest::SetUp();
    container = TabContainer(inventory, localisation, host);
    // The presenter and the data are bound as the existing instances, so the tab works with the
    // same objects that the tests watch.
    container->Bind<LureShopAsdTabItemPresenter>().FromInstance(presenter);
    container->Bind<LureShopData>().FromInstance(data);
    std::shared_ptr<LureShopTabContent> page;
    tabTemplate = TabTemplate<LureShopTabContent>(&page);
    // The card is made inside the page template, so the tab comes with a card of its own. Tests
    // read it through tab->_adsCard and not through the base fixture's card.
    page->_adsCard = BuildLureShopAdsCard(&tabTemplate.page->transform(), nlohmann::json::object());
  }
  void TearDown() override {
    // The tab goes before its template, and the frame step completes both destructions while the
    // presenter and system still exist; the base teardown disposes those afterwards. The check
    // covers a test that ended before making its tab.
    if (tab) platform::engine::Object::Destroy(&tab->gameObject());
    tabTemplate.Destroy();
    engine.Step();
    LureShopTest::TearDown();
  }
  std::vector<std::shared_ptr<ShopItemModel>> LureItems() const {
    std::vector<std::shared_ptr<ShopItemModel>> items;
    for (const auto& item : offersModel->ShopItems)
      if (item->Category == ShopItemType::Lures) items.push_back(item);
    return items;
  }
  // The item list from the top: "card", or the tile's item.
  Strings ListOrder() const {
    Strings order;
    auto& list = *tab->_itemsParent;
    for (int i = 0; i < list.childCount(); ++i) {
      auto& child = list.GetChild(i).gameObject();
      // Replaced tiles can still be among the children after they were destroyed, and they must
      // not count as shown.
      if (child.IsDestroyed()) continue;
      // The card is looked for first, then a tile; a child that is neither is left out of the
      // order.
      if (child.GetComponent<LureShopAdsTabItemView>())
        order.push_back("card");
      else if (auto view = child.GetComponent<ShopItemView>())
        order.push_back(ItemText(*view->Model()));
    }
    return order;
  }

  std::shared_ptr<platform::di::DiContainer> container;
  TabTemplates tabTemplate;
  std::shared_ptr<LureShopTabContent> tab;
};

TEST_F(LuresTabTest, OffersPublishedAnewWhileTheTabIsOpenReplaceItsTilesAndTheCardStaysFirst) {
  offers->UpdateLureOffers({Lure(1), Lure(2)});
  tab = MakeTab<LureShopTabContent>(*container, *tabTemplate.page, LureItems());
  tab->gameObject().SetActive(true);
  engine.Step();
  EXPECT_EQ(ListOrder(), (Strings{"card", "Lures 1", "Lures 2"}));
  EXPECT_EQ(DataItems(), (Strings{"Lures 1", "Lures 2"})) << "the tab publishes what it shows";
  EXPECT_TRUE(presenter->HasView());
  // Lure offers end with the day.
  EXPECT_EQ(tab->_adsCard->_timerText->text(), TimerText(CustomDate::EndOfDay() - Now()));

  offers->UpdateLureOffers({Lure(7), Lure(8)});
  // Publishes the new offers by hand, standing in for the system, which does this after a
  // completed ad.
  data->Items.SetValue(LureShopData::Offers(offersModel->ShopItems.begin(), offersModel->ShopItems.end()));
  engine.Step();
  EXPECT_EQ(ListOrder(), (Strings{"card", "Lures 7", "Lures 8"}));
  // Counts the tab's own items as well, so tiles that were added without dropping the old ones
  // would show up as four.
  EXPECT_EQ(tab->Items().size(), 2u);

  SCOPED_TRACE("the tab switched off");
  tab->gameObject().SetActive(false);
  EXPECT_FALSE(presenter->HasView()) << "hiding the card ends the binding";
  const int32_t stopped = data->TimeToRefresh.Value();
  PassSeconds(2);
  // Switching the tab off also stops the countdown, since hiding the card ends the binding that
  // started it.
  EXPECT_EQ(data->TimeToRefresh.Value(), stopped);
  offers->UpdateLureOffers({Lure(9)});
  data->Items.SetValue(LureShopData::Offers(offersModel->ShopItems.begin(), offersModel->ShopItems.end()));
  engine.Step();
  EXPECT_EQ(ListOrder(), (Strings{"card", "Lures 7", "Lures 8"})) << "a closed tab keeps its tiles until it opens again";

  // Lure 9 was published while the tab was closed. Opening again does not catch up with it: the
  // list is built from the tab's own items, which are still 7 and 8.
  tab->gameObject().SetActive(true);
  engine.Step();
  EXPECT_EQ(ListOrder(), (Strings{"card", "Lures 7", "Lures 8"})) << "the tab shows its own items when it opens";
  EXPECT_TRUE(presenter->HasView());
}

}  // namespace
}  // namespace game::features::shop::testing
