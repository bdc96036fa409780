// The cast road's detours over the frame loop: a booster's cancel, the game
// switched off, the shop from the countdown, the next-fish button, a refused
// sonar cast, the wait and the bite left by another route, and the bite's
// timing (the fixture: cast_road_fixture.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "game/fishing/tests/cast_road_fixture.h"

#include "game/fishing/states/bait_throwing_game_strategy.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "shared_model/protocol/custom_error_code.h"

namespace game::fishing::testing::cast_road {
namespace {

using Code = Common::Protocol::CustomErrorCode;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<Code>;

TEST_F(CastRoad, ABoosterCancelBeforeTheSwingReturnsToTheHubWithNothingSent) {
  StartMinigame();
  engine.Step(10);
  Shoot();
  ASSERT_EQ(machine->State(), S::StartCast);
  engine.Step(2);
  sceneMechanics->OnFishingCanceled();
  EXPECT_EQ(machine->State(), S::ReadyToFishing);
  engine.Step(120);
  EXPECT_EQ(states, (Log{"BaitThrowingMiniGame", "StartCast", "Casting", "ReadyToFishing"}));
  EXPECT_EQ(Count("CastRodAsync 0 0"), 0);
  EXPECT_EQ(Count("Rod.CastRod 10"), 0);
  EXPECT_EQ(Count("Panel.Hide"), 1);
  // After the swing's hand-over the event no longer reaches the cast. (The
  // next game waits for the last one's presentation first.)
  radarResults.model->ReportPresented();
  readyToFishing->Last().ExitState();
  engine.Step(10);
  Shoot();
  ASSERT_TRUE(StepTo(S::Casting));
  sceneMechanics->OnFishingCanceled();
  EXPECT_EQ(machine->State(), S::Casting);
  EXPECT_TRUE(StepTo(S::Waiting));
}

TEST_F(CastRoad, WithTheGameOffTheRoundGoesStraightOnToTheCast) {
  settings.BaitThrowing->GameEnabled = false;
  StartMinigame();
  EXPECT_EQ(machine->State(), S::BaitThrowingMiniGame);
  engine.Step();
  EXPECT_EQ(machine->State(), S::StartCast);
  EXPECT_EQ(radar->games, 0);
  EXPECT_EQ(Count("Rod.IdleRod 1"), 1);
  EXPECT_EQ(durations, std::vector<float>{0.0f});
}

// Routines that outlive a press or a state: the plus button terminates the
// countdown and takes the run's own way out; the shop menu's OpenShop leaves
// the state under the run, which then takes none.
class ShopFromCountdown : public CastRoad, public ::testing::WithParamInterface<bool> {};

TEST_P(ShopFromCountdown, AndBackLeavesOneRunAndNoStaleTrigger) {
  const bool fromPlusButton = GetParam();
  StartMinigame();
  engine.Step(2);
  if (fromPlusButton)
    boosterSlots->PlusButtonClicked(::Common::Base::Types::Enums::ShopItemType::Boosters);
  else
    configurator->FireOpenShop(S::BaitThrowingMiniGame);
  ASSERT_TRUE(StepTo(S::Shop, 5));
  if (fromPlusButton) {
    EXPECT_EQ(shopModel->InitialCategory().Type, ::Common::Base::Types::Enums::ShopItemType::Boosters);
  }
  shop->Last().ExitToMinigame();
  engine.Step(60);
  EXPECT_EQ(machine->State(), S::BaitThrowingMiniGame);
  Shoot();
  EXPECT_TRUE(StepTo(S::Waiting));
  EXPECT_EQ(states, (Log{"BaitThrowingMiniGame", "Shop", "BaitThrowingMiniGame", "StartCast", "Casting", "Waiting"}));
  EXPECT_EQ(radar->games, 1);
}

INSTANTIATE_TEST_SUITE_P(Routes, ShopFromCountdown, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "PlusButton" : "ShopMenu"); });

