/*
 * Turns the caption of each frame into pointer calls on the reel, with _down mirroring the finger
 * so that repeated presses and releases are dropped.
 */
#include "game/fishing/pulling/fight_policy.h"

#include "game/fishing/pulling/rod/reel_input_controller.h"

namespace game::fishing::pulling {

void FightPolicy::Press() {
  if (_down) return;
  _reel.OnPointerDown();
  _down = true;
}

void FightPolicy::Release() {
  if (!_down) return;
  _reel.OnPointerUp();
  _down = false;
}

void FightPolicy::Frame(const FightSight& sight, double nowSeconds) {
  // The swipe ends with the finger lifted by the button itself.
  if (_swiping && (!_reel.ButtonPressed() || sight.PowerMoveRunning)) {
    _swiping = false;
    // The button may have let go without Release, so the mirror is read back; a stale true would
    // make the next Press do nothing.
    _down = _reel.ButtonPressed();
    if (sight.PowerMoveRunning) ++_powerMovesStarted;
  }
  if (sight.PowerMoveRunning) return;
  switch (sight.Caption) {
    case ReelButtonTextType::Hold:
      Press();
      break;
    case ReelButtonTextType::Tap:
      if (_down) {
        // A press at 1.00 s is released the next frame, and the next press waits until 1.25 s.
        Release();
      } else if (!_lastTap || nowSeconds - *_lastTap >= kTapPeriodSeconds) {
        Press();
        _lastTap = nowSeconds;
      }
      break;
    case ReelButtonTextType::Pull:
      if (!sight.PowerUpShown) break;
      if (!_swiping) {
        // Lifting first gives the swipe a fresh pointer-down even after a hold.
        Release();
        Press();
        _swiping = true;
        break;
      }
      {
        ReelPointerEvent drag{0.0f, kSwipeStep};
        _reel.OnPointerDrag(&drag);
      }
      break;
    case ReelButtonTextType::LetGo:
    case ReelButtonTextType::Throw:
    case ReelButtonTextType::None:
      Release();
      break;
  }
}

void FightPolicy::Reset() {
  Release();
  _swiping = false;
  _lastTap.reset();
}

}  // namespace game::fishing::pulling
