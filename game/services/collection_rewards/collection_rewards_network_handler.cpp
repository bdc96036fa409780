/*
 * Sends the collection requests and turns each response into the plain value its caller wants,
 * with failures surfacing as exceptions. Most requests use handlers built once in the constructor,
 * each with its own operation, converter and error codes, so a method just fills a request and
 * awaits its handler. Some of those handlers are assembled here with immediate resending, and
 * others come ready from the provider. The location reward has no handler and goes straight to the
 * network.
 */
#include "game/services/collection_rewards/collection_rewards_network_handler.h"

#include "game/networking/send_or_throw.h"
#include "shared_model/protocol/operations/collection_operations.h"

namespace game::services::collection_rewards {

namespace Records = ::Common::Protocol::RequestAndResponse;
using UserAds = std::shared_ptr<::Common::Protocol::Data::UserAdsDTO>;
using Code = ::Common::Protocol::CustomErrorCode;
using Items = std::vector<ItemValue>;

namespace {
// A response without a reward list counts as a success with no items, so callers can loop over the
// result without checking for absence.
template <class TResponse>
Items RewardsOf(const TResponse& response) {
  return response.Rewards.value_or(Items{});
}

// The claims and the report resend a retry code at once and silently; only
// what is left over shows its popup and ends in the white state.
template <class TRequest, class TResponse>
networking::RequestHandlerPtr<TRequest, TResponse> ResendAtOnce(const networking::ICustomRequestResultHandlerProvider& provider,
                                                                const networking::OperationSelector<TRequest, TResponse>& selector,
                                                                const networking::ErrorCodes& retryCodes) {
  // Both stages below share these parts, so resending and the final error handling work with the
  // same pipeline.
  const networking::RequestPipelineParts parts = provider.PipelineParts();
  // Only the codes in `retryCodes` lead to a resend, and RetryCount bounds how many are made.
  auto resend = networking::CustomRequestRetryByCodeBuilder<TRequest, TResponse>()
                    .WithCancellationToken(parts.Token)
                    .WithCustomNetwork(parts.Network)
                    .WithOperation(selector)
                    .RetryOnCodes(retryCodes)
                    .MaxRetries(networking::RequestPipelineSettings::RetryCount)
                    .Build();
  // The catch stage wraps the resending one, so it sees just the outcome left after the retries.
  // Nested the other way round, it would react to each failed attempt.
  return networking::detail::CatchUnhandled<TRequest, TResponse>(parts, selector, std::move(resend));
}

// Adds the last layer for requests that return data. From the inside out, a call passes through
// resending, then the handling of leftover errors, then conversion of the response or a throw.
template <class TRequest, class TResponse, class TData>
networking::ResultHandlerPtr<TRequest, TResponse, TData> DataResentAtOnce(const networking::ICustomRequestResultHandlerProvider& provider,
                                                                          networking::OperationSelector<TRequest, TResponse> selector,
                                                                          networking::ResultConverter<TResponse, TData> converter,
                                                                          const networking::ErrorCodes& retryCodes) {
  return std::make_shared<networking::CustomResultGetOrThrow<TRequest, TResponse, TData>>(
      ResendAtOnce<TRequest, TResponse>(provider, selector, retryCodes), std::move(converter), provider.PipelineParts().Token);
}
}  // namespace

// The template arguments are spelled out because a lambda cannot be deduced as an
// OperationSelector. The provider is used only while the handlers are built and is not kept; the
// network is kept for the location reward. UnlockedFishAchievementIsNotAvailable gets an empty
// action of its own, apart from the code listed for the fish claim.
CollectionRewardsNetworkHandler::CollectionRewardsNetworkHandler(
    std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider, std::shared_ptr<networking::GameNetwork> network)
    : _network(std::move(network)),
      _userStarRewardReceive(DataResentAtOnce<Records::UserStarsRewardReceiveRequest, Records::UserStarsRewardReceiveResponse, Items>(
          *provider, [](const auto& o) { return o.UserStarsRewardReceiveOp; }, &RewardsOf<Records::UserStarsRewardReceiveResponse>,
          {Code::UserStarsRewardReceiveFailed, Code::PlayerItemDoesNotExist, Code::StarsRewardInStorageNotFound})),
      _newUnlockedFishRewardReceive(
          provider->DataRequestHandler<Records::NewUnlockedFishRewardsReceiveRequest, Records::NewUnlockedFishRewardsReceiveResponse, Items>(
              [](const auto& o) { return o.NewUnlockedFishRewardsReceiveOp; },
              &RewardsOf<Records::NewUnlockedFishRewardsReceiveResponse>,
              networking::ActionMap{{Code::UnlockedFishAchievementIsNotAvailable, [] {}}},
              {Code::NewUnlockedFishRewardsReceiveFailed})),
      _getAchievementList(DataResentAtOnce<Records::AchievementsGetRequest, Records::AchievementsGetResponse,
                                           std::vector<::Common::Protocol::Data::AchievementDTO>>(
          *provider, [](const auto& o) { return o.AchievementsGetOp; },
          [](const Records::AchievementsGetResponse& response) {
            // An absent list becomes an empty one, so the caller cannot tell it from a list
            // without markers.
            return response.Achievements.value_or(std::vector<::Common::Protocol::Data::AchievementDTO>{});
          },
          {Code::AchievementsGetFailed})),
      _updateLastViewedStars(std::make_shared<networking::CustomResultVoidOrThrow<Records::LastViewedStarsUpdateRequest,
                                                                                  Records::LastViewedStarsUpdateResponse>>(
          ResendAtOnce<Records::LastViewedStarsUpdateRequest, Records::LastViewedStarsUpdateResponse>(
              *provider, [](const auto& o) { return o.LastViewedStarsUpdateOp; }, {Code::LastViewedStarsUpdateFailed}),
          provider->PipelineParts().Token)),
      _addItems(provider->DataRequestHandler<Records::AddItemsRequest, Records::AddItemsResponse, UserAds>(
          [](const auto& o) { return o.AddItemOp; }, [](const Records::AddItemsResponse& response) { return response.UserAds; },
          {Code::AddItemFailed})) {}

// The area id goes out as the request's LocationId. This call uses `_network` directly, so the
// resending set up for the star claim does not apply here.
platform::async::Task<std::vector<ItemValue>> CollectionRewardsNetworkHandler::LocationRewardReceiveAsync(int16_t areaId) {
  Records::UserLocationRewardReceiveRequest request;
  request.LocationId = areaId;
  auto response =
      co_await networking::SendOrThrow(*_network, [](const auto& o) { return o.UserLocationRewardReceiveOp; }, std::move(request));
  co_return response.Rewards.value_or(std::vector<ItemValue>{});
}

// Expects the server's step number, not the client's index. The rewards model adds the one before
// calling, so its step 4 arrives here as 5; adding it again would claim the wrong step.
platform::async::Task<Items> CollectionRewardsNetworkHandler::StarsRewardReceiveAsync(int16_t stepId) {
  Records::UserStarsRewardReceiveRequest request;
  request.StepId = stepId;
  co_return co_await _userStarRewardReceive->HandleResultAsync(std::move(request));
}

// Unlike the step number, the fish id is sent unchanged.
platform::async::Task<Items> CollectionRewardsNetworkHandler::NewUnlockedFishRewardRecieveAsync(int16_t fishId) {
  Records::NewUnlockedFishRewardsReceiveRequest request;
  request.FishId = fishId;
  co_return co_await _newUnlockedFishRewardReceive->HandleResultAsync(std::move(request));
}

// There is no value to return: normal completion means the report was accepted, and a failure
// reaches the caller as an exception.
platform::async::Task<void> CollectionRewardsNetworkHandler::UpdateLastViewedStarsProgress(int32_t starsInProgress) {
  Records::LastViewedStarsUpdateRequest request;
  request.StarsInProgressBar = starsInProgress;
  co_await _updateLastViewedStars->HandleResultAsync(std::move(request));
}

// Returns the response's Achievements list as it came, with marker types still mixed, so a caller
// must sort them by Type.
platform::async::Task<std::vector<::Common::Protocol::Data::AchievementDTO>>
CollectionRewardsNetworkHandler::GetAvailableCollectionRewardsAsync() {
  co_return co_await _getAchievementList->HandleResultAsync(Records::AchievementsGetRequest{});
}

// The items are taken by value because the coroutine may outlive the caller's expression, where a
// reference could dangle. They are then moved into the request, which saves a second copy.
platform::async::Task<UserAds> CollectionRewardsNetworkHandler::AddItemsAsync(std::vector<ItemValue> items) {
  Records::AddItemsRequest request;
  request.Items = std::move(items);
  co_return co_await _addItems->HandleResultAsync(std::move(request));
}

}  // namespace game::services::collection_rewards
