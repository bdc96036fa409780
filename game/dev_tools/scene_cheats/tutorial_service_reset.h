#pragma once
// Clears every tutorial overlay from the fishing screen and gives the hub
// its start-fishing and duel buttons back, for a developer whose lesson got
// stuck.
#include <memory>

#include "platform/di/dependencies.h"

namespace game::ui {
class ArrowsUiHighlightController;
class IHintService;
class InputLockController;
class ShadowsUiHighlightController;
}  // namespace game::ui
namespace game::fishing {
class FishingGameInterfaceController;
}

namespace game::dev_tools {

class TutorialServiceReset final {
 public:
  using Dependencies = platform::di::Deps<ui::ArrowsUiHighlightController, ui::ShadowsUiHighlightController, ui::IHintService,
                                          ui::InputLockController, fishing::FishingGameInterfaceController>;

  TutorialServiceReset(std::shared_ptr<ui::ArrowsUiHighlightController> arrows,
                       std::shared_ptr<ui::ShadowsUiHighlightController> shadows, std::shared_ptr<ui::IHintService> hintService,
                       std::shared_ptr<ui::InputLockController> inputLock,
                       std::shared_ptr<fishing::FishingGameInterfaceController> interfaceController);

  // Arrows and shadow hidden, every hint hidden, the input lock without
  // holes and off, the hub's two buttons interactable, the duel button's
  // lock refreshed and the start-fishing button on.
  void Reset();

 private:
  std::shared_ptr<ui::ArrowsUiHighlightController> _arrows;
  std::shared_ptr<ui::ShadowsUiHighlightController> _shadows;
  std::shared_ptr<ui::IHintService> _hintService;
  std::shared_ptr<ui::InputLockController> _inputLock;
  std::shared_ptr<fishing::FishingGameInterfaceController> _interfaceController;
};

}  // namespace game::dev_tools
