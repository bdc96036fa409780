#pragma once
// The star track's views as the interface designer lays them out, headless.
#include <memory>

#include "platform/engine/value_types.h"

namespace platform::engine {
class Transform;
}

namespace game::features::collections::star_progress {

class StarProgressStepView;
class StarProgressStepsView;
class StarRewardView;

struct StarTrackLayout {
  // One entry's size; the milestone sits at the entry's bottom centre.
  platform::engine::Vector2 StepSize{200, 300};
  // The visible area's size.
  platform::engine::Vector2 ViewportSize{1000, 400};
};

// Under `parent`, active: the area, currency, chest and booster icons (each
// a container with an image) and the lure, rod and rod-part cards, all
// hidden.
std::shared_ptr<StarRewardView> BuildStarRewardViewLayout(platform::engine::Transform* parent);

// Under `parent`, inactive (a template): an entry of `layout.StepSize` with
// its content (goal and amount texts, reward view, tints, first-step text,
// centre and the claim button inside its loader, hidden) and its milestone
// with an animator holding the three milestone states.
std::shared_ptr<StarProgressStepView> BuildStarProgressStepLayout(platform::engine::Transform* parent,
                                                                  const StarTrackLayout& layout = {});

// Under `parent`, active: the horizontal scroll view (viewport of
// `layout.ViewportSize`, content anchored at its left edge, empty) and the
// bar (a fill whose local origin is its left end, empty; the total text).
std::shared_ptr<StarProgressStepsView> BuildStarProgressStepsLayout(platform::engine::Transform* parent,
                                                                    const StarTrackLayout& layout = {});

}  // namespace game::features::collections::star_progress
