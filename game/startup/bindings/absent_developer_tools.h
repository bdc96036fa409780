#pragma once
// What answers for the developer tools in a build without them: the
// performance overlay finds no benchmark and the round's cheat hooks do
// nothing.
#include "game/fishing/states/fishing_cheat_hooks.h"
#include "game/services/performance/performance_manager_hud.h"
#include "platform/di/dependencies.h"

namespace game::startup {

class AbsentDeveloperTools final : public services::performance::IBenchmarkCheats,
                                   public fishing::IFishCheatsHook,
                                   public fishing::IPowerCheatsHook {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<services::performance::IBenchmarkCheats, fishing::IFishCheatsHook,
                                             fishing::IPowerCheatsHook>;

  bool BenchmarkAvailable() const override { return false; }
  void StartBenchmark() override {}
  void StopBenchmark() override {}
  void ApplyFishCheats() override {}
  void ApplyPowerCheats() override {}
};

}  // namespace game::startup
