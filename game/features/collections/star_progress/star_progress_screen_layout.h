#pragma once
// The star progress screen as the interface designer lays it out, headless:
// the popup's view with its canvas, track, buttons and red dot, the entry
// template the track's pool copies, and the installer that carries them.
#include <memory>

#include "game/features/collections/star_progress/star_progress_track_layout.h"

namespace platform::engine {
class Transform;
}

namespace game::features::collections::star_progress {

class StarProgressStepView;
class StarProgressView;
class StarProgressViewInstaller;

struct StarProgressScreenLayout {
  std::shared_ptr<StarProgressView> View;
  std::shared_ptr<StarProgressStepView> StepTemplate;
  std::shared_ptr<StarProgressViewInstaller> Installer;
};

// Under `parent`: the view's object inactive, as a popup starts; the
// installer on it with its fields set; the canvas at `sortingOrder`.
StarProgressScreenLayout BuildStarProgressScreenLayout(platform::engine::Transform* parent, int sortingOrder = 10,
                                                       const StarTrackLayout& track = {});

}  // namespace game::features::collections::star_progress
