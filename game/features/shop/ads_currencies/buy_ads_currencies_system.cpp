/*
 * Publishes to BuyAdsCurrenciesData which ad-paid items can be bought. Entering the game starts
 * TrackLoop, which updates at once and then decides after each interval whether another update is
 * due; Ad-priced purchases and limit changes ask for one through ManualUpdate. These paths meet in
 * UpdateOnce, where the gate puts them in line. A failed update publishes a null map and sets
 * _errorHappen, which makes the loop try again. Code that resumes after an await checks `alive`
 * before it touches members.
 */
#include "game/features/shop/ads_currencies/buy_ads_currencies_system.h"

#include <algorithm>
#include <climits>
#include <map>

#include "game/features/shop/ads_currencies/buy_ads_currencies_data.h"
#include "game/fishing/shop_faces.h"
#include "game/player_state/shop_items.h"
#include "game/services/ads/ads_service.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/cancellation_utils.h"
#include "libs/game_utils/log_utils.h"
#include "platform/async/frame_awaitables.h"
#include "platform/async/when_all.h"
#include "platform/system/exceptions.h"

namespace game::features::shop {

using Orvendal::Common::CustomDate;
using Orvendal::Logger::Log;
using platform::async::CancellationToken;
using platform::async::CancellationTokenSource;
using platform::async::FramePhase;
using platform::async::Task;
using Quellbay::Utils::LogUtils;
namespace ads = services::ads;

BuyAdsCurrenciesSystem::BuyAdsCurrenciesSystem(std::shared_ptr<ads::IAdsLimitService> adsLimitService,
                                               std::shared_ptr<ads::IAdsService> adsService,
                                               std::shared_ptr<fishing::IShopService> shopService,
                                               std::shared_ptr<BuyAdsCurrenciesData> data,
                                               std::shared_ptr<CancellationTokenSource> globalSource,
                                               std::shared_ptr<startup::AppEventsData> appEvents)
    : _adsLimitService(std::move(adsLimitService)),
      _adsService(std::move(adsService)),
      _shopService(std::move(shopService)),
      _data(std::move(data)),
      _globalSource(std::move(globalSource)),
      _appEvents(std::move(appEvents)) {
  // The handlers capture a plain `this`, so they check this weak pointer first; it expires
  // together with the system.
  std::weak_ptr<char> alive = _alive;
  auto onShopEvent = [this, alive](std::shared_ptr<player_state::ShopItemModel> item) {
    if (!alive.expired()) ShopEventUpdate(item);
  };
  _subscriptions.push_back(_shopService->ShopItemBought.Add(onShopEvent));
  _subscriptions.push_back(_shopService->ShopItemPurchased.Add(onShopEvent));

  // The service is given one callback through a setter, so the earlier one is saved, called first
  // by the new one, and put back by Dispose.
  _previousLimitsCallback = _adsLimitService->ShopItemsLimitsUpdated();
  _limitsHooked = true;
  _adsLimitService->SetShopItemsLimitsUpdated([this, alive, previous = _previousLimitsCallback] {
    if (previous) previous();
    if (!alive.expired()) ManualUpdate();
  });

  if (_appEvents)
    _appEvents->OnGameEntered.SubscribeOrCall(
        [this, alive] {
          if (!alive.expired()) StartTrack();
        },
        true);
}

BuyAdsCurrenciesSystem::~BuyAdsCurrenciesSystem() { Dispose(); }

void BuyAdsCurrenciesSystem::ShopEventUpdate(const std::shared_ptr<player_state::ShopItemModel>& item) {
  if (item && item->Price.Type == player_state::PriceType::Ad) ManualUpdate();
}

bool BuyAdsCurrenciesSystem::Tracking() const { return _trackingSource && !_trackingSource->IsCancellationRequested(); }

// A missing or disposed source gives a token that never cancels, so callers need no check of their
// own.
CancellationToken BuyAdsCurrenciesSystem::GlobalToken() const {
  return _globalSource && !_globalSource->IsDisposed() ? _globalSource->Token() : CancellationToken::None();
}

void BuyAdsCurrenciesSystem::ManualUpdate() {
  if (Tracking()) UpdateOnce().Forget();
}

void BuyAdsCurrenciesSystem::StartTrack() {
  StopTrack();
  // Linked to the global token, so either StopTrack or the application's own cancellation can end
  // the tracking.
  _trackingSource =
      std::make_shared<CancellationTokenSource>(CancellationTokenSource::CreateLinkedTokenSource({GlobalToken()}));
  // Back to unknown, so that results of an earlier tracking are not shown while the first update
  // runs.
  _data->EnabledPerItem.SetValue(nullptr);
  _data->PlacementEnabled.SetValue(false);
  TrackLoop(_trackingSource).Forget();
}

void BuyAdsCurrenciesSystem::StopTrack() { Quellbay::Utils::Async::CancellationUtils::CompleteAndNull(_trackingSource); }

// Runs from the destructor too, possibly for the second time; the exchanges leave nothing to undo
// twice.
void BuyAdsCurrenciesSystem::Dispose() {
  StopTrack();
  for (const auto& subscription : std::exchange(_subscriptions, {})) subscription->Dispose();
  if (std::exchange(_limitsHooked, false)) _adsLimitService->SetShopItemsLimitsUpdated(std::move(_previousLimitsCallback));
}

// `tracking` is this loop's own source: a restarted tracking stops the old loop.
Task<> BuyAdsCurrenciesSystem::TrackLoop(std::shared_ptr<CancellationTokenSource> tracking) {
  std::weak_ptr<char> alive = _alive;
  co_await UpdateOnce();
  while (!alive.expired() && !tracking->IsCancellationRequested()) {
    // Waits on the global token, not the tracking one, so a stopped loop notices it only when the
    // delay ends, up to 5 seconds later.
    co_await platform::async::Delay(UpdateIntervalMs, false, FramePhase::Update, GlobalToken());
    if (alive.expired() || tracking->IsCancellationRequested()) co_return;
    // A reference into the property, used up before the next await, because an update replaces the
    // map.
    const auto& items = _data->EnabledPerItem.Get();
    int32_t earliestEnd = 0;
    if (!items || items->empty()) {
      _errorHappen = true;
      LogUtils::LogConsoleAndCrashReporter(NoItemsLine);
    } else {
      earliestEnd = INT32_MAX;
      // The earliest end decides: with ends at 900 and 1200 and the clock at 1000, 900 has passed
      // and an update runs.
      for (const auto& [id, entry] : *items) earliestEnd = std::min(earliestEnd, entry.EndTime);
    }
    if (_errorHappen || ForceFrequentUpdate || earliestEnd < CustomDate::Now() || !_data->PlacementEnabled.Get())
      co_await UpdateOnce();
  }
}

Task<bool> BuyAdsCurrenciesSystem::WaitForGate() {
  if (_gate.TryWait()) co_return true;
  auto global = GlobalToken();
  auto waits = std::make_shared<CancellationTokenSource>(CancellationTokenSource::CreateLinkedTokenSource({global}));
  auto gate = _gate.WaitAsync(waits->Token());
  // 2 minutes make 120000 ms. The shared source lets one Cancel end whichever wait is still
  // pending.
  auto timeout = platform::async::Delay(int64_t{SemaphoreAwaitTimeMinutes} * 60 * 1000, false, FramePhase::Update,
                                        waits->Token());
  static_cast<void>(co_await platform::async::WhenAny(gate, timeout));
  // A gate that came through holds its place even when the timeout ended too.
  const bool taken = gate.IsCompletedSuccessfully();
  // A wait left in the queue could be granted the gate later, with nobody to release it.
  waits->Cancel();
  gate.Forget();
  timeout.Forget();
  // Tells the two failures apart: an application cancellation throws, a plain timeout returns
  // false.
  if (!taken) global.ThrowIfCancellationRequested();
  co_return taken;
}

Task<> BuyAdsCurrenciesSystem::UpdateOnce() {
  std::weak_ptr<char> alive = _alive;
  bool holdsGate = false;
  try {
    holdsGate = co_await WaitForGate();
    // Returns without releasing, as the gate was a member and is gone with the system.
    if (alive.expired()) co_return;
    if (!holdsGate) Log::Warn(NoGateLine);
    // Read after the gate wait, so a tracking restarted in the meantime supplies the current
    // token.
    const auto tracking = _trackingSource ? _trackingSource->Token() : CancellationToken::None();
    const auto state = co_await _adsService->CheckAvailableAsync(ads::AdvertisementPlacements::BuyCurrencies, tracking, false);
    if (alive.expired()) co_return;
    const bool placementEnabled = state == ads::AdAvailabilityState::Available;
    _data->PlacementEnabled.SetValue(placementEnabled);
    const auto& limits = _adsLimitService->GetLimits();
    // An empty list is reported but still published as an empty map, which the loop treats as an
    // error at its next check.
    if (limits.empty()) LogUtils::LogConsoleAndCrashReporter(EmptyLimitsLine);
    auto items = std::make_shared<std::map<int32_t, EnabledData>>();
    // With MaxTimes 5 and BoughtTimes 3, two are left and the item is enabled if the placement has
    // an ad. LastUpdate 1000 and Period 3600 give an EndTime of 4600, kept for disabled items too.
    for (const auto& [id, limit] : limits)
      (*items)[id] = EnabledData{placementEnabled && limit.MaxTimes - limit.BoughtTimes > 0, limit.LastUpdate + limit.Period};
    _data->EnabledPerItem.SetValue(std::move(items));
    _errorHappen = false;
  } catch (const platform::OperationCanceledException&) {
    // The application reloads or the tracking stopped: no data, nothing to report.
    if (alive.expired()) co_return;
    // With a null map AdsEnabled turns false and Find returns defaults. PlacementEnabled keeps its
    // last value.
    _data->EnabledPerItem.SetValue(nullptr);
    _errorHappen = true;
  } catch (...) {
    if (alive.expired()) co_return;
    _data->EnabledPerItem.SetValue(nullptr);
    _errorHappen = true;
    LogUtils::LogConsoleAndCrashReporter(std::current_exception());
  }
  // An update that went on without the gate gives nothing back, so the gate
  // never admits more than one.
  if (holdsGate) _gate.Release();
}

}  // namespace game::features::shop
