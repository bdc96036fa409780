/*
 * Turns server slot records and the inventory's duel win counters into chest entries, and passes
 * their changes on as events. Setup has to come first, because the prices and the accumulative
 * step are read there. A slot record goes into its entry, may start the timer, and then leads to a
 * pass over all the slots, since a running unlock in one slot changes what the others allow. The
 * async operations await the server and apply the reply to the entries before they announce an
 * opening.
 */
#include "game/features/chests/chests_service.h"

#include <exception>
#include <utility>

#include "game/features/chests/chest_data_extensions.h"
#include "game/networking/global_config.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/system/exceptions.h"
#include "shared_model/shared_rules.h"
#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/duel_tables_4.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::features::chests {

using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemTypeItemId;
using ::Common::Logic::Helpers::ChestsHelper;
using Orvendal::Common::CustomDate;
using Orvendal::Logger::Log;
using platform::async::Task;
using player_state::ChestState;
namespace Grids = ::Common::Storage::GridStorageItems;

namespace {

void LogFailure(std::string_view operation, const std::exception_ptr& failure) {
  Log::Error("{0} {1} Fail! error: {2}", ChestsService::LogPrefix, operation, failure);
}

// A null entry is in no state, so the callers can pass on a failed lookup, or an entry not yet
// built by Setup, without a check of their own.
bool InState(const ChestDataPtr& chest, ChestState state) { return chest && chest->State == state; }

}  // namespace

