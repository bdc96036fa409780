// The success state: the claim, the screen and the fish's drag, on
// hand-driven frames with stand-in neighbours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fishing/tests/successful_fishing_fixture.h"

namespace game::fishing::testing::success {
namespace {

TEST_F(SuccessStateTest, TheClaimIsUsableBeforeTheDataAndTheClaimUndoesTheShowInOrder) { ClaimAfterTheData(25); }

TEST_F(SuccessStateTest, AClaimWithNoGoldStillFliesItsZeroCoins) { ClaimAfterTheData(0); }

// The claim comes while the data is still missing. The late data and five further frames must then
// neither open the screen nor cause a second exit.
TEST_F(SuccessStateTest, AClaimBeforeTheDataLeavesNoScreenToOpenLater) {
  Enter();
  engine.Step(3);
  screen->ClaimClicked();
  engine.Step(2);
  DataArrives(10);
  engine.Step(5);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "screen shown"), 0) << "the state was left before the data came";
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "exit"), 1);
}

TEST_F(SuccessStateTest, DraggingATenthOfTheWidthInOneFrameTurnsTheFishAboutItsVerticalAxis) {
  // The resolution is global, so it is kept here and put back at the end for the tests that
  // follow.
  const auto before = platform::engine::Screen::currentResolution();
  platform::engine::Screen::SetResolution(1000, 500);
  rotator->SetFish(fishes->fish);
  platform::ui::PointerEventData data;
  data.position = {400, 250};
  rotator->BeginDrag(data);
  engine.Step(1);  // the drag's frame: 1/60 s
  data.position = {500, 90};  // the vertical part is ignored
  rotator->Drag(data);
  const Quaternion turned = pivot->rotation();
  // For a turn about the vertical axis alone, y is the sine and w the cosine of half the angle,
  // hence twice the arctangent.
  const float degrees = 2 * std::atan2(turned.y, turned.w) * 180 / static_cast<float>(M_PI);
  // Moving 100 of 1000 pixels is 0.1 of the width, which gives -10000 * 0.1 * 5 / 60, about -83.33
  // degrees.
  EXPECT_NEAR(degrees, -10000 * 0.1f * 5 / 60, 0.05f);
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.z, 0, 1e-6);
  rotator->SetFish(nullptr);
  platform::engine::Screen::SetResolution(before.width, before.height);
}

}  // namespace
}  // namespace game::fishing::testing::success
