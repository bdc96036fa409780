// The radar mini-game as the bait-throwing state plays it: the conductor
// over the real field, marker, targets, booster panel, probability and
// result, with views that report at once, on a later frame, never, or throw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fishing/tests/radar_system_fixture.h"

namespace game::fishing::radar::testing::conductor {
namespace {

TEST_F(Conductor, ALockedRadarAnswersAtOnceWithTheFirstTargetAtTheZonesMinimum) {
  balancing->unlock->radar = 5;
  RadarUnlockModel locked(unlock, inventory, balancing);
  resultData->SetResult({9, 9, {9, 9, 9}, {}, {}});
  auto game = Radar()->PlayMinigameAsync(platform::async::CancellationToken::None());
  ASSERT_TRUE(game.IsCompletedSuccessfully());
  EXPECT_EQ(game.Result(), (MinigameResult{4, 0, {0.5f, RadarResultType::Great}}));
  EXPECT_EQ(resultData->Result().Value(), MinigameResult{});  // reset, locked or not
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(order.empty());

  // Without targets: fish 1 at index 0.
  auto empty = std::make_shared<TargetsCollectionData>();
  RadarSystem bare(unlock, field, boosters, marker, collection, empty, calculator, result, balancing);
  EXPECT_EQ(bare.PlayMinigameAsync({}).Result(), (MinigameResult{1, 0, {0.5f, RadarResultType::Great}}));
  Count(5);
  platform::async::CancellationTokenSource stop;
  auto playing = bare.PlayMinigameAsync(stop.Token());
  EXPECT_FALSE(playing.IsCompleted());  // unlocked: it plays
  stop.Cancel();
  engine.Step(2);
  EXPECT_TRUE(playing.IsCompletedSuccessfully());
}

TEST_F(Conductor, AShotEndsTheSweepAtTheTargetAndShowsAndHidesInOrder) {
  Count(1);  // boosters open
  fieldAnswer = Answer::LaterFrame;
  First().Model->UpdateProbability({0.1f, RadarResultType::Nice});
  auto game = Radar()->PlayMinigameAsync({});
  EXPECT_EQ(First().Data->ProbabilityResult().Value(), ProbabilityResult{});  // reset at the start
  EXPECT_EQ(Shown(), "field marker target boosters");
  // Once the field has appeared (0.1 s) the marker sweeps from -40 at 60
  // degrees a second towards the target at 0.
  Seconds(0.1 + 2.0 / 3);
  Radar()->Shoot();
  const auto played = Played(game);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(played->FishId, 4);
  EXPECT_EQ(played->TargetIndex, 0);
  EXPECT_EQ(played->TargetWorldPosition, (Vector3{1, 2, 3}));
  EXPECT_EQ(played->TargetWorldScale, (Vector3{2, 2, 2}));
  EXPECT_GE(played->ProbabilityResult.Probability, 0.6875f);  // within a degree of its centre
  EXPECT_EQ(played->ProbabilityResult, First().Data->ProbabilityResult().Value());
  EXPECT_EQ(order, (Log{"boosters+", "marker+", "target+", "field+", "boosters-", "shot", "marker-", "target-", "field-"}));
  EXPECT_EQ(Shown(), "");
}

TEST_F(Conductor, ValidationsDecideTheShotAndOnlyTheLastOneHolds) {
  auto game = Radar()->PlayMinigameAsync({});
  engine.Step(2);
  int asked = 0;
  Radar()->AddShootValidation([&] {
    ++asked;
    return true;
  });
  Radar()->AddShootValidation([&] { return false; });  // replaces the first
  Radar()->Shoot();
  const float before = markerData->Position().Value();
  engine.Step(5);
  EXPECT_FALSE(game.IsCompleted());
  EXPECT_NE(markerData->Position().Value(), before);  // still sweeping
  EXPECT_EQ(asked, 0);
  Radar()->RemoveShootValidation();
  Radar()->Shoot();
  EXPECT_TRUE(Played(game).has_value());
}

TEST_F(Conductor, AShotWhileTheFieldStillAppearsIsLost) {
  fieldAnswer = Answer::LaterFrame;
  auto game = Radar()->PlayMinigameAsync({});
  Radar()->Shoot();
  engine.Step(30);
  EXPECT_FALSE(game.IsCompleted());
  Radar()->Shoot();
  EXPECT_TRUE(Played(game, 5).has_value());
}

TEST_F(Conductor, ViewsThatNeverReportHoldTheGameTenSecondsEach) {
  fieldAnswer = Answer::Never;
  shotAnswer = Answer::Never;
  auto game = Radar()->PlayMinigameAsync({});
  Seconds(9.9);
  Radar()->Shoot();  // the field has not appeared yet: lost
  Seconds(0.2);
  Radar()->Shoot();
  EXPECT_FALSE(Played(game, 590).has_value());
  EXPECT_TRUE(Played(game, 20).has_value());
}

TEST_F(Conductor, ACancelledGameCompletesEmptyWithEverythingHidden) {
  Count(1);
  platform::async::CancellationTokenSource cancel;
  auto game = Radar()->PlayMinigameAsync(cancel.Token());
  engine.Step(10);
  cancel.Cancel();
  const auto played = Played(game, 3);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(*played, MinigameResult{});
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(std::count(order.begin(), order.end(), "shot"), 0);
}

TEST_F(Conductor, AnotherFailureHidesTheRadarAndReachesTheCaller) {
  shotAnswer = Answer::Throw;
  auto game = Radar()->PlayMinigameAsync({});
  engine.Step(2);
  Radar()->Shoot();
  engine.Step(2);
  ASSERT_TRUE(game.IsCompleted());
  EXPECT_THROW(game.Result(), platform::InvalidOperationException);
  EXPECT_EQ(Shown(), "");
}

TEST_F(Conductor, OnEqualProbabilitiesTheEarlierTargetIsShot) {
  AddTarget(0, 7);  // index 1, where the first one is
  auto game = Radar()->PlayMinigameAsync({});
  engine.Step(2);
  Radar()->Shoot();
  const auto played = Played(game);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(played->TargetIndex, 0);
  EXPECT_EQ(played->FishId, 4);

  AddTarget(-40, 8);  // index 2, under the marker's start
  game = Radar()->PlayMinigameAsync({});
  Radar()->Shoot();
  const auto nearer = Played(game);
  ASSERT_TRUE(nearer.has_value());
  EXPECT_EQ(nearer->FishId, 8);
}

}  // namespace
}  // namespace game::fishing::radar::testing::conductor
