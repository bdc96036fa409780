// The lure cards system builds every card in table order, then follows the
// inventory: one change event per real change, the default card for unknown
// ids, and rod cards refused.
#include <gtest/gtest.h>

#include "game/features/cards/tests/cards_network.h"
#include "platform/system/exceptions.h"

namespace game::features::cards::testing {
namespace {

using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using UserFishDTO = ::Common::Protocol::Data::UserFishDTO;

std::vector<int16_t> Keys(const LureDictionary& lures) {
  std::vector<int16_t> keys;
  lures.ForEach([&keys](const int16_t& key, const LureCardPtr&) { keys.push_back(key); });
  return keys;
}

class LureCardsSystemTest : public CardsTest {
 protected:
  // Ids of replaced entries, in order.
  void WatchReplacements() {
    watch = lures->Lures().ObserveReplace().Subscribe([this](const auto& e) { replaced.push_back(e.Key); });
  }
  void TearDown() override {
    if (watch) watch->Dispose();
    CardsTest::TearDown();
  }
  platform::DisposablePtr watch;
  std::vector<int16_t> replaced;
};

TEST_F(LureCardsSystemTest, FetchBuildsEveryLureInTableOrder) {
  Build({{ItemType::Lure, 1, 1}, {ItemType::LocationLure, 1, 1}});
  BuildSystem();
  Wait(system->FetchCards());
  EXPECT_EQ(Keys(lures->Lures()), (std::vector<int16_t>{1, 2, 3}));
  EXPECT_TRUE(system->GetLureCardById(1)->Equipped);
  EXPECT_TRUE(system->GetLureCardById(2)->ItemLocked);
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(LureCardsSystemTest, LookupsByLureFishAndCardAndTheDefaultCard) {
  Build({{ItemType::Lure, 1, 1}});
  BuildSystem();
  // Before the fetch: a fresh card of lure 1, not stored.
  const auto early = system->GetLureCardById(3);
  EXPECT_EQ(early->ItemId, 1);
  EXPECT_EQ(lures->Lures().Count(), 0u);

  Wait(system->FetchCards());
  EXPECT_EQ(system->GetLureData(ItemTypeItemId(ItemType::Fish, 3))->ItemId, 3);
  EXPECT_EQ(system->GetLureData(ItemTypeItemId(ItemType::Card, 2))->ItemId, 2);
  EXPECT_EQ(system->GetLureData(ItemTypeItemId(ItemType::Card, 2)), *lures->Lures().Find(2));
  engineLog_->Clear();
  EXPECT_EQ(system->GetLureCardById(77), *lures->Lures().Find(1));
  EXPECT_EQ(EngineWarnings(), Strings{"[Cards] Could not find a card with id Lure,77"});
  EXPECT_EQ(system->GetLureData(ItemTypeItemId(ItemType::Card, 9))->ItemId, 1);
  EXPECT_EQ(system->GetLureData(ItemTypeItemId(ItemType::Boosters, 2))->ItemId, 1);
  try {
    system->GetLureData(ItemTypeItemId(ItemType::Card, 4));
    ADD_FAILURE() << "a rod card was looked up";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Rods were separated from cards system");
  }
  EXPECT_THROW(system->GetLureData(ItemTypeItemId(ItemType::Rod, 1)), platform::InvalidOperationException);
}

TEST_F(LureCardsSystemTest, CardAmountsRefreshTheirLureAFrameLaterAndRodCardsAreIgnored) {
  Build({{ItemType::Lure, 1, 1}, {ItemType::Card, 1, 3}});
  BuildSystem();
  Wait(system->FetchCards());
  WatchReplacements();
  Respond(Changed({{ItemType::Card, 1, 7}, {ItemType::Card, 4, 9}}));
  EXPECT_TRUE(replaced.empty());
  Frames(2);
  EXPECT_EQ(replaced, (std::vector<int16_t>{1}));
  EXPECT_EQ(system->GetLureCardById(1)->Amount, 7);
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(LureCardsSystemTest, OneDeltaAppliedTwiceIsOneChange) {
  Build({{ItemType::Lure, 2, 1}});
  BuildSystem();
  Wait(system->FetchCards());
  WatchReplacements();
  Respond(Changed({{ItemType::Lure, 2, 2}}));
  Frames(2);
  EXPECT_EQ(replaced, (std::vector<int16_t>{2}));
  EXPECT_EQ(system->GetLureCardById(2)->IntLevel, 2);
}

TEST_F(LureCardsSystemTest, ChangingTheEquippedLureRebuildsTheOldOneThenTheNew) {
  Build({{ItemType::Lure, 1, 1}, {ItemType::Lure, 2, 1}, {ItemType::LocationLure, 1, 1}});
  BuildSystem();
  Wait(system->FetchCards());
  WatchReplacements();
  Respond(Changed({{ItemType::LocationLure, 1, 2}}));
  EXPECT_EQ(replaced, (std::vector<int16_t>{1, 2}));
  EXPECT_FALSE(system->GetLureCardById(1)->Equipped);
  EXPECT_TRUE(system->GetLureCardById(2)->Equipped);
}

// A collection reply announces its best catches once; the catch's lure is
// rebuilt with it, and a fish without a lure card rebuilds the default card.
TEST_F(LureCardsSystemTest, BestCatchesRefreshTheirLureOrTheDefaultOne) {
  json tables = CardTables();
  tables["FishGSI"]["rows"].push_back({{"key", "4"}, {"values", Fish("Carp", 2, "Common", 3, 9)}});
  Build({{ItemType::Lure, 1, 1}, {ItemType::Lure, 2, 1}}, tables);
  BuildSystem();
  Wait(system->FetchCards());
  appEvents_->OnInventorySynced.Trigger();
  WatchReplacements();
  UserFishDTO pike;
  pike.FishStorageId = 2;
  pike.Weight = 20;
  pike.Points = 40.5;
  pike.Stars = 1;
  inventory->UserFishCollectionsGot(std::vector<UserFishDTO>{pike});
  EXPECT_EQ(replaced, (std::vector<int16_t>{2}));
  // Half to even.
  EXPECT_EQ(system->GetLureCardById(2)->HighScoresInfo.BiggestFishPoints, 40);
  EXPECT_EQ(system->GetLureCardById(2)->HighScoresInfo.BiggestWeightCaught, 20.0f);

  UserFishDTO carp;
  carp.FishStorageId = 4;
  carp.Weight = 5;
  carp.Points = 12;
  replaced.clear();
  engineLog_->Clear();
  inventory->UserFishCollectionsGot(std::vector<UserFishDTO>{pike, carp});
  EXPECT_TRUE(replaced.empty());
  EXPECT_EQ(EngineWarnings(), Strings{"[Cards] Could not find a card with id Lure,4"});
  EXPECT_TRUE(unhandled.empty());
}

// The fetch unlocks what can be paid, one lure after another, and stores the
// unlocked card before it returns, though nothing listened to the upgrade.
TEST_F(LureCardsSystemTest, AutoUpgradeUnlocksWhatThePlayerCanPayBeforeFollowingTheInventory) {
  Build({{ItemType::Card, 2, 2}, {ItemType::Card, 3, 2}, {ItemType::Currency, 1, 150}});
  BuildSystem(true);
  // Lure 2 unlocks (2 cards, 100 soft); then 50 soft are left for lure 3.
  ChangePropertiesDTO delta = Changed({{ItemType::Lure, 2, 1}, {ItemType::Card, 2, 0}, {ItemType::Currency, 1, 50}});
  net.AnswerWithDelta(::Common::Protocol::CustomOperationCode::LureUpgrade,
                      networking::testing::WithRequired(::Common::Protocol::RequestAndResponse::LureUpgradeResponse{}), delta);
  Wait(system->FetchCards());
  EXPECT_EQ(net.server.Requests().size(), 1u);
  EXPECT_EQ(net.Sent<::Common::Protocol::RequestAndResponse::LureUpgradeRequest>(0).LureStorageId, 2);
  EXPECT_EQ(system->GetLureCardById(2)->IntLevel, 1);
  EXPECT_FALSE(system->GetLureCardById(2)->ItemLocked);
  EXPECT_TRUE(system->GetLureCardById(3)->ItemLocked);
  // The tracker's last card value reaches the new subscription; lure 2 is
  // unlocked already and is not sent again.
  Frames(3);
  EXPECT_EQ(net.server.Requests().size(), 1u);
  EXPECT_EQ(system->GetLureCardById(2)->IntLevel, 1);
  EXPECT_TRUE(unhandled.empty());
}

}  // namespace
}  // namespace game::features::cards::testing
