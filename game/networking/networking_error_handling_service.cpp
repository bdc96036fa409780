/*
 * Turns a network error code into a popup on screen and a task its caller can await.
 * ShowErrorAsync picks a builder by code, the builder fills a popup model, and
 * ShowGenericPopupAsync puts it on screen and waits on a completion source. RunWhenPossible then
 * queues the caller on a one-slot semaphore, so the slot orders the callers and not the drawing of
 * popups. Both coroutines write the published kind, one setting it and the other resetting it to
 * None. They hold the service weakly across their waits, since it may be destroyed before they
 * resume.
 */
#include "game/networking/networking_error_handling_service.h"

#include <utility>

#include "libs/foundation/log.h"
#include "platform/async/error_sink.h"
#include "platform/engine/log_console.h"
#include "platform/reactive/observe_every_value_changed.h"
#include "platform/sdk/url_opener.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::networking {

using platform::async::CancellationToken;
using platform::async::Task;
using platform::async::TaskCompletionSource;
using Kind = NetworkingErrorHandlingService::ErrorPopupKind;
namespace ui = networking;

std::string ToString(Kind kind) {
  switch (kind) {
    case Kind::None: return "None";
    case Kind::Generic: return "Generic";
    case Kind::Connection: return "Connection";
    case Kind::Version: return "Version";
    case Kind::Maintenance: return "Maintenance";
  }
  // A number outside the enum still gives readable text: a kind cast from 7 prints "7".
  return std::to_string(static_cast<int32_t>(kind));
}

std::string_view NetworkingErrorHandlingService::StorePageUrl() { return ORV_STORE_PAGE_URL; }

NetworkingErrorHandlingService::NetworkingErrorHandlingService(std::shared_ptr<ILocalisationDataProvider> localisationDataProvider,
                                                               std::shared_ptr<BadConnectionViewEntrySystem> badConnectionViewEntrySystem,
                                                               std::shared_ptr<BadConnectionViewEntryData> badConnectionData)
    : _shownPopupKind(std::make_shared<platform::reactive::ReactiveProperty<Kind>>(Kind::None)),
      _localisationDataProvider(std::move(localisationDataProvider)),
      _badConnectionViewEntrySystem(std::move(badConnectionViewEntrySystem)),
      _badConnectionData(std::move(badConnectionData)) {
  // The sampled value is the comparison, not the kind, so going from Generic to Version keeps it
  // true and notifies nobody. The weak pointer keeps the sampling from prolonging the property's
  // life.
  isPopupShown_ = std::make_unique<platform::reactive::ReadOnlyReactiveProperty<bool>>(platform::reactive::ObserveEveryValueChanged(
      std::weak_ptr(_shownPopupKind), [](const platform::reactive::ReactiveProperty<Kind>& kind) { return kind.Get() != Kind::None; }));
}

NetworkingErrorHandlingService::~NetworkingErrorHandlingService() {
  // A popup's wait is held only by the popup's own button, its close
  // subscription and its token registration, each of which the wait holds
  // in turn: unless it ends here, it and whoever awaits it stay for ever.
  try {
    // The weak pointers held by the waiting coroutines have already expired here, so whatever
    // resumes skips the hide and the slot release and touches no member of the dying service.
    _popupsEnd.Cancel();
  } catch (...) {
    // An exception leaving a destructor would terminate the program, so it is reported instead.
    platform::async::ReportError(std::current_exception());
  }
}

Task<void> NetworkingErrorHandlingService::ShowErrorAsync(ErrorPopupContent errorContent, CancellationToken cancellationToken) {
  Task<void> popup;
  switch (errorContent.Error.ErrorCode) {
    case CustomErrorCode::AppVersionFail: popup = ShowVersionPopup(cancellationToken); break;
    case CustomErrorCode::Maintenance: popup = ShowMaintenancePopup(cancellationToken); break;
    case CustomErrorCode::ConnectionLost: popup = ShowBadConnectionPopup(errorContent.Title, cancellationToken); break;
    default: popup = ShowGenericErrorPopup(errorContent, cancellationToken); break;
  }
  // The popup was started above, before the slot is asked for. A second error is therefore drawn
  // at once, even while an earlier caller still holds the slot.
  return RunWhenPossible(std::move(popup), std::move(cancellationToken));
}

