// The pull-up: its end with its slowest routine, a missing fish, and a claim
// during or after the presentation, on hand-driven frames with stand-in
// neighbours (the fixture: pull_up_state_fixture.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fishing/tests/pull_up_state_fixture.h"

namespace game::fishing::testing::pull_up {
namespace {

TEST_F(PullUpTest, TheStateEndsWithItsSlowestRoutineOrAfterTheBalancingsTime) {
  struct Case {
    float switchTime;
    float presentationTime;
    int minFrames;
    int maxFrames;
  };
  // With a presentation of 0.2 s the fishing result's 1 s is the slowest; with
  // one of 2 s the landing is: 0.1 s preparing, 0.1 s reeling in, 0.1 s to
  // the jump and the 2 s shown (2.3 s, and a frame at a hand-over between steps).
  const Case cases[] = {{-1, 0.2f, 60, 63}, {-1, 2, 138, 144}, {0, 2, 1, 1}, {0.5f, 2, 30, 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.switchTime << " with " << c.presentationTime << " s shown");
    exits = 0;
    rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
    settings->FishPresentationTime = c.presentationTime;
    balancing->config->switchTime = c.switchTime;
    const int frames = FramesToExit();
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    engine.Step(120);
    EXPECT_EQ(exits, 1) << "one exit per visit";
  }
}

TEST_F(PullUpTest, TheComboCounterShowsTheRoundsComboAndItsBonusPercent) {
  state->ComboBonus = 3;
  ASSERT_GT(FramesToExit(), 0);
  EXPECT_TRUE(comboCounter->gameObject().activeSelf());
  EXPECT_EQ(comboCounter->_comboText->text(), "x3");
  EXPECT_EQ(comboCounter->_comboPercentText->text(), "30%");
}

TEST_F(PullUpTest, TheRodsRiseGivesOneMediumPulse) {
  ASSERT_GT(FramesToExit(), 0);
  EXPECT_EQ(vibrations->Haptics, std::vector{services::app_services::HapticType::Medium});
}

TEST_F(PullUpTest, NoFishInstanceWritesItsErrorReportsItAndLeavesOnce) {
  struct Case {
    const char* name;
    bool answersNull;
    float switchTime;
    const char* reported;  // a part of the reported exception's text
  };
  const Case cases[] = {
      {"the fish fails to come", false, -1, "no fish here"},
      {"an empty answer", true, -1, "No fish instance"},
      {"a failure with the balancing's timer", false, 0.5f, "no fish here"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::sdk::ScopedCrashReporter crashes;
    log->Clear();
    exits = 0;
    rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
    fishes->fish = nullptr;
    fishes->answersNull = c.answersNull;
    balancing->config->switchTime = c.switchTime;
    const int frames = FramesToExit();
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 60) << "the failure does not wait for the other routines";
    engine.Step(120);
    EXPECT_EQ(exits, 1);
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors()[0].rfind("PullUpStateStrategy RodPullUp GetPreloadedFishInstance exception: ", 0), 0u) << Errors()[0];
    const auto reported = crashes->Exceptions();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].text.find(c.reported), std::string::npos) << reported[0].text;
  }
}

TEST_F(PullUpTest, AClaimDuringTheRiseStopsTheRodAndTheRipples) {
  strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
  engine.Step(20);  // past the preparation and the reeling in, into the rise
  auto rotator = rods->Rod.Value()->RodRotator();
  screen->ClaimClicked();
  engine.Step(2);
  const Vector3 stopped = rotator->LocalPosition();
  const float pitch = rotator->CachedLocalRotation().x;
  EXPECT_FALSE(circles->_pointRipple->isPlaying());
  EXPECT_GE(circles->_pointRipple->stopCount, 1);
  engine.Step(10);
  EXPECT_EQ(rotator->LocalPosition(), stopped);
  EXPECT_LT(stopped.y, 1.0f) << "the rise did not reach its pose";
  EXPECT_EQ(rotator->CachedLocalRotation().x, pitch) << "the bend stopped too";
}

// Claimed, the round moves on while the presentation's wait still runs: its
// end must leave the rod's animator alone, or the next cast's clip stops.
TEST_F(PullUpTest, AClaimedPresentationLeavesTheRodAnimatorToTheNextCast) {
  auto animator = std::dynamic_pointer_cast<testing::NullRodAnimator>(rods->Rod.Value()->RodAnimator());
  ASSERT_NE(animator, nullptr);
  strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
  engine.Step(20);
  screen->ClaimClicked();
  const auto before = animator->activeness;
  engine.Step(60 * 30);
  EXPECT_EQ(std::count(animator->activeness.begin() + before.size(), animator->activeness.end(), false), 0);
}

TEST_F(PullUpTest, AnUnclaimedPresentationSwitchesTheRodAnimatorOffAtItsEnd) {
  auto animator = std::dynamic_pointer_cast<testing::NullRodAnimator>(rods->Rod.Value()->RodAnimator());
  ASSERT_NE(animator, nullptr);
  strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
  engine.Step(60 * 30);
  ASSERT_FALSE(animator->activeness.empty());
  EXPECT_FALSE(animator->activeness.back());
}

}  // namespace
}  // namespace game::fishing::testing::pull_up
