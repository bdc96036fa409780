#pragma once
// A developer's preview of the two positioned popups: each frame it shows the
// ones it was given at its own place, the chest popup with the accumulative
// chest and the plain one with a sample text. No game flow uses it.
#if ORV_DEVELOPER_TOOLS
#include <memory>

#include "platform/engine/game_object.h"

namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::ui {
class PositionedPopupController;
}

namespace game::features::chests {

class ChestPositionedPopupController;

class PopupTester final : public platform::engine::Component {
 public:
  // Set in the layout; either may be left empty.
  std::shared_ptr<ChestPositionedPopupController> _chestPositionedPopupController;
  std::shared_ptr<ui::PositionedPopupController> _positionedPopupController;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::balancing::GameBalancingProvider> balancing);
  void Update() override;

 private:
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
};

}  // namespace game::features::chests
#endif
