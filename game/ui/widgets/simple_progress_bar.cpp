/*
 * Draws a 0 to 1 value by changing the fill's size delta along one axis, measured from the bar's
 * current rectangle.
 */
#include "game/ui/widgets/simple_progress_bar.h"

#include <algorithm>

#include "platform/engine/transform.h"

namespace game::ui {

std::shared_ptr<platform::engine::RectTransform> SimpleUiProgressbarController::RectTransform() const {
  // Held weakly, so the cache does not keep the rectangle alive; it is looked up again once
  // expired.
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
  // Zero at full: with size 200, a value of 0.25 gives 50 - 200 = -150, or 150 when reversed.
  const float offset = v * size - size;
  return _reverseFill ? -offset : offset;
}

void SimpleUiProgressbarController::SetProgress(float value) {
  _value = std::clamp(value, 0.0f, 1.0f);
  const float offset = GetPositionAtValue(_value);
  _fill->SetSizeDelta(_verticalFill ? platform::engine::Vector2{0, offset} : platform::engine::Vector2{offset, 0});
}

}  // namespace game::ui
