#pragma once
// The album's records: one per fish with the player's best catch of it, and
// one per area with its fish. Both are values; a change makes a new record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/enums/item_type.h"

namespace game::features::collections {

using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;

struct CollectionsFishData {
  int16_t ID = 0;
  std::string Name;
  ::Common::Base::Types::Enums::ItemRarity ItemRarity{};
  bool HasReward = false;
  int32_t Stars = 0;
  int32_t BestLenght = 0;
  int32_t BestWeight = 0;
  double BestScore = 0;
  int32_t CaughtNum = 0;

  CollectionsFishData WithRewardState(bool hasReward) const {
    CollectionsFishData copy = *this;
    copy.HasReward = hasReward;
    return copy;
  }
  // The default record stands for no fish.
  bool IsEmpty() const { return *this == CollectionsFishData{}; }
  bool operator==(const CollectionsFishData&) const = default;
};

using CollectionsFishList = std::shared_ptr<const std::vector<CollectionsFishData>>;

struct CollectionsLocationData {
  int32_t ID = 0;
  std::string LocationName;
  // As it stood when the collection was built.
  bool IsOpened = false;
  int32_t UncollectedFirstCatchRewardsCount = 0;
  // Shared between copies and compared by identity: a changed list is a new
  // one. Null in the empty area record.
  CollectionsFishList FishData;

  CollectionsLocationData WithRewardCount(int32_t count) const {
    CollectionsLocationData copy = *this;
    copy.UncollectedFirstCatchRewardsCount = count;
    return copy;
  }
  // `fish` replaces the first fish of its id, or is appended; the count
  // follows the reward flag.
  CollectionsLocationData WithFishData(const CollectionsFishData& fish) const;
  // Null when the area has no fish of that id.
  const CollectionsFishData* FindFish(int16_t fishId) const;
  bool operator==(const CollectionsLocationData&) const = default;
};

}  // namespace game::features::collections
