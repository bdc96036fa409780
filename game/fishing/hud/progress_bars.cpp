/*
 * Drives a slider and a green field from one value; the field's width goes through an optional
 * mapper that turns slider units into rectangle units.
 */
#include "game/fishing/hud/progress_bars.h"

#include <algorithm>

#include "platform/engine/transform.h"
#include "platform/ui/slider.h"

namespace game::fishing {

float RangeToRangeMaper::MapRangeToRange(float val) const {
  // Also keeps the division below from dividing by zero.
  if (MaxSlider == MinSlider) return MinRect;
  const float lo = std::min(MinSlider, MaxSlider);
  const float hi = std::max(MinSlider, MaxSlider);
  // With the default bounds 52 gives 500 * 16 / 32 = 250, and 80 is clamped to 68 and gives 500.
  // Sorting the bounds first keeps std::clamp valid when MinSlider is the larger.
  return MinRect + (MaxRect - MinRect) * (std::clamp(val, lo, hi) - MinSlider) / (MaxSlider - MinSlider);
}

void RectSizeDeltaController::Start() {
  _maper = GetComponent<RangeToRangeMaper>();
  _rectTransform->SetSizeDelta({0, _rectTransform->sizeDelta().y});
}

void RectSizeDeltaController::SetRectSizeDelta(float value) {
  // Until Start has looked for the mapper, the value is used as the width unmapped.
  if (_maper) value = _maper->MapRangeToRange(value);
  _rectTransform->SetSizeDelta({value, _rectTransform->sizeDelta().y});
}

void ProgressBarController::SetSliderValue(float value) {
  _sliderValue = value;
  SetMainSlider(value);
  SetGreenField(value);
}

void ProgressBarController::SetMainSlider(float value) { _slider->SetValue(value); }

void ProgressBarController::SetGreenField(float value) { _greenFieldContrller->SetRectSizeDelta(value); }

}  // namespace game::fishing
