#include "game/services/collection_rewards/collection_rewards_network_handler.h"

#include "game/networking/send_or_throw.h"
#include "shared_model/protocol/operations/collection_operations.h"

namespace game::services::collection_rewards {

namespace Records = ::Common::Protocol::RequestAndResponse;
using UserAds = std::shared_ptr<::Common::Protocol::Data::UserAdsDTO>;
using Code = ::Common::Protocol::CustomErrorCode;

CollectionRewardsNetworkHandler::CollectionRewardsNetworkHandler(
    std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider, std::shared_ptr<networking::GameNetwork> network)
    : _network(std::move(network)),
      _addItems(provider->DataRequestHandler<Records::AddItemsRequest, Records::AddItemsResponse, UserAds>(
          [](const auto& o) { return o.AddItemOp; }, [](const Records::AddItemsResponse& response) { return response.UserAds; },
          {Code::AddItemFailed})) {}

platform::async::Task<std::vector<ItemValue>> CollectionRewardsNetworkHandler::LocationRewardReceiveAsync(int16_t areaId) {
  Records::UserLocationRewardReceiveRequest request;
  request.LocationId = areaId;
  auto response =
      co_await networking::SendOrThrow(*_network, [](const auto& o) { return o.UserLocationRewardReceiveOp; }, std::move(request));
  co_return response.Rewards.value_or(std::vector<ItemValue>{});
}

platform::async::Task<UserAds> CollectionRewardsNetworkHandler::AddItemsAsync(std::vector<ItemValue> items) {
  Records::AddItemsRequest request;
  request.Items = std::move(items);
  co_return co_await _addItems->HandleResultAsync(std::move(request));
}

}  // namespace game::services::collection_rewards
