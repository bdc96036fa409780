/*
 * Passes the button's presses on to OnClick and ignores show and hide calls while the state is
 * locked.
 */
#include "game/features/duels/screens/surrender_button_controller.h"

#include "platform/ui/widgets.h"

namespace game::features::duels {

SurrenderButtonController::~SurrenderButtonController() {
  if (_click) _click->Dispose();
}

void SurrenderButtonController::Awake() {
  // The _click check keeps a repeated Awake from subscribing again, which would raise OnClick
  // twice per press.
  if (_button && !_click) _click = _button->onClick.Add([this] { OnClick.Invoke(); });
}

void SurrenderButtonController::OnCloned(const platform::engine::CloneMap& map) { map.Remap(_button); }

void SurrenderButtonController::Show() {
  if (!_activenessLocked) BaseViewController::Show();
}

void SurrenderButtonController::Hide(bool skipAnimation) {
  if (!_activenessLocked) BaseViewController::Hide(skipAnimation);
}

}  // namespace game::features::duels
