/*
 * Runs the lure shop's ad card from binding to unbinding. SetView starts the shop timer, writes
 * each countdown value to the card and checks whether the refresh button may be used. A press
 * turns the button off, awaits RefreshWithAds and then repeats that check. Because these tasks are
 * not awaited by their callers, they carry a weak reference to _alive and test it after
 * suspending, before touching the presenter.
 */
#include "game/features/shop/views/lure_shop_asd_tab_item_presenter.h"

#include "game/features/shop/lure_shop/lure_shop_data.h"
#include "game/features/shop/lure_shop/lure_shop_system.h"
#include "game/services/ads/ads_service.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/toolkit/input_lock.h"
#include "libs/game_utils/cancellation_utils.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"

namespace game::features::shop {

using platform::async::CancellationToken;
using platform::async::CancellationTokenSource;
using platform::async::Task;
namespace ads = services::ads;

LureShopAsdTabItemPresenter::LureShopAsdTabItemPresenter(
    std::shared_ptr<LureShopData> data, std::shared_ptr<LureShopSystem> lureShopSystem,
    std::shared_ptr<ads::IAdsService> adsService,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<InputLockProvider> inputLock, std::shared_ptr<ads::IAdsLimitService> adsLimitService)
    : _data(std::move(data)),
      _lureShopSystem(std::move(lureShopSystem)),
      _adsService(std::move(adsService)),
      _localisation(std::move(localisation)),
      _inputLock(std::move(inputLock)),
      _adsLimitService(std::move(adsLimitService)) {}

LureShopAsdTabItemPresenter::~LureShopAsdTabItemPresenter() { DropBindingSource(); }

void LureShopAsdTabItemPresenter::SetView(const std::shared_ptr<LureShopAdsTabItemView>& view) {
  // Retires the source of an earlier binding first, so a check still waiting under it can tell
  // that its answer is out of date.
  DropBindingSource();
  _bindingSource = std::make_shared<CancellationTokenSource>();
  std::weak_ptr<char> alive = _alive;
  if (_refreshPress) _refreshPress->Dispose();
  _refreshPress = view->OnRefreshButtonPress.Add([this, alive] {
    // The handler sits in the view's event, so it tests the weak reference before using the
    // captured this.
    if (!alive.expired()) OnRefreshPressed().Forget();
  });
  Disposables.push_back(_data->TimeToRefresh.Subscribe([this, view](int32_t seconds) {
    view->SetTimer(std::string(TimerSpriteTag) + _localisation->GetLocalisedTimeTwoValuesFormat(seconds));
  }));
  _lureShopSystem->StartTimer();
  view->Show();
  // Nobody awaits this task, so the guarded form is used to catch a failed check and switch the
  // button off.
  UpdateButtonGuarded().Forget();
}

void LureShopAsdTabItemPresenter::ViewUnsubscribe(const std::shared_ptr<LureShopAdsTabItemView>&) {
  if (auto press = std::exchange(_refreshPress, nullptr)) press->Dispose();
  // Balances the StartTimer made in SetView.
  _lureShopSystem->StopTimer();
  DropBindingSource();
}

void LureShopAsdTabItemPresenter::Dispose() {
  BasePresenter::Dispose();
  DropBindingSource();
}

void LureShopAsdTabItemPresenter::DropBindingSource() {
  Quellbay::Utils::Async::CancellationUtils::CompleteAndNull(_bindingSource);
}

Task<> LureShopAsdTabItemPresenter::UpdateButton() {
  std::weak_ptr<char> alive = _alive;
  // The source is copied before the wait because _bindingSource may be null or belong to a newer
  // binding afterwards.
  const auto binding = _bindingSource;
  // The limit is read before the wait, so the result combines it with an ad state that is learnt
  // later.
  const bool limitAllows = _adsLimitService->GetAvailableLimit(ads::AdvertisementPlacements::DailyLureUpdate) > 0;
  const auto state = co_await _adsService->CheckAvailableAsync(ads::AdvertisementPlacements::DailyLureUpdate,
                                                               CancellationToken::None(), false);
  // A binding that ended meanwhile, or a newer one, is not this answer's to set.
  if (alive.expired() || !binding || binding->IsCancellationRequested() || !View) co_return;
  // Both conditions are needed: 2 watches left with no ad available gives a disabled button, and
  // so does an available ad with 0 left.
  View->SetButtonEnability(limitAllows && state == ads::AdAvailabilityState::Available);
}

Task<> LureShopAsdTabItemPresenter::UpdateButtonGuarded() {
  std::weak_ptr<char> alive = _alive;
  try {
    co_await UpdateButton();
  } catch (...) {
    if (!alive.expired()) HandleButtonFailure(std::current_exception());
  }
}

Task<> LureShopAsdTabItemPresenter::OnRefreshPressed() {
  std::weak_ptr<char> alive = _alive;
  // Held in a local so that the lock can still be released after the presenter is gone.
  auto lock = _inputLock ? _inputLock->Instance() : nullptr;
  try {
    if (lock) {
      lock->RemoveAllHoles();
      lock->Activate();
    }
    if (View) View->SetButtonEnability(false);
    co_await _lureShopSystem->RefreshWithAds();
    // The unguarded form is enough here, since the surrounding catch handles its failure in the
    // same way.
    if (!alive.expired()) co_await UpdateButton();
  } catch (...) {
    if (!alive.expired()) HandleButtonFailure(std::current_exception());
  }
  // Whatever happened, the screen takes input again.
  if (lock) lock->Deactivate();
}

// Callers check that the presenter is alive first, as this reads View. The error goes to both the
// engine log and the crash reporter.
void LureShopAsdTabItemPresenter::HandleButtonFailure(const std::exception_ptr& error) {
  if (View) View->SetButtonEnability(false);
  platform::engine::EngineLog::LogException(error);
  platform::sdk::CrashReporter::Current().RecordException(error);
}

}  // namespace game::features::shop
