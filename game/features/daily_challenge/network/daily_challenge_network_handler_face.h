#pragma once
// The daily challenge's four server operations.
#include <memory>
#include <vector>

#include "platform/async/task.h"
#include "shared_model/protocol/data/fishing_duel_records.h"
#include "shared_model/protocol/request_and_response/timed_event_records.h"

namespace game::features::daily_challenge {

class IDailyChallengeNetworkHandler {
 public:
  virtual ~IDailyChallengeNetworkHandler() = default;
  // With `throwNoDailyChallengeFoundError` a server without a current
  // challenge fails the task with NoDailyChallengeAvailableException and
  // shows nothing.
  virtual platform::async::Task<std::shared_ptr<::Common::Protocol::Data::DailyChallengeDTO>> FetchDailyChallengeAsync(
      bool throwNoDailyChallengeFoundError) = 0;
  virtual platform::async::Task<void> ForceDailyChallengeStateUpdateAsync() = 0;
  virtual platform::async::Task<void> ReportScoreChangedAsync(std::vector<::Common::Protocol::Data::DailyChallengeScoreDTO> challenge) = 0;
  virtual platform::async::Task<::Common::Protocol::RequestAndResponse::DailyChallengeRewardsReceiveResponse>
  ReceiveDailyChallengeRewardsAsync() = 0;
};

}  // namespace game::features::daily_challenge
