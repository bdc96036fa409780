/*
 * Draws star progress as a fill width, a star count and a row of lit or empty milestones. Both
 * entry points stop running tweens, then turn a milestone index and a fraction into a target width
 * through TargetX. SetProgress applies everything at once, while SetProgressAnimated starts two
 * tweens and lets CheckMilestones light milestones on each update of the fill. Milestones must be
 * filled before either is called, since with none every index throws.
 */
#include "game/features/collections/star_progress/star_progress_bar.h"

#include <string>
#include <utility>

#include "game/features/collections/star_progress/rewards_milestone_indicator.h"
#include "game/ui/toolkit/ui_utils.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/raycast.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::star_progress {

namespace engine = platform::engine;
using platform::ui::Tweens;

StarProgressBar::StarProgressBar() = default;

// The tweens and the current star count are left out on purpose: a copy starts at 0 stars with no
// animation, and cannot kill the tweens of the original.
StarProgressBar::StarProgressBar(const StarProgressBar& other)
    : Component(other),
      _progressBar(other._progressBar),
      _starsTotalText(other._starsTotalText),
      _progressBarAnimDuration(other._progressBarAnimDuration),
      _progressBarAnimEase(other._progressBarAnimEase),
      Milestones(other.Milestones) {}

StarProgressBar::~StarProgressBar() = default;

void StarProgressBar::OnCloned(const engine::CloneMap& map) {
  map.Remap(_progressBar);
  map.Remap(_starsTotalText);
  for (auto& milestone : Milestones) map.Remap(milestone);
}

bool StarProgressBar::IsAnimating() const {
  return (_progressTween && _progressTween->IsActive()) || (_starTextCountTween && _starTextCountTween->IsActive());
}

void StarProgressBar::StopAnimations() {
  // The member is cleared before Kill runs, so a callback that leads back here finds nothing left
  // to kill.
  if (_progressTween) std::exchange(_progressTween, nullptr)->Kill(false);
  if (_starTextCountTween) std::exchange(_starTextCountTween, nullptr)->Kill(false);
}

// Going through the fill's local space lets the result serve directly as a width, whatever parent
// the milestone sits under.
float StarProgressBar::MilestoneX(const RewardsMilestoneIndicator& milestone) const {
  return _progressBar->InverseTransformPoint(milestone.transform().position()).x;
}

float StarProgressBar::TargetX(int32_t lastReachedMilestoneIndex, float progressToNextMilestone) const {
  const auto count = static_cast<int32_t>(Milestones.size());
  if (lastReachedMilestoneIndex < 0 || lastReachedMilestoneIndex >= count)
    throw platform::ArgumentOutOfRangeException("lastReachedMilestoneIndex", "No milestone " +
                                                std::to_string(lastReachedMilestoneIndex) + " among " +
                                                std::to_string(count));
  const float x0 = MilestoneX(*Milestones[static_cast<size_t>(lastReachedMilestoneIndex)]);
  if (lastReachedMilestoneIndex == count - 1) return x0;
  const float x1 = MilestoneX(*Milestones[static_cast<size_t>(lastReachedMilestoneIndex) + 1]);
  // With milestones at 100 and 300, a progress of 0.25 gives 150. The fraction is not clamped, so
  // 1.5 would give 400, past the next milestone.
  return x0 + (x1 - x0) * progressToNextMilestone;
}

void StarProgressBar::SetProgress(int32_t lastReachedMilestoneIndex, float progressToNextMilestone, int32_t starsTotal) {
  StopAnimations();
  // Computed before anything is drawn: a bad index throws with the milestones, text and fill
  // untouched, though running animations have already stopped.
  const float target = TargetX(lastReachedMilestoneIndex, progressToNextMilestone);
  for (size_t i = 0; i < Milestones.size(); ++i) {
    auto& milestone = *Milestones[i];
    const bool reached = static_cast<int32_t>(i) <= lastReachedMilestoneIndex;
    if (reached)
      milestone.SetReachedAnim();
    else
      milestone.SetEmptyAnim();
    // Set in both directions, so progress can also go back. While the bar is inactive the
    // animation calls do nothing, and this flag restores the reached look on enabling.
    milestone.IsReached = reached;
  }
  if (_starsTotalText) _starsTotalText->SetText(std::to_string(starsTotal));
  _progressBar->SetSizeDelta({target, _progressBar->sizeDelta().y});
  _currentStars = starsTotal;
}

void StarProgressBar::SetProgressAnimated(int32_t lastReachedMilestoneIndex, float progressToNextMilestone,
                                          int32_t starsTotal) {
  StopAnimations();
  const float target = TargetX(lastReachedMilestoneIndex, progressToNextMilestone);
  // The tween's functions share ownership of the fill, so it outlives them; the bar itself is held
  // weakly below, so a running tween does not keep it alive.
  auto fill = _progressBar;
  _progressTween = Tweens::To([fill] { return fill->sizeDelta(); }, [fill](engine::Vector2 size) { fill->SetSizeDelta(size); },
                              engine::Vector2{target, fill->sizeDelta().y}, _progressBarAnimDuration);
  _progressTween->SetEase(_progressBarAnimEase)
      .SetTarget(fill)
      .OnUpdate([self = std::weak_ptr<StarProgressBar>(engine::SharedOf(*this)), lastReachedMilestoneIndex] {
        if (const auto bar = self.lock()) bar->CheckMilestones(lastReachedMilestoneIndex);
      });
  if (_starsTotalText) {
    _starTextCountTween =
        ui::UiUtils::DOCountText(*_starsTotalText, "{0}", _currentStars, starsTotal, _progressBarAnimDuration);
    _starTextCountTween->SetEase(_progressBarAnimEase);
  }
  // Updated at the start of the run, so CurrentStars gives the new total while the text is still
  // counting.
  _currentStars = starsTotal;
}

void StarProgressBar::CheckMilestones(int32_t lastReachedMilestoneIndex) {
  for (int32_t i = 0; i <= lastReachedMilestoneIndex && i < static_cast<int32_t>(Milestones.size()); ++i) {
    auto& milestone = *Milestones[static_cast<size_t>(i)];
    // This runs on every tween update; without the skip, a passed milestone would restart its
    // animation each time.
    if (milestone.IsReached) continue;
    const auto rect = milestone.RectTransform();
    const float width = rect ? rect->rect().width : 0;
    const auto position = milestone.transform().position();
    // The tested point lies a quarter width left of the milestone: at scale 1, position 300 and
    // width 40 give 290. A fill that ends exactly on a milestone thus covers the point instead of
    // just touching it. The fill must also span the milestone's y. Without a rect the width is 0
    // and the position itself is tested.
    if (platform::ui::RectTransformUtility::RectangleContainsScreenPoint(
            *_progressBar, {position.x - MilestoneReachShare * width, position.y})) {
      milestone.TriggerReachedAnim();
      milestone.IsReached = true;
    }
  }
}

}  // namespace game::features::collections::star_progress
