#pragma once
// How a claimed points reward is presented, the same from the end-of-event
// popup and from the screen's track: a chest opens from its own chest item
// first, anything else is shown as the items it granted.
#include <memory>
#include <vector>

#include "game/features/quest_events/data/quest_event_records.h"
#include "platform/async/task.h"

namespace platform::engine {
class RectTransform;
}
namespace game::player_state {
class IRewardsClaimSystem;
}

namespace game::features::quest_events {

// The claim flows of `rewards`, starting at `from`. A chest reward without
// items of its own throws InvalidOperationException.
platform::async::Task<> ShowQuestEventRewardClaim(player_state::IRewardsClaimSystem& rewardsClaimSystem,
                                                  const IQuestEventRewardData& rewardData, std::vector<ItemValue> rewards,
                                                  std::shared_ptr<platform::engine::RectTransform> from);

}  // namespace game::features::quest_events
