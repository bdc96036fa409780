// The fish family over stores of the rows each case needs: what a fish's
// configuration reads, when, and the draws and twitch set-up made from it.
#include <gmock/gmock.h>

#include "game/services/balancing/fish_balancing_storage_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/storage/storage.h"
#include "platform/engine/engine_random.h"

namespace game::services::balancing::testing {
namespace {

using player_state::FishConfigExtension;
using player_state::IFishConfig;
using player_state::TwickSettings;
using Random = platform::engine::Random;

class FishBalancingTest : public BalancingTest {
 protected:
  FishBalancingStorageProvider fishes;
};

// A missing fish never comes back as null, so a caller cannot detect it by the pointer; only the
// error line tells it from a real row.
TEST_F(FishBalancingTest, AFishTheTableLacksReadsTheDefaultRowAndSaysSo) {
  Load({{"FishGSI", Rows({{"1", {{"Name", {{"EN", "Perch"}}}, {"LocationId", 3}, {"SpriteId", "fish_1"}}}})}});
  EXPECT_EQ(fishes.GetFishBalancing(1)->LocationId(), 3);
  ClearStorageErrors();
  const auto unknown = fishes.GetFishBalancing(9);
  ASSERT_NE(unknown, nullptr);
  // The count is taken before Name() is called, because reading the missing text logs lines of its
  // own.
  ASSERT_EQ(StorageErrors().size(), 1u);
  EXPECT_THAT(StorageErrors()[0], ::testing::StartsWith("Grid 'FishGSI' not contains key '"));
  EXPECT_EQ(unknown->LocationId(), 0);
  EXPECT_EQ(unknown->SpriteId(), "");
  // The default row holds no texts (the storage says so for each it misses).
  EXPECT_EQ(unknown->Name(), "");
}

// The name is padded with a no-break space and a tab as well as plain spaces, so a trim that knows
// only ASCII blanks would fail here. The description keeps its outer spaces.
TEST_F(FishBalancingTest, TheNameIsTrimmedTheDescriptionNotAndBothFollowTheLanguage) {
  Load({{"FishGSI", Rows({{"1", {{"Name", {{"EN", " \u00A0Pike\t "}, {"DE", "Hecht "}}},
                                 {"Description", {{"EN", " Long and fast. "}, {"DE", " Lang. "}}},
                                 {"MinWeight", 200}, {"MaxWeight", 900}, {"MinHP", 40}, {"MaxHP", 90},
                                 {"Rarity", "Rare"}, {"Probability", 40}, {"AggressivenessChance", 0.25},
                                 {"Rewards", {"Currency,1,50"}}}}})}});
  const auto pike = fishes.GetFishBalancing(1);
  EXPECT_EQ(pike->Name(), "Pike");
  EXPECT_EQ(pike->Description(), " Long and fast. ");
  EXPECT_EQ(pike->MinWeight(), 200);
  EXPECT_EQ(pike->MaxWeight(), 900);
  EXPECT_EQ(pike->MinHP(), 40);
  EXPECT_EQ(pike->MaxHP(), 90);
  EXPECT_EQ(pike->Rarity(), ItemRarity::Rare);
  EXPECT_EQ(pike->Probability(), 40);
  EXPECT_FLOAT_EQ(pike->AggressivenessChance(), 0.25f);
  EXPECT_EQ(pike->Rewards(), (std::vector<ItemValue>{ItemValue(Enums::CurrencyItemType::Soft, 50)}));
  EXPECT_TRUE(pike->NameTranslate().empty());
  // The texts are read at each call: a configuration built before the
  // switch speaks the new language.
  Orvendal::BalanceStorage::Storage::SetLanguage("DE");
  EXPECT_EQ(pike->Name(), "Hecht");
  EXPECT_EQ(pike->Description(), " Lang. ");
  Orvendal::BalanceStorage::Storage::SetLanguage("EN");
}

// The tags 3, 1 are neither ascending nor in the order of the tag table, so the expected names can
// only come from following the fish's own list.
TEST_F(FishBalancingTest, TagNamesFollowTheTagOrderAndAreLookedUpOnce) {
  Load({{"FishGSI", Rows({{"1", {{"Tags", {3, 1}}}}, {"2", {{"Tags", {2, 9}}}}})},
        {"FishTagGSI", Rows({{"1", {{"Name", {{"EN", "Lake fish"}}}}},
                             {"2", {{"Name", {{"EN", "River fish"}}}}},
                             {"3", {{"Name", {{"EN", "Predator"}}}}}})}});
  const auto fish = fishes.GetFishBalancing(1);
  EXPECT_EQ(fish->Tags(), (std::vector<int16_t>{3, 1}));
  const auto& names = fish->TagNames();
  EXPECT_EQ(names, (std::vector<std::string>{"Predator", "Lake fish"}));
  // Equal addresses show that the second call returns the list already built and does not look the
  // names up again.
  EXPECT_EQ(&fish->TagNames(), &names);
  // A tag the tag table lacks names nothing, with the storage's error line.
  ClearStorageErrors();
  // The unknown tag 9 keeps its place as an empty string, so the names still line up with the tags
  // by index.
  EXPECT_EQ(fishes.GetFishBalancing(2)->TagNames(), (std::vector<std::string>{"River fish", ""}));
  ASSERT_FALSE(StorageErrors().empty());
  EXPECT_EQ(StorageErrors()[0], "Grid 'FishTagGSI' not contains key '9', return default.");
}

// The columns and draws lists are matched by index, so an entry added to or moved in one needs the
// same change in the other.
TEST_F(FishBalancingTest, EachDrawSpansItsOwnPairOfColumnsBothEndsIncluded) {
  const std::vector<std::pair<std::string, std::string>> columns{
      {"RestingSpeedDecreasingMin", "RestingSpeedDecreasingMax"},
      {"ResistingSpeedDecreasingMin", "ResistingSpeedDecreasingMax"},
      {"PassiveFishRestingTimeMin", "PassiveFishRestingTimeMax"},
      {"PassiveFishResistingTimeMin", "PassiveFishResistingTimeMax"},
      {"AggressiveFishRestingTimeMin", "AggressiveFishRestingTimeMax"},
      {"AggressiveFishResistingTimeMin", "AggressiveFishResistingTimeMax"},
      {"StartSpeedDecreasingMin", "StartSpeedDecreasingMax"},
      {"FishStartTimeMin", "FishStartTimeMax"}};
  using Draw = float (*)(const IFishConfig&);
  const Draw draws[] = {&FishConfigExtension::GetRandomRestingSpeedDecreasing,
                        &FishConfigExtension::GetRandomResistingSpeedDecreasing,
                        &FishConfigExtension::GetRandomPassiveFishRestingTime,
                        &FishConfigExtension::GetRandomPassiveFishResistingTime,
                        &FishConfigExtension::GetRandomAggressiveFishRestingTime,
                        &FishConfigExtension::GetRandomAggressiveFishResistingTime,
                        &FishConfigExtension::GetRandomStartSpeedDecreasing,
                        &FishConfigExtension::GetRandomFishStartTime};
  // Every column a value of its own: a draw over the wrong pair shows.
  json row = json::object();
  // Pair i spans i + 0.1 to i + 0.7, for example 3.1 to 3.7 for the fourth pair, so no two pairs
  // overlap.
  for (size_t i = 0; i < columns.size(); ++i) {
    row[columns[i].first] = 0.1 + static_cast<double>(i);
    row[columns[i].second] = 0.7 + static_cast<double>(i);
  }
  Load({{"FishGSI", Rows({{"1", row}})}});
  const auto fish = fishes.GetFishBalancing(1);
  for (size_t i = 0; i < columns.size(); ++i) {
    SCOPED_TRACE(columns[i].first);
    // Read back as float from the same JSON numbers that went into the store, which allows the
    // exact comparisons below.
    const float min = row[columns[i].first].get<float>();
    const float max = row[columns[i].second].get<float>();
    // The scripted 0.0 and 1.0 drive the two draws to the two ends of the range. A new script for
    // each pair keeps its record to these two draws, and the record shows the bounds that were
    // asked for.
    Random::Script script({0.0, 1.0});
    EXPECT_EQ(draws[i](*fish), min);
    EXPECT_EQ(draws[i](*fish), max);
    EXPECT_EQ(script.Draws(), (std::vector<Random::Draw>{{false, min, max}, {false, min, max}}));
  }
  // A scripted 0.5 lands halfway between 2 and 4.
  Random::Script script({0.5});
  EXPECT_EQ(FishConfigExtension::GetRandValue(2, 4), 3);
}

// Several settings carry other names than their columns: TapStartMin fills ConsequentTaps,
// TimeStartMin fills MinHoldTime and TwickCycle fills CycleDelay. The numbers all differ, so a
// swapped pair breaks the comparison.
TEST_F(FishBalancingTest, TheTwitchSettingsTakeTheirOwnColumnsAndACopyOfTheBlacklist) {
  Load({{"FishGSI", Rows({{"1", {{"TwickStart", 0.1}, {"TwickEnd", 0.9}, {"TwickDuration", 3.0}, {"TwickCycle", 2.5},
                                 {"TimeStartMin", 0.4}, {"TapStartMin", 7}, {"TapTimeDuration", 0.25},
                                 {"StatesDisabled", {"Resisting", "Starting"}}, {"TwickStartDuration", 0.6},
                                 {"TwickEndDuration", 0.8}}}})}});
  const auto fish = fishes.GetFishBalancing(1);
  TwickSettings expected;
  expected.StartTwick = 0.1f;
  expected.EndTwick = 0.9f;
  expected.TotalDuration = 3.0f;
  expected.StartDuration = 0.6f;
  expected.EndDuration = 0.8f;
  expected.CycleDelay = 2.5f;
  expected.MinHoldTime = 0.4f;
  expected.ConsequentTaps = 7;
  expected.TapWindow = 0.25f;
  expected.BlacklistedStates = std::vector<FishState>{FishState::Resisting, FishState::Starting};
  auto settings = FishConfigExtension::GetTwickSettings(*fish);
  EXPECT_EQ(settings, expected);
  // Emptying the list in the settings must leave the fish with both states; a shared list would
  // lose them for later users of that fish.
  settings.BlacklistedStates->clear();
  EXPECT_EQ(fish->StatesDisabled(), (std::vector<FishState>{FishState::Resisting, FishState::Starting}));
}

TEST_F(FishBalancingTest, AllFishesAreKeyedByTheirRowsInTableOrderAndNewAtEachCall) {
  Load({{"FishGSI", Rows({{"1", {{"LocationId", 1}}}, {"2", {{"LocationId", 2}}}, {"3", {{"LocationId", 1}}}})}});
  const auto all = fishes.GetAllFishes();
  std::vector<std::pair<int16_t, int16_t>> seen;
  for (const auto& [key, fish] : all) {
    EXPECT_EQ(key.ItemType, Enums::ItemType::Fish);
    seen.emplace_back(key.ItemId, fish->LocationId());
  }
  // Rows 1 and 3 share location 1 and still appear separately, since the key comes from the row
  // and not from the location.
  EXPECT_EQ(seen, (std::vector<std::pair<int16_t, int16_t>>{{1, 1}, {2, 2}, {3, 1}}));
  // The first map is still alive here, so its fish cannot have been freed and its address reused;
  // different pointers therefore mean a new object.
  EXPECT_NE(fishes.GetAllFishes().Find(ItemTypeItemId(Enums::ItemType::Fish, 2))->get(),
            all.Find(ItemTypeItemId(Enums::ItemType::Fish, 2))->get());
  // The id is narrowed to 16 bits before the lookup: 65538 loses its upper bits and becomes 2, so
  // it finds fish 2 and not the default row.
  EXPECT_EQ(IFishBalancingExtensions::GetFishBalancing(fishes, 65536 + 2)->LocationId(), 2);
}

}  // namespace
}  // namespace game::services::balancing::testing
