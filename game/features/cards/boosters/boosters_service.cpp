/*
 * Keeps one shared record per booster type, reachable by type and by storage id, and changes its
 * amount and activation mark as the inventory, the start-up data and server answers come in.
 * Records appear once the storage has synced, so Setup and the lookups need that to have happened
 * first. The switch requests await the server and then set the mark, raising OnBoosterUpdated;
 * tolerated error codes count as an answer, while other failures go through Fail to the session
 * and on to the caller. RodsBoostersService reads the same records through the interface and
 * multiplies an active booster's table value by the equipped rod's factor.
 */
#include "game/features/cards/boosters/boosters_service.h"

#include <algorithm>

#include "game/networking/game_session_system.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::features::cards {

namespace {

using OperationException = Orvendal::Protocol::CustomOperations::OperationException<>;
namespace Grids = ::Common::Storage::GridStorageItems;

std::vector<BoosterRow> ShippedRows() {
  std::vector<BoosterRow> rows;
  for (const auto& [key, row] : Grids::BoosterGSI::Instance()->Values()) rows.push_back({key.ItemId, row->Type(), row->Name()});
  return rows;
}

// The result code of an operation failure; none for other failures and for
// an operation failure that carries none.
std::optional<int16_t> CodeOf(const std::exception_ptr& failure, bool& isOperation) {
  // An empty code alone is ambiguous, so this flag tells an operation failure without a code from
  // a failure of another kind; Fail treats the two differently.
  isOperation = false;
  try {
    std::rethrow_exception(failure);
  } catch (const OperationException& e) {
    isOperation = true;
    return e.ErrorCode();
  } catch (...) {
    return std::nullopt;
  }
}

// An empty code matches nothing, so a failure without a code is never taken for a tolerated one.
bool Is(const std::optional<int16_t>& code, BoostersService::ErrorCode expected) {
  return code && *code == static_cast<int16_t>(expected);
}

}  // namespace

// CreateRecords walks this list, so a type left out of it gets no record even when the table has a
// row for it.
const std::vector<BoosterTypeEnum>& BoostersService::Types() {
  static const std::vector<BoosterTypeEnum> types{BoosterTypeEnum::Weight, BoosterTypeEnum::Chance, BoosterTypeEnum::Speed,
                                                  BoosterTypeEnum::Sonar, BoosterTypeEnum::Luck};
  return types;
}

BoostersService::BoostersService(std::shared_ptr<BoostersSettings> settings, std::shared_ptr<player_state::UserInventory> inventory,
                                 std::shared_ptr<NetworkingBoostersHandler> network,
                                 std::shared_ptr<startup::AppEventsData> appEvents,
                                 std::shared_ptr<networking::IGameSessionSystem> session,
                                 std::function<std::vector<BoosterRow>()> rows)
    : _settings(std::move(settings)),
      _inventory(std::move(inventory)),
      _network(std::move(network)),
      _appEvents(std::move(appEvents)),
      _session(std::move(session)),
      _rows(rows ? std::move(rows) : std::function<std::vector<BoosterRow>()>(ShippedRows)) {
  // The records are made once the table can be read; a service gone by then
  // makes none.
  auto alive = std::make_shared<bool>(true);
  // Dispose calls this to lower the flag. The storage callback holds the flag weakly and tests it
  // before touching the service, so a sync that comes after disposal or destruction does nothing.
  _onSynced = [alive] { *alive = false; };
  _appEvents->OnStorageSynced.SubscribeOrCall(
      [this, weak = std::weak_ptr<bool>(alive)] {
        if (const auto flag = weak.lock(); flag && *flag) CreateRecords();
      },
      true);
  // The member keeps the flag reachable for the callback's weak pointer after the constructor
  // returns. During construction the local pointer does that, so a callback run at once still
  // finds it raised.
  _onSyncedAlive = std::move(alive);
}

