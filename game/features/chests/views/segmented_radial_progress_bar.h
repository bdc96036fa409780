#pragma once
// A progress bar drawn as a radial fill with one divider mark per step.
#include <memory>
#include <vector>

#include "game/ui/widgets/progress_bar.h"
#include "platform/ui/widgets.h"

namespace game::features::chests {

class SegmentedRadialProgressBar final : public ui::ProgressBar {
 public:
  using ui::ProgressBar::UpdateVisuals;
  // Set in the layout.
  std::shared_ptr<platform::ui::Image> _fill;
  std::vector<std::shared_ptr<platform::engine::GameObject>> _holes;

  void UpdateVisuals() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_fill);
    for (auto& hole : _holes) map.Remap(hole);
  }
};

}  // namespace game::features::chests
