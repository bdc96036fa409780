// The shop's state buying: each purchase type's way, a refused purchase, an
// ad that does not complete, the midnight renewal and a duel invitation
// while the shop is open (the fixture: shop_state_fixture.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/tests/shop_state_fixture.h"

namespace game::fishing::testing::shop_state {
namespace {

// Follows each kind of item from the button to the service that should receive it. The cases share
// one fixture, so every recorder is emptied first and the shop is opened and closed once per case.
TEST_F(ShopState, EachPurchaseTypeGoesItsOwnWay) {
  struct Case {
    const char* name;
    std::shared_ptr<player_state::ShopItemModel> item;
    Log shopCalls;
    Log adCalls;
    bool booked;
    bool failurePopup;
  };
  // The ad item needs a check and a completed show, and then still goes through BuyItem. The last
  // item's type has no handling, so neither service is called, nothing is booked and the failure
  // popup appears.
  const Case cases[] = {
      {"regular", Item(10, player_state::PurchaseType::Regular), {"BuyItem 10"}, {}, true, false},
      {"for an ad", Item(11, player_state::PurchaseType::Regular, player_state::PriceType::Ad), {"BuyItem 11"},
       {"Check BuyCurrencies analytics", "Show BuyCurrencies"}, true, false},
      {"free", Item(12, player_state::PurchaseType::Free), {"ClaimFreeItem 12"}, {}, true, false},
      {"unknown purchase type", Item(13, static_cast<player_state::PurchaseType>(1)), {}, {}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shopService->Calls.clear();
    ads->Calls.clear();
    accounting->booked.clear();
    vibrations->Haptics.clear();
    navigator->Shown.clear();
    // Cleared per case because the failing one counts its errors and expects exactly one.
    logs->Clear();
    Open();
    Buy(c.item);
    EXPECT_EQ(shopService->Calls, c.shopCalls);
    EXPECT_EQ(ads->Calls, c.adCalls);
    EXPECT_EQ(accounting->booked, c.booked ? std::vector<int16_t>{c.item->Id} : std::vector<int16_t>{});
    EXPECT_EQ(navigator->Shown.size(), c.failurePopup ? 1u : 0u);
    // The haptic belongs to the button press, so it is expected once even when the purchase fails.
    EXPECT_EQ(vibrations->Haptics, std::vector{services::app_services::HapticType::Medium});
    // PurchaseEnded must follow in the failing case too, or the interface would be left in its
    // purchasing state.
    EXPECT_EQ(log, (Log{"PurchaseStarted", "PurchaseEnded"}));
    if (c.failurePopup) {
      const auto errors = logs->Texts(LogType::Error);
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find("This purchase type is not supported"), std::string::npos);
    }
    strategy->Exit();
  }
}

// The code makes BuyItem throw after logging its call. The strategy has to turn that into one
// popup, one PurchaseFailed event and an error line, without booking the item or leaving the shop.
TEST_F(ShopState, ARefusedPurchaseShowsTheMessageOnLayerOneAndStaysInTheShop) {
  shopService->FailWithCode = 7;
  Open();
  const auto item = Item(20, player_state::PurchaseType::Regular);
  int failed = 0;
  // The handler captures a local by reference; the item is local as well, so the two share the
  // test's lifetime.
  item->PurchaseFailed += [&](const player_state::ShopItemModel&) { ++failed; };
  Buy(item);

  ASSERT_EQ(navigator->Shown.size(), 1u);
  const auto& popup = navigator->Shown[0];
  EXPECT_EQ(popup.id, ui::QuellbayPopups::Generic);
  EXPECT_EQ(popup.layer, 1);
  // With state switching skipped and no state to return to, the popup lies over the open shop
  // instead of replacing it.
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
  EXPECT_EQ(vibrations->Haptics.size(), 1u);
  // No close action fired.
  EXPECT_EQ(log, (Log{"PurchaseStarted", "PurchaseEnded"}));
  const auto errors = logs->Texts(LogType::Error);
  // Only the first error's text is fixed; at least one more must follow, whatever it says.
  ASSERT_GE(errors.size(), 2u);
  EXPECT_EQ(errors[0], "[Shop] Buy operation failed!\ncode 7: not enough coins");
}

// Covers the three ways an ad ends without a reward. In the first, the show is scripted to
// complete, so only the availability check can stop the purchase and no Show call may appear.
TEST_F(ShopState, AnAdThatDoesNotCompleteBuysNothingAndShowsNoPopup) {
  struct Case {
    ::game::services::ads::AdAvailabilityState availability;
    ::game::services::ads::AdShowState result;
    Log adCalls;
  };
  for (const auto& c : {Case{::game::services::ads::AdAvailabilityState::Unavailable, ::game::services::ads::AdShowState::Completed, {"Check BuyCurrencies analytics"}},
                        Case{::game::services::ads::AdAvailabilityState::Available, ::game::services::ads::AdShowState::Canceled,
                             {"Check BuyCurrencies analytics", "Show BuyCurrencies"}},
                        Case{::game::services::ads::AdAvailabilityState::Available, ::game::services::ads::AdShowState::Failed,
                             {"Check BuyCurrencies analytics", "Show BuyCurrencies"}}}) {
    // Only the ad calls and haptics are reset. The shop calls, bookings and popups are left alone,
    // because they must stay empty through all the cases.
    ads->Calls.clear();
    ads->Availability = c.availability;
    ads->Result = c.result;
    vibrations->Haptics.clear();
    Open();
    Buy(Item(30, player_state::PurchaseType::Regular, player_state::PriceType::Ad));
    EXPECT_EQ(ads->Calls, c.adCalls);
    EXPECT_TRUE(shopService->Calls.empty());
    EXPECT_TRUE(accounting->booked.empty());
    EXPECT_TRUE(navigator->Shown.empty());
    EXPECT_EQ(vibrations->Haptics.size(), 1u);
    strategy->Exit();
  }
}

// Idle frames first show that nothing is renewed without a midnight. Two nights in a row then show
// that the watch goes on after its first renewal, and the last part that it ends with Exit.
TEST_F(ShopState, EachMidnightOnTheGameClockRenewsTheShopWhileItIsOpen) {
  Open();
  engine.Step(3);
  EXPECT_EQ(log, Log{});
  for (int night = 0; night < 2; ++night) {
    log.clear();
    PassMidnight();
    engine.Step(2);
    // The full sequence is compared, so the tabs must be reset before the fetches and the items
    // filled in last.
    EXPECT_EQ(log, (Log{"ResetTabs", "FetchOffers", "FetchAllItems", "InitializeWithData 1 3"})) << night;
  }
  strategy->Exit();
  log.clear();
  PassMidnight();
  engine.Step(3);
  EXPECT_EQ(log, Log{});
}

// Queuing a popup makes the strategy offer it for the Shop state, and accepting it starts the
// duel. The line Start itself writes for a waiting invitation has already been cleared by Open.
TEST_F(ShopState, AQueuedDuelInvitationMayOpenWhileTheShopIsOpen) {
  Open();
  duelPopups->PopupQueued();
  EXPECT_EQ(log, Log{"TryShowQueuedPopup Shop"});
  duelPopups->accept();
  // The two numbers are the duel type and the start source, written as their enum values.
  EXPECT_EQ(log.back(), "BeginDuel 1 1");
  strategy->Exit();
  log.clear();
  // After Exit the strategy must no longer listen, so a newly queued invitation leaves no line.
  duelPopups->PopupQueued();
  EXPECT_EQ(log, Log{});
}

}  // namespace
}  // namespace game::fishing::testing::shop_state
