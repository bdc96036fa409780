/*
 * Presses the space key through simulated frames and checks which rod ids the tester asks its
 * loader for. Every load stays pending, so a tester that waited for one would never get past the
 * first id.
 */
#if ORV_DEVELOPER_TOOLS
#include "game/fishing/rod/rod_reloading_tester.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/fishing/rod/game_rod.h"
#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/input.h"

namespace game::fishing {
namespace {

using platform::engine::Input;
using platform::engine::KeyCode;

// Loads that never finish, recorded by id.
class HeldLoads final : public IGameRodProviderLoader {
 public:
  std::vector<int32_t> asked;
  platform::async::Task<std::shared_ptr<IGameRod>> LoadRodAsync(int32_t rodId) override {
    asked.push_back(rodId);
    // The source is shared by all the loads, and nothing here completes it.
    return pending.Task();
  }
  void ReleaseRodPool() override {}
  platform::async::TaskCompletionSource<std::shared_ptr<IGameRod>> pending;
};

TEST(RodReloadingTester, EachSpacePressStartsTheNextOfTenRodsWithoutWaitingForTheLast) {
  platform::engine::FrameDriver engine;
  auto loads = std::make_shared<HeldLoads>();
  RodReloadingTester tester(loads);
  auto frame = [&] {
    engine.Step();
    tester.Tick();
  };
  frame();
  EXPECT_TRUE(loads->asked.empty());
  // Eleven presses cover one full round and its wrap: ids 1 to 9, then 0 as the tenth, then 1
  // again.
  for (int press = 0; press < 11; ++press) {
    Input::PressKey(KeyCode::Space);
    frame();
    frame();  // still held: no second load
    Input::ReleaseKey(KeyCode::Space);
  }
  EXPECT_EQ(loads->asked, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
}

}  // namespace
}  // namespace game::fishing
#endif
