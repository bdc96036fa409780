#pragma once
// The daily challenge's reward record, until the daily challenge subsystem
// exists and replaces it with its own.
#include <cstdint>
#include <string>
#include <vector>

#include "shared_model/structs/item_keys.h"

namespace game::stand_ins {

struct DailyChallengeReward {
  int32_t Place = 0;
  std::string ChestName;
  std::string ChestSpriteId;
  std::vector<::Common::Base::Types::Structs::ItemValue> Rewards;
  int32_t DailyChallengeStartedAt = 0;
};

}  // namespace game::stand_ins
