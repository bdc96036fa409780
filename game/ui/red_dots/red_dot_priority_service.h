#pragma once
// Shakes, at a steady rhythm, the one most important shown dot of the main
// screen, so several badges never shake at once.
#include <map>
#include <memory>

#include "game/ui/red_dots/red_dot_interfaces.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"

namespace game::ui {

class RedDotPriorityService final : public IRedDotPriorityService {
 public:
  using CoroutineManager = Quellbay::Utils::CoroutineManager;
  using Dependencies = platform::di::Deps<RedDotPrioritySettings, RedDotControllerSettings, CoroutineManager>;

  RedDotPriorityService(std::shared_ptr<const RedDotPrioritySettings> settings,
                        std::shared_ptr<const RedDotControllerSettings> redDotSettings,
                        std::shared_ptr<CoroutineManager> coroutineManager);
  ~RedDotPriorityService() override;

  // ArgumentException naming the category when it is registered already
  // (the first registration stays); callers unregister first.
  void RegisterDot(RedDotCategory category, std::shared_ptr<IRedDotController> dot) override;
  void UnregisterDot(RedDotCategory category) override;
  void RunPriorityShakeLoop() override;
  void StopPriorityShakeLoop() override;
  bool LoopRunning() const { return static_cast<bool>(_loopCoroutine); }

 private:
  platform::engine::Routine ShakeLoop();

  std::shared_ptr<const RedDotPrioritySettings> _settings;
  std::shared_ptr<const RedDotControllerSettings> _redDotSettings;
  std::shared_ptr<CoroutineManager> _coroutineManager;
  std::map<RedDotCategory, std::shared_ptr<IRedDotController>> _dots;
  platform::engine::RoutineHandle _loopCoroutine;
};

}  // namespace game::ui