void BoostersService::CreateRecords() {
  _amountSubscription = _inventory->OnBoosterAmountChanged.Add(
      [this](int16_t storageId, int32_t amount) { OnAmountChanged(storageId, amount); });
  const auto rows = _rows();
  for (const auto type : Types()) {
    // The first row of a type wins and later rows of the same type are ignored.
    const auto row = std::find_if(rows.begin(), rows.end(), [type](const BoosterRow& r) { return r.Type == type; });
    if (row == rows.end()) {
      platform::engine::EngineLog::LogError(
          platform::FormatText("{0} No booster row of type {1}", LogTag, ::Common::Base::Types::Enums::ToString(type)));
      // A missing row costs just this type. Record throws for it from then on, while
      // RodsBoostersService reports it as not active.
      continue;
    }
    // Both maps point to the same object, so a mark set through the storage id is seen at once
    // through the type.
    auto record = std::make_shared<BoosterData>(row->Name, type, row->StorageId);
    _boosters.emplace(type, record);
    _boostersById.emplace(row->StorageId, record);
  }
}

void BoostersService::Setup(const std::optional<std::vector<::Common::Protocol::Data::BoosterDTO>>& boosterItems) {
  // An absent list counts as an empty one: no marks change, but the amounts below are still read.
  for (const auto& item : boosterItems.value_or(std::vector<::Common::Protocol::Data::BoosterDTO>{})) {
    const auto found = _boostersById.find(item.BoosterStorageId);
    if (found == _boostersById.end()) {
      platform::engine::EngineLog::LogError(platform::FormatText("{0} Unknown booster id: {1}", LogTag, item.BoosterStorageId));
      continue;
    }
    // A record not named in the list keeps the mark it had.
    found->second->_availableAt = item.ActivatedAt;
    OnBoosterUpdated(*found->second);
  }
  std::string line = LogTag;
  for (const auto& [id, record] : _boostersById) {
    // Written straight to the record, so this refresh raises no OnBoosterUpdated of its own.
    record->_amount = _inventory->GetBoosterAmount(static_cast<int16_t>(id));
    line += record->ToString() + "; \n";
  }
  platform::engine::EngineLog::Log(line);
}

void BoostersService::OnAmountChanged(int16_t storageId, int32_t amount) {
  const auto found = _boostersById.find(storageId);
  if (found == _boostersById.end()) {
    platform::engine::EngineLog::LogError(platform::FormatText("{0} Unknown booster id: {1}", LogTag, storageId));
    return;
  }
  auto& record = *found->second;
  record._amount = amount;
  // Using up the last one also ends the activation. With an amount going from 1 to 0, listeners
  // get a single update in which both the amount and the mark are already 0.
  if (amount < 1) record._availableAt = 0;
  OnBoosterUpdated(record);
}

// The mark is written before the event, so listeners read the new state. The event is raised even
// when the mark does not change.
void BoostersService::SetMark(BoosterData& record, int32_t mark) {
  record._availableAt = mark;
  OnBoosterUpdated(record);
}

// Callers sift out the codes they tolerate before coming here, since a coded failure that arrives
// costs the session. Rethrowing the same pointer keeps the exception's original type for whoever
// awaits the request.
void BoostersService::Fail(std::exception_ptr failure) {
  bool isOperation = false;
  const auto code = CodeOf(failure, isOperation);
  if (!isOperation || code) _session->InvalidateSession(failure);
  std::rethrow_exception(failure);
}

platform::async::Task<> BoostersService::ActivateBoosterAsync(int32_t storageId) {
  // An unknown id throws here, before any request is sent. The reference holds across the await
  // because records are not removed from the maps while the service lives.
  auto& record = Record(storageId);
  if (record.Amount() < 1) {
    SetMark(record, BoosterData::ActivatedByClient);
    co_return;
  }
  std::exception_ptr failure;
  try {
    co_await _network->BoosterActivate(static_cast<int16_t>(storageId));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    bool isOperation = false;
    // CantSpendItem is tolerated and leads to the same mark as a success; with any other failure
    // Fail throws and the mark stays as it was.
    if (!Is(CodeOf(failure, isOperation), ErrorCode::CantSpendItem)) Fail(failure);
  }
  SetMark(record, BoosterData::ActivatedByClient);
}

