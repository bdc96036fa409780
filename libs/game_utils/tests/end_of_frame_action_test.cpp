#include "libs/game_utils/end_of_frame_action.h"

#include <gtest/gtest.h>

#include <memory>

#include "libs/game_utils/tests/frame_test_support.h"
#include "platform/engine/frame_loop.h"

namespace game_utils_tests {
namespace {

class EndOfFrameActionTest : public FrameTest {};

TEST_F(EndOfFrameActionTest, RunsOnceAtTheEndOfTheFrameAndReleasesItsWait) {
  int runs = 0;
  auto action = Quellbay::Utils::AtEndOfFrame([&] { ++runs; });
  EXPECT_FALSE(action.wait.predicate());
  engine.Step();
  engine.Step();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(action.wait.predicate());
}

// An owner let go during an end of frame already under way (a scene torn
// down by an earlier handler) must not be called back.
TEST_F(EndOfFrameActionTest, AnActionLetGoByAnEarlierHandlerOfTheSameEndOfFrameDoesNotRun) {
  int runs = 0;
  std::unique_ptr<Quellbay::Utils::EndOfFrameAction> action;
  auto earlier = platform::engine::FrameLoop::Current()->OnEndOfFrame.Add(platform::Action([&] { action.reset(); }));
  action.reset(new auto(Quellbay::Utils::AtEndOfFrame([&] { ++runs; })));
  engine.Step();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(action, nullptr);
  earlier->Dispose();
}

}  // namespace
}  // namespace game_utils_tests
