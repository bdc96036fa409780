#pragma once
// The player-info widget and its level bar as the rest of the game sees
// them: the hub listens to avatar clicks and switches the bars' update
// mode, the menus hold the bars still while experience flies to them and
// redraw them, the tutorial waits for the end of a level-up.
#include <functional>

#include "platform/system/delegate.h"
#include "platform/system/disposable.h"

namespace platform::engine {
class RectTransform;
class Transform;
}  // namespace platform::engine

namespace game::ui {

class ILevelProgressBar {
 public:
  virtual ~ILevelProgressBar() = default;
  // The level-up animation ended. The handle removes exactly this handler.
  virtual platform::DisposablePtr AddLvlUpAnimationEnded(platform::Action handler) = 0;
  virtual void RemoveLvlUpAnimationEnded(const platform::Action& handler) = 0;
  virtual void UpdateVisuals(bool immediate, std::function<void()> onComplete) = 0;
  virtual void SwitchToManualUpdate() = 0;
  virtual void SwitchToAutomaticUpdate() = 0;
  virtual void RestoreUpdateMode() = 0;
  // A redraw with no completion action.
  void UpdateVisuals() { UpdateVisuals(false, nullptr); }
};

class IPlayerInfoController {
 public:
  virtual ~IPlayerInfoController() = default;
  // The avatar was clicked. The handle removes exactly this handler.
  virtual platform::DisposablePtr AddAvatarClicked(platform::Action handler) = 0;
  virtual void RemoveAvatarClicked(const platform::Action& handler) = 0;
  virtual ILevelProgressBar* GetProgressBar() = 0;
  virtual platform::engine::RectTransform* GetRectTransform() = 0;
  virtual platform::engine::Transform* GetTransform() = 0;
};

}  // namespace game::ui
