/*
 * Keeps the player's item counts and fish records in step with the server and tells the rest of
 * the game about changes. A server delta goes through ChangedProperties to the main thread, waits
 * in Apply until storage is synced, and is split by ApplyLists into count, fish and lure offer
 * updates. Count writes, from the server or from local setters, store into Items first and then
 * announce through ValueChanged, which runs the per-item callbacks wired up by SubscribeForEvents
 * and then the trackers behind the reactive views. The _containing flag, set only while ApplyLists
 * runs, decides whether a throwing observer is logged or reaches the caller.
 */
#include "game/player_state/user_inventory.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "game/networking/api_protocol.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/item_consts.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/cancellation.h"
#include "platform/async/error_sink.h"
#include "platform/async/frame_awaitables.h"
#include "platform/async/main_thread.h"
#include "platform/engine/log_console.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::player_state {

using Orvendal::Logger::Log;

namespace {

// Counts wrap like the server's: a local change never overflows into undefined behaviour.
int32_t WrappingAdd(int32_t a, int32_t b) {
  // The sum is taken in unsigned arithmetic, where wrapping is defined, and converted back:
  // 2147483647 + 1 gives -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Builds a fresh view per call over the tracker's optional value. The Where must stay ahead of the
// Select, because the Select dereferences the optional and an empty one must never get that far.
std::shared_ptr<ItemValueView> MakeView(const UserInventoryTracker& tracker) {
  return std::make_shared<platform::reactive::ReadOnlyReactiveProperty<ItemValue>>(
      tracker.ReactiveProperty()
          .Where([](const std::optional<ItemValue>& value) { return value.has_value(); })
          .Select([](const std::optional<ItemValue>& value) { return *value; }));
}

}  // namespace

UserInventory::UserInventory(std::shared_ptr<networking::ApiOperationHandlerBinding> operationHandlerBinding,
                             std::shared_ptr<IGameBalancingProvider> gameBalancingProvider,
                             std::shared_ptr<CustomFishValidator> customFishValidator,
                             std::shared_ptr<startup::AppEventsData> appEventsData,
                             std::shared_ptr<platform::async::CancellationTokenSource> tokenSource,
                             std::shared_ptr<platform::engine::IMainThreadRunner> mainThread)
    : _gameBalancingProvider(std::move(gameBalancingProvider)),
      _customFishValidator(std::move(customFishValidator)),
      _operationHandlerBinding(std::move(operationHandlerBinding)),
      _appEventsData(std::move(appEventsData)),
      _tokenSource(std::move(tokenSource)),
      _mainThread(std::move(mainThread)),
      _hook(this, &UserInventory::ChangedPropertiesMainThreadCall) {
  // One hook object sits on both lists, so Dispose has to take it off both. It points at this
  // inventory and must not stay registered after the inventory is gone.
  _operationHandlerBinding->PreProcessHandlerSubscribe(_hook);
  _operationHandlerBinding->PostProcessHandlerSubscribe(_hook);
  SubscribeForEvents();
}

UserInventory::~UserInventory() { Dispose(); }

// Also run by the destructor, so an explicit Dispose is followed by a second pass; the map is
// cleared here so that pass finds no tracker to dispose again.
void UserInventory::Dispose() {
  _operationHandlerBinding->PreProcessHandlerUnsubscribe(_hook);
  _operationHandlerBinding->PostProcessHandlerUnsubscribe(_hook);
  std::lock_guard lock(_requestedItemsMutex);
  for (auto& [id, tracker] : _requestedItems) tracker->Dispose();
  _requestedItems.clear();
}

void UserInventory::ChangedPropertiesMainThreadCall(const ChangePropertiesDTO& dto) { ChangedProperties(dto); }

// Decides where a delta is applied. An unchanged delta is logged and dropped, one on the main
// thread is applied before this returns, and one from another thread is copied and queued, since
// the caller's reference need not live until the queue runs.
void UserInventory::ChangedProperties(const ChangePropertiesDTO& dto) {
  const bool changed = dto.IsChanged();
  const bool onMainThread = platform::async::IsMainThread();
  Log::Info("Inventory ChangedProperties {0} {1}", std::string_view(changed ? "changed" : "unchanged"),
            std::string_view(onMainThread ? "Main Thread" : "Other Thread"));
  if (!changed) return;
  if (onMainThread) {
    Apply(dto);
    return;
  }
  // The counts and events belong to the main thread: queued, in arrival order.
  _mainThread->RunInMainThread(
      [this, alive = std::weak_ptr<int>(_alive), delta = std::make_shared<const ChangePropertiesDTO>(dto)] {
        // The queued call may run after the inventory is destroyed. The raw this pointer may be
        // used only once _alive is known to be still held.
        if (!alive.expired()) Apply(*delta);
      });
}

// Holds a delta back until OnStorageSynced has triggered, so it is not applied ahead of that
// point. The waiting path copies the delta because dto belongs to the caller and the wait outlasts
// this call.
void UserInventory::Apply(const ChangePropertiesDTO& dto) {
  if (!_appEventsData->OnStorageSynced.Triggered()) {
    WaitAndApply(std::make_shared<const ChangePropertiesDTO>(dto)).Forget();
    return;
  }
  // Observer failures are already contained inside ApplyLists. This catches what is left, such as
  // a failure while storing or validating, and reports it so that it does not travel back into the
  // code that invoked the hook.
  try {
    ApplyLists(dto);
  } catch (...) {
    platform::async::ReportError(std::current_exception());
  }
}

// The delta is taken as a shared pointer by value so that the coroutine frame owns it across the
// suspension; a reference could dangle by the time the wait ends.
platform::async::Task<void> UserInventory::WaitAndApply(std::shared_ptr<const ChangePropertiesDTO> delta) {
  // Taken before the wait, while the object certainly exists. Afterwards only this local copy may
  // be consulted until it proves that the members are still there.
  const std::weak_ptr<int> alive = _alive;
  // Captures the events object and not this, so polling the condition each time touches nothing
  // owned by the inventory.
  std::function<bool()> synced = [events = _appEventsData] { return events->OnStorageSynced.Triggered(); };
  // A named task: g++ 12 destroys some temporaries of a co_await expression twice.
  auto wait = platform::async::WaitUntil(std::move(synced), platform::async::FramePhase::Update, _tokenSource->Token());
  co_await wait;
  if (alive.expired()) co_return;
  ApplyLists(*delta);
}

// Applies the lists in a fixed order: changed, added, then deleted. An item named both as added
// and as deleted therefore ends up absent. A list missing from the delta is skipped.
void UserInventory::ApplyLists(const ChangePropertiesDTO& delta) {
  // Restores the flag on every exit, exceptions included. It puts back the previous value and not
  // false, so if an observer causes a nested ApplyLists, the inner one restores true and the outer
  // one goes on containing failures.
  struct Containing {
    bool& flag;
    bool previous;
    ~Containing() { flag = previous; }
  } containing{_containing, std::exchange(_containing, true)};
  if (delta.ResourcesItemsChanged) UpdateItemsCount(*delta.ResourcesItemsChanged);
  if (delta.ResourcesItemsAdded) UpdateItemsCount(*delta.ResourcesItemsAdded);
  if (delta.ResourcesItemsDeleted) DeleteItems(*delta.ResourcesItemsDeleted);
  if (delta.UserFishChanged) UpdateExistingFishes(&*delta.UserFishChanged);
  if (delta.UserFishAdded) UpdateExistingFishes(&*delta.UserFishAdded);
  if (delta.LureOffersChanged)
    Announce("LureOffersChanged", std::nullopt, [&] { LureOffersChanged(*delta.LureOffersChanged); });
  if (delta.LureOffersAdded)
    Announce("LureOffersAdded", std::nullopt, [&] { LureOffersAdded(*delta.LureOffersAdded); });
}

template <class F>
void UserInventory::Announce(std::string_view what, const std::optional<ItemTypeItemId>& id, F&& raise) {
  // Outside a server delta nothing is caught: a throwing handler ends the caller's sequence, and
  // later announcements of that write do not happen.
  if (!_containing) {
    raise();
    return;
  }
  try {
    raise();
  } catch (...) {
    const auto error = std::current_exception();
    if (id) Log::Error("Error occured while raising {0} for {1}: {2}", what, id->ToString(), error);
    else Log::Error("Error occured while raising {0}: {1}", what, error);
  }
}

void UserInventory::UserResourcesItemsGot(const std::optional<std::vector<ResourcesItemDTO>>& items) {
  UserResourcesItemsGot(items ? &*items : nullptr);
}

void UserInventory::UserResourcesItemsGot(const std::vector<ResourcesItemDTO>* items) {
  if (!items) {
    // A missing list also skips OnCountableItemsReceived, so listeners hear that event only after
    // a real list, even an empty one, has been stored.
    Log::Error("UserResourcesItemsGot items.ResourcesItems is null");
    return;
  }
  UpdateItemsCount(*items);
  OnCountableItemsReceived();
}

void UserInventory::UserFishCollectionsGot(const std::optional<std::vector<UserFishDTO>>& items) {
  FishCollectionsGot(items ? &*items : nullptr);
}

void UserInventory::UserFishCollectionsGot(const std::vector<UserFishDTO>& items) { FishCollectionsGot(&items); }

// The start-up list replaces the table and is not merged into it, hence the clear. The event comes
// last so its handlers can read the filled table. With a null list the table is left empty and the
// event is still raised.
void UserInventory::FishCollectionsGot(const std::vector<UserFishDTO>* items) {
  FishesCaught.clear();
  UpdateExistingFishes(items);
  OnFishCollectionsReceived();
}

// Works in two passes. The first stores the whole list, raising the lure and card events as it
// goes; the second announces each item. A callback that reads another count thus sees the new
// value: if one list takes Duel from 3 to 4 and SimpleDuel from 5 to 6, both announcements of the
// sum say 10.
void UserInventory::UpdateItemsCount(const std::vector<ResourcesItemDTO>& items) {
  for (const auto& item : items) {
    const ItemTypeItemId& id = item.StorageItemId;
    Items[id] = item.Value;
    if (id.ItemType == ItemType::Lure)
      Announce("OnLureLevelChanged", id, [&] { OnLureLevelChanged(id.ItemId, item.Value); });
    else if (id.ItemType == ItemType::Card)
      Announce("OnCardAmountChanged", id, [&] { OnCardAmountChanged(id, item.Value); });
  }
  // Announces the amount from the list, not the stored one. If an id appears twice with 5 and then
  // 7, Items already holds 7 while 5 and then 7 are announced.
  for (const auto& item : items) ValueChanged(item.StorageItemId, item.Value);
}

// Stores before announcing, so observers that read Items see the new count, and the count stays
// written even if an observer throws.
void UserInventory::UpdateItemCount(const ItemTypeItemId& id, int32_t newCount) {
  Items[id] = newCount;
  ValueChanged(id, newCount);
}

void UserInventory::ValueChanged(const ItemTypeItemId& id, int32_t amount) {
  if (auto it = _onItemCountChange.find(id); it != _onItemCountChange.end()) {
    // The callback lives behind a unique_ptr and entries are never erased, so this reference stays
    // valid even if a handler subscribes to a new id and the map rehashes.
    ItemCallback& callback = *it->second;
    Announce("the item's callback", id, [&] { callback(amount); });
  }
  // The trackers are told outside the lock: their observers may ask for a
  // new tracker, which takes its own table's lock before this one.
  std::vector<std::shared_ptr<UserInventoryTracker>> trackers;
  {
    std::lock_guard lock(_trackersMutex);
    // Copying the list keeps each tracker alive for the loop and lets observers add trackers
    // meanwhile. One added during the loop is not told of this change here; it was seeded from
    // Items, which already holds the new count.
    trackers = _inventoryTrackers;
  }
  for (const auto& tracker : trackers) {
    try {
      tracker->ValueChanged(id, amount, true);
    } catch (...) {
      Log::Error("Error occured while updating Inventory Trackers: {0}", std::current_exception());
      // Outside a server delta the first failing tracker stops the rest and the events below;
      // within one, the loop goes on to the next tracker.
      if (!_containing) throw;
    }
  }
  const ItemValue value(id.ItemType, id.ItemId, amount);
  Announce("AnyItemCountUpdated", id, [&] { AnyItemCountUpdated(value); });
  if (id.ItemType == ItemType::LocationReward) {
    Announce("OnLevelRewardAvailable", id, [&] { OnLevelRewardAvailable(id.ItemId); });
    Announce("OnLocationRewardAdded", id, [&] { OnLocationRewardAdded(id.ItemId); });
  }
}

// Removes every entry before raising the first event, so a handler sees the whole list gone.
// Removal does not pass through ValueChanged; LocationReward is the only kind with an event here.
void UserInventory::DeleteItems(const std::vector<ResourcesItemDTO>& items) {
  for (const auto& item : items) Items.Remove(item.StorageItemId);
  for (const auto& item : items) {
    const ItemTypeItemId& id = item.StorageItemId;
    if (id.ItemType == ItemType::LocationReward)
      Announce("OnLocationRewardDeleted", id, [&] { OnLocationRewardDeleted(id.ItemId); });
  }
}

void UserInventory::UpdateExistingFishes(const std::vector<UserFishDTO>* fish) {
  if (!fish) return;
  std::vector<UserFishDTO> kept;
  kept.reserve(fish->size());
  for (const auto& record : *fish) {
    // Records with an id the validator rejects are neither stored nor announced.
    if (!_customFishValidator->IsFishIdValid(record.FishStorageId)) continue;
    kept.push_back(record);
    // The incoming record replaces the stored one without comparing weights or points; whatever
    // was sent last for a fish counts as its best catch.
    FishesCaught[record.FishStorageId] = record;
  }
  // Raised even when no record was kept, so handlers must accept an empty list.
  Announce("OnNewBestFishesCaught", std::nullopt, [&] { OnNewBestFishesCaught(kept); });
}

// The callback entry is created on the first subscription to an id; later actions join the same
// one and run for the same write.
void UserInventory::Subscribe(const ItemTypeItemId& id, platform::Delegate<void(int32_t)> action) {
  auto& callback = _onItemCountChange[id];
  if (!callback) callback = std::make_unique<ItemCallback>();
  *callback += std::move(action);
}

void UserInventory::Unsubscribe(const ItemTypeItemId& id, const platform::Delegate<void(int32_t)>& action) {
  if (auto it = _onItemCountChange.find(id); it != _onItemCountChange.end()) *it->second -= action;
}

// Translates raw item counts into the typed public events. The lambdas hold this and references to
// event members, which is sound because the callback map is a member of the same object. Ids are
// captured by value since the helper's parameters are gone by the time a callback runs.
void UserInventory::SubscribeForEvents() {
  const auto count = [this](ItemTypeItemId id, std::string_view name, platform::Event<int32_t>& event) {
    Subscribe(id, [this, id, name, &event](int32_t value) { Announce(name, id, [&] { event(value); }); });
  };
  // Any positive count means true; zero and negative counts mean false.
  const auto flag = [this](ItemTypeItemId id, std::string_view name, platform::Event<bool>& event) {
    Subscribe(id, [this, id, name, &event](int32_t value) { Announce(name, id, [&] { event(value > 0); }); });
  };
  // A single and a combined counter: the sum reads both stored counts.
  const auto pair = [this](ItemTypeItemId id, std::string_view name, platform::Event<int32_t>& event,
                           std::string_view sumName, platform::Event<int32_t>& sum, CounterItemType a,
                           CounterItemType b) {
    Subscribe(id, [this, id, name, &event, sumName, &sum, a, b](int32_t value) {
      Announce(name, id, [&] { event(value); });
      const int32_t total = WrappingAdd(GetCounterValue(a), GetCounterValue(b));
      Announce(sumName, id, [&] { sum(total); });
    });
  };
  using P = PersonalItemType;
  using C = CounterItemType;
  const ItemTypeItemId currency[] = {{ItemType::Currency, int16_t{1}}, {ItemType::Currency, int16_t{2}},
                                     {ItemType::Currency, int16_t{3}}};
  count(PersonalId(P::Experience), "OnXpChanged", OnXpChanged);
  count(PersonalId(P::Stars), "OnStarsChanged", OnStarsChanged);
  count(PersonalId(P::Level), "OnLevelChanged", OnLevelChanged);
  count(currency[0], "OnSoftCurrencyChanged", OnSoftCurrencyChanged);
  count(currency[1], "OnHardCurrencyChanged", OnHardCurrencyChanged);
  count(currency[2], "OnQuestPointsChanged", OnQuestPointsChanged);
  count(PersonalId(P::Rank), "OnRankChanged", OnRankChanged);
  count(PersonalId(P::DuelAccumulateRewardsReceivedCount), "OnDuelsRewardedWinsChanged", OnDuelsRewardedWinsChanged);
  flag(PersonalId(P::TutorialPassed), "OnTutorialCompleted", OnTutorialCompleted);
  {
    const auto id = PersonalId(P::TutorialProgress);
    Subscribe(id, [this, id](int32_t value) {
      // Only the low 16 bits carry over into the enum: 0x10003 becomes 3. GetTutorialProgress
      // applies the same mask, and the two must agree.
      const auto flags = static_cast<TutorialPassingType>(static_cast<uint16_t>(value & 0xFFFF));
      Announce("OnTutorialProgressChanged", id, [&] { OnTutorialProgressChanged(flags); });
    });
  }
  {
    const auto id = Counter(C::TutorialStep);
    Subscribe(id, [this, id](int32_t value) {
      // Keeps the low 8 bits, so 258 becomes step 2, matching GetTutorialStep.
      const auto step = static_cast<TutorialStepsEnum>(static_cast<uint8_t>(value & 0xFF));
      Announce("OnTutorialStepChanged", id, [&] { OnTutorialStepChanged(step); });
    });
  }
  count(Counter(C::FishingSuccess), "FishingSuccessCounterChanged", FishingSuccessCounterChanged);
  pair(Counter(C::Duel), "MasterDuelsCounterChanged", MasterDuelsCounterChanged, "DuelsCounterChanged",
       DuelsCounterChanged, C::Duel, C::SimpleDuel);
  pair(Counter(C::SimpleDuel), "SimpleDuelsCounterChanged", SimpleDuelsCounterChanged, "DuelsCounterChanged",
       DuelsCounterChanged, C::Duel, C::SimpleDuel);
  pair(Counter(C::DuelWins), "MasterDuelsWinCounterChanged", MasterDuelsWinCounterChanged, "DuelsWinCounterChanged",
       DuelsWinCounterChanged, C::DuelWins, C::SimpleDuelWins);
  pair(Counter(C::SimpleDuelWins), "SimpleDuelsWinCounterChanged", SimpleDuelsWinCounterChanged,
       "DuelsWinCounterChanged", DuelsWinCounterChanged, C::DuelWins, C::SimpleDuelWins);
  {
    const auto id = Counter(C::QuestsSet);
    Subscribe(id, [this, id](int32_t value) { Announce("QuestsSetChanged", id, [&] { QuestsSetChanged.SetValue(value); }); });
  }
  flag(PersonalId(P::LureMenuVisited), "LureMenuVisitedChanged", LureMenuVisitedChanged);
  flag(PersonalId(P::StarsTutorialPassed), "StarsTutorChanged", StarsTutorChanged);
  flag(PersonalId(P::QuestTutorialPassed), "QuestsTutorChanged", QuestsTutorChanged);
  flag(PersonalId(P::LureUpgradeTutorialPassed), "LureUpgradeTutorChanged", LureUpgradeTutorChanged);
  {
    const auto id = PersonalId(P::DailyChallengeTutorialPass);
    Subscribe(id, [this, id](int32_t value) {
      // Tests bit 0 and not the sign, unlike the plain flags: a count of 2 gives false and 3 gives
      // true.
      Announce("DailyChallengeFirstPlaceTutorChanged", id, [&] { DailyChallengeFirstPlaceTutorChanged((value & 1) != 0); });
    });
  }
  count(PersonalId(P::CurrentLocation), "LocationChanged", LocationChanged);
  count(PersonalId(P::FreeChestAvailable), "OnFreeChestAvailable", OnFreeChestAvailable);
  count(PersonalId(P::AvatarId), "OnAvatarChanged", OnAvatarChanged);
  count(PersonalId(P::SelectedLure), "ActiveLureChanged", ActiveLureChanged);
  count(PersonalId(P::SelectedRod), "ActiveRodChanged", ActiveRodChanged);
  // The five indices 0 to 4 share one reactive property, which holds only the latest index and
  // status pair; it is not a table of all rewards.
  for (int16_t index = 0; index <= 4; ++index) {
    const ItemTypeItemId id(ItemType::QuestReward, index);
    Subscribe(id, [this, id](int32_t value) {
      Announce("QuestRewardStatusChanged", id, [&] { QuestRewardStatusChanged.SetValue({id.ItemId, value > 0}); });
    });
  }
  {
    const auto id = PersonalId(P::HasQuestGreatReward);
    Subscribe(id, [this, id](int32_t value) {
      Announce("QuestGreatRewardStatusChanged", id, [&] { QuestGreatRewardStatusChanged.SetValue(value > 0); });
    });
  }
  count(Counter(C::DailyChallengesSum), "DailyChallengesNumChanged", DailyChallengesNumChanged);
  // Only booster ids 1 to 5 raise OnBoosterAmountChanged. A count stored under another id is still
  // announced by AnyItemCountUpdated.
  for (int16_t booster = 1; booster <= 5; ++booster) {
    const ItemTypeItemId id(ItemType::Boosters, booster);
    Subscribe(id, [this, id](int32_t value) {
      Announce("OnBoosterAmountChanged", id, [&] { OnBoosterAmountChanged(id.ItemId, value); });
    });
  }
}

void UserInventory::ResetItems() {
  // The ids are copied first because the loop below removes and rewrites entries of Items, and
  // handlers may write to it too, which a live iteration must not be exposed to.
  std::vector<ItemTypeItemId> ids;
  ids.reserve(Items.size());
  for (const auto& [id, count] : Items) ids.push_back(id);
  for (const auto& id : ids) {
    try {
      if (id.ItemType == ItemType::Rod || id.ItemType == ItemType::Card) {
        Items.Remove(id);
        OnCardAmountChanged(id, 0);
      } else if (id == PersonalId(PersonalItemType::Level) || id == PersonalId(PersonalItemType::CurrentLocation)) {
        UpdateItemCount(id, 1);
      } else {
        UpdateItemCount(id, 0);
      }
    } catch (const std::exception& e) {
      platform::engine::EngineLog::LogWarning(e.what());
    }
  }
}

int32_t UserInventory::Amount(const ItemTypeItemId& id) const {
  const int32_t* count = Items.Find(id);
  return count ? *count : 0;
}

// Tells a stored zero from an absent item: both set value to 0, but only the stored one returns
// true. The output is written in either case.
bool UserInventory::TryGetItemAmount(const ItemTypeItemId& id, int32_t& value) const {
  const int32_t* count = Items.Find(id);
  value = count ? *count : 0;
  return count != nullptr;
}

bool UserInventory::TryGetItemAmount(ItemType type, int16_t id, int32_t& value) const {
  return TryGetItemAmount(ItemTypeItemId(type, id), value);
}

int32_t UserInventory::GetInventoryAmount(ItemType type, int16_t itemId) const {
  return Amount(ItemTypeItemId(type, itemId));
}

int32_t UserInventory::GetCounterValue(CounterItemType counterType) const { return Amount(Counter(counterType)); }

bool UserInventory::GetDailyChallengeFirstPlaceTutorCompleted() const {
  return (Personal(PersonalItemType::DailyChallengeTutorialPass) & 1) != 0;
}

TutorialPassingType UserInventory::GetTutorialProgress() const {
  return static_cast<TutorialPassingType>(static_cast<uint16_t>(Personal(PersonalItemType::TutorialProgress) & 0xFFFF));
}

TutorialStepsEnum UserInventory::GetTutorialStep() const {
  return static_cast<TutorialStepsEnum>(static_cast<uint8_t>(GetCounterValue(CounterItemType::TutorialStep) & 0xFF));
}

// Returns a copy, so the result stays usable after FishesCaught is cleared or the record is
// overwritten.
std::optional<UserFishDTO> UserInventory::GetBiggestFish(int32_t fishId) const {
  const UserFishDTO* record = BestCatch(fishId);
  return record ? std::optional<UserFishDTO>(*record) : std::nullopt;
}

int32_t UserInventory::GetBiggestWeighCaught(int32_t fishId) const {
  const UserFishDTO* record = BestCatch(fishId);
  return record ? record->Weight : 0;
}

uint8_t UserInventory::GetBiggestFishStars(int32_t fishId) const {
  const UserFishDTO* record = BestCatch(fishId);
  return record ? record->Stars : 0;
}

double UserInventory::GetBiggestFishPoints(int32_t fishId) const {
  const UserFishDTO* record = BestCatch(fishId);
  return record ? record->Points : 0;
}

int32_t UserInventory::GetBiggestFishLength(int32_t fishId) const {
  const UserFishDTO* record = BestCatch(fishId);
  return record ? record->Length : 0;
}

bool UserInventory::HasEnough(const ItemValue& itemValue) const {
  // Paid by watching an advertisement.
  if (itemValue.Type == ItemType::Currency && itemValue.Id == static_cast<int16_t>(CurrencyItemType::Ad)) return true;
  // Having exactly the price is enough: 100 held against 100 asked passes. An absent item counts
  // as 0.
  return Amount(static_cast<ItemTypeItemId>(itemValue)) >= itemValue.Value;
}

bool UserInventory::IsLocationUnlocked(int16_t locationId) const {
  return GetStars() >= _gameBalancingProvider->GetStarsNeededToUnlockArea(locationId);
}

// Counts lures, not their levels: three lures of one location at levels 3, 0 and 2 give 2. The
// lure's id is used as the fish id for the balancing lookup, and a lure without balancing data is
// skipped.
int32_t UserInventory::GetUpgradedLuresAmount(int16_t locationId) const {
  int32_t amount = 0;
  for (const auto& [id, count] : Items) {
    if (id.ItemType != ItemType::Lure || count <= 0) continue;
    const auto fish = _gameBalancingProvider->GetFishBalancing(id.ItemId);
    if (fish && fish->LocationId() == locationId) ++amount;
  }
  return amount;
}

std::vector<std::pair<ItemTypeItemId, int32_t>> UserInventory::GetAreaUnlockRewards() const {
  std::vector<std::pair<ItemTypeItemId, int32_t>> rewards;
  for (const auto& [id, count] : Items)
    if (id.ItemType == ItemType::LocationReward) rewards.emplace_back(id, count);
  // Items keeps insertion order, so the area order has to be made here.
  std::stable_sort(rewards.begin(), rewards.end(),
                   [](const auto& a, const auto& b) { return a.first.ItemId < b.first.ItemId; });
  return rewards;
}

void UserInventory::SetActiveRod(int32_t rodId) {
  // The count slot holds a rod id, not a quantity, under the current location: rod 12 chosen at
  // location 3 is stored as LocationRod 3 = 12, which GetLastEquipedRod(3) reads back.
  UpdateItemCount(ItemTypeItemId(ItemType::LocationRod, static_cast<int16_t>(GetCurrentLocation())), rodId);
}

void UserInventory::SetActiveLure(int32_t lureId) {
  UpdateItemCount(ItemTypeItemId(ItemType::LocationLure, static_cast<int16_t>(GetCurrentLocation())), lureId);
}

// Setting turns on bit 0, keeps the other low bits and drops everything above 8 bits: 0x104
// becomes 0x05. Passing false changes no bit but still announces the stored count.
void UserInventory::SetDailyChallengeFirstPlaceTutorShown(bool value) {
  const auto id = PersonalId(PersonalItemType::DailyChallengeTutorialPass);
  int32_t flags = Amount(id);
  if (value) flags = (flags | 1) & 0xFF;
  UpdateItemCount(id, flags);
}

void UserInventory::IncreaseInventoryAmount(ItemType type, int16_t itemId, int32_t value) {
  const ItemTypeItemId id(type, itemId);
  UpdateItemCount(id, WrappingAdd(Amount(id), value));
}

void UserInventory::DecreaseInventoryAmount(ItemType type, int16_t itemId, int32_t value) {
  const ItemTypeItemId id(type, itemId);
  // Subtracts in unsigned arithmetic rather than adding the negated value, because negating the
  // smallest int32_t would itself overflow. Taking 5 from 3 stores -2.
  UpdateItemCount(id, static_cast<int32_t>(static_cast<uint32_t>(Amount(id)) - static_cast<uint32_t>(value)));
}

// Makes four separate writes, each announced before the next is made, so a handler of the card
// change still sees the old currency counts. No balance is checked here, and a throwing handler
// leaves the earlier writes in place and skips the later ones.
void UserInventory::BuyCardUpgradeLocal(ItemType itemType, int16_t itemId, int16_t cardId, int32_t cardsSpent,
                                        int32_t softCurrencySpent, int32_t hardCurrencySpent) {
  DecreaseInventoryAmount(ItemType::Card, cardId, cardsSpent);
  DecreaseInventoryAmount(ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Soft), softCurrencySpent);
  DecreaseInventoryAmount(ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Hard), hardCurrencySpent);
  IncreaseInventoryAmount(itemType, itemId, 1);
}

