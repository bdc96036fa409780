/*
 * Draws progress in two ways. The tweened bars move a single number from 0 to 1, which the
 * subclasses read and write through Visual and SetVisual as an image's fill or a slider's value.
 * The segmented bar has no motion and recolours, shows or hides its pieces on each redraw. A
 * tweened bar holds at most one running move, and a new one starts from whatever is on screen, so
 * an interrupted move continues without a jump.
 */
#include "game/ui/main_screen/progress_bars.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/system/format.h"
#include "platform/ui/slider.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::ui {

// The running move is not copied: it belongs to the original bar, and a clone starts at rest.
TweenedProgressBar::TweenedProgressBar(const TweenedProgressBar& other)
    : AnimatedProgressBar(other), _timeToChangeValue(other._timeToChangeValue) {}

TweenedProgressBar::~TweenedProgressBar() = default;

void TweenedProgressBar::UpdateVisuals(bool immediate, std::function<void()> onComplete) {
  UpdateVisuals(NormalizedProgress(), immediate, std::move(onComplete));
}

void TweenedProgressBar::UpdateVisuals(float value, bool immediate, std::function<void()> onComplete) {
  // A later move takes over from the one in progress.
  if (_tween) std::exchange(_tween, nullptr)->Kill(false);
  if (immediate) {
    SetVisual(value);
    return;
  }
  // Time scales with distance, so the speed is constant across moves: from 0.25 to 0.75 with a
  // change time of 1 takes 0.5 seconds.
  const float duration = _timeToChangeValue * std::abs(value - Visual());
  // The bar owns the tween, so the callbacks hold the bar weakly; a strong reference would form a
  // cycle and keep both alive.
  std::weak_ptr<TweenedProgressBar> weak = platform::engine::SharedOf(*this);
  _tween = platform::ui::Tweens::To(
      [weak] {
        const auto self = weak.lock();
        return self ? self->Visual() : 0.0f;
      },
      [weak](float shown) {
        if (const auto self = weak.lock()) self->SetVisual(shown);
      },
      value, duration);
  _tween->SetTarget(platform::engine::SharedOf(*this));
  std::weak_ptr<platform::ui::Tween> tween = _tween;
  _tween->OnComplete([weak, tween, onComplete = std::move(onComplete)] {
    // Clears the member only if it still holds this tween, so a finished move can't drop a newer
    // one. It happens before onComplete, which may itself start the next move.
    if (const auto self = weak.lock(); self && self->_tween == tween.lock()) self->_tween = nullptr;
    if (onComplete) onComplete();
  });
}

void TweenedProgressBar::CompleteAnimation() {
  // The member is emptied before completing, so a move started during completion stays in place.
  if (_tween) std::exchange(_tween, nullptr)->Complete();
}

bool TweenedProgressBar::IsMoving() const { return _tween && _tween->IsActive(); }

void TweenedProgressBar::OnDestroy() {
  if (_tween) std::exchange(_tween, nullptr)->Kill(false);
}

float FillImageProgressBar::Visual() const { return _fillImage ? _fillImage->fillAmount() : 0.0f; }

void FillImageProgressBar::SetVisual(float value) {
  if (_fillImage) _fillImage->SetFillAmount(value);
}

void FillImageProgressBar::OnCloned(const platform::engine::CloneMap& map) { map.Remap(_fillImage); }

void SliderProgressBar::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_slider);
  map.Remap(_twinkle);
}

void ProgressBarSegment::OnCloned(const platform::engine::CloneMap& map) { map.Remap(_image); }

void SliderProgressBar::Awake() {
  // The glowing marker replaces the slider's own handle, where that was.
  if (_slider && _twinkle) {
    if (const auto& handle = _slider->handleRect) {
      // Pivot and position are read before handleRect is overwritten below, as `handle` is a
      // reference to that very field.
      _twinkle->SetPivot(handle->pivot());
      _twinkle->SetPosition(handle->position());
    }
    _slider->handleRect = _twinkle;
  }
  SetVisual(NormalizedProgress());
}

float SliderProgressBar::Visual() const { return _slider ? _slider->value() : 0.0f; }

void SliderProgressBar::SetVisual(float value) {
  if (_slider) _slider->SetValue(value);
}

void ProgressBarSegment::UpdateModel(bool active) {
  if (_image) _image->SetColor(active ? _activeColor : _inactiveColor);
}

void SegmentedProgressBar::UpdateVisuals() {
  if (_progressText) _progressText->SetText(platform::FormatText("{0}/{1}", Progress(), MaxProgress()));
  // Null entries count towards the size here although the loop skips them.
  if (static_cast<int64_t>(_segments.size()) < MaxProgress()) {
    if (_segmentsContainer) _segmentsContainer->SetActive(false);
    return;
  }
  if (_segmentsContainer) _segmentsContainer->SetActive(true);
  for (size_t i = 0; i < _segments.size(); ++i) {
    const auto& segment = _segments[i];
    if (!segment) continue;
    const auto index = static_cast<int32_t>(i);
    // With 5 segments, a maximum of 3 and progress 2, segments 0 and 1 are active, 2 is inactive,
    // 3 and 4 are hidden; a maximum of 6 would have hidden the whole row above.
    if (index < MaxProgress()) {
      segment->Show();
      segment->UpdateModel(index < Progress());
    } else {
      segment->Hide(false);
    }
  }
}

void SegmentedProgressBar::OnCloned(const platform::engine::CloneMap& map) {
  for (auto& segment : _segments) map.Remap(segment);
  map.Remap(_progressText);
  map.Remap(_segmentsContainer);
}

}  // namespace game::ui
