/*
 * Carries an area's reward from the star total that earns it, through the showing of its popup, to
 * the claim that swaps it for chest contents. All three stages work on the same entry in the
 * player's resource items, keyed by the LocationReward type and the area id. The showing only
 * rewrites the entry's value; the claim runs through Change, so a refusal at any check leaves the
 * state unwritten.
 */
#include "tools/local_server/location_rewards.h"

#include <algorithm>

#include "shared_model/protocol/request_and_response/collection_records.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/shop_tables_1.h"
#include "tools/local_server/chest_rules.h"
#include "tools/local_server/game_server.h"

namespace LocalServer {

namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;

namespace {

// Dereferences ResourcesItems, so callers check that the list exists first. The iterator holds
// only until the list grows or loses an entry.
std::vector<Data::ResourcesItemDTO>::iterator FindReward(PlayerState& state, int16_t areaId) {
  const Common::Base::Types::Structs::ItemTypeItemId key(Enums::ItemType::LocationReward, areaId);
  return std::find_if(state.ResourcesItems->begin(), state.ResourcesItems->end(),
                      [&](const Data::ResourcesItemDTO& item) { return item.StorageItemId == key; });
}

}  // namespace

void AddReachedLocationRewards(ItemChanges& items, int32_t before, int32_t after) {
  for (const auto& [id, row] : Common::Storage::GridStorageItems::Location::LocationGSI::Instance()->Values()) {
    // The range leaves out before and takes in after: going from 10 to 25 stars adds areas asking
    // for 11 or 25, but not one asking for 10, which an earlier step already reached.
    if (!row || !row->IsImplemented() || row->Stars() <= before || row->Stars() > after) continue;
    // A held reward may already carry its showing time; setting it to 1 again would make it look
    // unshown.
    if (!items.Value(Enums::ItemType::LocationReward, id)) items.Set(Enums::ItemType::LocationReward, id, 1);
  }
}

int16_t LocationRewardChest(int16_t areaId) {
  for (const auto& [key, row] : Common::Storage::GridStorageItems::Chest::ChestGSI::Instance()->Values())
    if (row && row->Type() == Enums::ChestTypeEnum::Location && row->LocationId() == areaId) return key.ItemId;
  return 0;
}

std::optional<Common::Protocol::Data::ChangePropertiesDTO> MarkLocationRewardShown(PlayerState& state, int16_t areaId,
                                                                                   int32_t now) {
  if (!state.ResourcesItems) return std::nullopt;
  const auto reward = FindReward(state, areaId);
  if (reward == state.ResourcesItems->end()) return std::nullopt;
  // Showing the popup again overwrites the earlier time with the later one.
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
    // Without a reward there is no delta, so the update writes nothing and the failure below is
    // sent.
    return delta.has_value();
  });
  if (!delta)
    return {200, frames_.Failure(decoded.Code, decoded.Operation->ErrorCode(),
                                 "No reward of area " + std::to_string(request->LocationId))};
  return {200, frames_.Success(decoded.Code, Orvendal::ByteParser::Object(Records::UserLocationRewardUpdateResponse{}),
                               Orvendal::Protocol::RecordTypeOf<Records::UserLocationRewardUpdateResponse>(),
                               frames_.Serializer().Serialize(*delta))};
}

// Shown or not, a held reward is claimed once: its chest's contents, drawn
// as any chest's, granted and the item deleted in the same write. Nothing
// here is kept as the chest opened last: no ad doubles an area's reward.
HttpReply GameServer::UserLocationRewardReceive(const DecodedRequest& decoded, int64_t userId) {
  const auto* request = decoded.Request.TryGet<Records::UserLocationRewardReceiveRequest>();
  if (!request) return Failure(decoded.Code, Common::Protocol::CustomErrorCode::UserLocationRewardReceiveFailed, "No area");
  const int16_t areaId = request->LocationId;
  Records::UserLocationRewardReceiveResponse response;
  std::optional<Common::Protocol::Data::ChangePropertiesDTO> delta;
  // Builds the same call object a registered handler receives, so that Change and Reply can be
  // used from this member function.
  OperationCall call{decoded, userId, services_};
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    if (!state.ResourcesItems || FindReward(state, areaId) == state.ResourcesItems->end())
      return Refusal{Common::Protocol::CustomErrorCode::LocationRewardNotFound, "No reward of area " + std::to_string(areaId)};
    // The chest is looked up before anything is granted, so an area without one leaves the reward
    // in the player's hands.
    const int16_t chestId = LocationRewardChest(areaId);
    if (chestId == 0)
      return Refusal{Common::Protocol::CustomErrorCode::LocationRewardInStorageNotFound,
                     "Area " + std::to_string(areaId) + " has no reward chest"};
    Grants grants(state);
    // The list is created up front, so the response carries an empty list rather than none if the
    // draw gives nothing.
    response.Rewards.emplace();
    for (const Structs::ItemValue& reward : DrawContents(chestId, contents_)) response.Rewards->push_back(grants.Grant(reward));
    delta = grants.Delta(now);
    // Looked up afresh, since grants can append to the same vector and so invalidate an iterator
    // taken earlier.
    const auto reward = FindReward(state, areaId);
    // The entry is copied into the delta before the erase, after which the iterator may no longer
    // be read.
    delta->ResourcesItemsDeleted = std::vector<Data::ResourcesItemDTO>{*reward};
    state.ResourcesItems->erase(reward);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

}  // namespace LocalServer
