// The fishing screen's booster panel: its slots follow the boosters service,
// a tap switches a booster or opens the shop, and a failed switch leaves it open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/cards/tests/booster_slots_fixture.h"
#include "game/networking/testing/counting_game_session.h"

namespace game::features::cards::testing {
namespace {

// Weight (id 1) has two owned and Chance (id 2) has no item, so one panel shows both looks of a
// slot.
TEST_F(BoosterSlotsTest, TheSlotsShowTheServicesRecordsAndFollowTheirUpdates) {
  Make({{ItemType::Boosters, 1, 2}});
  EXPECT_EQ(panel->_weight->_amountText->text(), "2");
  EXPECT_TRUE(panel->_weight->_amountText->gameObject().activeSelf());
  EXPECT_FALSE(panel->_weight->_plus->activeSelf());
  EXPECT_FALSE(panel->_chance->_amountText->gameObject().activeSelf()) << "none owned: no amount";
  EXPECT_TRUE(panel->_chance->_plus->activeSelf()) << "none owned: the plus sign";

  // The change arrives after the panel was built, so this checks the update path and not the first
  // fill.
  SetAmount(1, 0);
  EXPECT_TRUE(panel->_weight->_plus->activeSelf());
  EXPECT_EQ(panel->GetSlotRect(Type::Speed), panel->_speed->gameObject().GetComponent<engine::RectTransform>().get());
}

// The panel still has a Luck slot here, but the service has no record for it. Building the panel
// and tapping another slot must both cope with that.
TEST_F(BoosterSlotsTest, ABoosterTheTableHasNoRowOfLeavesThePanelWorking) {
  Make({{ItemType::Boosters, 1, 1}}, false);
  EXPECT_FALSE(service->Boosters().contains(Type::Luck));
  EXPECT_EQ(panel->_weight->_amountText->text(), "1");
  Tap(panel->_weight);
  EXPECT_EQ(handler->sent, (Strings{"on 1"}));
  EXPECT_TRUE(service->CheckBoosterActivated(Type::Weight));
}

TEST_F(BoosterSlotsTest, ATapWithNoneOwnedOpensTheShopAndSendsNothing) {
  Make({});
  Tap(panel->_weight);
  EXPECT_EQ(shop, (std::vector<ShopItemType>{ShopItemType::Boosters}));
  EXPECT_TRUE(handler->sent.empty());
  EXPECT_FALSE(Locked());
}

// The handler's sent list grows across both taps, which is why the second check names the first
// request too.
TEST_F(BoosterSlotsTest, ATapSwitchesTheBoosterAndTheGlowFollows) {
  Make({{ItemType::Boosters, 3, 2}});
  Tap(panel->_speed);
  EXPECT_EQ(handler->sent, (Strings{"on 3"}));
  EXPECT_TRUE(service->CheckBoosterActivated(Type::Speed));
  EXPECT_TRUE(panel->_speed->IsActivated());
  EXPECT_EQ(panel->_speed->_glow->TriggerHistory().back(), "Show");
  EXPECT_FALSE(Locked());

  Tap(panel->_speed);
  EXPECT_EQ(handler->sent, (Strings{"on 3", "off 3"})) << "a tap on an active booster switches it off";
  EXPECT_FALSE(service->CheckBoosterActivated(Type::Speed));
  EXPECT_EQ(panel->_speed->_glow->TriggerHistory().back(), "Hide");
}

TEST_F(BoosterSlotsTest, ChanceNeedsALureOrADuel) {
  Make({{ItemType::Boosters, 2, 1}});
  lure->Lure.SetValue(player_state::testing::MakeLureCard(0));
  // Tap returns after three frames, when the lock is already released, so Locked() cannot be read
  // then. The watcher samples it on each booster update and keeps a true once seen.
  bool lockedDuringTap = false;
  const auto watch =
      service->OnBoosterUpdated.Add([&](const BoosterData&) { lockedDuringTap = lockedDuringTap || Locked(); });
  Tap(panel->_chance);
  EXPECT_TRUE(handler->sent.empty()) << "a Chance booster without a lure outside a duel stays off";
  EXPECT_FALSE(Locked());
  EXPECT_FALSE(service->CheckBoosterActivated(Type::Chance));

  // The lure is left as it was; the duel alone makes the same tap send its request.
  duels->InDuel.SetValue(true);
  Tap(panel->_chance);
  EXPECT_EQ(handler->sent, (Strings{"on 2"}));
  EXPECT_TRUE(service->CheckBoosterActivated(Type::Chance));
  EXPECT_TRUE(lockedDuringTap) << "the panel is locked while the request runs";
  // The watcher holds references to this test's locals, so it is disposed of before they go out of
  // scope.
  watch->Dispose();
}

TEST_F(BoosterSlotsTest, AFailedSwitchLeavesThePanelOpen) {
  Make({{ItemType::Boosters, 1, 1}});
  // An empty outcome makes the handler throw an operation failure without a code, after it has
  // recorded the request. One entry is enough, as one tap sends one request.
  handler->outcomes = {std::nullopt};
  Tap(panel->_weight);
  EXPECT_EQ(handler->sent, (Strings{"on 1"}));
  EXPECT_FALSE(Locked()) << "an uncoded failure reloads nothing, so the panel must open again";
  EXPECT_EQ(session->invalidated, 0);
  EXPECT_EQ(OperationFailures(), 1) << "the failure itself still reaches the error sink";
}

}  // namespace
}  // namespace game::features::cards::testing
