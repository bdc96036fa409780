/*
 * Edits an area's record by copying: the fish list is cloned, changed and put into a new record,
 * so holders of the old one see no change. Lookup is a linear scan by id.
 */
#include "game/features/collections/collections_location_data.h"

namespace game::features::collections {

CollectionsLocationData CollectionsLocationData::WithFishData(const CollectionsFishData& fish) const {
  auto list = FishData ? std::make_shared<std::vector<CollectionsFishData>>(*FishData)
                       : std::make_shared<std::vector<CollectionsFishData>>();
  CollectionsLocationData copy = *this;
  bool found = false;
  for (auto& held : *list) {
    if (held.ID != fish.ID) continue;
    // Only a flip moves the count: from 2 to 3 when false turns true, still 2 when true meets
    // true.
    if (fish.HasReward && !held.HasReward) ++copy.UncollectedFirstCatchRewardsCount;
    if (!fish.HasReward && held.HasReward) --copy.UncollectedFirstCatchRewardsCount;
    held = fish;
    found = true;
    break;
  }
  if (!found) {
    list->push_back(fish);
    if (fish.HasReward) ++copy.UncollectedFirstCatchRewardsCount;
  }
  copy.FishData = std::move(list);
  return copy;
}

// The result points into the shared list and dies with its last holder.
const CollectionsFishData* CollectionsLocationData::FindFish(int16_t fishId) const {
  if (!FishData) return nullptr;
  for (const auto& fish : *FishData)
    if (fish.ID == fishId) return &fish;
  return nullptr;
}

}  // namespace game::features::collections