// Takes only the price. Whatever was bought is not added here.
void UserInventory::BuyItemLocal(int32_t softCurrencySpent, int32_t hardCurrencySpent) {
  DecreaseInventoryAmount(ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Soft), softCurrencySpent);
  DecreaseInventoryAmount(ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Hard), hardCurrencySpent);
}

void UserInventory::AddTracker(const std::shared_ptr<UserInventoryTracker>& tracker) {
  // WithTracker calls this while holding its map's lock, so the order is map lock first, list lock
  // second. Taking a map lock while holding this one would risk a deadlock.
  std::lock_guard lock(_trackersMutex);
  _inventoryTrackers.push_back(tracker);
}

template <class TTracker, class TKey, class Seed, class Use>
auto UserInventory::WithTracker(std::recursive_mutex& mutex, std::unordered_map<TKey, std::shared_ptr<TTracker>>& trackers,
                                const TKey& key, Seed&& seed, Use&& use) {
  std::lock_guard lock(mutex);
  // References to unordered_map elements survive a rehash, so this one stays valid if seeding or
  // use re-enters through the recursive lock and requests another key.
  auto& tracker = trackers[key];
  if (!tracker) {
    tracker = std::make_shared<TTracker>(key);
    // Seeding comes before listing, so the tracker holds the stored counts before it can receive
    // live changes.
    seed(*tracker);
    AddTracker(tracker);
  }
  return use(*tracker);
}

