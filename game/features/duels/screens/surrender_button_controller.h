#pragma once
// The give-up button of the in-duel interface. Its shown or hidden state can
// be frozen so that later show and hide calls leave it as it is.
#include <memory>

#include "game/ui/duel_faces.h"
#include "game/ui/view_controllers.h"
#include "platform/system/disposable.h"

namespace platform::ui {
class Button;
}

namespace game::features::duels {

class SurrenderButtonController final : public ui::BaseViewController, public ui::ISurrenderButtonController {
 public:
  SurrenderButtonController() = default;
  SurrenderButtonController(const SurrenderButtonController& other) : BaseViewController(other), _button(other._button) {}
  ~SurrenderButtonController() override;

  void LockActivenessInCurrentState() override { _activenessLocked = true; }
  void UnlockActiveness() override { _activenessLocked = false; }
  bool ActivenessLocked() const { return _activenessLocked; }
  void Show() override;
  void Hide() override { Hide(false); }
  void Hide(bool skipAnimation) override;

  std::shared_ptr<platform::ui::Button> _button;

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  bool _activenessLocked = false;
  platform::DisposablePtr _click;
};

}  // namespace game::features::duels
