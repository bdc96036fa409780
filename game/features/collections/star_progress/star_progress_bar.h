#pragma once
// The bar under the star track: the fill, whose width is the filled length
// measured against the milestones' positions in the fill's own space (its
// local x origin lies at its left end), the total star count, and one
// milestone per track entry. Drawn at once or animated; an animated fill
// lights each milestone it passes.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/game_object.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Text;
class Tween;
}  // namespace platform::ui

namespace game::features::collections::star_progress {

class RewardsMilestoneIndicator;

class StarProgressBar final : public platform::engine::Component {
 public:
  // How far left of a milestone's position, in its widths, the fill must
  // reach for the milestone to light.
  static constexpr float MilestoneReachShare = 0.25f;

  StarProgressBar();
  StarProgressBar(const StarProgressBar& other);
  ~StarProgressBar() override;

  // Set in the layout.
  std::shared_ptr<platform::engine::RectTransform> _progressBar;
  std::shared_ptr<platform::ui::Text> _starsTotalText;
  float _progressBarAnimDuration = 1;
  platform::engine::AnimationCurve _progressBarAnimEase = platform::engine::AnimationCurve::Linear(0, 0, 1, 1);
  // One per track entry, in track order; the track hands its list over.
  std::vector<std::shared_ptr<RewardsMilestoneIndicator>> Milestones;

  // Milestones 0 to `lastReachedMilestoneIndex` reached, the rest empty; the
  // fill ends `progressToNextMilestone` of the way to the next milestone, at
  // the last one whatever the progress. An index outside the milestones is
  // ArgumentOutOfRangeException.
  void SetProgress(int32_t lastReachedMilestoneIndex, float progressToNextMilestone, int32_t starsTotal);
  // The same end, reached over the animation's duration while the count
  // runs from the total last shown; milestones up to the index light as the
  // fill passes them, later ones stay as they are.
  void SetProgressAnimated(int32_t lastReachedMilestoneIndex, float progressToNextMilestone, int32_t starsTotal);
  int32_t CurrentStars() const { return _currentStars; }
  bool IsAnimating() const;

 protected:
  void OnDisable() override { StopAnimations(); }
  void OnDestroy() override { StopAnimations(); }
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  // Stops both without completing them.
  void StopAnimations();
  float TargetX(int32_t lastReachedMilestoneIndex, float progressToNextMilestone) const;
  float MilestoneX(const RewardsMilestoneIndicator& milestone) const;
  void CheckMilestones(int32_t lastReachedMilestoneIndex);

  int32_t _currentStars = 0;
  std::shared_ptr<platform::ui::Tween> _starTextCountTween;
  std::shared_ptr<platform::ui::Tween> _progressTween;
};

}  // namespace game::features::collections::star_progress
