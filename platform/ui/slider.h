#pragma once
// A slider's value between its bounds; setting it clamps and notifies on a
// change. Headless, the fill it would move is not kept; the handle's
// rectangle is held so that a view can swap in a handle of its own.
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"

namespace platform::ui {

class Slider final : public engine::Component {
 public:
  Slider() = default;
  // A copy (Instantiate) starts with no listeners.
  Slider(const Slider& other)
      : Component(other),
        handleRect(other.handleRect),
        minValue_(other.minValue_),
        maxValue_(other.maxValue_),
        value_(other.value_) {}

  // The rectangle moved along the slider as its value changes; may be none.
  std::shared_ptr<engine::RectTransform> handleRect;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // Bounds in either order; the value is clamped again.
  void SetBounds(float minValue, float maxValue);
  float value() const { return value_; }
  void SetValue(float value);
  float normalizedValue() const;
  Event<float> onValueChanged;

 protected:
  void OnCloned(const engine::CloneMap& map) override { map.Remap(handleRect); }

 private:
  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
};

}  // namespace platform::ui
