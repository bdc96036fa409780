/*
 * Drives a button that tells taps from holds, a sliding switch and a click-to-copy button. The
 * first is a small state machine: pointer events start and end a press, and Update turns a long
 * press into a hold. The switch slides its knob between two mirrored positions, and the copier
 * leaves the success notice to its subclass.
 */
#include "game/ui/widgets/interactive_widgets.h"

#include "platform/async/frame_awaitables.h"
#include "platform/engine/time.h"
#include "platform/ui/clipboard.h"

namespace game::ui {

namespace engine = platform::engine;

void ExtendedButton::Update() {
  if (!IsInteractable()) {
    if (_currentSate != InternalStates::Disabled) _currentSate = InternalStates::Disabled;
    return;
  }
  // Becoming interactable again leads back to Ready, the one state from which a press can start.
  if (_currentSate == InternalStates::Disabled) _currentSate = InternalStates::Ready;
  if (_currentSate != InternalStates::Interacted) return;
  // The countdown runs on scaled game time and only while pressed; at the default threshold of
  // 0.5, the hold starts once half a second has been used up.
  _t -= engine::Time::deltaTime();
  if (_t <= 0) {
    _currentSate = InternalStates::HoldStarted;
    OnHold(true);
  }
}

void ExtendedButton::OnPointerDown(platform::ui::PointerEventData&) {
  if (_currentSate != InternalStates::Ready) return;
  _t = _holdThreshold;
  _currentSate = InternalStates::Interacted;
  OnPress(true);
}

void ExtendedButton::OnPointerUp(platform::ui::PointerEventData&) { Release(); }
void ExtendedButton::OnPointerExit(platform::ui::PointerEventData&) { Release(); }

// Ends a press as a tap or as a hold, never both. It returns to Ready, so a pointer exit followed
// by a pointer up reports the release once.
void ExtendedButton::Release() {
  if (_currentSate == InternalStates::Interacted) {
    _t = 0;
    _currentSate = InternalStates::Tapped;
    OnPress(false);
    OnTap();
    _currentSate = InternalStates::Ready;
  } else if (_currentSate == InternalStates::HoldStarted) {
    _t = 0;
    _currentSate = InternalStates::HoldEnded;
    OnPress(false);
    OnHold(false);
    _currentSate = InternalStates::Ready;
  }
}

void SwitchHandler::Start() {
  // The knob's starting x is taken as the on position and its negative as off: 40 means on at 40
  // and off at -40.
  _onValue = _switchBtn ? _switchBtn->localPosition().x : 0;
  _isInteractable = _button ? _button->interactable() : true;
  SetKnobX(_enabled ? _onValue : -_onValue);
}

void SwitchHandler::SetKnobX(float x) {
  if (!_switchBtn) return;
  auto position = _switchBtn->localPosition();
  position.x = x;
  _switchBtn->SetLocalPosition(position);
}

void SwitchHandler::SetEnabled(bool value) {
  // Before Start has read the on position, only the flag is stored, and Start then places the knob
  // from it.
  if (value != _enabled && _onValue != 0 && _switchBtn) {
    if (_button) _button->SetInteractable(false);
    auto* knob = _switchBtn.get();
    _tween = platform::ui::Tweens::To([knob] { return knob->localPosition().x; },
                                      [this](float x) { SetKnobX(x); }, value ? _onValue : -_onValue, 0.2f);
    _tween->SetTarget(_switchBtn);
    _tween->OnComplete([this] {
      // Restores the state read in Start, so a button that was locked from the beginning stays
      // locked.
      if (_button) _button->SetInteractable(_isInteractable);
    });
  }
  _enabled = value;
}

void TextCopier::Awake() {
  if (!_copyButton) return;
  _subscription = _copyButton->onClick.Add([this] {
    platform::ui::Clipboard::SetText(_targetText ? _targetText->text() : std::string());
    NotifyPlayerAboutSuccess();
  });
}

void TextCopier::OnDestroy() {
  // The member is emptied before the disposal, so a repeated call finds nothing to dispose.
  if (_subscription) std::exchange(_subscription, nullptr)->Dispose();
}

void UserIdCopier::NotifyPlayerAboutSuccess() {
  if (!_idCopiedHint) return;
  _idCopiedHint->SetActive(true);
  // Seconds become milliseconds, so 2 waits 2000; widening first keeps the product from
  // overflowing 32 bits.
  HideAfter(_idCopiedHint, static_cast<int64_t>(_hintShowTime) * 1000).Forget();
}

platform::async::Task<> UserIdCopier::HideAfter(std::weak_ptr<engine::GameObject> hint, int64_t milliseconds) {
  co_await platform::async::DelayRealtime(milliseconds);
  // The weak pointer does not keep the hint alive through the wait, so it may be gone or destroyed
  // by now.
  if (auto alive = hint.lock(); alive && !alive->IsDestroyed()) alive->SetActive(false);
}

}  // namespace game::ui
