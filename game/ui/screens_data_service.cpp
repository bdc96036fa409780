/*
 * Turns published rewards into popups and runs chains of popups through a single slot. The
 * constructor subscribes to the reward property, and a ready value goes straight to the popup
 * service without waiting for the slot. A chain first takes the semaphore, then opens its popups
 * through ShowPopupAsync, whose task ends when the popup closes, and frees the slot before a
 * failure goes on to its caller. A direct call to ShowPopupAsync does not wait for the slot
 * either.
 */
#include "game/ui/screens_data_service.h"

#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_service.h"
#include "libs/foundation/log.h"
#include "platform/async/async_semaphore.h"

namespace game::ui {

using Orvendal::Logger::Log;
using state_machine::FishingGameStates;

namespace {

// An exception pointer can be read only by throwing it again, so the text is fetched in the
// handlers.
std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

ScreensDataService::ScreensDataService(std::shared_ptr<IScreensDataAccess> screenDataAccess,
                                       std::shared_ptr<IQbPopupService> popupService)
    : _screenDataAccess(std::move(screenDataAccess)),
      _popupService(std::move(popupService)),
      _popupsConcurrency(std::make_shared<platform::async::AsyncSemaphore>(1)) {
  // The callback holds a bare `this`, which is why the destructor disposes the subscription.
  // Subscribing comes after the members are set, since the callback uses the popup service.
  _dailyChallengeSubscription = _screenDataAccess->DailyChallengeRewardReady().Subscribe(
      [this](const DailyChallengeRewardReadyValue& value) { ShowDailyChallengeReward(value); });
}

ScreensDataService::~ScreensDataService() {
  if (_dailyChallengeSubscription) _dailyChallengeSubscription->Dispose();
}

void ScreensDataService::ShowDailyChallengeReward(const DailyChallengeRewardReadyValue& screenDataParams) {
  // A null value or a false status opens nothing. A true status may still come without params, and
  // the popup then gets an empty model.
  if (!screenDataParams || !screenDataParams->Status()) return;
  std::any model;
  if (screenDataParams->Params()) model = *screenDataParams->Params();
  IQbPopupNavigatorUtils::SetupAndShowIPopup(*_popupService, QuellbayPopups::DailyChallengeReward,
                                             FishingGameStates::PreFishingCeremonies, model);
}

// Not a coroutine: the provider runs during the call itself, and whatever it throws goes into the
// returned task instead of out of this method.
platform::async::Task<bool> ScreensDataService::ShowPopupAsync(const PopupProvider& popupProvider,
                                                               std::optional<FishingGameStates> backState) {
  platform::async::TaskCompletionSource<bool> source;
  try {
    auto popup = popupProvider(backState);
    if (!popup) throw platform::NullReferenceException("The popup provider gave no popup.");
    // Read through a reference so that typeid sees the concrete popup, and stored as text because
    // the closing log line runs after `popup` is out of scope.
    const IPopup& shown = *popup;
    const std::string type = detail::ShortTypeName(typeid(shown));
    Log::Debug("{0} Show {1}", "ShowPopupAsync", type);
    IPopupExtensions::AddSelfRemoveOnClose(*popup, platform::Action([source, type] {
                                             Log::Debug("{0} Closed {1}", "ShowPopupAsync", type);
                                             source.TrySetResult(true);
                                           }));
  } catch (...) {
    const auto error = std::current_exception();
    Log::Error("{0} Exception caught: {1}", "ShowPopupAsync", Describe(error));
    source.SetException(error);
  }
  return source.Task();
}

platform::async::Task<void> ScreensDataService::ShowPopupConcurrently(std::optional<FishingGameStates> backState,
                                                                      std::vector<PopupProvider> popupProviders) {
  // A local owner keeps the semaphore alive through the waits, even if the service is destroyed
  // meanwhile.
  auto semaphore = _popupsConcurrency;
  const size_t count = popupProviders.size();
  Log::Debug("{0} Launch {1} popups concurrently", "ShowPopupConcurrently", count);
  Log::Debug("ShowPopupConcurrently Wait for previous popup →");
  co_await semaphore->WaitAsync();
  Log::Debug("ShowPopupConcurrently Waited for previous popup ←");
  std::exception_ptr failure;
  try {
    for (size_t i = 0; i < count; ++i) {
      // With three popups, the first two get Screen and the third gets `backState`, which may be
      // empty. An empty list still waits its turn, shows nothing and frees the slot.
      const std::optional<FishingGameStates> state =
          i + 1 < count ? std::optional<FishingGameStates>(FishingGameStates::Screen) : backState;
      Log::Debug("{0} Show popup {1} →", "ShowPopupConcurrently", i);
      co_await ShowPopupAsync(popupProviders[i], state);
      Log::Debug("{0} Shown popup {1} ←", "ShowPopupConcurrently", i);
    }
  } catch (...) {
    // Kept rather than rethrown here, so that success and failure share the one Release below; a
    // slot left taken would block every later chain.
    failure = std::current_exception();
  }
  if (failure) Log::Error("{0} Exception caught: {1}", "ShowPopupConcurrently", Describe(failure));
  semaphore->Release();
  if (failure) std::rethrow_exception(failure);
}

void ScreensServiceInstaller::InstallBindings() {
  auto& container = Container();
  // NonLazy creates the service without anyone asking for it, so the reward subscription exists
  // from the start.
  container.Bind<ScreensDataService>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<ScreensData>().AsSingle();
  container.BindInterfacesAndSelfTo<ScreenDataLayer>().AsSingle();
  container.BindInterfacesAndSelfTo<ScreensModel>().AsSingle();
  MvpdStaticExtensions::BindViewEntryData<ChestRewardViewEntryData>(container, false);
}

}  // namespace game::ui
