// The benchmark player made through the loaded location scene: it takes
// the scene's own round machine, reel and hub, and its stop lets the round
// go on without it.
#include <gtest/gtest.h>

#if ORV_DEVELOPER_TOOLS
#include <memory>

#include "game/dev_tools/cheats/benchmark_user_ai.h"
#include "game/dev_tools/cheats/fishing_cheats.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/services/performance/performance_manager_hud.h"
#include "game/startup/tests/scene_fixture.h"
#include "platform/di/factory.h"

namespace game::startup::testing {
namespace {

TEST_F(SceneInstallers, TheOverlaysBenchmarkPlaysTheLoadedScene) {
  Load();
  auto cheats = Project()->Resolve<dev_tools::FishingCheats>();
  auto hud = Project()->Resolve<platform::di::PlaceholderFactory<services::performance::PerformanceManagerHud>>()->Create();
  ASSERT_TRUE(hud->Press("Enabled", "benchmark enabled"));
  ASSERT_NE(cheats->Benchmark(), nullptr);
  EXPECT_TRUE(cheats->BenchmarkAvailable());
  EXPECT_FALSE(cheats->Benchmark()->Stopped());
  ASSERT_TRUE(hud->Press("Disabled", "benchmark enabled"));
  EXPECT_TRUE(cheats->Benchmark()->Stopped());
  EXPECT_TRUE(cheats->BenchmarkAvailable());
}

}  // namespace
}  // namespace game::startup::testing
#endif
