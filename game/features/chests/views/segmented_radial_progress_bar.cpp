/*
 * Sets the fill from the normalized progress, then spreads the preset marks evenly around the
 * circle and switches off those beyond the maximum.
 */
#include "game/features/chests/views/segmented_radial_progress_bar.h"

#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"

namespace game::features::chests {

void SegmentedRadialProgressBar::UpdateVisuals() {
  if (_fill) _fill->SetFillAmount(NormalizedProgress());
  const auto maximum = MaxProgress();
  if (static_cast<int64_t>(_holes.size()) < maximum)
    platform::engine::EngineLog::LogError("Not enough holes spawned! Making do with what i have");
  for (size_t i = 0; i < _holes.size(); ++i) {
    const auto& hole = _holes[i];
    if (!hole) continue;
    const auto index = static_cast<int32_t>(i);
    if (index >= maximum) {
      hole->SetActive(false);
      continue;
    }
    hole->SetActive(true);
    // With a maximum of 4, marks 0 to 3 stand at 0, 90, 180 and 270 degrees. Here index is below
    // maximum, so the division never meets zero.
    hole->transform().SetRotation(
        platform::engine::Quaternion::AngleAxis(360.0f / static_cast<float>(maximum) * static_cast<float>(index), {0, 0, 1}));
  }
}

}  // namespace game::features::chests
