/*
 * Chooses the flow input for a claimed reward by whether it is a chest, then hands the items and
 * that input to the claim system, whose task it returns.
 */
#include "game/features/quest_events/presenters/quest_event_reward_claim.h"

#include <utility>

#include "game/player_state/chest_records.h"
#include "game/player_state/rewards_claim_system.h"
#include "platform/system/exceptions.h"

namespace game::features::quest_events {

platform::async::Task<> ShowQuestEventRewardClaim(player_state::IRewardsClaimSystem& rewardsClaimSystem,
                                                  const IQuestEventRewardData& rewardData, std::vector<ItemValue> rewards,
                                                  std::shared_ptr<platform::engine::RectTransform> from) {
  player_state::FlowInput input;
  if (rewardData.IsChest()) {
    // Has to precede the front() call below, which is undefined on an empty list. The check is on
    // the reward's own items, not on the claimed ones passed in.
    if (rewardData.Rewards().empty()) throw platform::InvalidOperationException("Sequence contains no elements");
    // Runs before the list is moved into Show.
    player_state::RewardsClaimSystemExtensions::FixChestRewards(rewards, rewardData.Rewards().front());
    input = std::make_shared<player_state::ChestFlowInputData>(std::move(from), player_state::ChestSource::QuestEventsRewardChest);
  } else {
    input = std::make_shared<player_state::SimpleRewardFlowInputData>(std::move(from));
  }
  return rewardsClaimSystem.Show(std::move(rewards), std::move(input));
}

}  // namespace game::features::quest_events
