// The rod card sets: the best rod and each area's view of the rods.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards/tests/cards_fixture.h"
#include "game/player_state/testing/rod_cards.h"

namespace game::features::cards::testing {
namespace {

TEST(RodCardSetsTest, TheBestRodKeepsTiesAndFollowsItsOwnRecord) {
  using player_state::testing::MakeRodCard;
  // The third statistics field holds the points that rank a rod. Passing no points leaves the rod
  // without any statistics record.
  const auto scored = [](int16_t id, std::optional<double> points, bool locked = false) {
    return MakeRodCard(id)->With([&](RodCardData& rod) {
      rod.ItemLocked = locked;
      if (points) rod.RodStatistics = player_state::RodStatisticsData{0, 0, *points, 0, 0};
    });
  };
  auto rods = std::make_shared<RodCardsData>();
  rods->Initialise({scored(1, std::nullopt, true), scored(2, std::nullopt)});
  BestRodCardsData best(rods);
  // Gives 0 when there is no best rod.
  const auto bestId = [&best] { return best.BestRod().Value() ? best.BestRod().Value()->ItemId : 0; };
  EXPECT_EQ(bestId(), 2) << "locked rods never count; no statistics is 0 points";
  rods->AddOrUpdateRod(scored(3, 0.5));
  EXPECT_EQ(bestId(), 3);
  rods->AddOrUpdateRod(scored(4, 0.5));
  EXPECT_EQ(bestId(), 3) << "a tie keeps the first";
  // Rod 3 drops to 0.1 while rod 4 has 0.5. An update of the best rod is taken over without
  // comparing it with the others.
  rods->AddOrUpdateRod(scored(3, 0.1));
  EXPECT_EQ(bestId(), 3) << "the best rod's own lower record stays";
  // Now the rest is compared: rod 4 with 0.5 beats rod 2, which counts as 0.
  rods->RemoveRod(3);
  EXPECT_EQ(bestId(), 4) << "removal rescans";
  // After these two removals rod 1 alone is left, and it is locked, so the value becomes empty.
  rods->RemoveRod(4);
  rods->RemoveRod(2);
  EXPECT_EQ(bestId(), 0);
}

TEST(RodCardSetsTest, ARodOfTwoAreasIsInTheViewOfEach) {
  auto rods = std::make_shared<RodCardsData>();
  // Rod 1 belongs to areas 1 and 2, rod 2 to area 2, hence the counts 1 and 2.
  rods->Initialise({player_state::testing::MakeRodCard(1, {}, {1, 2}), player_state::testing::MakeRodCard(2, {}, {2})});
  auto area = std::make_shared<FixedLocation>();
  LocationRodCardsData location(rods, area);
  EXPECT_EQ(location.GetLocationRods(1).Count(), 1u);
  EXPECT_EQ(location.GetLocationRods(2).Count(), 2u);
  // Repeated calls must return the same dictionary, not a copy.
  EXPECT_EQ(&location.GetLocationRods(2), &location.GetLocationRods(2));
  EXPECT_EQ(location.CurrentLocationRods().Count(), 1u);
  area->location.SetValue(2);
  EXPECT_EQ(location.CurrentLocationRods().Count(), 2u);
}

}  // namespace
}  // namespace game::features::cards::testing
