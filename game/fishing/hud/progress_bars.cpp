#include "game/fishing/hud/progress_bars.h"

#include <algorithm>

#include "platform/engine/transform.h"
#include "platform/ui/slider.h"

namespace game::fishing {

std::shared_ptr<platform::engine::RectTransform> SimpleUiProgressbarController::RectTransform() const {
  auto cached = _rectTransform.lock();
  if (!cached) {
    cached = GetComponent<platform::engine::RectTransform>();
    _rectTransform = cached;
  }
  return cached;
}

float SimpleUiProgressbarController::Size() const {
  const auto rect = RectTransform()->rect();
  return _verticalFill ? rect.height : rect.width;
}

float SimpleUiProgressbarController::GetPositionAtValue(float value) const {
  const float v = std::clamp(value, 0.0f, 1.0f);
  const float size = Size();
  const float offset = v * size - size;
  return _reverseFill ? -offset : offset;
}

void SimpleUiProgressbarController::SetProgress(float value) {
  _value = std::clamp(value, 0.0f, 1.0f);
  const float offset = GetPositionAtValue(_value);
  _fill->SetSizeDelta(_verticalFill ? platform::engine::Vector2{0, offset} : platform::engine::Vector2{offset, 0});
}

float RangeToRangeMaper::MapRangeToRange(float val) const {
  if (MaxSlider == MinSlider) return MinRect;
  const float lo = std::min(MinSlider, MaxSlider);
  const float hi = std::max(MinSlider, MaxSlider);
  return MinRect + (MaxRect - MinRect) * (std::clamp(val, lo, hi) - MinSlider) / (MaxSlider - MinSlider);
}

void RectSizeDeltaController::Start() {
  _maper = GetComponent<RangeToRangeMaper>();
  _rectTransform->SetSizeDelta({0, _rectTransform->sizeDelta().y});
}

void RectSizeDeltaController::SetRectSizeDelta(float value) {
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
