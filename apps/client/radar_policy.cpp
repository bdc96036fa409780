/*
 * Turns the radar's sight into a two-frame press of the reel: down on the frame that qualifies, up
 * on the next call.
 */
#include "apps/client/radar_policy.h"

#include "game/fishing/pulling/rod/reel_input_controller.h"

namespace client {

bool RadarPolicy::Frame(const RadarSight& sight, double nowSeconds) {
  if (_down) {
    _reel.OnPointerUp();
    _down = false;
    return false;
  }
  if (sight.Locked || !sight.MarkerMoving) return false;
  if (!_sweepStart) _sweepStart = nowSeconds;
  const double swept = nowSeconds - *_sweepStart;
  // A Great at 2.9 s of sweep is passed over, at 3 s taken; from 6 s even None presses.
  const bool press = sight.ShownGrade == RadarResultType::Perfect ||
                     (swept >= kGreatFromSeconds && sight.ShownGrade == RadarResultType::Great) || swept >= kAnyFromSeconds;
  if (!press) return false;
  _reel.OnPointerDown();
  _down = true;
  return true;
}

void RadarPolicy::Reset() {
  if (_down) _reel.OnPointerUp();
  _down = false;
  _sweepStart.reset();
}

}  // namespace client
