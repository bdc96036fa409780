#pragma once
// A slider's value between its bounds; setting it clamps and notifies on a
// change. Headless, the handle and fill it would move are not kept.
#include "platform/engine/game_object.h"
#include "platform/system/event.h"

namespace platform::ui {

class Slider final : public engine::Component {
 public:
  Slider() = default;
  // A copy (Instantiate) starts with no listeners.
  Slider(const Slider& other)
      : Component(other), minValue_(other.minValue_), maxValue_(other.maxValue_), value_(other.value_) {}

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // Bounds in either order; the value is clamped again.
  void SetBounds(float minValue, float maxValue);
  float value() const { return value_; }
  void SetValue(float value);
  float normalizedValue() const;
  Event<float> onValueChanged;

 private:
  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
};

}  // namespace platform::ui
