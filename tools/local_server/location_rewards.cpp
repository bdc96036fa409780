#include "tools/local_server/location_rewards.h"

#include <algorithm>

#include "shared_model/protocol/request_and_response/collection_records.h"
#include "tools/local_server/game_server.h"

namespace LocalServer {

namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;

std::optional<Common::Protocol::Data::ChangePropertiesDTO> MarkLocationRewardShown(PlayerState& state, int16_t areaId,
                                                                                   int32_t now) {
  if (!state.ResourcesItems) return std::nullopt;
  const Common::Base::Types::Structs::ItemTypeItemId key(Enums::ItemType::LocationReward, areaId);
  const auto reward = std::find_if(state.ResourcesItems->begin(), state.ResourcesItems->end(),
                                   [&](const Data::ResourcesItemDTO& item) { return item.StorageItemId == key; });
  if (reward == state.ResourcesItems->end()) return std::nullopt;
  reward->Value = now;
  Common::Protocol::Data::ChangePropertiesDTO delta;
  delta.ResourcesItemsChanged = std::vector<Data::ResourcesItemDTO>{*reward};
  delta.TransactionTime = now;
  return delta;
}

HttpReply GameServer::UserLocationRewardUpdate(const DecodedRequest& decoded, int64_t userId) {
  const auto* request = decoded.Request.TryGet<Records::UserLocationRewardUpdateRequest>();
  if (!request) return {200, frames_.Failure(decoded.Code, decoded.Operation->ErrorCode(), "No reward update request")};
  std::optional<Common::Protocol::Data::ChangePropertiesDTO> delta;
  players_->Update(userId, [&](PlayerState& state) {
    delta = MarkLocationRewardShown(state, request->LocationId, GameNow());
    return delta.has_value();
  });
  if (!delta)
    return {200, frames_.Failure(decoded.Code, decoded.Operation->ErrorCode(),
                                 "No reward of area " + std::to_string(request->LocationId))};
  return {200, frames_.Success(decoded.Code, Orvendal::ByteParser::Object(Records::UserLocationRewardUpdateResponse{}),
                               Orvendal::Protocol::RecordTypeOf<Records::UserLocationRewardUpdateResponse>(),
                               frames_.Serializer().Serialize(*delta))};
}

}  // namespace LocalServer
