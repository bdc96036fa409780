/*
 * Answers two requests: moving the player to another area, and opening an area whatever the
 * player's stars. Each handler looks the area up in the area table before it touches the player,
 * then works inside one Players.Update callback, which returns whether the state is to be written.
 * Results leave the callback through captured locals, and the reply is built from them afterwards.
 * The two meet in UnlockedLocations: the unlock appends to it, and the move accepts an area found
 * there.
 */
#include <algorithm>

#include "shared_model/protocol/request_and_response/fishing_records.h"
#include "shared_model/storage/item_tables_2.h"
#include "tools/local_server/game_server.h"
#include "tools/local_server/operation_groups.h"
#include "tools/local_server/quest_event_rules.h"

namespace LocalServer {

namespace {

using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;
namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;
namespace Locations = Common::Storage::GridStorageItems::Location;

constexpr int16_t kCurrentLocation = static_cast<int16_t>(Enums::PersonalItemType::CurrentLocation);
constexpr int16_t kStars = static_cast<int16_t>(Enums::PersonalItemType::Stars);

// The area's row when it exists and is playable.
std::shared_ptr<Locations::LocationGRSI> PlayableLocation(int16_t id) {
  std::shared_ptr<Locations::LocationGRSI> row;
  // A row that is not implemented counts as missing, so both handlers answer LocationNotFound for
  // it.
  if (!Locations::LocationGSI::Instance()->TryGet(id, row) || !row || !row->IsImplemented()) return nullptr;
  return row;
}

bool IsUnlocked(const PlayerState& state, int16_t id) {
  const auto& unlocked = state.UnlockedLocations;
  return unlocked && std::find(unlocked->begin(), unlocked->end(), id) != unlocked->end();
}

HttpReply LocationChange(const OperationCall& call) {
  const auto* request = call.Request<Records::LocationChangeRequest>();
  if (!request) return call.Failure("No area");
  const auto location = PlayableLocation(request->LocationStorageId);
  if (!location) return call.Failure(CustomErrorCode::LocationNotFound, "No such area");
  bool open = false;
  std::optional<Common::Protocol::Data::ChangePropertiesDTO> delta;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    // Stars never held count as 0, so an area asking for 0 is open to a new player. With 40 stars
    // an area asking for 50 stays closed unless it is in UnlockedLocations.
    ItemChanges changes(state);
    // Areas open by total stars, as the client offers them.
    open = changes.Value(Enums::ItemType::Personal, kStars).value_or(0) >= location->Stars() ||
           IsUnlocked(state, request->LocationStorageId);
    // Set gives false when the player is already in this area. Nothing is written then, but open
    // stays true, so the reply is a success without a delta.
    if (!open || !changes.Set(Enums::ItemType::Personal, kCurrentLocation, request->LocationStorageId)) return false;
    delta = changes.Delta(call.Services.GameNow());
    return true;
  });
  if (!open) return call.Failure("The area is not open to the player yet");
  return call.Success(Records::LocationChangeResponse{}, delta);
}

HttpReply LocationUnlock(const OperationCall& call) {
  const auto* request = call.Request<Records::LocationUnlockRequest>();
  if (!call.Services.Settings.DeveloperOperations) return call.Failure("Developer operations are off");
  if (!request) return call.Failure("No area");
  if (!PlayableLocation(request->LocationId)) return call.Failure(CustomErrorCode::LocationNotFound, "No such area");
  std::optional<Common::Protocol::Data::ChangePropertiesDTO> delta;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    // A repeated unlock stops here, which keeps the list free of duplicates and the quests from
    // counting the area twice; the reply is still a success.
    if (IsUnlocked(state, request->LocationId)) return false;
    if (!state.UnlockedLocations) state.UnlockedLocations.emplace();
    state.UnlockedLocations->push_back(request->LocationId);
    Common::Protocol::Data::ChangePropertiesDTO changes;
    // One unlock feeds two kinds of quest: those counting any areas and those naming this area's
    // id.
    AdvanceQuests(state, call.Services.GameNow(),
                  {{Enums::QuestConditionType::UnlockXLocations, 1, QuestStep::YRule::Any, 0},
                   {Enums::QuestConditionType::UnlockLocationWithYId, 1, QuestStep::YRule::Equals, request->LocationId}},
                  changes);
    // The delta goes out only when a quest moved, but the state is written either way, because the
    // list has grown.
    if (changes.QuestEventProgressesChanged) delta = std::move(changes);
    return true;
  });
  return call.Success(Records::LocationUnlockResponse{}, delta);
}

}  // namespace

void RegisterLocationOperations(OperationHandlers& handlers) {
  handlers.Add(CustomOperationCode::LocationChange, LocationChange);
  handlers.Add(CustomOperationCode::LocationUnlock, LocationUnlock);
}

}  // namespace LocalServer