// The Ok placeholder matches none of the special cases in ShowErrorAsync, so it falls to the
// generic popup, whose builder makes the title "Error Fatal".
Task<void> NetworkingErrorHandlingService::ShowFatalErrorAsync(std::string customMessage, CancellationToken cancellationToken) {
  return ShowErrorAsync(ErrorPopupContent("Fatal", ErrorContainer(FatalErrorCodePlaceholder, std::move(customMessage))),
                        std::move(cancellationToken));
}

// A plain function, not a coroutine: it reads the content by reference and is done with it before
// the popup's wait begins.
Task<void> NetworkingErrorHandlingService::ShowGenericErrorPopup(const ErrorPopupContent& content, CancellationToken token) {
  const ErrorContainer& error = content.Error;
  auto model = std::make_shared<ui::GenericPopupModel>(
      "Error " + content.Title,
      platform::FormatText("Error Occured\r\n{0}: {1}", Orvendal::Protocol::Http::Client::CustomNetwork::ErrorCodeText(error.ErrorCode),
                           error.DebugMessage.value_or(std::string())),
      false, std::vector<std::shared_ptr<ui::GenericButtonModel>>{});
  auto button = RetryButton();
  // The model and the wait must share this same button object, because ShowGenericPopupAsync
  // installs the callback on it afterwards and the view reaches it through the model.
  model->ButtonModels.push_back(button);
  return ShowGenericPopupAsync(std::move(token), Kind::Generic, {std::move(model), nullptr}, std::move(button));
}

Task<void> NetworkingErrorHandlingService::ShowBadConnectionPopup(const std::string& title, CancellationToken token) {
  auto button = RetryButton();
  auto model = std::make_shared<ui::GenericPopupModel>("Error " + title, TryGetLocalisation("BadConnection", BadConnection), false,
                                                       std::vector{button});
  return ShowGenericPopupAsync(std::move(token), Kind::Connection, {std::move(model), nullptr}, std::move(button));
}

Task<void> NetworkingErrorHandlingService::ShowMaintenancePopup(CancellationToken token) {
  auto model = std::make_shared<networking::MaintenancePopupModel>();
  model->title = TryGetLocalisation("Maintenance", MaintenanceTitleKey);
  model->content = TryGetLocalisation("NewVersion", MaintenanceKey);
  // With no button and no generic model, the wait ends as soon as it subscribes to the state, so
  // no press is needed for the caller to resume.
  return ShowGenericPopupAsync(std::move(token), Kind::Maintenance, {nullptr, std::move(model)}, nullptr);
}

Task<void> NetworkingErrorHandlingService::ShowVersionPopup(CancellationToken token) {
  auto button = std::make_shared<ui::GenericButtonModel>();
  button->Text = _localisationDataProvider->GetLocalisedKey("Go to the Market");
  // Captures nothing, so it works without the service. ShowGenericPopupAsync wraps it: a press
  // opens the store first and then ends the wait.
  button->Callback = [] { platform::sdk::UrlOpener::OpenURL(StorePageUrl()); };
  auto model = std::make_shared<ui::GenericPopupModel>(TryGetLocalisation("VersionDeprecated", VersionTitleKey),
                                                       TryGetLocalisation("VersionOld", VersionKey), false, std::vector{button});
  return ShowGenericPopupAsync(std::move(token), Kind::Version, {std::move(model), nullptr}, std::move(button));
}

std::shared_ptr<ui::GenericButtonModel> NetworkingErrorHandlingService::RetryButton() const {
  auto button = std::make_shared<ui::GenericButtonModel>();
  button->Text = TryGetLocalisation("Retry", RetryText);
  return button;
}

