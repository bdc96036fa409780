/*
 * Keeps the player's current free chest offer, from its arrival to the handing over of its
 * rewards. An offer comes in through Setup, or through a server query when the inventory's counter
 * changes, and both end in ChestUpdate, which hides the old offer, awaits the ad check and then
 * publishes the new one. Opening works out the way of payment from that stored offer and passes
 * the rewards to the reward model and the currency journal. The time of the last opening and the
 * total are kept in local preferences.
 */
#include "game/features/chests/free_chest/free_chest_model.h"

#include <exception>
#include <utility>

#include "game/features/chests/free_chest/free_chest_network_handler.h"
#include "game/features/chests/free_chest/free_chest_settings.h"
#include "game/networking/game_session_system.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/state_machine/fishing_game_states.h"
#include "game/services/ads/ads_service.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "platform/async/cancellation.h"
#include "platform/storage/preferences_holder.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::features::chests {

namespace ps = player_state;
using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemTypeItemId;
using Orvendal::Common::CustomDate;
using Orvendal::Logger::Log;

FreeChestModel::FreeChestModel(std::shared_ptr<IFreeChestNetworkHandler> networkHandler, std::shared_ptr<ps::UserInventory> userInventory,
                               std::shared_ptr<ps::IChestRewardModel> chestRewardModel, std::shared_ptr<FreeChestSettings> settings,
                               std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                               std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                               std::shared_ptr<networking::IGameSessionSystem> gameSession,
                               std::shared_ptr<ps::IChestsCurrencyAccountingModel> currencyAccounting,
                               std::shared_ptr<services::ads::IAdsService> adsService,
                               std::shared_ptr<platform::async::CancellationTokenSource> cancellation)
    : _networkHandler(std::move(networkHandler)),
      _userInventory(std::move(userInventory)),
      _chestRewardModel(std::move(chestRewardModel)),
      _settings(std::move(settings)),
      _localisation(std::move(localisation)),
      _balancing(std::move(balancing)),
      _gameSession(std::move(gameSession)),
      _currencyAccounting(std::move(currencyAccounting)),
      _adsService(std::move(adsService)),
      _cancellation(std::move(cancellation)) {
  // Loaded before any opening can happen, since ChestOpened counts up from the stored total and
  // saves the result.
  LoadLocalData();
}

FreeChestModel::~FreeChestModel() { Dispose(); }

void FreeChestModel::Dispose() {
  // The member is cleared before the call, so Dispose can run repeatedly, as it does from Setup
  // and again from the destructor.
  if (_counterSubscription) std::exchange(_counterSubscription, nullptr)->Dispose();
}

void FreeChestModel::Setup(int16_t chestId, int32_t availableAt, const std::optional<std::vector<ItemValue>>& price) {
  // An id or a time of 0 means there is no offer to show. The update is not awaited: Setup returns
  // while the ad check may still be running.
  if (chestId != 0 && availableAt != 0) ChestUpdate(chestId, availableAt, price).Forget();
  // Drops the handler of an earlier Setup, so that one counter change leads to one server query.
  Dispose();
  _counterSubscription = _userInventory->OnFreeChestAvailable.Add([this](int32_t value) { UserInventoryOnFreeChestAvailable(value); });
}

// The price is taken by value because the coroutine continues after the await, when a caller's
// reference might be gone.
platform::async::Task<> FreeChestModel::ChestUpdate(int16_t chestId, int32_t availableAt, std::optional<std::vector<ItemValue>> price) {
  // Listeners are told twice: here that the chest is unavailable while the ads are asked, and at
  // the end that the new offer is ready.
  _isChestAvailable = false;
  OnChestAvailable();
  services::ads::AdAvailabilityState ad = services::ads::AdAvailabilityState::Unavailable;
  try {
    ad = co_await _adsService->CheckAvailableAsync(services::ads::AdvertisementPlacements::DailyChestTimerSkip,
                                                    platform::async::CancellationToken::None(), false);
  } catch (...) {
    // The offer stands whatever the ads say: time alone may open it.
    Log::Error("{0} The ad check failed, counted as no ad: {1}", LogPrefix, std::current_exception());
  }
  _isAdAvailable.SetValue(ad == services::ads::AdAvailabilityState::Available);
  _price = std::move(price);
  _chestId = chestId;
  _availableAt = availableAt;
  _isChestAvailable = true;
  Log::Info("{0} Free chest available. id: {1}", LogPrefix, chestId);
  // Must come after the fields above, which it reads, and before the event, whose handlers may
  // look at the chest data.
  GenerateChestData();
  OnChestAvailable();
}

void FreeChestModel::GenerateChestData() {
  ps::ChestData chest(0, _chestId);
  const auto row = _balancing->GetChest(ItemTypeItemId(ItemType::Chests, _chestId));
  chest.Name = _localisation->GetLocalisedKey("FREE CHEST");
  // A chest without a balancing row gets an empty sprite name and is still offered.
  chest.SpriteId = row ? row->SpriteId() : std::string();
  chest.Description = _localisation->GetLocalisedChestDescription(_chestId);
  chest.ChestTotalUnlockTime = 0;
  // The margin from the settings delays the server's time: 1000 with a margin of 5 gives 1005.
  chest.AvailableAt = _availableAt + _settings->AdditionalTimerTime;
  chest.CanBeAccelerated = _price && !_price->empty();
  chest.State = chest.StorageId != 0 ? ps::ChestState::Available : ps::ChestState::Empty;
  // Moved in as the last step, so an exception on the way leaves the previous record whole.
  _chestData = std::move(chest);
}

