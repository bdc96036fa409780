/*
 * Passes a text, a bar value and a reached flag, all worked out by the caller, on to the widgets,
 * skipping those left unset.
 */
#include "game/features/collections/album/album_star_progress_view.h"

#include "game/features/collections/star_progress/rewards_milestone_indicator.h"
#include "platform/ui/slider.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::album {

void StarProgressView::OnCloned(const platform::engine::CloneMap& map) {
  // The copy constructor takes over the source's pointers, so these are remapped to keep a clone
  // from driving the widgets of its original.
  map.Remap(_starSlider);
  map.Remap(_starsText);
  map.Remap(_milestoneIndicator);
}

void StarProgressView::Initialize(const std::string& progressText, float progressValue, bool reached) {
  if (_starsText) _starsText->SetText(progressText);
  if (_starSlider) _starSlider->SetValue(progressValue);
  if (!_milestoneIndicator) return;
  _milestoneIndicator->IsReached = reached;
  if (reached)
    _milestoneIndicator->SetReachedAnim();
  else
    _milestoneIndicator->SetEmptyAnim();
}

}  // namespace game::features::collections::album
