#include "game/ui/widgets/progress_bar.h"

#include <algorithm>

namespace game::ui {

void ProgressBar::UpdateVisuals(int32_t progress, int32_t maximum) {
  _maxProgress = maximum;
  _progress = std::clamp(progress, 0, std::max(maximum, 0));
  UpdateVisualsInternal();
}

float ProgressBar::NormalizedProgress() const {
  if (_maxProgress == 0) return 0;
  return std::clamp(static_cast<float>(_progress) / static_cast<float>(_maxProgress), 0.0f, 1.0f);
}

}  // namespace game::ui
