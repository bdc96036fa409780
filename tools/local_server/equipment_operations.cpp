/*
 * Answers a player's requests about boosters, rods, rod parts and the cancelling of sonar fishing.
 * A handler checks its typed request, then does its reading and writing of the player's state
 * inside one Players.Update callback, which returns true when it wrote to the state and false
 * otherwise. Results leave the callback through captured locals, and the reply is built from them
 * once Update has returned. Rod handlers also send a delta of what changed, so the client can
 * follow without asking for the whole state again. The registration at the end binds each handler
 * to its operation code.
 */
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "shared_model/protocol/request_and_response/equipment_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/rod_tables_1.h"
#include "shared_model/storage/rod_tables_2.h"
#include "tools/local_server/booster_state.h"
#include "tools/local_server/game_server.h"
#include "tools/local_server/operation_groups.h"
#include "tools/local_server/quest_event_rules.h"

namespace LocalServer {

namespace {

using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;
namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;
namespace Grids = Common::Storage::GridStorageItems;
namespace Parts = Common::Storage::GridStorageItems::RodParameters;
using Enums::ItemType;
using Enums::PersonalItemType;
using Delta = Common::Protocol::Data::ChangePropertiesDTO;

// The time is optional, and an empty one means the booster is not switched on.
Data::BoosterDTO BoosterOf(const PlayerState& state, int16_t id) { return {id, BoosterActivatedAt(state, id)}; }

// A booster is switched on once; switching an active one on again changes nothing.
HttpReply UserBoosterActivate(const OperationCall& call) {
  const auto* request = call.Request<Records::UserBoosterActivateRequest>();
  // The null test has to come first, since the row test reads the request.
  if (!request || !HasBoosterRow(request->BoosterStorageId))
    return call.Failure(CustomErrorCode::UserBoosterActivateFailed, "No such booster");
  const int16_t id = request->BoosterStorageId;
  bool owned = false;
  Records::UserBoosterActivateResponse response;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    // A missing inventory record counts as zero, so it fails the same way as a spent booster.
    owned = ItemChanges(state).Value(ItemType::Boosters, id).value_or(0) >= 1;
    if (!owned) return false;
    // An active booster keeps its first activation time, so repeated requests can't prolong it.
    // The response is filled from the state after the possible write, and so carries the time that
    // really holds in both cases.
    const bool changed = !BoosterActivatedAt(state, id);
    if (changed) SetBoosterActivatedAt(state, id, call.Services.GameNow());
    response.Booster = std::make_shared<Data::BoosterDTO>(BoosterOf(state, id));
    return changed;
  });
  if (!owned) return call.Failure(CustomErrorCode::CantSpendItem, "No booster of this kind is owned");
  return call.Success(response);
}

// Unlike activation, this can't be repeated quietly: a second request finds no activation time and
// gets the failure reply.
HttpReply UserBoosterDeactivate(const OperationCall& call) {
  const auto* request = call.Request<Records::UserBoosterDeactivateRequest>();
  if (!request) return call.Failure("No booster");
  const int16_t id = request->BoosterStorageId;
  bool active = false;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    active = BoosterActivatedAt(state, id).has_value();
    if (active) SetBoosterActivatedAt(state, id, std::nullopt);
    return active;
  });
  if (!active) return call.Failure(CustomErrorCode::UserBoosterIsAlreadyDeactivated, "The booster is not switched on");
  Records::UserBoosterDeactivateResponse response;
  // Built by hand because the state is out of reach once Update has returned; the empty time tells
  // the client that the booster is off.
  response.Booster = std::make_shared<Data::BoosterDTO>(Data::BoosterDTO{id, std::nullopt});
  return call.Success(response);
}

HttpReply UserBoostersListGet(const OperationCall& call) {
  Records::UserBoostersListGetResponse response;
  // Created up front so that a player without boosters gets an empty list, not an absent one.
  response.Items.emplace();
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    const ItemChanges items(state);
    // Walks the booster table and not the inventory, so an owned id without a table row is left
    // out of the list.
    for (const auto& key : Grids::BoosterGSI::Instance()->Keys())
      if (items.Value(ItemType::Boosters, key.ItemId).value_or(0) >= 1) response.Items->push_back(BoosterOf(state, key.ItemId));
    return false;
  });
  return call.Success(response);
}

// Ends the sonar area's fishing: the throw waiting for its pull and the fish
// the sonar showed are dropped.
HttpReply FishingCancel(const OperationCall& call) {
  bool active = false;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    // Activity is judged at the current game time before anything is dropped; without an active
    // sonar the waiting throw stays as it was.
    active = SonarActive(state, call.Services.GameNow());
    if (!active) return false;
    state.PendingThrow.reset();
    state.SonarFish.reset();
    return true;
  });
  if (!active) return call.Failure(CustomErrorCode::SonarIsNotActivated, "The sonar booster is not active");
  return call.Success(Records::FishingCancelResponse{});
}

