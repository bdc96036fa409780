/*
 * Checks how catches turn into points, for the Simple duel with one lure and the Master duel with
 * two. Catches go in through a participant's AddPoints, and the results are read from its totals,
 * its lure slots and its points processor. A catch on one side also changes the opponent's record,
 * so several tests look at both. Simple() and Master() rebuild both sides, so calling one again
 * within a test starts from no points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/duels/points/master_points_processor.h"
#include "game/features/duels/points/simple_points_processor.h"
#include "game/features/duels/tests/duels_fixture.h"

namespace game::features::duels {
namespace {

using Strings = std::vector<std::string>;

PointsEntry Catch(int16_t fishId, int32_t points, bool isUserAction = true, int16_t rodId = 1) {
  return PointsEntry(fishId, rodId, points, BoosterTypeEnum::None, isUserAction);
}

class PointsProcessorsTest : public testing::DuelsTest {
 protected:
  void Simple() {
    Build();
    StartDuel(DuelType::Simple, {7});
  }
  // The bonus percents for 1, 2 and 3 catches are 10, 25 and 30.
  void Master(int32_t wins = 5) {
    // The win threshold is 5, so the default of 5 wins is just enough for the bonus to count and 4
    // is not.
    Build({10, 25, 30, 30}, 5, wins);
    StartDuel(DuelType::Master, {7, 8});
  }
  std::shared_ptr<SimplePointsProcessor> SimplePoints(const BaseDuelParticipantModel& side) {
    return side.GetPointsAs<SimplePointsProcessor>();
  }
  std::shared_ptr<MasterPointsProcessor> MasterPoints(const BaseDuelParticipantModel& side) {
    return side.GetPointsAs<MasterPointsProcessor>();
  }
  // The slot is read without a check, so `lureId` has to be one of the lures the side was given.
  static PointsEntry Slot(const BaseDuelParticipantModel& side, int16_t lureId) {
    return FindSlot(side.AvailableFishes(), lureId)->Value();
  }
};

// The total is 50 + 80 + 30 = 160. An entry's Count is its place among the catches, so the best
// fish, caught second, has Count 2. The 50 that came first carries no best flag once 80 has beaten
// it.
TEST_F(PointsProcessorsTest, SimpleSumsEveryCatchOfItsFishAndKeepsTheBest) {
  Simple();
  for (int32_t points : {50, 80, 30}) player->AddPoints(Catch(7, points));
  const auto points = SimplePoints(*player);
  EXPECT_EQ(player->TotalPoints(), 160);
  EXPECT_EQ(player->FishCount(), 3);
  EXPECT_EQ(player->DuelFishCount(), 3);
  EXPECT_EQ(points->BestFish().Points, 80);
  EXPECT_EQ(points->BestFish().Count, 2);
  EXPECT_TRUE(points->BestFish().Best);
  std::vector<bool> best;
  std::vector<int32_t> counts;
  for (const PointsEntry& entry : points->CaughtFishes()) {
    best.push_back(entry.Best);
    counts.push_back(entry.Count);
  }
  EXPECT_EQ(best, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(player->LastCaughtFish().Value().Points, 30);
}

TEST_F(PointsProcessorsTest, SimpleIgnoresEveryOtherFish) {
  Simple();
  player->AddPoints(Catch(7, 20));
  int notified = 0;
  const auto subscription = player->LastCaughtFish().Subscribe([&](const PointsEntry&) { ++notified; });
  const auto totals = player->TotalPointsProperty().Subscribe([&](int32_t) { ++notified; });
  // Forgets any notification made by subscribing itself, so that only the ignored catch could
  // raise the count.
  notified = 0;
  player->AddPoints(Catch(9, 500));
  EXPECT_EQ(notified, 0);
  EXPECT_EQ(player->FishCount(), 1);
  EXPECT_EQ(player->TotalPoints(), 20);
  EXPECT_EQ(player->LastCaughtFish().Value().FishId, 7);
  subscription->Dispose();
  totals->Dispose();
}

TEST_F(PointsProcessorsTest, NoPointsAndEqualPointsNeverTakeTheBest) {
  Simple();
  player->AddPoints(Catch(7, 0));
  EXPECT_EQ(SimplePoints(*player)->BestFish().Count, 0) << "a 0-point catch is no best";
  EXPECT_FALSE(SimplePoints(*player)->CaughtFishes()[0].Best);
  player->AddPoints(Catch(7, 50, true, 1));
  player->AddPoints(Catch(7, 50, true, 2));
  const PointsEntry best = SimplePoints(*player)->BestFish();
  // The rods tell the two equal catches apart: the earlier one, from rod 1, stays the best. Its
  // Count is 2 because the 0-point catch came first.
  EXPECT_EQ(best.RodId, 1);
  EXPECT_EQ(best.Count, 2);
  EXPECT_FALSE(SimplePoints(*player)->CaughtFishes()[2].Best);

  Master();
  player->AddPoints(Catch(7, 0));
  EXPECT_FALSE(Slot(*player, 7).Best);
  EXPECT_EQ(Slot(*player, 7).Status, BattleState::Draw);
  player->AddPoints(Catch(7, 50, true, 1));
  EXPECT_EQ(Slot(*player, 7).Status, BattleState::Win);
  player->AddPoints(Catch(7, 50, true, 3));
  EXPECT_EQ(Slot(*player, 7).Status, BattleState::Win);
  EXPECT_EQ(Slot(*player, 7).RodId, 1);
  // A Master slot keeps the rod of its best catch but goes on counting: 0, 50 and 50 points make
  // three, although the last one did not take the lead.
  EXPECT_EQ(Slot(*player, 7).Count, 3);
  EXPECT_FALSE(player->LastCaughtFish().Value().Best);
}

// Fish 9 adds nothing to the raw 100 points or to the duel's fish, yet it is a second catch and
// raises the bonus from 10 to 25 percent: 100 x 1.25 = 125.
TEST_F(PointsProcessorsTest, MasterCountsACatchOutsideBothSlotsWithoutPoints) {
  Master();
  player->AddPoints(Catch(7, 100));
  player->AddPoints(Catch(9, 400));
  EXPECT_EQ(player->FishCount(), 2);
  EXPECT_EQ(player->DuelFishCount(), 1);
  EXPECT_EQ(MasterPoints(*player)->RawTotalPoints(), 100);
  EXPECT_EQ(MasterPoints(*player)->Bonus().Value(), (BonusData{2, 5, 25, 1.25f}));
  // The bonus of the second catch lifts the total all the same.
  EXPECT_EQ(player->TotalPoints(), 125);
  EXPECT_EQ(player->LastCaughtFish().Value(), Catch(9, 400));
}

// The raw points are 120 + 80 = 200, and 25 percent for two catches makes 250. With 4 wins the
// bonus is still worked out and reported, but left out of the total.
TEST_F(PointsProcessorsTest, MasterShowsTheBonusOnlyAfterEnoughWins) {
  struct Case {
    int32_t wins, total;
  };
  for (const Case c : {Case{5, 250}, Case{4, 200}}) {
    Master(c.wins);
    player->AddPoints(Catch(7, 120));
    player->AddPoints(Catch(8, 80));
    EXPECT_EQ(player->TotalPoints(), c.total) << c.wins;
    EXPECT_EQ(MasterPoints(*player)->Bonus().Value().PrettyBonus, 25) << c.wins;
    EXPECT_EQ(MasterPoints(*player)->VisualiseBonus(), c.wins >= 5);
  }
}

// Ties go to the even number: 11 x 1.5 = 16.5 gives 16, and 7 x 2.5 = 17.5 gives 18. The last case
// gives 104 only if the product is taken in single precision; just below 103.5 it would round to
// 103.
TEST_F(PointsProcessorsTest, MasterTotalsRoundTheSinglePrecisionProductHalfToEven) {
  struct Case {
    int32_t bonus, points, total;
  };
  // 90 x 1.15 is just below 103.5 in double but exactly 103.5 in single
  // precision.
  for (const Case c : {Case{50, 11, 16}, Case{150, 7, 18}, Case{15, 90, 104}}) {
    // A threshold of 0 lets the bonus count without a win.
    Build({c.bonus}, 0, 0);
    StartDuel(DuelType::Master, {7, 8});
    player->AddPoints(Catch(7, c.points));
    EXPECT_EQ(player->TotalPoints(), c.total) << c.points << " x " << c.bonus;
  }
}

// Taking the lead writes the catcher's flag into the opponent's record as well and turns its
// status to Lose, but leaves its points alone: the player keeps 100 after the bot's 120.
TEST_F(PointsProcessorsTest, ALeadInASlotFlipsBothRecordsWithTheCatchersFlag) {
  Master();
  player->AddPoints(Catch(7, 100, true));
  EXPECT_EQ(Slot(*player, 7).Status, BattleState::Win);
  EXPECT_EQ(Slot(*bot, 7).Status, BattleState::Lose);
  EXPECT_TRUE(Slot(*bot, 7).IsUserAction);
  EXPECT_EQ(Slot(*bot, 7).Points, 0);
  bot->AddPoints(Catch(7, 120, false));
  EXPECT_EQ(Slot(*bot, 7).Status, BattleState::Win);
  EXPECT_EQ(Slot(*player, 7).Status, BattleState::Lose);
  EXPECT_FALSE(Slot(*player, 7).IsUserAction);
  EXPECT_EQ(Slot(*player, 7).Points, 100);
  EXPECT_EQ(Slot(*bot, 8).Status, BattleState::Draw) << "the other slot is untouched";

  Simple();
  bot->AddPoints(Catch(7, 10, false));
  EXPECT_FALSE(SimplePoints(*player)->BestFish().IsUserAction);
  player->AddPoints(Catch(7, 30, true));
  EXPECT_TRUE(SimplePoints(*bot)->BestFish().IsUserAction);
  EXPECT_EQ(SimplePoints(*bot)->BestFish().Points, 10);
}

TEST_F(PointsProcessorsTest, ObserversSeeAMasterCatchInItsOrder) {
  Master();
  Strings seen;
  platform::DisposablePtr subscriptions[] = {
      FindSlot(bot->AvailableFishes(), 7)->Subscribe([&](const PointsEntry&) { seen.push_back("opponent slot"); }),
      FindSlot(player->AvailableFishes(), 7)->Subscribe([&](const PointsEntry&) { seen.push_back("own slot"); }),
      MasterPoints(*player)->DuelFishCount().Subscribe([&](int32_t) { seen.push_back("DuelFishCount"); }),
      player->FishCountProperty().Subscribe([&](int32_t) { seen.push_back("FishCount"); }),
      MasterPoints(*player)->Bonus().Subscribe([&](const BonusData&) { seen.push_back("BonusData"); }),
      player->TotalPointsProperty().Subscribe([&](int32_t) { seen.push_back("TotalPoints"); }),
      player->LastCaughtFish().Subscribe([&](const PointsEntry&) { seen.push_back("LastCaughtFish"); }),
  };
  // Drops whatever the subscriptions reported on being made, leaving only the order of the catch.
  seen.clear();
  player->AddPoints(Catch(7, 60));
  EXPECT_EQ(seen, (Strings{"opponent slot", "own slot", "DuelFishCount", "FishCount", "BonusData", "TotalPoints",
                           "LastCaughtFish"}));
  for (const auto& subscription : subscriptions) subscription->Dispose();
}

TEST_F(PointsProcessorsTest, AWrongNumberOfLuresLeavesNoSlots) {
  Build();
  // StartDuel would give the wrong lures to the bot too; setting up the player alone keeps it to
  // one error per duel type.
  player->InitializePoints(DuelType::Simple);
  player->SetAvailableLures({7, 8});
  EXPECT_TRUE(player->AvailableFishes().empty());
  player->InitializePoints(DuelType::Master);
  player->SetAvailableLures({7});
  EXPECT_TRUE(player->AvailableFishes().empty());
  EXPECT_EQ(Errors(), (Strings{"There must be only one lure", "There must be only two available lures"}));
}

}  // namespace
}  // namespace game::features::duels