void FreeChestModel::UserInventoryOnFreeChestAvailable(int32_t value) {
  Log::Info("{0} UserInventoryOnFreeChestAvailable({1})", LogPrefix, value);
  // The event's value is just logged; the decision uses the count the inventory holds now. Below 1
  // the offer is withdrawn without asking the server.
  if (_userInventory->GetFreeChestAvailable() < 1) {
    _availableAt = 0;
    _isChestAvailable = false;
    _chestId = 0;
    OnChestAvailable();
    return;
  }
  FreeChestGetTimerAsync(false).Forget();
}

platform::async::Task<> FreeChestModel::FreeChestGetTimerAsync(bool throwException) {
  Log::Info("{0} FreeChestGetTimer()", LogPrefix);
  std::exception_ptr failure;
  try {
    auto reply = co_await _networkHandler->FreeChestInfoGet();
    // Not awaited, so this task can finish before the offer is published, and a failure inside the
    // update does not reach the catch below.
    ChestUpdate(reply.ChestId, reply.AvailableAt, std::move(reply.Price)).Forget();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  Log::Error("{0} Fail! error: {1}", "UserFreeChestInfoGetOperation", failure);
  // The flag does more than pass the error on: the game session is invalidated first.
  if (throwException) {
    _gameSession->InvalidateSession(failure);
    std::rethrow_exception(failure);
  }
}

// The order decides. Time that has run out wins over any price, and so does a missing price while
// seconds remain. After that one ad item is enough: a price of 50 coins and an ad gives ByAds.
FreeChestOpenType FreeChestModel::GetFreeChestOpenType() const {
  if (_chestData.SecondsLeft() < 1) return FreeChestOpenType::ByTime;
  if (!_price || _price->empty()) return FreeChestOpenType::ByTime;
  for (const auto& item : *_price)
    if (item.Type == ItemType::Currency && item.Id == static_cast<int16_t>(CurrencyItemType::Ad)) return FreeChestOpenType::ByAds;
  return FreeChestOpenType::ByPurchase;
}

// A failed request goes to the caller before anything is counted or saved. A reply without rewards
// still counts as an opening, with an empty list.
platform::async::Task<> FreeChestModel::FreeChestOpenAsync(bool) {
  Log::Info("{0} FreeChestOpen()", LogPrefix);
  auto reply = co_await _networkHandler->FreeChestOpen(GetFreeChestOpenType());
  ChestOpened(reply.Rewards.value_or(std::vector<ItemValue>{}));
}

void FreeChestModel::ChestOpened(std::vector<ItemValue> rewards) {
  std::string lines;
  for (const auto& reward : rewards) lines += reward.ToString() + "\n";
  Log::Info("{0} Free chest rewards: \n{1}", LogPrefix, lines);
  _rewards = rewards;
  ++_opensTotal;
  _chestRewardModel->ChestReceived(_chestData.StorageId, rewards, ps::ChestSource::FreeChest,
                                   state_machine::FishingGameStates::PreFishingCeremonies, 0, ps::ChestOpenSource::General);
  _currencyAccounting->OnFreeChestOpened(rewards);
  OnChestOpened();
  // Set after the event, so handlers of OnChestOpened still see the previous opening time but
  // already the new total.
  _lastOpenTime = CustomDate::Now();
  SaveLocalData();
}

// Opens nothing itself: true means the ad was watched to the end, and the caller goes on from
// there. Availability is asked afresh, not taken from _isAdAvailable.
platform::async::Task<bool> FreeChestModel::FreeChesAccelerateWIthAdsAsync() {
  const auto token = _cancellation->Token();
  const auto available = co_await _adsService->CheckAvailableAsync(services::ads::AdvertisementPlacements::DailyChestTimerSkip, token, true);
  if (available != services::ads::AdAvailabilityState::Available) co_return false;
  const auto shown = co_await _adsService->ShowRewardedAsync(services::ads::AdvertisementPlacements::DailyChestTimerSkip, token);
  co_return shown == services::ads::AdShowState::Completed;
}

void FreeChestModel::LoadLocalData() {
  const auto& preferences = platform::storage::PreferencesHolder::Current();
  // Without a stored time the clock starts now, as if a chest had just been opened. Nothing is
  // written here, so until the first opening each new model starts from its own creation time.
  _lastOpenTime = preferences.HasKey(LastOpenTimeKey) ? preferences.GetInt(LastOpenTimeKey) : CustomDate::Now();
  _opensTotal = preferences.GetInt(OpensTotalKey, 0);
}

void FreeChestModel::SaveLocalData() {
  auto& preferences = platform::storage::PreferencesHolder::Current();
  preferences.SetInt(LastOpenTimeKey, _lastOpenTime);
  preferences.SetInt(OpensTotalKey, _opensTotal);
  preferences.Save();
}

}  // namespace game::features::chests