// Gives a pointer into the player's own rod list, so writes through it change the state. Use it
// only inside the Update callback, and not after the list has grown or shrunk. Null when the
// player has no list or no rod with this id.
Data::RodInfoDTO* OwnedRod(PlayerState& state, int16_t rodId) {
  if (!state.Rods) return nullptr;
  const auto found = std::find_if(state.Rods->begin(), state.Rods->end(), [rodId](const auto& rod) { return rod.Id == rodId; });
  return found == state.Rods->end() ? nullptr : &*found;
}

// A rod without a table row is usable nowhere, so an unknown id from the client is refused here.
bool UsableIn(int16_t rodId, int16_t location) {
  std::shared_ptr<Grids::RodGRSI> row;
  if (!Grids::RodGSI::Instance()->TryGet(Common::Base::Types::Structs::ItemTypeItemId(ItemType::Rod, rodId), row) || !row)
    return false;
  const auto& areas = row->LocationIds();
  return std::find(areas.begin(), areas.end(), location) != areas.end();
}

// The rod becomes the current area's rod, and the one the server fishes with.
HttpReply RodSelect(const OperationCall& call) {
  const auto* request = call.Request<Records::RodSelectRequest>();
  if (!request) return call.Failure("No rod");
  bool usable = false;
  std::optional<Delta> delta;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    ItemChanges items(state);
    // A player without a location record is treated as being in area 0.
    const auto area =
        static_cast<int16_t>(items.Value(ItemType::Personal, static_cast<int16_t>(PersonalItemType::CurrentLocation)).value_or(0));
    usable = OwnedRod(state, request->RodStorageId) && UsableIn(request->RodStorageId, area);
    if (!usable) return false;
    // Two records have to agree: the rod remembered for this area and the rod in use. Choosing rod
    // 12 in area 3 sets LocationRod 3 to 12 and SelectedRod to 12, while the other areas keep
    // their own rods.
    items.Set(ItemType::LocationRod, area, request->RodStorageId);
    items.Set(ItemType::Personal, static_cast<int16_t>(PersonalItemType::SelectedRod), request->RodStorageId);
    // Taken after both writes so that it covers them.
    delta = items.Delta(call.Services.GameNow());
    return true;
  });
  if (!usable) return call.Failure(CustomErrorCode::RodSelectFailed, "The rod is not owned or not usable in this area");
  return call.Success(Records::RodSelectResponse{}, delta);
}

using Price = std::vector<Common::Base::Types::Structs::ItemValue>;

// Scans the table for the row whose key holds both the rod and the step. An empty result means
// there is no such step, which differs from a row with an empty price list: that step exists and
// costs nothing.
template <class Table>
std::optional<Price> StepPrice(int16_t rodId, uint8_t step) {
  for (const auto& [key, row] : Table::Instance()->Values())
    if (key.Id == rodId && key.Level == step && row) return row->UpgradePrice();
  return std::nullopt;
}

// The price of a part's step for the rod; none when the part has no such step.
std::optional<Price> PartPrice(Enums::RodParameterType type, int16_t rodId, uint8_t step) {
  switch (type) {
    case Enums::RodParameterType::Power: return StepPrice<Parts::RodPowerUpgradeGSI>(rodId, step);
    case Enums::RodParameterType::Speed: return StepPrice<Parts::RodSpeedUpgradeGSI>(rodId, step);
    case Enums::RodParameterType::BoosterBonus: return StepPrice<Parts::RodBoosterBonusUpgradeGSI>(rodId, step);
    case Enums::RodParameterType::Combo: return StepPrice<Parts::RodComboUpgradeGSI>(rodId, step);
  }
  // Reached when the type sent by the client matches none of the cases; the caller then treats it
  // as a missing step.
  return std::nullopt;
}

