/*
 * Appends opened chests at the back of a queue and takes them from the front, so claims follow the
 * order of arrival.
 */
#include "game/features/chests/opening/chest_reward_data.h"

#include <utility>

namespace game::features::chests {

void ChestRewardData::AddChest(std::string spriteId, player_state::ChestRewards rewards, player_state::ChestOpenSource openSource,
                               std::optional<RodToPartsData> rodToParts, bool hasDoubleFeature) {
  _queue.push_back(std::make_shared<ChestRewardDataItem>(
      ChestRewardDataItem{std::move(spriteId), std::move(rewards), openSource, std::move(rodToParts), hasDoubleFeature}));
}

std::shared_ptr<ChestRewardDataItem> ChestRewardData::ConsumeChest() {
  if (_queue.empty()) return nullptr;
  // The pointer is moved out first, since pop_front destroys the slot it sits in.
  auto oldest = std::move(_queue.front());
  _queue.pop_front();
  return oldest;
}

}  // namespace game::features::chests
