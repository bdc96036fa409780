/*
 * Drives the radar and fight policies frame by frame with hand-made sights and clock times, and
 * checks what a real ReelInputController hears from them. Both groups of tests run on one fixture
 * under two alias names, so they share its event counters. A policy receives the reel when built
 * and acts on it inside Frame, so the outcome shows in the return value, in ButtonPressed() or in
 * the counters. Time is passed in, so nothing waits.
 */
#include <gtest/gtest.h>

#include "apps/client/player_policies.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"

namespace client {
namespace {

using game::fishing::pulling::ReelInputController;

// Counts the reel's presses and releases as the game would hear them.
class Reel : public ::testing::Test {
 protected:
  Reel() {
    reel.PointerDown.Add([this] { ++presses; });
    reel.PointerUp.Add([this] { ++releases; });
    reel.OnPowerMove.Add([this] { ++powerMoves; });
  }
  ReelInputController reel;
  int presses = 0;
  int releases = 0;
  int powerMoves = 0;
};

using RadarPlayer = Reel;

// Both sights carry Perfect, so the grade cannot be what holds the press back. The 600 frames run
// to almost 10 s, past the 6 s at which the grade test below accepts even None.
TEST_F(RadarPlayer, ALockedRadarOrAFieldStillAppearingGetsNoPress) {
  RadarPolicy policy(reel);
  for (int frame = 0; frame < 600; ++frame) {
    const double now = frame / 60.0;
    EXPECT_FALSE(policy.Frame({true, true, RadarResultType::Perfect}, now));
    EXPECT_FALSE(policy.Frame({false, false, RadarResultType::Perfect}, now));
  }
  EXPECT_EQ(presses, 0);
}

TEST_F(RadarPlayer, APressTheGameDidNotTakeIsFollowedByTheNextOne) {
  RadarPolicy policy(reel);
  const RadarSight perfect{false, true, RadarResultType::Perfect};
  EXPECT_TRUE(policy.Frame(perfect, 0));
  EXPECT_TRUE(reel.ButtonPressed());
  EXPECT_FALSE(policy.Frame(perfect, 1 / 60.0)) << "released the frame after";
  EXPECT_FALSE(reel.ButtonPressed());
  EXPECT_TRUE(policy.Frame(perfect, 2 / 60.0)) << "still aiming: the press was lost, so again";
  // The second press is still down here, hence two presses but one release.
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(releases, 1);
}

TEST_F(RadarPlayer, TheGradeThatIsGoodEnoughFallsWithTheSweepsTime) {
  struct Case {
    RadarResultType grade;
    double sweptSeconds;
    bool press;
  };
  const Case cases[] = {
      {RadarResultType::Perfect, 0, true},  {RadarResultType::Great, 2.9, false}, {RadarResultType::Great, 3, true},
      {RadarResultType::Nice, 5.9, false},  {RadarResultType::Nice, 6, true},     {RadarResultType::None, 6, true},
      {RadarResultType::None, 3.5, false},
  };
  for (const auto& c : cases) {
    // The policy is new for each case, but the reel is shared by them all.
    RadarPolicy policy(reel);
    // The sweep's clock starts at the first frame the marker moves.
    policy.Frame({false, true, RadarResultType::None}, 10);
    // Starting at 10 shows that the time counts from the sweep's start: measured from zero, Great
    // at 12.9 would already be past its 3 s limit and press.
    EXPECT_EQ(policy.Frame({false, true, c.grade}, 10 + c.sweptSeconds), c.press)
        << static_cast<int>(c.grade) << " after " << c.sweptSeconds << " s";
    policy.Reset();
  }
}

using FightPlayer = Reel;

TEST_F(FightPlayer, HoldHoldsTapTapsEveryQuarterSecondAndLetGoReleases) {
  FightPolicy policy(reel);
  policy.Frame({ReelButtonTextType::Hold}, 0);
  policy.Frame({ReelButtonTextType::Hold}, 0.1);
  EXPECT_TRUE(reel.ButtonPressed());
  EXPECT_EQ(presses, 1);

  // Down one frame, up the next, the next press a quarter second (four
  // frames of 1/16 s) after the last; the first frame lifts the held finger.
  for (int frame = 0; frame < 24; ++frame) {
    policy.Frame({ReelButtonTextType::Tap}, 1 + frame / 16.0);
    EXPECT_EQ(reel.ButtonPressed(), frame % 4 == 1) << "frame " << frame;
  }
  // Six taps, at frames 1, 5, 9, 13, 17 and 21, plus the one press of the hold.
  EXPECT_EQ(presses, 7);

  // The last tap frame left the button up, so a new hold is needed for LetGo to have something to
  // release.
  policy.Frame({ReelButtonTextType::Hold}, 3);
  policy.Frame({ReelButtonTextType::LetGo}, 3.05);
  EXPECT_FALSE(reel.ButtonPressed());
}

TEST_F(FightPlayer, PullWithTheBadgeSwipesUntilOnePowerMoveRunsAndThenLeavesTheButtonAlone) {
  reel.SetReelMode();
  reel.TogglePowerMove(true);
  // The reel button completes the swipe after 300 units of travel.
  float travelled = 0;
  reel.PointerDrag.Add([&](const game::fishing::pulling::ReelDragDelta& delta) {
    travelled += delta.Y;
    if (travelled >= 300) reel.EndDrag();
  });
  FightPolicy policy(reel);
  policy.Frame({ReelButtonTextType::Pull, false, false}, 0);
  EXPECT_EQ(presses, 0) << "no badge, no swipe";

  bool running = false;
  for (int frame = 1; frame < 20; ++frame) {
    policy.Frame({ReelButtonTextType::Pull, !running, running}, frame / 60.0);
    // Set after Frame returns, so the policy sees the move running, and the badge gone, from the
    // next frame on. The frames left after the swipe check that it does not start another.
    if (powerMoves > 0) running = true;
  }
  EXPECT_EQ(presses, 1);
  EXPECT_FLOAT_EQ(travelled, 300) << "100 units a frame, three frames";
  EXPECT_EQ(powerMoves, 1);
  EXPECT_EQ(policy.PowerMovesStarted(), 1);
  EXPECT_FALSE(reel.ButtonPressed());
}

}  // namespace
}  // namespace client
