// The fish collections: how they are built from the areas, the lure cards
// and the inventory; the reward count through every change of a fish; the
// caught neighbours of the selection; the order of notices on an area
// change; following best catches and pending rewards; and ids that the
// collection does not hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/features/collections/tests/collections_fixture.h"
#include "game/player_state/user_inventory.h"
#include "game/services/collection_rewards/collection_rewards_data.h"

namespace game::features::collections::testing {
namespace {

using player_state::ItemType;
using player_state::PersonalItemType;

// A null list and an empty one both give an empty vector, so a test that must tell them apart
// checks FishData itself.
std::vector<int16_t> Ids(const CollectionsLocationData& location) {
  std::vector<int16_t> ids;
  if (location.FishData)
    for (const auto& fish : *location.FishData) ids.push_back(fish.ID);
  return ids;
}

// Recounts the flags from the list, so that the stored UncollectedFirstCatchRewardsCount can be
// compared with a number that does not depend on it.
int32_t Flagged(const CollectionsLocationData& location) {
  int32_t count = 0;
  if (location.FishData)
    for (const auto& fish : *location.FishData) count += fish.HasReward ? 1 : 0;
  return count;
}

// The name is derived from the id and unset fields keep their defaults, so two calls with the same
// arguments give equal records. The tests that compare whole fish rely on that.
CollectionsFishData Fish(int16_t id, bool hasReward = false, int32_t caught = 0) {
  CollectionsFishData fish;
  fish.ID = id;
  fish.Name = "fish " + std::to_string(id);
  fish.HasReward = hasReward;
  fish.CaughtNum = caught;
  return fish;
}

class FishCollections : public CollectionsTest {
 protected:
  void SetUp() override {
    CollectionsTest::SetUp();
    // Given before a test calls Build, so the collections start with area 1 as the one shown.
    Give(ItemType::Personal, static_cast<int16_t>(PersonalItemType::CurrentLocation), 1);
  }
  // Edits the pending list itself. An id added before Build is picked up while the collections are
  // built; one added later reaches them as a change of the list.
  void Pend(int16_t fishId) { rewards->PendingRewardNewFishesAccess().Add({fishId}); }
  void Unpend(int16_t fishId) { rewards->PendingRewardNewFishesAccess().Remove({fishId}); }
  // Ids of the area's fish in order, with the caught ones as given.
  void Area1(std::vector<int32_t> caught) {
    // Three ids, so a test may pass at most three caught counts. Fewer counts give an area with
    // fewer fish, since a card is added only for a given count.
    const int16_t ids[] = {11, 12, 13};
    for (size_t i = 0; i < caught.size(); ++i) {
      AddCard(ids[i], 1, "fish " + std::to_string(ids[i]));
      Give(ItemType::Fish, ids[i], caught[i]);
    }
  }
};

TEST_F(FishCollections, AreasFollowTheTableAndFishTheCardStoreWithTheInventorysRecords) {
  // The cards alternate between the areas and are out of id order: 12 comes before 11. The
  // expected {12, 11} for the lake therefore fails if fish are sorted by id instead of kept in
  // store order.
  AddCard(12, 1, "Perch");
  AddCard(21, 2, "Trout");
  AddCard(11, 1, "Pike");
  AddCard(70, 7, "Lost");
  AddCard(22, 2, "Carp");
  Give(ItemType::Fish, 11, 4);
  Give(ItemType::Personal, static_cast<int16_t>(PersonalItemType::Stars), 9);
  // In order: stars, length, weight and score, as the expected pike below spells out.
  Catch(11, 3, 54, 2100, 812.5);
  Pend(21);
  Build();

  const auto& all = data->CollectionsData();
  ASSERT_EQ(all.Count(), 3u);
  struct Row {
    int32_t id;
    std::string name;
    bool opened;
    std::vector<int16_t> fish;
    int32_t rewards;
  };
  // The rows stand in table order 2, 1, 3, so areas sorted by id would fail. The only pending fish
  // is 21, which gives the river its count of 1.
  const Row expected[] = {{2, "River", true, {21, 22}, 1}, {1, "Lake", true, {12, 11}, 0}, {3, "Sea", false, {}, 0}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(all[i].ID, expected[i].id);
    EXPECT_EQ(all[i].LocationName, expected[i].name);
    EXPECT_EQ(all[i].IsOpened, expected[i].opened);
    EXPECT_EQ(Ids(all[i]), expected[i].fish) << "the card of an area the table lacks is in no collection";
    EXPECT_EQ(all[i].UncollectedFirstCatchRewardsCount, expected[i].rewards);
    // Ids treats null as empty, so this check is what proves that the sea, which has no cards,
    // still holds a list.
    ASSERT_NE(all[i].FishData, nullptr);
  }
  CollectionsFishData pike = Fish(11, false, 4);
  pike.Name = "Pike";
  pike.ItemRarity = player_state::ItemRarity::Rare;
  pike.Stars = 3;
  pike.BestLenght = 54;
  pike.BestWeight = 2100;
  pike.BestScore = 812.5;
  // Index 1, because the perch's card was added first. The whole record is compared, so a new
  // field of the fish has to be filled in the expected one too.
  EXPECT_EQ((*all[1].FishData)[1], pike);
  EXPECT_TRUE((*all[0].FishData)[0].HasReward);
  EXPECT_EQ((*all[1].FishData)[0].Stars, 0) << "a fish never caught has no records";
  EXPECT_EQ(data->CurrentLocation().Value(), all[1]) << "the player's area is shown";
  EXPECT_TRUE(data->CurrentSelectedFish().Value().IsEmpty());
}

TEST_F(FishCollections, TheRewardCountFollowsTheFlagsThroughEveryFishChange) {
  // The stored count of 1 agrees with the single flag on fish 11. Each case applies one fish to
  // this same record, so the expected counts are all relative to 1.
  const CollectionsLocationData start{1, "Lake", true, 1,
                                      std::make_shared<const std::vector<CollectionsFishData>>(
                                          std::vector<CollectionsFishData>{Fish(11, true), Fish(12)})};
  struct Case {
    const char* name;
    CollectionsFishData fish;
    int32_t count;
    size_t size;
  };
  // From the count of 1: flagging fish 12 gives 2, clearing fish 11 gives 0, and flagging fish 11
  // again stays at 1, since only a change of the flag may move the count. A fish the list lacks is
  // appended and counts only if flagged.
  const Case cases[] = {
      {"flag set on a held fish", Fish(12, true), 2, 2},
      {"flag cleared on a held fish", Fish(11, false), 0, 2},
      {"held fish flagged again", Fish(11, true), 1, 2},
      {"new flagged fish appended", Fish(13, true), 2, 3},
      {"new plain fish appended", Fish(13), 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto changed = start.WithFishData(c.fish);
    EXPECT_EQ(changed.UncollectedFirstCatchRewardsCount, c.count);
    EXPECT_EQ(changed.UncollectedFirstCatchRewardsCount, Flagged(changed));
    ASSERT_EQ(changed.FishData->size(), c.size);
    EXPECT_EQ(*changed.FindFish(c.fish.ID), c.fish);
    // This holds even when fish 11 is flagged again and the new list has the same contents:
    // records are compared by which list they hold, not by the fish in it.
    EXPECT_NE(changed, start) << "a new list is a new record";
    EXPECT_EQ(Ids(start), (std::vector<int16_t>{11, 12}));
    EXPECT_TRUE((*start.FishData)[0].HasReward) << "the old list is never written";
  }
  // The count goes from 1 to 2 with fish 12, stays 2 when the same fish is applied again, and
  // drops to 1 when fish 11 loses its flag.
  const auto chained = start.WithFishData(Fish(12, true)).WithFishData(Fish(12, true)).WithFishData(Fish(11));
  EXPECT_EQ(chained.UncollectedFirstCatchRewardsCount, 1);
  EXPECT_EQ(Flagged(chained), 1);
}

TEST_F(FishCollections, NeighboursAreTheNearestCaughtFishWrappingAround) {
  struct Case {
    std::vector<int32_t> caught;
    int16_t selected, next, previous;
  };
  // Fish 11, 12 and 13 in order, 14 and 15 after them in the five-fish rows.
  const Case cases[] = {
      {{0, 1, 0}, 11, 12, 12}, {{0, 1, 0}, 12, 12, 12}, {{0, 1, 0}, 13, 12, 12},
      {{1, 0, 1, 0, 1}, 13, 15, 11}, {{1, 0, 1, 0, 1}, 15, 11, 13}, {{1, 0, 1, 0, 1}, 11, 13, 15},
      {{0}, 11, 11, 11}, {{0, 0, 0}, 12, 12, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.caught) + " selecting " + std::to_string(c.selected));
    auto fish = std::make_shared<std::vector<CollectionsFishData>>();
    for (size_t i = 0; i < c.caught.size(); ++i) fish->push_back(Fish(static_cast<int16_t>(11 + i), false, c.caught[i]));
    FishCollectionsData collections;
    // The order matters: an area can be shown only once its record is held, and a fish selected
    // only once its area is shown. Otherwise the call is refused and the earlier value stays.
    collections.UpdateCollectionItem({1, "Lake", true, 0, fish});
    collections.UpdateCurrentLocation(1);
    collections.UpdateCurrentFish(c.selected);
    EXPECT_EQ(collections.CurrentSelectedFish().Value().ID, c.selected);
    EXPECT_EQ(collections.NextFish().Value().ID, c.next);
    EXPECT_EQ(collections.PreviousFish().Value().ID, c.previous);
  }
}

TEST_F(FishCollections, AnotherAreaClearsTheSelectionBeforeItIsShownAndTheSameAreaKeepsIt) {
  Area1({1, 1, 1});
  AddCard(21, 2, "Trout");
  Build();
  model->SelectFish(12);
  // Makes sure that there is a neighbour to clear; without one, the notice "next 0" expected below
  // would prove nothing.
  ASSERT_EQ(data->NextFish().Value().ID, 13);

  std::vector<std::string> heard;
  // Skip(1) drops the value that the property hands over on subscribing, so heard holds only later
  // changes.
  auto listen = [&heard](const char* name, const ReadOnlyProperty<CollectionsFishData>& property) {
    return property.AsObservable().Skip(1).Subscribe(
        [&heard, name](const CollectionsFishData& fish) { heard.push_back(std::string(name) + " " + std::to_string(fish.ID)); });
  };
  auto next = listen("next", data->NextFish());
  auto previous = listen("previous", data->PreviousFish());
  auto selected = listen("selected", data->CurrentSelectedFish());
  auto location = data->CurrentLocation().AsObservable().Skip(1).Subscribe(
      [&heard](const CollectionsLocationData& area) { heard.push_back("location " + std::to_string(area.ID)); });

  model->SelectLocation(1);
  EXPECT_TRUE(heard.empty()) << "the same unchanged area announces nothing";
  EXPECT_EQ(data->CurrentSelectedFish().Value().ID, 12);

  // The change comes through the inventory this time, as when the player travels, not through the
  // model's own call.
  inventory->LocationChanged(2);
  // Id 0 is the empty fish. The location comes last, so whoever listens to it already finds the
  // old area's selection and neighbours cleared.
  EXPECT_EQ(heard, (std::vector<std::string>{"next 0", "previous 0", "selected 0", "location 2"}));
  // The listeners write to the local heard, while the properties belong to the fixture and outlive
  // this body.
  for (auto* subscription : {&next, &previous, &selected, &location}) (*subscription)->Dispose();
}

TEST_F(FishCollections, ABestCatchInTheShownAreaRepublishesItAndKeepsTheSelectedRecord) {
  Area1({1, 1, 1});
  Build();
  model->SelectFish(12);
  // A copy, so it keeps the record as it was before the catch.
  const auto before = data->CurrentSelectedFish().Value();
  int replaced = 0;
  auto replace = data->CollectionsData().ObserveReplace().Subscribe(
      [&replaced](const platform::reactive::CollectionReplaceEvent<CollectionsLocationData>&) { ++replaced; });

  Catch(12, 5, 40, 900, 300);
  EXPECT_EQ(replaced, 1);
  const auto* shown = data->CurrentLocation().Value().FindFish(12);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Stars, 5);
  EXPECT_EQ(shown->BestWeight, 900);
  // As records are equal only when they hold the same list, this shows that the area on display is
  // the very record in the collection, not a second copy.
  EXPECT_EQ(data->CurrentLocation().Value(), Location(1));
  EXPECT_EQ(data->CurrentSelectedFish().Value(), before) << "a best catch does not recompute the selection";
  // Selecting the same fish again reads its record afresh from the updated area, which is how the
  // stars reach the selection.
  model->SelectFish(12);
  EXPECT_EQ(data->CurrentSelectedFish().Value().Stars, 5);
  replace->Dispose();
}

TEST_F(FishCollections, APendingRewardSetsTheFlagAndItsRemovalClearsItAgain) {
  Area1({1, 1, 0});
  Pend(11);
  Build();
  model->SelectFish(12);
  ASSERT_EQ(Location(1).UncollectedFirstCatchRewardsCount, 1);

  // The catch alone leaves the selection stale. The pending reward that follows recomputes it, and
  // so brings in both the flag and the 2 stars.
  Catch(12, 2, 30, 500, 120);
  Pend(12);
  EXPECT_EQ(Location(1).UncollectedFirstCatchRewardsCount, 2);
  EXPECT_EQ(data->CurrentLocation().Value().UncollectedFirstCatchRewardsCount, 2);
  EXPECT_TRUE(data->CurrentSelectedFish().Value().HasReward) << "a reward change recomputes the selection";
  EXPECT_EQ(data->CurrentSelectedFish().Value().Stars, 2) << "the best catch is kept with the flag";

  Unpend(12);
  EXPECT_EQ(Location(1).UncollectedFirstCatchRewardsCount, 1);
  EXPECT_FALSE(data->CurrentSelectedFish().Value().HasReward);
  EXPECT_EQ(data->CurrentSelectedFish().Value().Stars, 2);
  EXPECT_EQ(Flagged(Location(1)), 1);

  // Fish 11 is still flagged here. Clearing the list is announced as a reset, not as the removal
  // of an id, so its flag and the count of 1 remain.
  rewards->PendingRewardNewFishesAccess().Clear();
  EXPECT_EQ(Location(1).UncollectedFirstCatchRewardsCount, 1) << "a reset is no removal";
}

TEST_F(FishCollections, IdsTheCollectionLacksChangeNothingWithAWarning) {
  Area1({1, 1, 1});
  Build();
  model->SelectFish(12);
  const auto areas = data->CollectionsData().Items();
  const auto selected = data->CurrentSelectedFish().Value();
  const auto next = data->NextFish().Value();

  struct Case {
    const char* name;
    std::function<void()> act;
    const char* warning;
  };
  // The last case removes the id that the one before it added, so these two must stay in this
  // order. Location 0 is what a fish without a card yields.
  const Case cases[] = {
      {"a fish of another area", [this] { model->SelectFish(21); }, "[FishCollectionsData] No fish 21 in location 1; the selection is kept"},
      {"an area without a record", [this] { model->SelectLocation(42); },
       "[FishCollectionsData] No collection of location 42; the current one is kept"},
      {"a best catch in an area the table lacks", [this] { Catch(70, 3, 10, 10, 10); },
       "[FishCollectionsModel] Fish 70 has no collection (location 7); skipped"},
      {"a reward for a fish of no area", [this] { Pend(99); }, "[FishCollectionsModel] Fish 99 has no collection (location 0); skipped"},
      {"its removal", [this] { Unpend(99); }, "[FishCollectionsModel] Fish 99 has no collection (location 0); skipped"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that exactly one warning can be expected.
    log->Clear();
    c.act();
    EXPECT_EQ(Warnings(), std::vector<std::string>{c.warning});
    EXPECT_EQ(data->CollectionsData().Items(), areas);
    EXPECT_EQ(data->CurrentLocation().Value().ID, 1);
    EXPECT_EQ(data->CurrentSelectedFish().Value(), selected);
    EXPECT_EQ(data->NextFish().Value(), next);
  }
  // Looking up fish 99 also reports an error to the engine's log, which is separate from the one
  // emptied in the loop.
  const auto errors = engineLog->Texts(platform::engine::LogType::Error);
  EXPECT_NE(std::find(errors.begin(), errors.end(), "[ItemConsts] [99] No fish with id"), errors.end());
}

}  // namespace
}  // namespace game::features::collections::testing
