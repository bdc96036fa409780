/*
 * Sends the four daily challenge operations through request handlers built once in the
 * constructor, each tied to its operation and to the way its response is unpacked. Fetching has
 * two routes to the same operation: one turns the server's not-found code into
 * NoDailyChallengeAvailableException, the other leaves that code to the common handling. The first
 * route works through a member flag, set by the error action and read after the request has
 * finished.
 */
#include "game/features/daily_challenge/network/daily_challenge_network_handler.h"

#include <utility>

#include "shared_model/protocol/operations/operations.h"
#include "shared_model/protocol/operations/timed_event_operations.h"

namespace game::features::daily_challenge {

namespace Records = ::Common::Protocol::RequestAndResponse;
namespace Data = ::Common::Protocol::Data;
using Code = ::Common::Protocol::CustomErrorCode;
using platform::async::Task;

namespace {
// A named function because it is shared by both fetch handlers; the pointer may be null, and the
// caller has to check it.
std::shared_ptr<Data::DailyChallengeDTO> ChallengeOf(const Records::DailyChallengeGetResponse& response) {
  return response.DailyChallenge;
}
}  // namespace

// The not-found action captures this, so the object must stay at its address while the handler can
// run it. The action only raises the flag; the request then yields the null default, and throwing
// is left to the fetch method.
DailyChallengeNetworkHandler::DailyChallengeNetworkHandler(std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider)
    : _loadAndHandleNoDcAvailable(
          provider->DataOrDefaultRequestHandler<Records::DailyChallengeGetRequest, Records::DailyChallengeGetResponse, ChallengePtr>(
              [](const auto& o) { return o.DailyChallengeGetOp; }, &ChallengeOf, nullptr,
              networking::ActionMap{{Code::DailyChallengeNotFound, [this] { _noDailyChallengeAvailable = true; }}}, {})),
      _loadWithoutHandling(provider->DataRequestHandler<Records::DailyChallengeGetRequest, Records::DailyChallengeGetResponse, ChallengePtr>(
          [](const auto& o) { return o.DailyChallengeGetOp; }, &ChallengeOf, {})),
      _forceUpdate(provider->VoidRequestHandler<Records::DailyChallengeStateUpdateRequest, Records::DailyChallengeStateUpdateResponse>(
          [](const auto& o) { return o.DailyChallengeStateUpdateOp; }, {})),
      _reportScoreChanged(
          provider->VoidRequestHandler<Records::DailyChallengePointsUpdateRequest, Records::DailyChallengePointsUpdateResponse>(
              [](const auto& o) { return o.DailyChallengePointsUpdateOp; }, {})),
      _receiveDailyChallengeRewards(provider->DataRequestHandler<Records::DailyChallengeRewardsReceiveRequest,
                                                                 Records::DailyChallengeRewardsReceiveResponse,
                                                                 Records::DailyChallengeRewardsReceiveResponse>(
          [](const auto& o) { return o.DailyChallengeRewardsReceiveOp; },
          [](const Records::DailyChallengeRewardsReceiveResponse& response) { return response; }, {})) {}

Task<std::shared_ptr<Data::DailyChallengeDTO>> DailyChallengeNetworkHandler::FetchDailyChallengeAsync(bool throwNoDailyChallengeFoundError) {
  if (!throwNoDailyChallengeFoundError) co_return co_await _loadWithoutHandling->HandleResultAsync(Records::DailyChallengeGetRequest{});
  // Cleared before sending, so that a flag left by an earlier request that failed midway is not
  // taken for this one's answer. All fetches with true share the flag, so they must not overlap.
  _noDailyChallengeAvailable = false;
  auto challenge = co_await _loadAndHandleNoDcAvailable->HandleResultAsync(Records::DailyChallengeGetRequest{});
  // Reads and clears in one step, before the throw, so the next fetch starts clean on either way
  // out.
  const bool missing = std::exchange(_noDailyChallengeAvailable, false);
  if (missing) throw NoDailyChallengeAvailableException();
  co_return challenge;
}

Task<void> DailyChallengeNetworkHandler::ForceDailyChallengeStateUpdateAsync() {
  co_await _forceUpdate->HandleResultAsync(Records::DailyChallengeStateUpdateRequest{});
}

Task<void> DailyChallengeNetworkHandler::ReportScoreChangedAsync(std::vector<Data::DailyChallengeScoreDTO> challenge) {
  Records::DailyChallengePointsUpdateRequest request;
  // The list is taken by value and moved on, so a caller that moves its list in pays for no copy.
  request.BotScores = std::move(challenge);
  co_await _reportScoreChanged->HandleResultAsync(std::move(request));
}

Task<Records::DailyChallengeRewardsReceiveResponse> DailyChallengeNetworkHandler::ReceiveDailyChallengeRewardsAsync() {
  // Returns the whole response, not just the items, because the reward model also needs the
  // challenge's start time from it.
  co_return co_await _receiveDailyChallengeRewards->HandleResultAsync(Records::DailyChallengeRewardsReceiveRequest{});
}

}  // namespace game::features::daily_challenge
