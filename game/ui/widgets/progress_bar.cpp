/*
 * Keeps the progress and maximum in step with redrawing; the drawing itself is left to the derived
 * bar's UpdateVisuals.
 */
#include "game/ui/widgets/progress_bar.h"

#include <algorithm>

namespace game::ui {

namespace {
// Raising a negative maximum to 0 keeps the bounds in the order std::clamp requires.
int32_t ClampedProgress(int32_t progress, int32_t maximum) { return std::clamp(progress, 0, std::max(maximum, 0)); }
}  // namespace

void ProgressBar::SetProgress(int32_t value) {
  // Uses the current maximum, so a larger one must be set first: with maximum 1, a value of 5 is
  // stored as 1.
  _progress = ClampedProgress(value, _maxProgress);
  if (!_manualUpdate) UpdateVisuals();
}

void ProgressBar::SetMaxProgress(int32_t value) {
  _maxProgress = value;
  if (!_manualUpdate) UpdateVisuals();
}

void ProgressBar::UpdateVisuals(int32_t progress, int32_t maxProgress) {
  _manualUpdatePreviousValue = _manualUpdate;
  _maxProgress = maxProgress;
  _progress = ClampedProgress(progress, maxProgress);
  UpdateVisuals();
}

void ProgressBar::SwitchToManualUpdate() {
  _manualUpdatePreviousValue = _manualUpdate;
  _manualUpdate = true;
}

void ProgressBar::SwitchToAutomaticUpdate() {
  _manualUpdatePreviousValue = _manualUpdate;
  _manualUpdate = false;
}

void ProgressBar::RestoreUpdateMode() { _manualUpdate = _manualUpdatePreviousValue; }

float ProgressBar::NormalizedProgress() const {
  if (_maxProgress == 0) return 0;
  // The clamp matters after the maximum is lowered: progress 8 of 5 would give 1.6.
  return std::clamp(static_cast<float>(_progress) / static_cast<float>(_maxProgress), 0.0f, 1.0f);
}

}  // namespace game::ui
