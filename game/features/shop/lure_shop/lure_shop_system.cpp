/*
 * Keeps one end time, _expiresAt, and publishes the seconds left to it through LureShopData. The
 * subscription made in the constructor takes that end from the first entry of Items, and a running
 * countdown reads it afresh on each tick, so a new list moves the end without a restart.
 * RefreshWithAds sets such a list after a completed ad and so feeds the same path. Dispose ends
 * both the countdown and the subscription.
 */
#include "game/features/shop/lure_shop/lure_shop_system.h"

#include "game/features/shop/lure_shop/lure_shop_data.h"
#include "game/features/shop/offers_service.h"
#include "game/networking/shop_networking.h"
#include "game/player_state/shop_items.h"
#include "game/services/ads/ads_service.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/cancellation_utils.h"
#include "platform/async/frame_awaitables.h"
#include "platform/system/exceptions.h"

namespace game::features::shop {

using Orvendal::Common::CustomDate;
using platform::async::CancellationToken;
using platform::async::CancellationTokenSource;
using platform::async::Task;
namespace ads = services::ads;

LureShopSystem::LureShopSystem(std::shared_ptr<CancellationTokenSource> globalSource, std::shared_ptr<LureShopData> data,
                               std::shared_ptr<ads::IAdsService> adsService,
                               std::shared_ptr<networking::IShopNetworking> shopNetworking,
                               std::shared_ptr<OffersService> offersService,
                               std::shared_ptr<player_state::OffersModel> offersModel)
    : _globalSource(std::move(globalSource)),
      _data(std::move(data)),
      _adsService(std::move(adsService)),
      _shopNetworking(std::move(shopNetworking)),
      _offersService(std::move(offersService)),
      _offersModel(std::move(offersModel)) {
  // The handler holds a bare this, so the subscription must end before the object goes. A null
  // first entry counts like an empty list.
  _subscriptions.push_back(_data->Items.Subscribe([this](const LureShopData::Offers& offers) {
    _expiresAt = !offers.empty() && offers.front() ? offers.front()->ExpiresAt : CustomDate::BeginOfNextDay();
  }));
}

LureShopSystem::~LureShopSystem() { Dispose(); }

Task<> LureShopSystem::RefreshWithAds() {
  // The members are copied first: the system may go while the ad plays.
  auto data = _data;
  auto networking = _shopNetworking;
  auto offersService = _offersService;
  auto offersModel = _offersModel;
  const auto state = co_await _adsService->ShowRewardedAsync(ads::AdvertisementPlacements::DailyLureUpdate);
  if (state != ads::AdShowState::Completed) co_return;
  const auto offers = co_await networking->UserLureOffersRegenerate();
  // Must come before the loop: it puts the new lures into the offers model, where the loop finds
  // them by category.
  offersService->UpdateLureOffers(offers);
  LureShopData::Offers lures;
  for (const auto& item : offersModel->ShopItems)
    if (item && item->Category == player_state::ShopItemType::Lures) lures.push_back(item);
  data->Items.SetValue(std::move(lures));
}

void LureShopSystem::StartTimer() {
  CancelCountdown();
  auto global = _globalSource ? _globalSource->Token() : CancellationToken::None();
  _countdownSource = std::make_shared<CancellationTokenSource>(CancellationTokenSource::CreateLinkedTokenSource({global}));
  // The system must be owned by a shared_ptr; otherwise the weak pointer is empty and the
  // countdown ends at once.
  Countdown(weak_from_this(), _countdownSource, global).Forget();
}

void LureShopSystem::StopTimer() { CancelCountdown(); }

void LureShopSystem::Dispose() {
  CancelCountdown();
  // The exchange empties the member, so the destructor's call after an explicit Dispose finds no
  // subscription left to end.
  for (const auto& subscription : std::exchange(_subscriptions, {})) subscription->Dispose();
}

void LureShopSystem::CancelCountdown() { Quellbay::Utils::Async::CancellationUtils::CompleteAndNull(_countdownSource); }

// Only the application-wide source ends a running wait; this run's own source
// is checked after each wait, so a restarted countdown stops the old one then.
Task<> LureShopSystem::Countdown(std::weak_ptr<LureShopSystem> self, std::shared_ptr<CancellationTokenSource> run,
                                 CancellationToken global) {
  while (true) {
    int32_t secondsLeft = 0;
    {
      // The strong reference lives only in this block; held across the wait, it would keep a
      // dropped system alive.
      auto system = self.lock();
      if (!system) co_return;
      secondsLeft = system->_expiresAt - CustomDate::Now();
      system->_data->TimeToRefresh.SetValue(secondsLeft);
    }
    co_await platform::async::Delay(1000, false, platform::async::FramePhase::Update, global);
    // Tests the value published before the wait: after a 1 the loop goes on, publishes 0, waits
    // once more and ends, so the 0 is shown too.
    if (secondsLeft < 1 || run->IsCancellationRequested()) co_return;
  }
}

}  // namespace game::features::shop
