// Upgrades go through the server; the card is rebuilt from the delta the
// reply carries, and a refused upgrade leaves everything as it was.
#include <gtest/gtest.h>

#include "game/features/cards/tests/cards_network.h"
#include "game/player_state/testing/rod_cards.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"

namespace game::features::cards::testing {
namespace {

using ::Common::Protocol::CustomErrorCode;
using ::Common::Protocol::CustomOperationCode;
using RR = ::Common::Protocol::RequestAndResponse::LureUpgradeResponse;

class CardsUpgradeSystemTest : public CardsTest {
 protected:
  // Sets the server's reply to a lure upgrade: a response with its required fields filled in, plus
  // the delta that the client applies to the inventory.
  void Answer(const ChangePropertiesDTO& delta) {
    net.AnswerWithDelta(CustomOperationCode::LureUpgrade, networking::testing::WithRequired(RR{}), delta);
  }
  std::vector<std::string> events;
  // Holds the subscription handles for the length of the test.
  std::vector<platform::DisposablePtr> keep;
  // Call after Build, which creates the upgrade system. Both handlers write to one list, so the
  // list also records their order.
  void WatchEvents() {
    keep.push_back(upgrades->OnCardLureUpgraded.Add([this](const LureCardPtr& card) {
      events.push_back("lure " + std::to_string(card->ItemId) + " level " + std::to_string(card->IntLevel));
    }));
    keep.push_back(upgrades->OnCardUpgraded.Add([this] { events.push_back("upgraded"); }));
  }
};

TEST_F(CardsUpgradeSystemTest, ASuccessAppliesTheDeltaRebuildsAndAnnounces) {
  Build({{ItemType::Lure, 1, 1}, {ItemType::Card, 1, 10}, {ItemType::Currency, 1, 500}});
  WatchEvents();
  const auto card = factory->SetupCard(1);
  // Amounts in a delta are new totals, not differences. Level 2 costs 10 cards and 200 soft, so 10
  // cards become 0 and 500 soft become 300.
  Answer(Changed({{ItemType::Lure, 1, 2}, {ItemType::Card, 1, 0}, {ItemType::Currency, 1, 300}}));
  int failures = 0;
  const auto upgraded = Wait(upgrades->UpgradeLureCard(card, [&failures] { ++failures; }));
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(upgraded->IntLevel, 2);
  // The card now stands at level 2: its next price is the 300 of level 3, and the price already
  // paid is the 200 of level 2.
  EXPECT_EQ(upgraded->UpgradeInfo.UpgradeSoftPrice, 300);
  EXPECT_EQ(upgraded->UpgradeInfo.PreUpgradeSoftPrice, 200);
  EXPECT_EQ(events, (std::vector<std::string>{"lure 1 level 2", "upgraded"}));
  EXPECT_EQ(currency->SoftCurrency().Value(), 300);
}

TEST_F(CardsUpgradeSystemTest, ARefusalCallsOnFailedOnceAndReturnsTheCardPassed) {
  Build({{ItemType::Lure, 1, 1}, {ItemType::Card, 1, 10}, {ItemType::Currency, 1, 500}});
  WatchEvents();
  const auto card = factory->SetupCard(1);
  // The first code must log exactly the given line. The empty text of the second means that its
  // log is not compared.
  for (const auto& [code, line] :
       {std::pair{CustomErrorCode::CantSpendItem, std::string("[LureMenu] UpgradeLure Fail. Code: CantSpendItem - no cards")},
        std::pair{CustomErrorCode::LureNotFound, std::string()}}) {
    // Drops the errors of the previous round, so the comparison sees only this one.
    gameLog_->Clear();
    net.AnswerCode(CustomOperationCode::LureUpgrade, static_cast<int16_t>(code), "no cards");
    int failures = 0;
    const auto result = Wait(upgrades->UpgradeLureCard(card, [&failures] { ++failures; }));
    EXPECT_EQ(failures, 1);
    // Compares the contents of the cards, not the pointers.
    EXPECT_EQ(*result, *card);
    const auto errors = gameLog_->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error);
    if (!line.empty()) {
      EXPECT_EQ(errors, Strings{line});
    }
  }
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(CardsUpgradeSystemTest, PurchaseChecks) {
  Build({{ItemType::Currency, 1, 499}});
  // Builds a card in which only the numbers of the purchase check vary. Owned and needed cards are
  // read from the card itself, while the currency comes from the inventory.
  const auto card = [](int cards, int needed, int soft, int hard, bool reachable) {
    player_state::LureUpgradeInfo info;
    info.Progress = cards;
    info.NextLevelProgress = needed;
    info.UpgradeSoftPrice = soft;
    info.UpgradeHardPrice = hard;
    info.CanReachNextLevel = reachable;
    return player_state::LureCardData(1, 1, player_state::ItemRarity::Common, "", "", "", "", false, false, 1, 1, nullptr,
                                      cards, "", "", info, {}, {}, {});
  };
  // The player holds 499 soft, one short of the price. The delta below raises it to 500, and an
  // exact match is enough.
  EXPECT_FALSE(upgrades->CanPurchaseUpgrade(card(10, 10, 500, 0, true)));
  Respond(Changed({{ItemType::Currency, 1, 500}}));
  EXPECT_TRUE(upgrades->CanPurchaseUpgrade(card(10, 10, 500, 0, true)));
  // Hard currency blocks only when priced.
  EXPECT_FALSE(upgrades->CanPurchaseUpgrade(card(10, 10, 0, 1, true)));
  // Nothing has to be paid here, so the one missing card alone blocks the purchase.
  EXPECT_FALSE(upgrades->CanPurchaseUpgrade(card(9, 10, 0, 0, true)));
  EXPECT_FALSE(upgrades->HasEnoughCards(card(9, 10, 0, 0, true)));
  // The top level's empty price does not make it purchasable.
  EXPECT_FALSE(upgrades->CanPurchaseUpgrade(card(0, 0, 0, 0, false)));
  // The same zero price as above, but with a level to reach: only the flag makes the difference.
  EXPECT_TRUE(upgrades->CanPurchaseUpgrade(card(0, 0, 0, 0, true)));
}

TEST_F(CardsUpgradeSystemTest, AutoUpgradeUnlocksLockedCardsOnlyOneAfterAnother) {
  // Lure 1 could pay for level 2 with its 10 cards and 1000 soft, yet must be left alone because
  // it is already owned. Lures 2 and 3 are locked, and each needs 2 cards and 100 soft.
  Build({{ItemType::Lure, 1, 1}, {ItemType::Card, 1, 10}, {ItemType::Card, 2, 2}, {ItemType::Card, 3, 2},
         {ItemType::Currency, 1, 1000}});
  const std::vector<LureCardPtr> cards{factory->SetupCard(1), factory->SetupCard(2), factory->SetupCard(3)};
  // Unlocking lure 2 leaves 50 soft: lure 3 can no longer be paid.
  Answer(Changed({{ItemType::Lure, 2, 1}, {ItemType::Card, 2, 0}, {ItemType::Currency, 1, 50}}));
  // At the start the 1000 soft would cover both unlocks. A single request proves that the balance
  // is checked again after each reply.
  Wait(upgrades->CheckMultipleLureCardsForAutoUpgradeAsync(cards));
  // An ASSERT, because the next line reads request 0 and needs it to exist.
  ASSERT_EQ(net.server.Requests().size(), 1u);
  EXPECT_EQ(net.Sent<::Common::Protocol::RequestAndResponse::LureUpgradeRequest>(0).LureStorageId, 2);
}

TEST_F(CardsUpgradeSystemTest, RodSlotsDoNothing) {
  Build({});
  const auto rod = player_state::testing::MakeRodCard(1);
  int failures = 0;
  // The same pointer comes back, without a failure callback and without a request to the server.
  EXPECT_EQ(Wait(upgrades->UpgradeRodCard(rod, [&failures] { ++failures; })), rod);
  EXPECT_EQ(failures, 0);
  EXPECT_FALSE(upgrades->CanPurchaseUpgrade(*rod));
  EXPECT_TRUE(net.server.Requests().empty());
}

}  // namespace
}  // namespace game::features::cards::testing
