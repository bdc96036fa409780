// The unlock progress and explore bonus over a loaded location table and an
// inventory the tests set: which areas are current and next, the progress
// from zero stars, and the bonus computed and rounded in single precision.
#include "game/services/area_progression/area_unlock_progress_service.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/networking/api_protocol.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/testing/balancing_fixture.h"

namespace game::services::area_progression {

// GoogleTest finds PrintTo through the namespace of the type it prints, so both overloads stand
// outside the unnamed namespace below; inside it they would not be found and a failed comparison
// would not use them.
void PrintTo(const AreaUnlockInfo& info, std::ostream* out) { *out << "(" << info.AreaId << ", " << info.UnlockStars << ")"; }

void PrintTo(const AreaUnlockProgressModel& model, std::ostream* out) {
  *out << "{Progress " << model.Progress << ", " << model.ProgressFrom << "/" << model.ProgressTo
       << (model.IsLastArea ? ", last" : "") << ", current ";
  PrintTo(model.CurrentAreaInfol, out);
  *out << ", next ";
  PrintTo(model.NextAreaInfol, out);
  *out << "}";
}

namespace {

using balancing::testing::json;
using player_state::PersonalItemType;
using player_state::UserInventory;

// One row of the location table. The coefficient may be left out, as the tests of thresholds alone
// do not depend on it.
struct Area {
  const char* id;
  int32_t stars;
  float coef = 0;
};

// The expected model while an area is still locked. ProgressTo is taken from the next area's
// threshold, so a case cannot state the two differently.
AreaUnlockProgressModel Towards(float progress, int32_t stars, AreaUnlockInfo current, AreaUnlockInfo next) {
  return {progress, stars, next.UnlockStars, false, current, next};
}
// The expected model once no area is locked: the progress and both its ends are 0, whatever the
// star count, and the next area repeats the current one.
AreaUnlockProgressModel Last(AreaUnlockInfo current) { return {0, 0, 0, true, current, current}; }

class AreaUnlockProgressTest : public balancing::testing::BalancingTest {
 protected:
  // The table walks its rows by key, whatever order they are given in.
  void LoadAreas(const std::vector<Area>& areas) {
    json rows = json::array();
    for (const auto& area : areas)
      rows.push_back({{"key", area.id}, {"values", {{"Stars", area.stars}, {"AreaExploreBonusCoef", area.coef}}}});
    // A test may load several tables in turn, so each load gets a version one higher than the
    // last, starting from 1.
    Load({{"LocationGSI", {{"rows", rows}}}}, ++version_);
    // Errors from loading are dropped here, so StorageErrors later tells only of what the test
    // itself read.
    ClearStorageErrors();
  }
  // The counts replace the earlier ones rather than adding to them: after 15 and then 45 stars the
  // player has 45, not 60.
  void SetPlayer(int32_t stars, int32_t location) {
    inventory->UpdateItemCount(UserInventory::PersonalId(PersonalItemType::Stars), stars);
    inventory->UpdateItemCount(UserInventory::PersonalId(PersonalItemType::CurrentLocation), location);
  }

  // Must be declared before the service, whose initialiser copies this pointer; members are
  // initialised in the order of their declaration.
  std::shared_ptr<UserInventory> inventory = std::make_shared<UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), nullptr, nullptr, nullptr, nullptr, nullptr);
  AreaUnlockProgressService service{inventory};

 private:
  int32_t version_ = 0;
};

TEST_F(AreaUnlockProgressTest, TheCurrentAreaIsTheHighestReachedAndTheNextTheLowestLocked) {
  struct Case {
    const char* what;
    std::vector<Area> areas;
    int32_t stars;
    AreaUnlockProgressModel expected;
  };
  const std::vector<Area> threeAreas{{"1", 0}, {"3", 120}, {"2", 30}};
  // In each tied pair the higher key is listed first, so the expected winners, 2 at 20 stars and 4
  // at 50, show that key order decides and not the order given here.
  const std::vector<Area> ties{{"1", 0}, {"3", 20}, {"2", 20}, {"5", 50}, {"4", 50}};
  const Case cases[] = {
      // The locked area needing fewest stars, whatever its place in the table.
      {"none earned yet", threeAreas, 0, Towards(0, 0, {1, 0}, {2, 30})},
      {"one short", threeAreas, 29, Towards(29.0f / 30, 29, {1, 0}, {2, 30})},
      {"exactly the threshold opens it", threeAreas, 30, Towards(0.25f, 30, {2, 30}, {3, 120})},
      {"from zero stars, not from the current threshold", threeAreas, 119, Towards(119.0f / 120, 119, {2, 30}, {3, 120})},
      {"every area open", threeAreas, 120, Last({3, 120})},
      {"beyond every threshold", threeAreas, 500, Last({3, 120})},
      {"below every threshold", {{"1", 10}, {"2", 40}}, 5, Towards(0.5f, 5, {0, 0}, {1, 10})},
      {"the first of two reached at one threshold", ties, 20, Towards(0.4f, 20, {2, 20}, {4, 50})},
      {"the first of two locked at one threshold", ties, 10, Towards(0.5f, 10, {1, 0}, {2, 20})},
      {"the first of two last at one threshold", ties, 50, Last({4, 50})},
      {"no areas at all", {}, 7, Last({0, 0})},
  };
  for (const auto& c : cases) {
    LoadAreas(c.areas);
    // The models are compared field by field with exact float equality, so the expected fractions
    // are written as the same single-precision divisions, such as 29.0f / 30.
    EXPECT_EQ(service.GetAreaUnlockProgress(c.stars), c.expected) << c.what;
  }
}