TEST_F(CastRoad, TheNextFishButtonTwiceRestartsTheWaitAndCompletesItOnce) {
  settings.Waiting->MinWaitTime = settings.Waiting->MaxWaitTime = 0.5f;
  StartMinigame();
  engine.Step(10);
  Shoot();
  ASSERT_TRUE(StepTo(S::Waiting));
  engine.Step(20);
  panel->OnNextFishButtonClick();
  engine.Step(20);
  panel->OnNextFishButtonClick();
  // Each press starts a fresh half second.
  engine.Step(25);
  EXPECT_EQ(machine->State(), S::Waiting);
  ASSERT_TRUE(StepTo(S::Biting, 10));
  engine.Step(60);
  EXPECT_EQ(std::count(states.begin(), states.end(), "Biting"), 1);
}

TEST_F(CastRoad, ASonarCastRefusedForAnInactiveSonarHidesTheButtonAndBites) {
  boosters->sonar = true;
  StartMinigame();
  engine.Step(10);
  model->failures["CastRodAsync"] = std::make_exception_ptr(OperationException("not active", Code::SonarIsNotActivated));
  Shoot();
  ASSERT_TRUE(StepTo(S::Biting));
  EXPECT_EQ(Count("Panel.HideNextFishButton"), 1);
  auto errors = engineLog->Texts(platform::engine::LogType::Error);
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "Rod cast failed with error SonarIsNotActivated, not active"), 1);
}

TEST_F(CastRoad, LeavingTheWaitOrTheBiteByAnotherRouteEndsItsRoutine) {
  int completed = 0;
  platform::Action complete([&] { ++completed; });
  waiting->Start(std::make_shared<sm::WaitingStateCallbacks>(complete, complete));
  waiting->Exit();
  biting->Start(std::make_shared<sm::BasicStateCallbacks>(complete));
  engine.Step(3);
  biting->Exit();
  engine.Step(120);
  EXPECT_EQ(completed, 0);
}

// A reload takes the scene, and the strategy with it, during the countdown:
// the game ends there, shows nothing and takes no way out.
TEST_F(CastRoad, AGameWhoseStrategyGoesWithItsSceneEndsAndTouchesNothing) {
  StartMinigame();
  engine.Step(2);
  baitThrowing->Dispose();
  engine.Step(120);
  EXPECT_EQ(machine->State(), S::BaitThrowingMiniGame);
  EXPECT_EQ(Count("Panel.Show"), 0);
  EXPECT_EQ(Count("Panel.Hide"), 0);
  EXPECT_EQ(radar->games, 0);
}

// The bite's line and pauses.
TEST_F(CastRoad, TheBitesLineEndsAtOneAndOnlyItsPausesFollowTheTimeScale) {
  struct Timing {
    int tightening;
    int total;
  };
  auto run = [&](float timeScale) {
    platform::engine::Time::SetTimeScale(timeScale);
    rod->line->SetStretch(0.3f);
    bool done = false;
    biting->Start(std::make_shared<sm::BasicStateCallbacks>(platform::Action([&] { done = true; })));
    Timing timing{0, 0};
    std::vector<float> stretches;
    while (!done && timing.total < 600) {
      engine.Step(1, 0.013f);
      ++timing.total;
      stretches.push_back(rod->line->Stretch());
      if (Count("Audio.FishBite") == 0) ++timing.tightening;
    }
    log.clear();
    EXPECT_TRUE(done);
    EXPECT_TRUE(std::is_sorted(stretches.begin(), stretches.end()));
    EXPECT_EQ(stretches.back(), 1.0f);
    platform::engine::Time::SetTimeScale(1);
    return timing;
  };
  const auto normal = run(1);
  const auto slowed = run(0.5f);
  EXPECT_EQ(slowed.tightening, normal.tightening);
  const int normalPauses = normal.total - normal.tightening;
  const int slowedPauses = slowed.total - slowed.tightening;
  EXPECT_NEAR(slowedPauses, 2 * normalPauses, 3);
}

}  // namespace
}  // namespace game::fishing::testing::cast_road
