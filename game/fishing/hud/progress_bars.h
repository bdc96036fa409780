#pragma once
// The plain bar widgets of the interface. SimpleUiProgressbarController
// turns a progress 0..1 into the size delta of a fill stretched over the
// bar (horizontal or vertical, optionally from the far end) and tells where
// along the bar a value lies; ProgressBarController pairs an engine slider
// with a green field whose width a range-to-range mapping gives.
#include <memory>

#include "platform/engine/game_object.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Slider;
}

namespace game::fishing {

class ISimpleProgressBar {
 public:
  virtual ~ISimpleProgressBar() = default;
  virtual float Progress() const = 0;
  virtual void SetProgress(float value) = 0;
};

class SimpleUiProgressbarController : public platform::engine::Component, public ISimpleProgressBar {
 public:
  // Editor-set: the fill's rectangle, anchored over the bar.
  std::shared_ptr<platform::engine::RectTransform> _fill;
  bool _reverseFill = false;
  bool _verticalFill = false;

  // The bar's own height when vertical, else its width.
  float Size() const;
  std::shared_ptr<platform::engine::RectTransform> RectTransform() const;
  float Progress() const override { return _value; }
  // Clamped to [0, 1]; the fill falls short of the bar by (1 - value) x Size.
  void SetProgress(float value) override;
  // The fill offset SetProgress would give `value`, changing nothing.
  float GetPositionAtValue(float value) const;
  // A copied bar fills its own rectangle, not the original's.
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_fill); }

 private:
  mutable std::weak_ptr<platform::engine::RectTransform> _rectTransform;
  float _value = 0;
};

// Maps [MinSlider, MaxSlider] linearly onto [MinRect, MaxRect], clamping.
class RangeToRangeMaper : public platform::engine::Component {
 public:
  float MinSlider = 36;
  float MaxSlider = 68;
  float MinRect = 0;
  float MaxRect = 500;
  // Equal slider bounds map every value to MinRect.
  float MapRangeToRange(float val) const;
};

class RectSizeDeltaController : public platform::engine::Component {
 public:
  // Editor-set: the rectangle to resize.
  std::shared_ptr<platform::engine::RectTransform> _rectTransform;
  // The width becomes the value, mapped when the object has a mapper; the
  // height is kept.
  void SetRectSizeDelta(float value);

 protected:
  void Start() override;

 private:
  std::shared_ptr<RangeToRangeMaper> _maper;
};

class ProgressBarController : public platform::engine::Component {
 public:
  std::shared_ptr<platform::ui::Slider> _slider;
  std::shared_ptr<RectSizeDeltaController> _greenFieldContrller;

  float SliderValue() const { return _sliderValue; }
  void SetSliderValue(float value);
  void SetMainSlider(float value);
  void SetGreenField(float value);

 protected:
  void Start() override { SetSliderValue(0); }

 private:
  float _sliderValue = 0;
};

}  // namespace game::fishing
