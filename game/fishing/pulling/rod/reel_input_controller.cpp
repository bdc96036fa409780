/*
 * Pointer calls record a press and its time, and the per-frame Update compares that time with the
 * tap threshold to decide Holding. SetHolding and SetTaped raise OnStateChange only when the value
 * really changes, so calling them each frame stays quiet. Both mode switches turn power-move mode
 * off before they announce the new mode.
 */
#include "game/fishing/pulling/rod/reel_input_controller.h"

#include "platform/engine/time.h"

namespace game::fishing::pulling {

using platform::engine::Time;

ReelInputController::ReelInputController() { SetReelMode(); }

void ReelInputController::SetPowerMoveModeActive(bool value) {
  _powerMoveModeActive = value;
  _powerMoveAreaReceivesTouches = value;
}

float ReelInputController::CurrentTapDuration() const { return static_cast<float>(Time::time() - _pressTimestamp); }

void ReelInputController::SetReelMode() {
  _buttonEnabled = false;
  TogglePowerMove(false);
  ReelModeEnabled();
}

void ReelInputController::SetButtonMode() {
  _buttonEnabled = true;
  TogglePowerMove(false);
  ButtonModeEnabled();
}

void ReelInputController::TogglePowerMove(bool value) {
  SetPowerMoveModeActive(value);
  PowerMoveToggled(value);
}

void ReelInputController::OnPointerDown(const ReelPointerEvent*) {
  if (IsButtonMode()) return;
  _powerMoveTaped = false;
  // A second press without a release drops the running hold, and the new stamp starts its wait
  // again from zero.
  if (_holding) SetHolding(false);
  if (!_taped) SetTaped(true);
  _buttonPressed = true;
  _pressTimestamp = Time::time();
  PointerDown();
}

void ReelInputController::OnPointerUp(const ReelPointerEvent*) {
  if (_holding) SetHolding(false);
  _buttonPressed = false;
  PointerUp();
}

void ReelInputController::OnPointerDrag(const ReelPointerEvent* eventData) {
  if (IsButtonMode() || !_powerMoveModeActive) return;
  ReelDragDelta delta;
  if (eventData) delta = {eventData->DeltaX.value_or(0), eventData->DeltaY.value_or(0)};
  // A null event or absent deltas also end up as zero here, so listeners get only real movement.
  if (delta.X == 0 && delta.Y == 0) return;
  PointerDrag(delta);
}

void ReelInputController::EndDrag() {
  // OnPowerMove goes out before PointerUp. The flag then stays set until the next accepted press
  // or OnDisable, so ending the drag twice raises one OnPowerMove.
  if (!_powerMoveTaped) SetPowerMoveTaped(true);
  OnPointerUp();
}

void ReelInputController::ClickButton() {
  if (_buttonEnabled) OnClick();
}

void ReelInputController::OnDisable() {
  if (_holding) SetHolding(false);
  if (_taped) SetTaped(false);
  _powerMoveTaped = false;
  TogglePowerMove(false);
  _buttonPressed = false;
}

void ReelInputController::Update() {
  // With the default 0.2 s, a press at 10.0 is not yet a hold at 10.1 and is one at 10.3.
  SetHolding(_buttonPressed && Time::time() - _pressTimestamp > static_cast<double>(_tapDuration));
}

void ReelInputController::LateUpdate() {
  if (_taped) SetTaped(false);
}

void ReelInputController::SetHolding(bool value) {
  if (_holding == value) return;
  _holding = value;
  OnStateChange();
}

void ReelInputController::SetTaped(bool value) {
  if (_taped == value) return;
  _taped = value;
  OnStateChange();
}

void ReelInputController::SetPowerMoveTaped(bool value) {
  if (_powerMoveTaped == value) return;
  _powerMoveTaped = value;
  if (value) OnPowerMove();
}

}  // namespace game::fishing::pulling
