#pragma once
// One step's milestone on the star track's bar. IsReached is the truth for
// the reached look: the animator jumps back to it whenever the indicator is
// enabled again, as a disabled animator forgets its state.
#include <cstdint>
#include <memory>

#include "platform/engine/game_object.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Animator;
}

namespace game::features::collections::star_progress {

class RewardsMilestoneIndicator final : public platform::engine::Component {
 public:
  static constexpr const char* MilestoneReachAnimState = "FARewardMilestoneShow";
  static constexpr const char* MilestoneEmptyStateName = "FARewardMilestoneIdle";
  static constexpr const char* MilestoneReachedStateName = "FARewardMilestoneEnd";
  static const int32_t MilestoneReachAnimHash;
  static const int32_t MilestoneEmptyState;
  static const int32_t MilestoneReachedState;

  // Set in the layout.
  std::shared_ptr<platform::ui::Animator> _animator;
  bool IsReached = false;

  // The reach animation from its start.
  void TriggerReachedAnim();
  // The end of the idle (empty) look.
  void SetEmptyAnim();
  // The end of the reached look.
  void SetReachedAnim();
  std::shared_ptr<platform::engine::RectTransform> RectTransform() const;

 protected:
  void OnEnable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  // Plays only while the indicator is active in the hierarchy.
  void PlayAnim(int32_t stateHash, float normalizedTime);
};

}  // namespace game::features::collections::star_progress
