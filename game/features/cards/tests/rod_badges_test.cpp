// The rods' badges: upgradeable while the next price is held, newly unlocked
// until shown (surviving a restart), and the stored record that does not read.
#include <gtest/gtest.h>

#include "game/features/cards/rod_card_data_factory.h"
#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards/rods/rod_cards_red_dot_system.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/networking/local_preferences.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "game/features/cards/tests/cards_fixture.h"
#include "game/player_state/testing/rod_cards.h"

namespace game::features::cards::testing {
namespace {

namespace Enums = ::Common::Base::Types::Enums;
using Type = Enums::RodParameterType;

// A rod of area 1 whose pole's second step costs 100 soft currency; maxed
// when its pole stands on that step.
RodCardPtr PricedRod(int16_t id, bool locked = false, int32_t poleLevel = 1, player_state::LocationIdSet areas = {1}) {
  // The first step has no price. At pole level 1 the next step is the second, for 100 soft; at
  // level 2 no step is left.
  player_state::RodPoleUpgrade first, second;
  first.Step = 1;
  second.Step = 2;
  second.Price = {{ItemType::Currency, 1, 100}};
  return player_state::testing::MakeRodCard(id, {.Pole = {first, second}}, std::move(areas))->With([&](RodCardData& rod) {
    rod.ItemLocked = locked;
    rod.PoleLevel = poleLevel;
  });
}

// `rods` and `area` exist from the start, but `location` and `upgradeable` are null until Make has
// run, so each test calls it first.
class RodBadgesTest : public CardsTest {
 protected:
  // Without `ownsCurrency` the inventory has no currency entry at all, which is a different case
  // from an entry of 0.
  void Make(int32_t soft, bool ownsCurrency = true) {
    std::vector<ResourcesItemDTO> items;
    if (ownsCurrency) items.push_back({ItemType::Currency, 1, soft});
    Build(items);
    location = std::make_shared<LocationRodCardsData>(rods, area);
    upgradeable = std::make_shared<UpgradeableRodsData>(location, inventory);
  }
  // Each call builds another system over the same preferences, so disposing one and calling again
  // acts as a restart.
  std::shared_ptr<RodCardsRedDotSystem> Badges() {
    return std::make_shared<RodCardsRedDotSystem>(location, upgradeable, preferences);
  }
  std::vector<int16_t> Upgradeable() const {
    std::vector<int16_t> ids;
    upgradeable->LocationUpgradeableRods().ForEach([&ids](const int16_t& id, const RodCardPtr&) { ids.push_back(id); });
    return ids;
  }
  // The marker tells a missing key from a stored empty text.
  std::string Stored() const { return plain->HasKey(RodCardsRedDotSystem::LocalStorage::Key) ? plain->GetString(RodCardsRedDotSystem::LocalStorage::Key) : "<none>"; }