// Any exception from the lookup selects the backup; a text returned normally, even an empty one,
// is used as it is.
std::string NetworkingErrorHandlingService::TryGetLocalisation(const std::string& key, std::string_view backup) const {
  try {
    return _localisationDataProvider->GetTutorialText(key);
  } catch (...) {
    platform::engine::EngineLog::LogError("Backup localisation used");
    return std::string(backup);
  }
}

Task<void> NetworkingErrorHandlingService::ShowGenericPopupAsync(CancellationToken globalCancellationToken, Kind kind, Models popupModel,
                                                                 std::shared_ptr<ui::GenericButtonModel> buttonModel) {
  // Weak: the state keeps the popup's model, whose button completes this
  // wait, so owning the service here would keep both alive for ever.
  const std::weak_ptr<NetworkingErrorHandlingService> weak = weak_from_this();
  // Copies share one result and the first TrySet call wins, so a press, a cancellation and a state
  // change may all arrive in any order.
  TaskCompletionSource<bool> waiting;
  const auto finishWaiting = [waiting] { waiting.TrySetResult(true); };
  if (buttonModel) {
    // The old callback is moved into the new one before being replaced. Retry buttons have none,
    // hence the check.
    buttonModel->Callback = [before = std::move(buttonModel->Callback), finishWaiting] {
      if (before) before();
      finishWaiting();
    };
  }
  // Cancelling the caller's token counts as a normal end, so the popup gets hidden; only the
  // service's own end cancels the wait.
  auto registration = globalCancellationToken.Register(finishWaiting);
  auto ending = _popupsEnd.Token().Register([waiting] { waiting.TrySetCanceled(); });
  // Showing must come before the subscription below, which also receives the current state: an
  // idle state without a generic model would end the wait at once.
  if (popupModel.first)
    _badConnectionViewEntrySystem->ShowBadConnectionPopup(std::move(popupModel.first));
  else
    _badConnectionViewEntrySystem->ShowMaintenancePopup(std::move(popupModel.second));
  _shownPopupKind->SetValue(kind);
  // A state without a generic model ends the wait: another popup's ending,
  // the view hiding it, or a maintenance popup at once.
  auto subscription = _badConnectionData->State()
                          .Where([](const BadConnectionViewEntryState& state) { return state.GenericPopupModel == nullptr; })
                          .Subscribe([finishWaiting](const BadConnectionViewEntryState&) { finishWaiting(); });
  std::exception_ptr ended;
  try {
    co_await waiting.Task();
  } catch (...) {
    ended = std::current_exception();
  }
  // The exception is kept until here so that both outcomes drop the three hooks; a cancelled wait
  // then leaves before the hide.
  subscription->Dispose();
  registration.Dispose();
  ending.Dispose();
  if (ended) std::rethrow_exception(ended);
  if (const auto self = weak.lock()) self->_badConnectionViewEntrySystem->HideBadConnectionPopup();
}

Task<void> NetworkingErrorHandlingService::RunWhenPossible(Task<void> task, CancellationToken token) {
  // The semaphore is the service's own: while it exists, so does the service.
  const std::weak_ptr<NetworkingErrorHandlingService> weak = weak_from_this();
  bool took = false;
  std::exception_ptr error;
  try {
    co_await _popupSemaphore.WaitAsync(token);
    took = true;
    // Only a caller with the empty token keeps the slot until its popup ends. With a cancellable
    // token the slot is given back straight away and the kind returns to None while the popup is
    // still up.
    if (!token.CanBeCanceled()) co_await task;
  } catch (...) {
    error = std::current_exception();
  }
  if (const auto self = weak.lock()) {
    // A wait cancelled in the queue never took the slot; releasing it anyway would raise the count
    // from 1 to 2 and let two callers in.
    if (took) _popupSemaphore.Release();
    _shownPopupKind->SetValue(Kind::None);
  }
  if (!error) co_return;
  try {
    // Every failure reaches the caller, but only cancellation is logged on the way.
    std::rethrow_exception(error);
  } catch (const platform::TaskCanceledException& canceled) {
    Orvendal::Logger::Log::Warn("{0} {1}", LogPrefix, platform::ExceptionToString(canceled));
    throw;
  }
}

}  // namespace game::networking
