#pragma once
// The progress bars of the menus on top of the integer ProgressBar: bars
// whose visual moves smoothly (a filled image, a slider with a glowing
// handle) and a row of segments with a progress-over-maximum text.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/ui/model_view_controllers.h"
#include "game/ui/widgets/progress_bar.h"
#include "platform/engine/value_types.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Image;
class Slider;
class Text;
class Tween;
}  // namespace platform::ui

namespace game::ui {

class AnimatedProgressBar : public ProgressBar {
 public:
  using ProgressBar::UpdateVisuals;
  // Moves the visual to the normalised progress.
  virtual void UpdateVisuals(bool immediate, std::function<void()> onComplete) = 0;
  // Moves the visual to `value` (0..1): at once without calling
  // `onComplete`, or over the bar's change time, calling it at the end.
  virtual void UpdateVisuals(float value, bool immediate, std::function<void()> onComplete) = 0;
  // 0 empty, 1 full, at once.
  virtual void SetVisualProgress(int32_t value) = 0;
  // The running move jumps to its end.
  virtual void CompleteAnimation() = 0;
};

// What the two smooth bars share: one running move at a time, over
// `_timeToChangeValue` seconds for the whole bar, with the default ease.
class TweenedProgressBar : public AnimatedProgressBar {
 public:
  using AnimatedProgressBar::UpdateVisuals;
  TweenedProgressBar() = default;
  TweenedProgressBar(const TweenedProgressBar& other);
  ~TweenedProgressBar() override;

  // Editor-set: seconds for a change from empty to full.
  float _timeToChangeValue = 1;

  void UpdateVisuals() override { UpdateVisuals(false, nullptr); }
  void UpdateVisuals(bool immediate, std::function<void()> onComplete) override;
  void UpdateVisuals(float value, bool immediate, std::function<void()> onComplete) override;
  void SetVisualProgress(int32_t value) override { SetVisual(static_cast<float>(value)); }
  void CompleteAnimation() override;
  // The move in progress, if any.
  bool IsMoving() const;

 protected:
  virtual float Visual() const = 0;
  virtual void SetVisual(float value) = 0;
  void OnDestroy() override;

 private:
  std::shared_ptr<platform::ui::Tween> _tween;
};

class FillImageProgressBar : public TweenedProgressBar {
 public:
  FillImageProgressBar() = default;
  FillImageProgressBar(const FillImageProgressBar& other) : TweenedProgressBar(other), _fillImage(other._fillImage) {}

  // Editor-set.
  std::shared_ptr<platform::ui::Image> _fillImage;

 protected:
  float Visual() const override;
  void SetVisual(float value) override;
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class SliderProgressBar final : public TweenedProgressBar {
 public:
  SliderProgressBar() = default;
  SliderProgressBar(const SliderProgressBar& other)
      : TweenedProgressBar(other), _slider(other._slider), _twinkle(other._twinkle) {}

  // Editor-set: the slider, and the glowing marker that becomes its handle.
  std::shared_ptr<platform::ui::Slider> _slider;
  std::shared_ptr<platform::engine::RectTransform> _twinkle;

 protected:
  void Awake() override;
  float Visual() const override;
  void SetVisual(float value) override;
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// One segment of a segmented bar; its model says whether it is filled.
class ProgressBarSegment final : public SimpleModelViewController<bool> {
 public:
  using SimpleModelViewController<bool>::UpdateModel;
  ProgressBarSegment() = default;
  ProgressBarSegment(const ProgressBarSegment& other)
      : SimpleModelViewController<bool>(other),
        _image(other._image),
        _activeColor(other._activeColor),
        _inactiveColor(other._inactiveColor) {}

  // Editor-set.
  std::shared_ptr<platform::ui::Image> _image;
  platform::engine::Color _activeColor = platform::engine::Color::white();
  platform::engine::Color _inactiveColor{0.5f, 0.5f, 0.5f, 1};

  void UpdateModel(bool active) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class SegmentedProgressBar final : public ProgressBar {
 public:
  using ProgressBar::UpdateVisuals;
  SegmentedProgressBar() = default;
  SegmentedProgressBar(const SegmentedProgressBar& other)
      : ProgressBar(other),
        _segments(other._segments),
        _progressText(other._progressText),
        _segmentsContainer(other._segmentsContainer) {}

  // Editor-set: the segments in display order.
  std::vector<std::shared_ptr<ProgressBarSegment>> _segments;
  std::shared_ptr<platform::ui::Text> _progressText;
  std::shared_ptr<platform::engine::GameObject> _segmentsContainer;

  // The text always; the segments only when there are enough of them for
  // the maximum, else the whole row is hidden.
  void UpdateVisuals() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::ui