  std::shared_ptr<RodCardsData> rods = std::make_shared<RodCardsData>();
  std::shared_ptr<FixedLocation> area = std::make_shared<FixedLocation>();
  std::shared_ptr<LocationRodCardsData> location;
  std::shared_ptr<UpgradeableRodsData> upgradeable;
  // Held apart from the wrapper below so that Stored can look at the raw text the system has
  // written.
  std::shared_ptr<platform::storage::MemoryPreferences> plain = std::make_shared<platform::storage::MemoryPreferences>();
  std::shared_ptr<networking::LocalPreferences> preferences = std::make_shared<networking::LocalPreferences>(
      plain, std::make_shared<platform::storage::MemoryProtectedStore>());
};

TEST_F(RodBadgesTest, ARodIsUpgradeableWhileItsNextPriceIsHeld) {
  Make(0, false);
  // Rod 2 stands on the second of two steps and has nothing left to buy.
  rods->Initialise({PricedRod(1), PricedRod(2, false, 2)});
  EXPECT_TRUE(Upgradeable().empty()) << "a price item never owned is not affordable";
  Respond(Changed({{ItemType::Currency, 1, 100}}));
  EXPECT_EQ(Upgradeable(), std::vector<int16_t>{1}) << "bought without any change of the record; the maxed rod never";
  EXPECT_TRUE(upgradeable->LocationHasUpgradeableRod().Value());
  // 40 is below the price of 100, so the rod has to leave the set, and the flag follows.
  Respond(Changed({{ItemType::Currency, 1, 40}}));
  EXPECT_TRUE(Upgradeable().empty());
  EXPECT_FALSE(upgradeable->LocationHasUpgradeableRod().Value());
}

TEST_F(RodBadgesTest, ANewlyUnlockedRodOfTheAreaIsMarkedUntilShownAndSurvivesARestart) {
  Make(0);
  // Both rods start locked and the badges are built next, so that the updates below are seen as a
  // change from locked to unlocked.
  rods->Initialise({PricedRod(1, true), PricedRod(2, true, 1, {2})});
  auto badges = Badges();
  rods->AddOrUpdateRod(PricedRod(1, false));
  rods->AddOrUpdateRod(PricedRod(2, false, 1, {2}));
  EXPECT_EQ(badges->NewUnlockedRods().Value(), RodIdSet{1}) << "rod 2 was unlocked outside the current area";
  EXPECT_EQ(Stored(), "1");
  // Disposing the old system leaves the stored record alone; the next one reads its mark from
  // there.
  badges->Dispose();
  badges = Badges();
  EXPECT_EQ(badges->NewUnlockedRods().Value(), RodIdSet{1}) << "read back after a restart";
  // Rod 1 was the last mark, so the key itself is removed and no empty record stays behind.
  badges->SetRodShown(1);
  EXPECT_TRUE(badges->NewUnlockedRods().Value().empty());
  EXPECT_EQ(Stored(), "<none>");

  // Locking the rod again gives the second unlock a real change to report, even though the rod was
  // already shown once.
  rods->AddOrUpdateRod(PricedRod(1, true));
  rods->AddOrUpdateRod(PricedRod(1, false));
  EXPECT_EQ(badges->NewUnlockedRods().Value(), RodIdSet{1});
  // Coming back to area 1 does not restore the mark.
  area->location.SetValue(2);
  area->location.SetValue(1);
  EXPECT_TRUE(badges->NewUnlockedRods().Value().empty()) << "leaving the area drops the mark for good";
}

TEST_F(RodBadgesTest, OnlyUnlockedRodsCountAsUpgradeable) {
  Make(100);
  // The price is held for both rods, so both are in the upgradeable set; the badge leaves out rod
  // 1 because it is locked.
  rods->Initialise({PricedRod(1, true), PricedRod(2)});
  auto badges = Badges();
  EXPECT_EQ(badges->UpgradeableRods().Value(), RodIdSet{2});
  rods->AddOrUpdateRod(PricedRod(1, false));
  EXPECT_EQ(badges->UpgradeableRods().Value(), RodIdSet{2}) << "unlocked while it stays in the upgradeable set: not added";
  // At 0 soft both rods leave the upgradeable set, and at 100 both enter it anew. Rod 1 is
  // unlocked by then, so its entry is counted.
  Respond(Changed({{ItemType::Currency, 1, 0}}));
  Respond(Changed({{ItemType::Currency, 1, 100}}));
  EXPECT_EQ(badges->UpgradeableRods().Value(), (RodIdSet{1, 2})) << "it counts once it enters again";
}

TEST(RodBadgesStorageTest, AnUnreadablePieceIsSkipped) {
  platform::storage::MemoryPreferences preferences;
  // 1 and 3 are read. "x" is no number and 70000 is above 32767, the largest int16_t, so each of
  // these two costs one warning and the pieces around them survive.
  preferences.SetString(RodCardsRedDotSystem::LocalStorage::Key, "1,x,3,70000");
  // The capture has to be in place before Read, or the warnings would not be counted.
  platform::engine::ScopedLogCapture log;
  EXPECT_EQ(RodCardsRedDotSystem::LocalStorage::Read(preferences), (std::vector<int16_t>{1, 3}));
  EXPECT_EQ(log->Texts(platform::engine::LogType::Warning).size(), 2u);
}

}  // namespace
}  // namespace game::features::cards::testing
