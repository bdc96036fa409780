#pragma once
// The prizes of each rewarded place, read from the balance table anew on
// every call, so a store synced later is seen at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/services/balancing/balancing_families.h"
#include "platform/di/dependencies.h"
#include "shared_model/structs/item_keys.h"

namespace platform::di {
class DiContainer;
}

namespace game::services::balancing {

// One rewarded place and its prizes; the first prize decides how the reward is shown.
struct DailyChallengeRewardRow {
  int32_t Place = 0;
  std::vector<::Common::Base::Types::Structs::ItemValue> TierPrize;
};

}  // namespace game::services::balancing

namespace game::features::daily_challenge {

class DailyChallengeRewardBalancingProvider final : public services::balancing::IDailyChallengeRewardBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<services::balancing::IDailyChallengeRewardBalancingProvider>;

  bool HasDailyChallengeReward(int32_t place) const override;
  // KeyNotFoundException "Reward for place: `{0}` was not found." for a place without a row.
  std::shared_ptr<const services::balancing::DailyChallengeRewardRow> GetDailyChallengeRewardChest(int32_t place) const override;
  // In place order.
  std::vector<std::shared_ptr<const services::balancing::DailyChallengeRewardRow>> GetDailyChallengeRewards() const override;
};

// The balancing container's binding of the provider, as its later families take it.
void BindDailyChallengeRewardBalancing(platform::di::DiContainer& container);

}  // namespace game::features::daily_challenge