ChestsService::ChestsService(std::shared_ptr<player_state::UserInventory> userInventory,
                             std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                             std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                             std::shared_ptr<IChestsNetworkHandler> chestsNetworkHandler,
                             std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
                             std::shared_ptr<player_state::IChestsCurrencyAccountingModel> chestsCurrencyAccountingModel,
                             std::shared_ptr<networking::IGlobalConfigBalancingProvider> globalConfigBalancingProvider)
    : _userInventory(std::move(userInventory)),
      _coroutineManager(std::move(coroutineManager)),
      _localisationDataProvider(std::move(localisationDataProvider)),
      _chestsNetworkHandler(std::move(chestsNetworkHandler)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _chestsCurrencyAccountingModel(std::move(chestsCurrencyAccountingModel)),
      _globalConfigBalancingProvider(std::move(globalConfigBalancingProvider)) {}

ChestsService::~ChestsService() {
  // The routine and the inventory's handlers hold this service.
  if (_timer.IsRunning()) _coroutineManager->TerminateCoroutine(_timer);
  _subscriptions.Dispose();
}

// May run again: prices, step and entries are then rebuilt from the current values, while the
// inventory handlers stay as first added.
void ChestsService::Setup(const std::optional<std::vector<ChestSlotDTO>>& slots) {
  // Both balancing values come before the two rebuilds below, which use them: the step decides the
  // state of entry 0, the price per second goes into each slot's price.
  _pricePerSecond = _globalConfigBalancingProvider->GlobalConfig()->ChestAccelerationPricePerSecond();
  _totalAccumulativeAmount = Grids::DuelAccumulativeRewardConfigGSI::Value()->Step();
  AccumulativeValueChanged(DuelsRewardedWins(), DuelsTotalWins());
  ChestsUpdated(slots);
  // A second set of handlers would rebuild entry 0 twice for one counter change.
  if (_subscribed) return;
  _subscribed = true;
  // Each event carries just its own counter, so the handler reads the other one from the
  // inventory.
  _subscriptions.Add(_userInventory->OnDuelsRewardedWinsChanged.Add(
      [this](int32_t rewarded) { AccumulativeValueChanged(rewarded, DuelsTotalWins()); }));
  _subscriptions.Add(_userInventory->DuelsWinCounterChanged.Add(
      [this](int32_t total) { AccumulativeValueChanged(DuelsRewardedWins(), total); }));
}

int32_t ChestsService::DuelsRewardedWins() const { return _userInventory->GetDuelsRewardedCount(); }
int32_t ChestsService::DuelsTotalWins() const { return _userInventory->GetDuelWinsCount(); }

// Looks at the entries and not at _timerInProgress, which lets ChestTimer ask whether it still has
// work while its own flag is set.
bool ChestsService::AnyTimerIsRunning() const {
  for (const auto& chest : _chests)
    if (InState(chest, ChestState::Waiting)) return true;
  return false;
}

int32_t ChestsService::GetEmptySlotsCount() const {
  int32_t count = 0;
  for (const auto& chest : _chests)
    if (InState(chest, ChestState::Empty)) ++count;
  return count;
}

// Entry 0 as AccumulativeValueChanged builds it uses the two accumulative states, so neither this
// nor ChestCanBeOpened is true for it.
bool ChestsService::ChestCanBeUnlocked(int32_t id) const { return InState(Entry(id), ChestState::Available); }
bool ChestsService::ChestCanBeOpened(int32_t id) const { return InState(Entry(id), ChestState::ReadyToOpen); }
bool ChestsService::ChestNotEmpty(int32_t id) const {
  const auto chest = Entry(id);
  return chest && chest->State != ChestState::Empty;
}

// Goes by the clock and not by State. With an end time of 1000 the answer turns true at 1000
// exactly; without an end time, an unlock duration of 0 counts as finished.
bool ChestsService::ChestCanBeOpenedAfterAcceleration(int32_t id) const {
  const auto chest = Entry(id);
  if (!chest) return false;
  if (chest->AvailableAt) return CustomDate::Now() >= *chest->AvailableAt;
  return chest->CurrentTotalUnlockTime < 1;
}

// Not capped at the step: 12 wins with 5 rewarded give 7, even when the step is 5.
int32_t ChestsService::GetRealAccumulativeValue() const { return DuelsTotalWins() - DuelsRewardedWins(); }

int32_t ChestsService::GetChestAccelerationPrice(int32_t id) const {
  const auto chest = Entry(id);
  if (!chest) throw platform::ArgumentOutOfRangeException(platform::FormatText("No chest entry {0}", id));
  return GetChestAccelerationPrice(*chest);
}

// The bare price for the seconds left. The minimum price is not in it; SetChestAccelerationStatus
// applies that afterwards.
int32_t ChestsService::GetChestAccelerationPrice(const ChestData& chest) const {
  return ChestsHelper::GetAccelerationPrice(_pricePerSecond, chest.SecondsLeft());
}

// Replaces entry 0 with a new record instead of changing the old one, so a pointer taken earlier
// keeps the earlier state.
void ChestsService::AccumulativeValueChanged(int32_t rewardedWins, int32_t totalWins) {
  auto chest = std::make_shared<ChestData>(AccumulativeSlotId, 0);
  _chests[AccumulativeSlotId] = chest;
  // With a step of 5, 11 wins of which 7 are rewarded leave 4, and the chest is still collecting;
  // a 12th win makes it 5 and ready to open. StorageId below follows the same comparison.
  const int32_t unrewarded = totalWins - rewardedWins;
  const int32_t step = _totalAccumulativeAmount;
  chest->State = unrewarded < step ? ChestState::AccumulativeAvailable : ChestState::AccumulativeReadyToOpen;
  // Just the division by zero is caught. SpriteId then keeps its initial value and the rest of the
  // method runs as usual.
  try {
    // A step of 0 or no reward rows cannot name the next chest; the entry
    // still follows the wins.
    const auto reward = ChestsHelper::GetNextDuelAccumulativeReward(rewardedWins);
    chest->SpriteId = _gameBalancingProvider->GetChest(ItemTypeItemId(ItemType::Chests, reward->ChestId()))->SpriteId();
  } catch (const platform::DivideByZeroException&) {
    Log::Error("{0} The next duel accumulative reward has no chest: step {1}, {2} reward rows", LogPrefix, step,
               Grids::DuelAccumulativeRewardGSI::Instance()->Count());
  }
  chest->StorageId = unrewarded >= step ? 2 : 0;
  // Both events come after the last field is set, so handlers read a finished record that is
  // already in _chests.
  OnChestUpdated(*chest);
  OnDuelsRewardedWinsChanged(unrewarded);
}

// The slots are reset before the records are applied, so a slot the server doesn't mention loses
// its old content, and no list at all resets every slot.
void ChestsService::ChestsUpdated(const std::optional<std::vector<ChestSlotDTO>>& slots) {
  for (int32_t id = 1; id < ChestsLen; ++id) _chests[static_cast<size_t>(id)] = std::make_shared<ChestData>(id, 0);
  if (slots)
    for (const auto& dto : *slots) UpdateChestFromDto(dto);
  // Once, after the last record: a slot's status depends on its neighbours, which are not all
  // filled while the loop runs.
  UpdateSlotsAccelerateOnlyStatus();
}

// Fills the existing record in place, so holders of the entry's pointer see the new values. The
// result tells ChestUpdated whether a re-evaluation is needed.
bool ChestsService::UpdateChestFromDto(const ChestSlotDTO& dto) {
  const auto chest = Entry(dto.Index);
  if (!chest) {
    Log::Error("{0} A chest slot record with index {1} has no entry (0 to {2}); skipped", LogPrefix, dto.Index,
               ChestsLen - 1);
    return false;
  }
  ChestDataExtensions::FillFromDto(*chest, dto, *_gameBalancingProvider, *_localisationDataProvider);
  EmptyChestNotificationPending = dto.Index == 0;
  CommonChestUpdate(*chest);
  return true;
}

void ChestsService::CommonChestUpdate(const ChestData& chest) {
  OnChestTimerUpdated(chest);
  // A running timer visits all entries on its next step and finds this chest by itself; a second
  // routine would raise the same events twice per frame.
  if (chest.State == ChestState::Waiting && !_timerInProgress) StartTimer();
  Log::Info("{0}", chest.ToString());
}

void ChestsService::ChestUpdated(const ChestSlotDTO& dto) {
  if (UpdateChestFromDto(dto)) UpdateSlotsAccelerateOnlyStatus();
}

// The caller's object itself becomes the entry, so later timer steps and price updates change the
// record the caller holds.
void ChestsService::ChestUpdated(const ChestDataPtr& chest) {
  if (!chest || chest->Id == AccumulativeSlotId) return;
  if (!Entry(chest->Id)) {
    Log::Error("{0} A chest record with id {1} has no entry (1 to {2}); skipped", LogPrefix, chest->Id, ChestsLen - 1);
    return;
  }
  // Must come before CommonChestUpdate, which decides from State whether a timer is needed.
  chest->UpdateState();
  _chests[static_cast<size_t>(chest->Id)] = chest;
  CommonChestUpdate(*chest);
  UpdateSlotsAccelerateOnlyStatus();
}

// The null branch also serves UnlockChestAsync, AccelerateChestWithAds and BoostChest, which pass
// a missing reply here to have it logged.
ChestDataPtr ChestsService::CreateChestFromDto(const ChestSlotPtr& dto) {
  if (!dto) {
    Log::Error("[ChestsService]Attempt to set null chest");
    return nullptr;
  }
  auto chest = std::make_shared<ChestData>(dto->Index, dto->ChestStorageId);
  ChestDataExtensions::FillFromDto(*chest, *dto, *_gameBalancingProvider, *_localisationDataProvider);
  EmptyChestNotificationPending = dto->Index == 0;
  // Set after the fill so that these values have the last word over what the record gave.
  if (dto->Index == 0) {
    chest->CanAcceleratedOnly = true;
    chest->isNonlisted = true;
    chest->State = ChestState::Available;
    // This chest has no countdown, so the price is taken from the unlock duration and not from
    // SecondsLeft as for a slot.
    chest->AcceleratePrice =
        ApplyMinimumPrice(ChestsHelper::GetNonListedPrice(_pricePerSecond, chest->CurrentTotalUnlockTime), *chest);
    chest->CanBeAccelerated = _userInventory->GetHardCurrency() >= chest->AcceleratePrice;
  }
  return chest;
}

int32_t ChestsService::ApplyMinimumPrice(int32_t price, const ChestData& chest) const {
  return ChestsHelper::ApplyMinimumPrice(price, chest.CurrentTotalUnlockTime, _gameBalancingProvider->ChestsOpenMinPrice());
}

// The balance is a parameter so that a pass over several chests measures them all against the same
// amount.
void ChestsService::SetChestAccelerationStatus(ChestData& chest, int32_t hardCurrency) {
  // The flags are indexed by Id, and a record can carry an Id outside the entries; such a record
  // is priced too, but its overflow is logged on every call.
  const bool hasEntry = chest.Id >= 0 && chest.Id < ChestsLen;
  try {
    chest.AcceleratePrice = GetChestAccelerationPrice(chest);
  } catch (const platform::OverflowException&) {
    // Thrown every frame, it would leave the timer flagged and every
    // countdown frozen: the chest keeps its price and cannot be bought now.
    chest.CanBeAccelerated = false;
    if (hasEntry && _overflowReported[static_cast<size_t>(chest.Id)]) return;
    if (hasEntry) _overflowReported[static_cast<size_t>(chest.Id)] = true;
    Log::Error("{0} The price of opening chest {1} now is out of range: {2} per second for {3} s", LogPrefix, chest.Id,
               _pricePerSecond, chest.SecondsLeft());
    return;
  }
  // A price that worked re-arms the report, so a later overflow is logged again.
  if (hasEntry) _overflowReported[static_cast<size_t>(chest.Id)] = false;
  // The minimum comes before the comparison: if it lifts a price of 3 to 10, a balance of 5 is no
  // longer enough.
  chest.AcceleratePrice = ApplyMinimumPrice(chest.AcceleratePrice, chest);
  chest.CanBeAccelerated = hardCurrency >= chest.AcceleratePrice;
}

// The first pass finds the lowest slot that is counting down or ready, the second marks the
// others. With slot 2 Waiting, slots 1, 3 and 4 become accelerate-only and 2 does not; with no
// such slot, none does.
void ChestsService::UpdateSlotsAccelerateOnlyStatus() {
  const int32_t hardCurrency = _userInventory->GetHardCurrency();
  int32_t slotWithTimer = 0;
  for (int32_t id = 1; id < ChestsLen && slotWithTimer == 0; ++id) {
    const auto& chest = _chests[static_cast<size_t>(id)];
    if (InState(chest, ChestState::Waiting) || InState(chest, ChestState::ReadyToOpen)) slotWithTimer = id;
  }
  for (int32_t id = 1; id < ChestsLen; ++id) {
    // A copy of the pointer, unlike in the first loop: the event below may lead a handler to
    // replace the entry, and the record must outlive that.
    const auto chest = _chests[static_cast<size_t>(id)];
    if (!chest) continue;
    chest->CanAcceleratedOnly = slotWithTimer != 0 && slotWithTimer != id;
    SetChestAccelerationStatus(*chest, hardCurrency);
    OnChestUpdated(*chest);
  }
}

void ChestsService::StartTimer() {
  // Set before the routine is handed over, so that another record applied before its first step
  // does not start a second one.
  _timerInProgress = true;
  _timer = _coroutineManager->RunCoroutine(ChestTimer());
}

// Each step reprices the Available and Waiting entries, raises the countdown event for the Waiting
// ones and finishes those whose time is up.
platform::engine::Routine ChestsService::ChestTimer() {
  _timerInProgress = true;
  while (true) {
    bool countingDown = false;
    const int32_t hardCurrency = _userInventory->GetHardCurrency();
    for (int32_t id = 0; id < ChestsLen; ++id) {
      // Held by value: an opening may replace the entry from a handler.
      const auto chest = _chests[static_cast<size_t>(id)];
      // Available chests take part because the balance may have changed since the last frame, and
      // with it whether they can be bought. They do not keep the routine alive.
      if (!InState(chest, ChestState::Available) && !InState(chest, ChestState::Waiting)) continue;
      SetChestAccelerationStatus(*chest, hardCurrency);
      if (chest->State != ChestState::Waiting) continue;
      OnChestTimerUpdated(*chest);
      // The finished chest leaves Waiting here, and the pass over the slots tells listeners. It
      // does not set countingDown, so if it was the last one the routine can end.
      if (chest->SecondsLeft() <= 0) {
        chest->UpdateState();
        UpdateSlotsAccelerateOnlyStatus();
      } else {
        countingDown = true;
      }
    }
    co_yield nullptr;
    // A chest that started counting down during the wait found the timer
    // still flagged and did not start another: it is counted here.
    if (!countingDown && !AnyTimerIsRunning()) break;
  }
  _timerInProgress = false;
}

// The reply is applied inside the try, so an exception from an event handler is logged and treated
// like a failed request.
Task<> ChestsService::UnlockChestAsync(int32_t id, bool throwException) {
  std::exception_ptr failure;
  try {
    if (const auto chest = Entry(id)) OnChestOpenStart(*chest);
    const auto dto = co_await _chestsNetworkHandler->ChestUnlock(static_cast<uint8_t>(id));
    // A missing reply is not a failure: it is logged through CreateChestFromDto, the entry stays
    // as it was and nothing is thrown.
    if (dto)
      ChestUpdated(*dto);
    else
      CreateChestFromDto(dto);
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  LogFailure("UserChestUnlockOperation", failure);
  if (throwException) std::rethrow_exception(failure);
}

Task<> ChestsService::OpenChestAsync(int32_t id, bool throwException) {
  std::exception_ptr failure;
  try {
    // Set before the await, since the code after it reads this member and not the parameter.
    LastChestIdRequested = id;
    const auto rewards = co_await _chestsNetworkHandler->ChestOpen(static_cast<uint8_t>(id), false);
    ChestOpened(LastChestIdRequested, rewards);
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  LogFailure("UserChestOpenOperation", failure);
  if (throwException) std::rethrow_exception(failure);
}

Task<> ChestsService::FastOpenChestAsync(int32_t id, bool throwException) {
  std::exception_ptr failure;
  try {
    LastChestIdRequested = id;
    const auto rewards = co_await _chestsNetworkHandler->ChestQuickOpen(static_cast<uint8_t>(id), false);
    // Has to precede ChestOpened, which swaps the entry for an empty one: the acceleration is
    // booked from the record that still holds the chest and its price.
    ChestAccelerated(LastChestIdRequested);
    ChestOpened(LastChestIdRequested, rewards);
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  LogFailure("UserChestQuickOpenOperation", failure);
  if (throwException) std::rethrow_exception(failure);
}

// Sends index 0 and changes no entry. NonListedChest is read after the reply, so it must still
// hold the opened chest by then.
Task<> ChestsService::OpenNonListedChestAsync(bool throwException) {
  std::exception_ptr failure;
  try {
    const auto rewards = co_await _chestsNetworkHandler->ChestOpen(0, false);
    _chestsCurrencyAccountingModel->OnChestOpened(rewards);
    OnChestOpened(NonListedChest, rewards, ChestSource::AcumalativeChest);
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  LogFailure("UserChestOpenOperation", failure);
  if (throwException) std::rethrow_exception(failure);
}

Task<> ChestsService::OpenAccumulativeChestAsync(ChestDataPtr chest, bool throwException) {
  std::exception_ptr failure;
  try {
    const auto rewards = co_await _chestsNetworkHandler->ChestAccumulativeOpen(false);
    // Marked before the event so that handlers can tell the chest's kind. Entry 0 is not rebuilt
    // here; that happens when the inventory's rewarded count changes.
    if (chest) chest->isAccumulative = true;
    _chestsCurrencyAccountingModel->OnAccumulativeChestOpened(rewards);
    OnChestOpened(chest, rewards, ChestSource::AcumalativeChest);
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  LogFailure("DuelAccumulativeRewardReceiveOperation", failure);
  if (throwException) std::rethrow_exception(failure);
}

// Has no try of its own and asks the quick open to throw, so a failure in either request ends up
// with the caller.
Task<> ChestsService::AccelerateChestWithAds(uint8_t id) {
  const auto dto = co_await _chestsNetworkHandler->AccelerateChestWithAdsAsync(id);
  if (!dto) {
    CreateChestFromDto(dto);
    co_return;
  }
  // Applied first, so that the announcement and the check below see the new end time.
  ChestUpdated(*dto);
  // An ad spends no hard currency: the speed-up is announced, not booked;
  // the quick open that may follow books its own price.
  if (const auto chest = Entry(dto->Index)) OnChestAccelerated(*chest);
  if (ChestCanBeOpenedAfterAcceleration(dto->Index)) co_await FastOpenChestAsync(dto->Index, true);
}

// The chest must not be null. The reply is used twice: once for the entry, once for the separate
// record that is returned, which is null when there was no reply.
Task<ChestDataPtr> ChestsService::BoostChest(ChestDataPtr chest) {
  const auto dto = co_await _chestsNetworkHandler->ChestUpgradeRequest(static_cast<uint8_t>(chest->Id));
  if (dto) ChestUpdated(*dto);
  co_return CreateChestFromDto(dto);
}

// Needs a balancing row for storageId. The record goes into no entry despite its id 0, and nothing
// is booked here.
void ChestsService::OpenShopChest(int16_t storageId, const ChestRewards& rewards, int32_t hardPrice) {
  const auto row = _gameBalancingProvider->GetChest(ItemTypeItemId(ItemType::Chests, storageId));
  auto chest = std::make_shared<ChestData>(0, storageId);
  chest->State = storageId != 0 ? ChestState::Available : ChestState::Empty;
  chest->Name = row->Name();
  chest->SpriteId = row->SpriteId();
  chest->Description = _localisationDataProvider->GetLocalisedChestDescription(storageId);
  chest->AcceleratePrice = hardPrice;
  chest->ChestTotalUnlockTime = row->UnlockTime();
  chest->HasDoubleFeature = row->DoubleFeature();
  OnChestOpened(chest, rewards, ChestSource::ShopChest);
}

void ChestsService::ChestAccelerated(int32_t id) {
  const auto chest = Entry(id);
  if (!chest) return;
  _chestsCurrencyAccountingModel->OnChestAccelerated(*chest);
  OnChestAccelerated(*chest);
}

void ChestsService::ChestOpened(int32_t id, const ChestRewards& rewards) {
  // Keeps the old record alive after the entry is replaced, because the final event hands it out.
  const auto opened = Entry(id);
  if (!opened) return;
  opened->isAccumulative = false;
  auto emptied = std::make_shared<ChestData>(id, 0);
  emptied->UpdateState();
  _chests[static_cast<size_t>(id)] = emptied;
  OnChestUpdated(*emptied);
  // Emptying the slot that held the timer frees the others: their accelerate-only mark goes unless
  // a further slot is Waiting or ready.
  UpdateSlotsAccelerateOnlyStatus();
  _chestsCurrencyAccountingModel->OnChestOpened(rewards);
  // Comes last, so that handlers find the slot emptied, its neighbours updated and the rewards
  // booked.
  OnChestOpened(opened, rewards, ChestSource::DuelChest);
}

}  // namespace game::features::chests