// One part one step up: the step's price spent (all of it or nothing).
HttpReply RodParameterUpgrade(const OperationCall& call) {
  const auto* request = call.Request<Records::RodParameterUpgradeRequest>();
  if (!request) return call.Failure(CustomErrorCode::RodParameterUpgradeFailed, "No rod part");
  // Starts as NoStep, so the early exits below need not set it; only a price that isn't covered
  // and a finished upgrade change it.
  enum class Outcome { Done, NoStep, CantSpend } outcome = Outcome::NoStep;
  std::optional<Delta> delta;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    auto* rod = OwnedRod(state, request->RodStorageId);
    if (!rod || !rod->RodParameters) return false;
    // The const view selects the const Find for reading; the level is written through the
    // non-const one only after the price is paid.
    const uint8_t* level = std::as_const(*rod->RodParameters).Find(request->RodParameterType);
    // The level is one byte: 255 + 1 would wrap to 0 and turn the upgrade into a reset.
    if (!level || *level >= 255) return false;
    const auto next = static_cast<uint8_t>(*level + 1);
    // Prices are keyed by the step being reached, so a part at level 4 pays the price in the row
    // of step 5.
    const auto price = PartPrice(request->RodParameterType, rod->Id, next);
    if (!price) return false;
    ItemChanges items(state);
    // The whole price is checked before anything is spent. With a price of 100 of one item and 3
    // of another, a player holding 250 and 2 passes the first test, fails the second and still has
    // 250 and 2.
    for (const auto& item : *price)
      if (items.Value(item.Type, item.Id).value_or(0) < item.Value) {
        outcome = Outcome::CantSpend;
        return false;
      }
    for (const auto& item : *price) items.Set(item.Type, item.Id, items.Value(item.Type, item.Id).value_or(0) - item.Value);
    *rod->RodParameters->Find(request->RodParameterType) = next;
    delta = items.Delta(call.Services.GameNow());
    // Part levels live in the rod and not among the item records, so the change is added to the
    // delta by hand.
    delta->RodParametersChanged.emplace().push_back({rod->Id, request->RodParameterType, next});
    // One upgrade can count towards several quests: those on the currency spent, on upgrading any
    // part, and on upgrading this type of part.
    std::vector<QuestStep> steps = CurrencySteps({}, *price);
    steps.push_back({Enums::QuestConditionType::UpgradeAnyRodParameterXTimes, 1, QuestStep::YRule::Any, 0});
    steps.push_back({Enums::QuestConditionType::UpgradeRodParameterWithYTypeXTimes, 1, QuestStep::YRule::Equals,
                     static_cast<int32_t>(request->RodParameterType)});
    // Runs after the delta exists, because the quest progress is given that same delta to work
    // with.
    AdvanceQuests(state, call.Services.GameNow(), steps, *delta);
    outcome = Outcome::Done;
    return true;
  });
  if (outcome == Outcome::NoStep)
    return call.Failure(CustomErrorCode::RodParameterUpgradeFailed, "No such rod part or no next step");
  if (outcome == Outcome::CantSpend) return call.Failure(CustomErrorCode::CantSpendItem, "The price is not covered");
  return call.Success(Records::RodParameterUpgradeResponse{}, delta);
}

// Sets the flag to the requested value and leaves the other rods' flags alone, so several rods can
// be favourites at once. The delta doubles as the success mark: it stays empty when the rod isn't
// owned.
HttpReply FavoriteRodDeclare(const OperationCall& call) {
  const auto* request = call.Request<Records::FavoriteRodDeclareRequest>();
  if (!request) return call.Failure("No rod");
  std::optional<Delta> delta;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    auto* rod = OwnedRod(state, request->RodId);
    if (!rod) return false;
    rod->IsFavourite = request->SetAsFavorite;
    delta.emplace().RodsChanged.emplace().push_back({rod->Id, rod->IsFavourite});
    // No ItemChanges is involved here, so the time has to be stamped by hand.
    delta->TransactionTime = call.Services.GameNow();
    return true;
  });
  if (!delta) return call.Failure(CustomErrorCode::FavoriteRodDeclareFailed, "The rod is not owned");
  return call.Success(Records::FavoriteRodDeclareResponse{}, delta);
}

HttpReply UserRodsGet(const OperationCall& call) {
  Records::UserRodsGetResponse response;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    // A player without a rod list gets an empty one.
    response.Rods = state.Rods.value_or(std::vector<Data::RodInfoDTO>{});
    return false;
  });
  return call.Success(response);
}

}  // namespace

// Operation codes reach the handlers above only through these bindings; a new handler needs its
// own line here.
void RegisterEquipmentOperations(OperationHandlers& handlers) {
  handlers.Add(CustomOperationCode::UserBoosterActivate, UserBoosterActivate);
  handlers.Add(CustomOperationCode::UserBoosterDeactivate, UserBoosterDeactivate);
  handlers.Add(CustomOperationCode::UserBoostersListGet, UserBoostersListGet);
  handlers.Add(CustomOperationCode::FishingCancel, FishingCancel);
  handlers.Add(CustomOperationCode::RodSelect, RodSelect);
  handlers.Add(CustomOperationCode::RodParameterUpgrade, RodParameterUpgrade);
  handlers.Add(CustomOperationCode::FavoriteRodDeclare, FavoriteRodDeclare);
  handlers.Add(CustomOperationCode::UserRodsGet, UserRodsGet);
}

}  // namespace LocalServer
