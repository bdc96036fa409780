/*
 * Checks when RadarPolicy presses the reel, by feeding it sights and times and listening to a real
 * ReelInputController. Frame returns whether it pressed in that frame, while the counters show
 * what reached the reel. The policy carries a press and the sweep's start over from one frame to
 * the next, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "apps/client/radar_policy.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"

namespace client {
namespace {

using game::fishing::pulling::ReelInputController;

// Counts the reel's presses and releases as the game would hear them.
class RadarPlayer : public ::testing::Test {
 protected:
  RadarPlayer() {
    reel.PointerDown.Add([this] { ++presses; });
    reel.PointerUp.Add([this] { ++releases; });
  }
  ReelInputController reel;
  int presses = 0;
  int releases = 0;
};

TEST_F(RadarPlayer, ALockedRadarOrAFieldStillAppearingGetsNoPress) {
  RadarPolicy policy(reel);
  for (int frame = 0; frame < 600; ++frame) {
    const double now = frame / 60.0;
    // Perfect is good enough from the start of a sweep, so only the two flags can be holding the
    // press back.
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
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(releases, 1);
}

TEST_F(RadarPlayer, TheGradeThatIsGoodEnoughFallsWithTheSweepsTime) {
  struct Case {
    RadarResultType grade;
    double sweptSeconds;
    bool press;
  };
  // Great passes from 3 s, Nice and None from 6 s; the rows at 2.9 and 5.9 show that the limits
  // themselves are included.
  const Case cases[] = {
      {RadarResultType::Perfect, 0, true},  {RadarResultType::Great, 2.9, false}, {RadarResultType::Great, 3, true},
      {RadarResultType::Nice, 5.9, false},  {RadarResultType::Nice, 6, true},     {RadarResultType::None, 6, true},
      {RadarResultType::None, 3.5, false},
  };
  for (const auto& c : cases) {
    RadarPolicy policy(reel);
    // The sweep's clock starts at the first frame the marker moves.
    policy.Frame({false, true, RadarResultType::None}, 10);
    EXPECT_EQ(policy.Frame({false, true, c.grade}, 10 + c.sweptSeconds), c.press)
        << static_cast<int>(c.grade) << " after " << c.sweptSeconds << " s";
    policy.Reset();
  }
}

}  // namespace
}  // namespace client
