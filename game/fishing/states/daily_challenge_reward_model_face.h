#pragma once
// What the ceremonies ask of the daily challenge's reward: the refresh of
// the granted items from the server, and the claim's announcement once the
// popup reports the reward claimed. The daily challenge implements it.
#include "platform/async/task.h"

namespace game::fishing {

class IDailyChallengeRewardModel {
 public:
  virtual ~IDailyChallengeRewardModel() = default;
  // Ends with the server call's failure when it fails.
  virtual platform::async::Task<> UpdateDailyChallengeRewards() = 0;
  virtual void ClaimReward() = 0;
};

}  // namespace game::fishing
