#pragma once
// The daily challenge's road to the server. No operation is retried on a code
// of its own; a refusal takes the pipeline's popup and white state, except a
// missing challenge on the first fetch of a load, which is how the loader
// learns it must ask for the next one.
#include <memory>
#include <string_view>
#include <vector>

#include "game/features/daily_challenge/network/daily_challenge_network_handler_face.h"
#include "game/networking/custom_request_handler_provider.h"
#include "platform/di/dependencies.h"
#include "platform/system/exceptions.h"

namespace game::features::daily_challenge {

class NoDailyChallengeAvailableException final : public platform::Exception {
 public:
  NoDailyChallengeAvailableException() : Exception("Exception of type 'NoDailyChallengeAvailableException' was thrown.") {}
  std::string_view name() const noexcept override { return "NoDailyChallengeAvailableException"; }
};

class DailyChallengeNetworkHandler final : public IDailyChallengeNetworkHandler {
 public:
  using Dependencies = platform::di::Deps<networking::ICustomRequestResultHandlerProvider>;
  using Interfaces = platform::di::Contracts<IDailyChallengeNetworkHandler>;

  explicit DailyChallengeNetworkHandler(std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider);
  // The missing-challenge action refers to this object.
  DailyChallengeNetworkHandler(const DailyChallengeNetworkHandler&) = delete;
  DailyChallengeNetworkHandler& operator=(const DailyChallengeNetworkHandler&) = delete;

  platform::async::Task<std::shared_ptr<::Common::Protocol::Data::DailyChallengeDTO>> FetchDailyChallengeAsync(
      bool throwNoDailyChallengeFoundError) override;
  platform::async::Task<void> ForceDailyChallengeStateUpdateAsync() override;
  platform::async::Task<void> ReportScoreChangedAsync(std::vector<::Common::Protocol::Data::DailyChallengeScoreDTO> challenge) override;
  platform::async::Task<::Common::Protocol::RequestAndResponse::DailyChallengeRewardsReceiveResponse> ReceiveDailyChallengeRewardsAsync()
      override;

 private:
  template <class TRequest, class TResponse, class TData>
  using Handler = networking::ResultHandlerPtr<TRequest, TResponse, TData>;
  using ChallengePtr = std::shared_ptr<::Common::Protocol::Data::DailyChallengeDTO>;
  using VoidResult = networking::VoidResult;

  Handler<::Common::Protocol::RequestAndResponse::DailyChallengeGetRequest,
          ::Common::Protocol::RequestAndResponse::DailyChallengeGetResponse, ChallengePtr>
      _loadAndHandleNoDcAvailable;
  Handler<::Common::Protocol::RequestAndResponse::DailyChallengeGetRequest,
          ::Common::Protocol::RequestAndResponse::DailyChallengeGetResponse, ChallengePtr>
      _loadWithoutHandling;
  Handler<::Common::Protocol::RequestAndResponse::DailyChallengeStateUpdateRequest,
          ::Common::Protocol::RequestAndResponse::DailyChallengeStateUpdateResponse, VoidResult>
      _forceUpdate;
  Handler<::Common::Protocol::RequestAndResponse::DailyChallengePointsUpdateRequest,
          ::Common::Protocol::RequestAndResponse::DailyChallengePointsUpdateResponse, VoidResult>
      _reportScoreChanged;
  Handler<::Common::Protocol::RequestAndResponse::DailyChallengeRewardsReceiveRequest,
          ::Common::Protocol::RequestAndResponse::DailyChallengeRewardsReceiveResponse,
          ::Common::Protocol::RequestAndResponse::DailyChallengeRewardsReceiveResponse>
      _receiveDailyChallengeRewards;
  // Lives from the start of one fetch that handles a missing challenge to its end.
  bool _noDailyChallengeAvailable = false;
};

}  // namespace game::features::daily_challenge
