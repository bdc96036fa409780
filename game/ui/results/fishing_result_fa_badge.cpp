/*
 * Keeps the two star counts and the shown flag of the badge, and rewrites the text whenever a
 * count changes. The flag decides whether the animated show and hide play at all.
 */
#include "game/ui/results/fishing_result_fa_badge.h"

#include "platform/engine/transform.h"
#include "platform/system/format.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {

void FishingResultFABadge::SetStarProgress(int32_t currentStars, int32_t nextStepStars) {
  _currentStars = currentStars;
  _nextStepStars = nextStepStars;
  WriteText();
}

void FishingResultFABadge::Show() {
  if (_isShown) return;
  _animator->Play(ShowState);
  _isShown = true;
}

void FishingResultFABadge::HideAnimated() {
  if (!_isShown) return;
  _animator->Play(HideState);
  _isShown = false;
}

void FishingResultFABadge::Hide() {
  // Normalized time 1 starts the hide state at its end, so no motion is seen.
  _animator->Play(HideState, 0, 1);
  _isShown = false;
}

void FishingResultFABadge::PlayCollisionEffect() {
  // Only the current count moves: 4/10 becomes 5/10, and the milestone stays until SetStarProgress
  // is called again.
  ++_currentStars;
  WriteText();
}

void FishingResultFABadge::WriteText() {
  _starProgressText->SetText(platform::FormatText(_starProgressFormat, _currentStars, _nextStepStars));
}

void FishingResultFABadge::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_starProgressText);
  map.Remap(_starIcon);
  map.Remap(_animator);
}

}  // namespace game::ui
