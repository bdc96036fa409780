#include <gtest/gtest.h>

#include "game/fishing/pulling/fight_policy.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"

namespace game::fishing::pulling {
namespace {

// Counts the reel's presses and releases as the game would hear them.
class FightPlayer : public ::testing::Test {
 protected:
  FightPlayer() {
    reel.PointerDown.Add([this] { ++presses; });
    reel.PointerUp.Add([this] { ++releases; });
    reel.OnPowerMove.Add([this] { ++powerMoves; });
  }
  ReelInputController reel;
  int presses = 0;
  int releases = 0;
  int powerMoves = 0;
};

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
  EXPECT_EQ(presses, 7);

  policy.Frame({ReelButtonTextType::Hold}, 3);
  policy.Frame({ReelButtonTextType::LetGo}, 3.05);
  EXPECT_FALSE(reel.ButtonPressed());
}

TEST_F(FightPlayer, PullWithTheBadgeSwipesUntilOnePowerMoveRunsAndThenLeavesTheButtonAlone) {
  reel.SetReelMode();
  reel.TogglePowerMove(true);
  // The reel button completes the swipe after 300 units of travel.
  float travelled = 0;
  reel.PointerDrag.Add([&](const ReelDragDelta& delta) {
    travelled += delta.Y;
    if (travelled >= 300) reel.EndDrag();
  });
  FightPolicy policy(reel);
  policy.Frame({ReelButtonTextType::Pull, false, false}, 0);
  EXPECT_EQ(presses, 0) << "no badge, no swipe";

  bool running = false;
  for (int frame = 1; frame < 20; ++frame) {
    policy.Frame({ReelButtonTextType::Pull, !running, running}, frame / 60.0);
    if (powerMoves > 0) running = true;
  }
  EXPECT_EQ(presses, 1);
  EXPECT_FLOAT_EQ(travelled, 300) << "100 units a frame, three frames";
  EXPECT_EQ(powerMoves, 1);
  EXPECT_EQ(policy.PowerMovesStarted(), 1);
  EXPECT_FALSE(reel.ButtonPressed());
}

}  // namespace
}  // namespace game::fishing::pulling