platform::async::Task<> BoostersService::DeactivateBoosterAsync(int32_t storageId, std::function<void(ErrorCode)> onHandledError) {
  auto& record = Record(storageId);
  // With nothing owned there is no request, no change of the mark and no call of the handler.
  if (record.Amount() < 1) co_return;
  std::exception_ptr failure;
  try {
    co_await _network->BoosterDeactivate(static_cast<int16_t>(storageId));
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) {
    BoosterDeactivationApproved(storageId);
    co_return;
  }
  bool isOperation = false;
  const auto code = CodeOf(failure, isOperation);
  // Fail does not return, so past this line the code is one of the two tolerated ones and can be
  // read without a further check.
  if (!Is(code, ErrorCode::UserBoosterIsAlreadyDeactivated) && !Is(code, ErrorCode::UserBoosterDeactivateFailed)) Fail(failure);
  BoosterDeactivationApproved(storageId);
  // Called after the mark is cleared, so the handler already sees the booster switched off.
  if (onHandledError) onHandledError(static_cast<ErrorCode>(*code));
}

platform::async::Task<> BoostersService::RadarCancelFishing() {
  std::exception_ptr failure;
  try {
    co_await _network->RunRadarCancelFishing();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  bool isOperation = false;
  // A sonar that is not active leaves nothing to cancel, so that answer ends the call normally. No
  // record is touched here in either case.
  if (!Is(CodeOf(failure, isOperation), ErrorCode::SonarIsNotActivated)) Fail(failure);
}

platform::async::Task<> BoostersService::DisableChanceBoosterIfRodAsync(int32_t lureId) {
  // The zero test comes first, so a lure id of 0 returns without looking up Chance, which would
  // throw if it had no record.
  if (lureId == 0 || !CheckBoosterActivated(BoosterTypeEnum::Chance)) co_return;
  co_await DeactivateBoosterAsync(GetBoosterIdByType(BoosterTypeEnum::Chance));
}

void BoostersService::HandleChanceBoosterInDuel(bool isInDuel) {
  if (!isInDuel || !_chanceWasActiveBeforeDuel || CheckBoosterActivated(BoosterTypeEnum::Chance)) return;
  ActivateBoosterAsync(GetBoosterIdByType(BoosterTypeEnum::Chance)).Forget();
}

void BoostersService::BoosterDeactivationApproved(int32_t storageId) { SetMark(Record(storageId), 0); }

void BoostersService::DeactivateBoosters() {
  for (const auto& [type, record] : _boosters) SetMark(*record, 0);
}

// Hands out the live records, not copies, ordered by the enum's values because the map is keyed by
// type.
std::vector<BoosterDataPtr> BoostersService::GetActivatedBoosters() const {
  std::vector<BoosterDataPtr> active;
  for (const auto& [type, record] : _boosters)
    if (record->Activated()) active.push_back(record);
  return active;
}

// A snapshot by storage id that also lists boosters with an amount of 0.
std::map<int32_t, int32_t> BoostersService::GetBoostersCount() const {
  std::map<int32_t, int32_t> counts;
  for (const auto& [id, record] : _boostersById) counts.emplace(id, record->Amount());
  return counts;
}

std::map<int32_t, int32_t> BoostersService::GetActivatedBoostersCount() const {
  std::map<int32_t, int32_t> counts;
  for (const auto& [id, record] : _boostersById)
    if (record->Activated()) counts.emplace(id, record->Amount());
  return counts;
}

std::vector<BoosterTypeEnum> BoostersService::SortBoosters(std::vector<BoosterTypeEnum> types) const {
  const auto& index = _settings->BoostersIndex();
  const auto position = [&index](BoosterTypeEnum type) {
    const auto found = index.find(type);
    if (found == index.end())
      throw platform::KeyNotFoundException(platform::FormatText("The given key '{0}' was not present in the dictionary.",
                                                                ::Common::Base::Types::Enums::ToString(type)));
    return found->second;
  };
  // With an index of Sonar 0 and Weight 1, the list Weight, Sonar comes back as Sonar, Weight. The
  // list is sorted as the method's own copy, so a throw from the lookup hands back no half-sorted
  // result.
  std::stable_sort(types.begin(), types.end(), [&](BoosterTypeEnum a, BoosterTypeEnum b) { return position(a) < position(b); });
  return types;
}

// A const method can return a changeable record because const covers the map's pointers, not the
// objects they point to.
BoosterData& BoostersService::Record(BoosterTypeEnum type) const {
  const auto found = _boosters.find(type);
  if (found == _boosters.end())
    throw platform::KeyNotFoundException(platform::FormatText("The given key '{0}' was not present in the dictionary.",
                                                              ::Common::Base::Types::Enums::ToString(type)));
  return *found->second;
}

BoosterData& BoostersService::Record(int32_t storageId) const {
  const auto found = _boostersById.find(storageId);
  if (found == _boostersById.end())
    throw platform::KeyNotFoundException(
        platform::FormatText("The given key '{0}' was not present in the dictionary.", storageId));
  return *found->second;
}

void BoostersService::Dispose() {
  if (_disposed) return;
  // Set before the teardown so that a second call, such as the destructor's after an explicit
  // Dispose, does nothing. The records stay readable afterwards.
  _disposed = true;
  if (_onSynced) _onSynced();
  if (_amountSubscription) _amountSubscription->Dispose();
  _amountSubscription.reset();
}

RodsBoostersService::RodsBoostersService(std::shared_ptr<player_state::IBoostersService> boosters,
                                         std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                                         std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                                         std::function<float(int32_t)> effectValue)
    : _boosters(std::move(boosters)),
      _equippedRod(std::move(equippedRod)),
      _balancing(std::move(balancing)),
      _effectValue(std::move(effectValue)) {
  if (!_effectValue)
    _effectValue = [balancing = _balancing](int32_t storageId) {
      return balancing->GetBoosterEffectValue(static_cast<int16_t>(storageId));
    };
}

bool RodsBoostersService::IsBoosterActive(BoosterTypeEnum type) const {
  const auto& boosters = _boosters->Boosters();
  // Searches the map itself, since CheckBoosterActivated throws for a type without a record.
  const auto found = boosters.find(type);
  return found != boosters.end() && found->second->Activated();
}

bool RodsBoostersService::TryGetBoosterValue(BoosterTypeEnum type, float& value) const {
  value = 0;
  // Must precede the id lookup: an active type has a record, which the lookup needs. On false the
  // value is left at 0.
  if (!IsBoosterActive(type)) return false;
  value = _effectValue(_boosters->GetBoosterIdByType(type));
  return true;
}

// Does not ask whether the booster is active; it fails when no rod is equipped or the handle step
// has no factor for the type.
bool RodsBoostersService::TryGetBoosterEffect(BoosterTypeEnum type, float& effect) const {
  effect = 0;
  const auto rod = _equippedRod->EquippedRod().Value();
  if (!rod) return false;
  const float* found = rod->GetCurrentHandleUpgrade().BoosterEffects.Find(type);
  if (!found) return false;
  effect = *found;
  return true;
}

// A value of 0.5 and a factor of 1.2 give 0.6. On false the total keeps what the caller put there,
// unlike the two methods it calls, which reset theirs to 0.
bool RodsBoostersService::TryGetTotalBoosterEffect(BoosterTypeEnum type, float& total) const {
  float value = 0;
  float effect = 0;
  if (!TryGetBoosterValue(type, value) || !TryGetBoosterEffect(type, effect)) return false;
  total = value * effect;
  return true;
}

}  // namespace game::features::cards