std::shared_ptr<ItemValueView> UserInventory::GetReactive(const ItemTypeItemId& id) {
  return WithTracker(
      _requestedItemsMutex, _requestedItems, id,
      [&](ItemTracker& tracker) {
        // An item not yet stored is left unseeded and not reported as 0, so its view stays empty
        // until the first write.
        if (const int32_t* count = Items.Find(id)) tracker.ValueChanged(id, *count, true);
      },
      MakeView);
}

std::shared_ptr<ItemValueView> UserInventory::GetReactiveType(ItemType itemType) {
  return WithTracker(
      _requestedTypesMutex, _requestedTypes, itemType,
      [&](ItemTypeTracker& tracker) {
        // Hands over every stored entry without filtering by kind, in insertion order, so the last
        // matching entry is the one seeded last.
        for (const auto& [id, count] : Items) tracker.ValueAdded(id, count);
      },
      MakeView);
}

std::shared_ptr<ItemValueDictionary> UserInventory::GetReactiveTypeDictionary(ItemType itemType) {
  return WithTracker(
      _requestedDictionaryTypesMutex, _requestedDictionaryTypes, itemType,
      [&](ItemTypeDictionaryTracker& tracker) {
        for (const auto& [id, count] : Items) tracker.ValueAdded(id, count);
      },
      [](ItemTypeDictionaryTracker& tracker) -> std::shared_ptr<ItemValueDictionary> { return tracker.Items(); });
}

}  // namespace game::player_state
