#pragma once
// Soft-masked graphics stop drawing after a resolution or focus change on
// some devices; switching every one off and on again on the next frame makes
// them rebuild. Runs on the first frame too.
#include <memory>

#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/frame_updates_manager.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace game::ui {

class MaskableGraphicsMassFix final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<Quellbay::Utils::CoroutineManager, Quellbay::Utils::FrameUpdatesManager>;

  MaskableGraphicsMassFix(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                          std::shared_ptr<Quellbay::Utils::FrameUpdatesManager> frameUpdatesManager);
  ~MaskableGraphicsMassFix() override { Dispose(); }
  void Dispose() override;

 private:
  void OnUpdate();
  void Fix();

  int _lastWidth = 0;
  int _lastHeight = 0;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<Quellbay::Utils::FrameUpdatesManager> _frameUpdatesManager;
  platform::engine::RoutineHandle _pending;
  platform::DisposablePtr _updateSubscription;
  platform::DisposablePtr _focusSubscription;
};

}  // namespace game::ui
