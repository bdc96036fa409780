// The live views over the lure set: the current area's lures, the equipped
// lure of the current area and the lures the player can upgrade now.
#include <gtest/gtest.h>

#include "game/features/cards/tests/cards_fixture.h"

namespace game::features::cards::testing {
namespace {

using player_state::LureCardData;

// A card of lure `id` in `area`, upgradable for 2 cards and 100 soft.
LureCardPtr Lure(int16_t id, int32_t area, bool equipped, int32_t cards = 2) {
  // `cards` is used twice, as the progress and as the amount held. With the default 2 it meets the
  // 2 needed, so currency alone decides; with 1 the lure is not upgradeable whatever the player
  // can pay.
  player_state::LureUpgradeInfo upgrade;
  upgrade.Progress = cards;
  upgrade.NextLevelProgress = 2;
  upgrade.UpgradeSoftPrice = 100;
  upgrade.CanReachNextLevel = true;
  return std::make_shared<const LureCardData>(id, id, player_state::ItemRarity::Common, "", "", "", "", equipped, false, 1, area,
                                              nullptr, cards, "1", "", upgrade, player_state::LureStatsRange{},
                                              player_state::LureHighScoresInfo{}, player_state::LureFishingZoneInfo{});
}

// Keeps the order in which ForEach visits the entries. The tests compare whole vectors, so they
// check the order of the keys as well as their presence.
std::vector<int16_t> Keys(const LureDictionary& lures) {
  std::vector<int16_t> keys;
  lures.ForEach([&keys](const int16_t& key, const LureCardPtr&) { keys.push_back(key); });
  return keys;
}

// The views form a chain: `set` and `location` feed `areaLures`, and both `equipped` and
// `upgradeable` are built on that. A test changes a source and reads the result at the end of the
// chain.
class LureCardSetsTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    // 150 soft covers the price of 100, so currency holds nothing back until a test lowers it.
    Build({{ItemType::Currency, 1, 150}});
    set = std::make_shared<LureCardsData>();
    location = std::make_shared<FixedLocation>();
    areaLures = std::make_shared<LocationLureCardsData>(set, location);
    equipped = std::make_shared<EquippedLureCardsData>(areaLures);
    upgradeable = std::make_shared<UpgradeableLocationLureCardsData>(areaLures, upgrades, currency);
  }
  // Dependents are released first, and before the base fixture, because `upgradeable` also works
  // on the fixture's upgrades and currency.
  void TearDown() override {
    upgradeable.reset();
    equipped.reset();
    areaLures.reset();
    CardsTest::TearDown();
  }
  // 0 stands for an empty value, so a test lure must not have id 0.
  int16_t EquippedId() const { return equipped->EquippedLure().Value() ? equipped->EquippedLure().Value()->ItemId : 0; }

  std::shared_ptr<LureCardsData> set;
  std::shared_ptr<FixedLocation> location;
  std::shared_ptr<LocationLureCardsData> areaLures;
  std::shared_ptr<EquippedLureCardsData> equipped;
  std::shared_ptr<UpgradeableLocationLureCardsData> upgradeable;
};

TEST_F(LureCardSetsTest, TheAreaChangeMovesTheEquippedLure) {
  set->Initialise({Lure(1, 1, true), Lure(2, 1, false), Lure(3, 2, true), Lure(4, 3, false)});
  EXPECT_EQ(Keys(areaLures->CurrentLocationLures()), (std::vector<int16_t>{1, 2}));
  EXPECT_EQ(EquippedId(), 1);
  location->location.SetValue(2);
  EXPECT_EQ(Keys(areaLures->CurrentLocationLures()), (std::vector<int16_t>{3}));
  EXPECT_EQ(EquippedId(), 3);
  // An area without an owned equipped lure leaves it empty.
  location->location.SetValue(3);
  EXPECT_EQ(EquippedId(), 0);
}

TEST_F(LureCardSetsTest, RemovingTheEquippedCardEmptiesItAndAnotherDoesNot) {
  set->Initialise({Lure(1, 1, true), Lure(2, 1, false)});
  set->RemoveLure(2);
  EXPECT_EQ(EquippedId(), 1);
  set->RemoveLure(1);
  EXPECT_EQ(EquippedId(), 0);
}

TEST_F(LureCardSetsTest, AnEqualRecordChangesNothingDownstream) {
  const auto first = Lure(1, 1, true);
  set->Initialise({first});
  std::vector<LureCardPtr> seen;
  // Subscribing delivers the current value at once. That is the one entry expected below; a second
  // would mean the equal record had passed through.
  const auto subscription = equipped->EquippedLure().Subscribe([&seen](const LureCardPtr& lure) { seen.push_back(lure); });
  int replacements = 0;
  const auto replaced = set->Lures().ObserveReplace().Subscribe([&replacements](const auto&) { ++replacements; });
  // The empty edit leaves the content as it was. The set still reports a replacement, and the
  // views after it must stay quiet.
  set->AddOrUpdateLure(first->With([](LureCardData&) {}));
  EXPECT_EQ(replacements, 1);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(Keys(areaLures->CurrentLocationLures()), (std::vector<int16_t>{1}));
  subscription->Dispose();
  replaced->Dispose();
}

TEST_F(LureCardSetsTest, EachAreaHasOneLiveDictionary) {
  // Taken while the set is still empty: the same dictionary must fill later, so a caller may keep
  // the reference.
  const auto* river = &areaLures->GetLocationLures(2);
  EXPECT_EQ(&areaLures->GetLocationLures(2), river);
  set->AddOrUpdateLure(Lure(3, 2, false));
  set->AddOrUpdateLure(Lure(1, 1, false));
  EXPECT_EQ(Keys(*river), (std::vector<int16_t>{3}));
  // A replacement that moves a lure to another area moves it out.
  set->AddOrUpdateLure(Lure(3, 1, false));
  EXPECT_TRUE(Keys(*river).empty());
}

TEST_F(LureCardSetsTest, CurrencyChangesAddAndRemoveUpgradeableCardsWithoutANewRecord) {
  // Lure 2 holds 1 of the 2 cards it needs, so it is left out although 150 soft would pay for it.
  set->Initialise({Lure(1, 1, true), Lure(2, 1, false, 1)});
  EXPECT_EQ(Keys(upgradeable->UpgradeableLocationLures()), (std::vector<int16_t>{1}));
  const auto record = *set->Lures().Find(1);
  // One short of the price of 100.
  Respond(Changed({{ItemType::Currency, 1, 99}}));
  EXPECT_TRUE(Keys(upgradeable->UpgradeableLocationLures()).empty());
  // Exactly the price is enough.
  Respond(Changed({{ItemType::Currency, 1, 100}}));
  EXPECT_EQ(Keys(upgradeable->UpgradeableLocationLures()), (std::vector<int16_t>{1}));
  EXPECT_EQ(*set->Lures().Find(1), record);
  // The second lure becomes upgradeable once its record holds enough cards.
  set->AddOrUpdateLure(Lure(2, 1, false, 2));
  // Each lure is judged alone: 100 soft pays for one upgrade, yet both are listed.
  EXPECT_EQ(Keys(upgradeable->UpgradeableLocationLures()), (std::vector<int16_t>{1, 2}));
}

}  // namespace
}  // namespace game::features::cards::testing
