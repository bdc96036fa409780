#pragma once
// What a claimed daily challenge reward announces: the place, the chest it
// came as (when it did), the granted items and the challenge's start. The
// currency journal records its currencies; the analytics send it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/date_time.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {

struct DailyChallengeReward {
  int32_t Place = 0;
  std::string ChestName;
  std::string ChestSpriteId;
  std::vector<::Common::Base::Types::Structs::ItemValue> Rewards;
  platform::DateTime DailyChallengeStartedAt;
};

}  // namespace game::player_state
