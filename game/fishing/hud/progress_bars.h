#pragma once
// The bar widgets of the fishing interface: ProgressBarController pairs an
// engine slider with a green field whose width a range-to-range mapping
// gives; the plain SimpleUiProgressbarController is the interface's.
#include <memory>

#include "game/ui/widgets/simple_progress_bar.h"
#include "platform/engine/game_object.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Slider;
}

namespace game::fishing {

// The plain bar lives with the interface widgets, the lure cards show it too.
using ui::ISimpleProgressBar;
using ui::SimpleUiProgressbarController;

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
