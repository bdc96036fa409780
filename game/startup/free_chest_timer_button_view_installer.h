#pragma once
// The scene installer of the main screen's free chest button: the free chest
// presenter, made with the scene's container and bound under all its faces
// and its own type, and the button laid out in the scene, which the
// presenter draws and the hub listens to.
#include <memory>

#include "platform/engine/container_contexts.h"

namespace game::ui {
class FreeChestTimerButtonView;
}

namespace game::startup {

class FreeChestTimerButtonViewInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;

  // Editor-set; required.
  std::shared_ptr<ui::FreeChestTimerButtonView> _freeChestTimerButtonView;
};

}  // namespace game::startup
