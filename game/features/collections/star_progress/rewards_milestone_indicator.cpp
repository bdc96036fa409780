/*
 * Shows a milestone as empty, being reached or reached by playing one of three animator states.
 * The public calls pass a state's hash and a start time, where 0 plays it from the beginning and 1
 * jumps to its final frame, and PlayAnim turns the hash back into a name.
 */
#include "game/features/collections/star_progress/rewards_milestone_indicator.h"

#include "platform/engine/transform.h"
#include "platform/ui/animator.h"

namespace game::features::collections::star_progress {

using platform::ui::Animator;

const int32_t RewardsMilestoneIndicator::MilestoneReachAnimHash = Animator::StringToHash(MilestoneReachAnimState);
const int32_t RewardsMilestoneIndicator::MilestoneEmptyState = Animator::StringToHash(MilestoneEmptyStateName);
const int32_t RewardsMilestoneIndicator::MilestoneReachedState = Animator::StringToHash(MilestoneReachedStateName);

void RewardsMilestoneIndicator::TriggerReachedAnim() { PlayAnim(MilestoneReachAnimHash, 0); }

void RewardsMilestoneIndicator::SetEmptyAnim() { PlayAnim(MilestoneEmptyState, 1); }

void RewardsMilestoneIndicator::SetReachedAnim() { PlayAnim(MilestoneReachedState, 1); }

std::shared_ptr<platform::engine::RectTransform> RewardsMilestoneIndicator::RectTransform() const {
  return GetComponent<platform::engine::RectTransform>();
}

// An unreached milestone gets no call here.
void RewardsMilestoneIndicator::OnEnable() {
  if (IsReached) SetReachedAnim();
}

void RewardsMilestoneIndicator::OnCloned(const platform::engine::CloneMap& map) { map.Remap(_animator); }

void RewardsMilestoneIndicator::PlayAnim(int32_t stateHash, float normalizedTime) {
  // A request made while inactive is dropped, not queued. The reached look survives only through
  // IsReached, which the caller must set itself. A hash that matches none of the names is ignored
  // too.
  if (!_animator || !gameObject().activeInHierarchy()) return;
  // The animator plays states by name.
  for (const char* name : {MilestoneReachAnimState, MilestoneEmptyStateName, MilestoneReachedStateName}) {
    if (Animator::StringToHash(name) == stateHash) {
      _animator->Play(name, 0, normalizedTime);
      return;
    }
  }
}

}  // namespace game::features::collections::star_progress
