#pragma once
// The location scene's chest views, each bound by an installer component that
// holds the view as the scene lays it out: the main screen's strip, the
// chest details popup and the chest opening screen with its presenter and
// the root that shows it whenever a chest waits. An empty view field fails
// the scene's build and names itself.
#include <memory>

#include "platform/engine/container_contexts.h"

namespace game::features::chests {

class ChestPopupController;
class ChestRewardView;
class ChestsSlotsViewController;

class ChestsSlotsInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;

  std::shared_ptr<ChestsSlotsViewController> _chestsSlotsViewController;
};

class ChestPopupControllerInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;

  std::shared_ptr<ChestPopupController> _chestPopupController;
};

class ChestRewardViewInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;

  std::shared_ptr<ChestRewardView> _chestRewardView;
};

}  // namespace game::features::chests