TEST_F(AreaUnlockProgressTest, WithoutAStarCountTheModelIsForThePlayersStarsReadWhenAsked) {
  LoadAreas({{"1", 0}, {"2", 30}, {"3", 120}});
  SetPlayer(15, 1);
  EXPECT_EQ(service.GetAreaUnlockProgress(), Towards(0.5f, 15, {1, 0}, {2, 30}));
  // The same service is asked again after the inventory changes, so a model kept from the first
  // call would fail: 45 stars now lie between 30 and 120, and 45 / 120 is 0.375.
  SetPlayer(45, 2);
  EXPECT_EQ(service.GetAreaUnlockProgress(), Towards(0.375f, 45, {2, 30}, {3, 120}));
}

TEST_F(AreaUnlockProgressTest, PercentsRoundHalvesToEven) {
  LoadAreas({{"1", 40}});
  struct Case {
    int32_t stars;
    int32_t percents;
  };
  // 5 of 40 is 12.5 percent and goes down to 12, while 15 of 40 is 37.5 and goes up to 38. At 40
  // the only area is open, so the progress falls back to 0 instead of reaching 100.
  for (const auto& c : {Case{5, 12}, Case{15, 38}, Case{10, 25}, Case{39, 98}, Case{40, 0}}) {
    EXPECT_EQ(service.GetAreaUnlockProgress(c.stars).ProgressPercents(), c.percents) << c.stars << " of 40";
  }
}

TEST_F(AreaUnlockProgressTest, TheBonusGrowsWithTheCurrentAreaIsFullInEarlierOnesAndNoneInLaterOnes) {
  struct Case {
    const char* what;
    int32_t stars;
    int32_t location;
    int32_t area;
    int32_t bonus;
  };
  // Area 2 is entered at 20 stars and area 3 at 40: 30 stars are 0.75 of the way.
  LoadAreas({{"1", 0, 0.125f}, {"2", 20, 0.5f}, {"3", 40, 0.3f}, {"4", 80, 0.1f}});
  // The player's location, not the stars, decides which area counts as current: with 45 stars area
  // 3 is open, yet it gives nothing while the player is still in area 2. For the current area the
  // coefficient is scaled by the progress: 0.75 × 0.5 × 100 is 37.5, rounded to 38.
  const Case cases[] = {
      {"an earlier area counts in full (12.5 to even)", 30, 2, 1, 12},
      {"the current area by the progress (37.5 to even)", 30, 2, 2, 38},
      {"a later area, still locked", 30, 2, 3, 0},
      {"a later area, though open", 45, 2, 3, 0},
      {"the last area reached has no progress left", 90, 4, 4, 0},
  };
  for (const auto& c : cases) {
    SetPlayer(c.stars, c.location);
    EXPECT_EQ(service.GetBonus(c.area), c.bonus) << c.what;
    if (c.area == c.location) {
      EXPECT_EQ(service.GetBonus(), c.bonus) << c.what << ", the player's own area";
    }
  }
  EXPECT_EQ(StorageErrors(), std::vector<std::string>{});
}

// The product lands on a half in single precision where double precision
// lands beside it: 14 / 40 × 0.1 × 100 is 3.5 (to even 4), 10 / 40 is 2.5.
TEST_F(AreaUnlockProgressTest, TheBonusIsFormedInSinglePrecision) {
  LoadAreas({{"1", 0, 0.1f}, {"2", 40, 0.1f}});
  struct Case {
    int32_t stars;
    int32_t bonus;
  };
  for (const auto& c : {Case{14, 4}, Case{10, 2}, Case{20, 5}}) {
    SetPlayer(c.stars, 1);
    EXPECT_EQ(service.GetBonus(), c.bonus) << c.stars << " of 40";
  }
}

TEST_F(AreaUnlockProgressTest, AnAreaWithoutARowReadsTheDefaultRow) {
  LoadAreas({{"1", 0, 0.125f}, {"2", 20, 0.5f}});
  // Location 9 has no row, while 10 of 20 stars make the progress 0.5, so the player's own bonus
  // of 0 comes from the default row and not from missing progress. Area 1 lies before 9 and still
  // counts in full.
  SetPlayer(10, 9);
  EXPECT_EQ(service.GetBonus(1), 12);
  EXPECT_EQ(service.GetBonus(), 0);
  // Exactly one error is expected: asking about area 1 finds its row, and only the player's own
  // area misses.
  EXPECT_EQ(StorageErrors(), (std::vector<std::string>{"Grid 'LocationGSI' not contains key '9', return default."}));
}

}  // namespace
}  // namespace game::services::area_progression
