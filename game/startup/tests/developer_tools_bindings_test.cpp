// The developer tools in the project container: the performance overlay's
// benchmark switch and the round's two cheat hooks reach one cheats
// service, and without the tools an empty stand-in answers for all three.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/states/fishing_cheat_hooks.h"
#include "game/services/performance/performance_manager_hud.h"
#include "game/startup/bindings/absent_developer_tools.h"
#include "game/startup/tests/project_fixture.h"
#include "platform/di/factory.h"
#if ORV_DEVELOPER_TOOLS
#include "game/dev_tools/cheats/benchmark_ai_settings.h"
#include "game/dev_tools/cheats/fishing_cheats.h"
#include "game/dev_tools/scene_cheats/cheats_rect_manager.h"
#endif

namespace game::startup::testing {
namespace {

namespace sp = game::services::performance;
using Strings = std::vector<std::string>;

TEST(AbsentDeveloperToolsTest, OffersNoBenchmarkAndHooksThatDoNothing) {
  platform::engine::ScopedLogCapture log;
  AbsentDeveloperTools tools;
  tools.StartBenchmark();
  EXPECT_FALSE(tools.BenchmarkAvailable());
  tools.StopBenchmark();
  tools.ApplyFishCheats();
  tools.ApplyPowerCheats();
  EXPECT_TRUE(log->Entries().empty());
}

class DeveloperToolsBindings : public ProjectContainerTest {};

// Resolves the three interfaces the same way in both builds, then checks what stands behind them.
// The fixture has to be started first, because the project container is looked up afterwards and
// everything is resolved from it.
TEST_F(DeveloperToolsBindings, TheOverlaysSwitchAndTheRoundsHooksReachOneService) {
  ProjectFixture fixture;
  fixture.Start(engine);
  auto project = Project();
  ASSERT_NE(project, nullptr);
  const auto benchmark = project->Resolve<sp::IBenchmarkCheats>();
  const auto fishHook = project->Resolve<fishing::IFishCheatsHook>();
  const auto powerHook = project->Resolve<fishing::IPowerCheatsHook>();
#if ORV_DEVELOPER_TOOLS
  const auto cheats = project->Resolve<dev_tools::FishingCheats>();
  // Each cast turns the service pointer into the interface's own base pointer before comparing.
  // With several bases these addresses can differ inside one object, so equality here means the
  // same instance, not merely the same type.
  EXPECT_EQ(benchmark.get(), static_cast<sp::IBenchmarkCheats*>(cheats.get()));
  EXPECT_EQ(fishHook.get(), static_cast<fishing::IFishCheatsHook*>(cheats.get()));
  EXPECT_EQ(powerHook.get(), static_cast<fishing::IPowerCheatsHook*>(cheats.get()));
  EXPECT_NE(project->Resolve<dev_tools::CheatsRectManager>(), nullptr);
  // The benchmark player's designer values, as shipped.
  const auto settings = project->Resolve<dev_tools::BenchmarkAiSettings>();
  EXPECT_EQ(settings->FishHealth, 4000);
  EXPECT_FLOAT_EQ(settings->TensionBarEdgeValue, 0.95f);
  EXPECT_FLOAT_EQ(settings->DelayBeforeButtonPress, 3);

  // The overlay's "Disabled" reaches the service.
  auto hud = project->Resolve<platform::di::PlaceholderFactory<sp::PerformanceManagerHud>>()->Create();
  // Start-up may already have logged, so the log is emptied to leave only what the press writes.
  // The comparison is with a one-element list, so a second plain log entry would fail it too.
  engineLog->Clear();
  EXPECT_TRUE(hud->Press("Disabled", "benchmark enabled"));
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Log), Strings{"Roger that!No benchmark found"});
#else
  EXPECT_NE(std::dynamic_pointer_cast<AbsentDeveloperTools>(benchmark), nullptr);
  EXPECT_FALSE(benchmark->BenchmarkAvailable());
  EXPECT_NE(fishHook, nullptr);
  EXPECT_NE(powerHook, nullptr);
#endif
}

}  // namespace
}  // namespace game::startup::testing
