/*
 * Keeps a value inside ordered bounds; both setters end in one clamp that notifies only when the
 * value moves.
 */
#include "platform/ui/slider.h"

#include <algorithm>

namespace platform::ui {

void Slider::SetBounds(float minValue, float maxValue) {
  minValue_ = std::min(minValue, maxValue);
  maxValue_ = std::max(minValue, maxValue);
  // With value 10, new bounds of 0 to 5 give 5 and a notification.
  SetValue(value_);
}

void Slider::SetValue(float value) {
  const float clamped = std::clamp(value, minValue_, maxValue_);
  if (clamped == value_) return;
  value_ = clamped;
  onValueChanged(value_);
}

float Slider::normalizedValue() const { return maxValue_ == minValue_ ? 0 : (value_ - minValue_) / (maxValue_ - minValue_); }

}  // namespace platform::ui
