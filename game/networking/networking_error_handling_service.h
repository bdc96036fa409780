#pragma once
// The one popup service for network failures: the generic error popup (also
// for fatal errors), the bad-connection popup, the maintenance popup and the
// version popup with its store button. Popups go into the bad-connection
// view-entry state, which the interface's views draw; one caller at a time
// holds the popup slot, and the kind of the popup that last took the screen
// is published.
//
// A caller with the empty token resumes once its popup's wait has ended (a
// press, a hide, another generic popup replacing it); a caller with a
// cancellable token resumes as soon as the slot is free, while its popup
// stays up until pressed.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/networking/localisation_data_provider.h"
#include "game/networking/bad_connection_view_entry.h"
#include "libs/protocol_client/response_container.h"
#include "platform/async/async_semaphore.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/reactive/reactive_property.h"
#include "shared_model/protocol/custom_error_code.h"

namespace game::networking {

using ::Common::Protocol::CustomErrorCode;
using ErrorContainer = Orvendal::Protocol::Http::Client::CustomNetwork::ErrorContainer<CustomErrorCode>;

struct ErrorPopupContent {
  ErrorPopupContent(std::string title, ErrorContainer error) : Title(std::move(title)), Error(std::move(error)) {}
  std::string Title;
  ErrorContainer Error;
};

class INetworkErrorHandler {
 public:
  virtual ~INetworkErrorHandler() = default;
  virtual platform::async::Task<void> ShowErrorAsync(ErrorPopupContent errorContent,
                                                     platform::async::CancellationToken cancellationToken) = 0;
};

class IFatalNetworkErrorHandler {
 public:
  virtual ~IFatalNetworkErrorHandler() = default;
  virtual platform::async::Task<void> ShowFatalErrorAsync(std::string customMessage,
                                                          platform::async::CancellationToken cancellationToken) = 0;
};

// Construct through std::make_shared. A popup still up when the service goes
// (its container torn down) ends its wait cancelled, as no press can come.
// Main thread only.
class NetworkingErrorHandlingService final : public INetworkErrorHandler,
                                             public IFatalNetworkErrorHandler,
                                             public std::enable_shared_from_this<NetworkingErrorHandlingService> {
 public:
  enum class ErrorPopupKind : int32_t { None = 0, Generic = 1, Connection = 2, Version = 3, Maintenance = 4 };

  static constexpr CustomErrorCode FatalErrorCodePlaceholder = CustomErrorCode::Ok;
  static constexpr std::string_view LogPrefix = "[NetworkingErrorHandlingService]";
  // English texts for keys the localisation does not know.
  static constexpr std::string_view RetryText = "Retry";
  static constexpr std::string_view BadConnection = "Bad Connection, please fix your network and try again";
  static constexpr std::string_view MaintenanceKey = "Hi, Angler, the new version of the game is ready\r\nGo to shop for the update";
  static constexpr std::string_view MaintenanceTitleKey = "MAINTENANCE BRAKE";
  static constexpr std::string_view VersionTitleKey = "Version is deprecated";
  static constexpr std::string_view VersionKey = "Ooops, your app version is old,\nplease update.";

  // The app's page in the platform's app store, a setting of the build.
  static std::string_view StorePageUrl();

  // Needs a frame loop (or the manual pulse) for IsPopupShown.
  NetworkingErrorHandlingService(std::shared_ptr<ILocalisationDataProvider> localisationDataProvider,
                                 std::shared_ptr<networking::BadConnectionViewEntrySystem> badConnectionViewEntrySystem,
                                 std::shared_ptr<networking::BadConnectionViewEntryData> badConnectionData);
  ~NetworkingErrorHandlingService() override;
  NetworkingErrorHandlingService(const NetworkingErrorHandlingService&) = delete;
  NetworkingErrorHandlingService& operator=(const NetworkingErrorHandlingService&) = delete;

  platform::async::Task<void> ShowErrorAsync(ErrorPopupContent errorContent,
                                             platform::async::CancellationToken cancellationToken) override;
  // A generic popup titled "Fatal" whose error carries the Ok code.
  platform::async::Task<void> ShowFatalErrorAsync(std::string customMessage,
                                                  platform::async::CancellationToken cancellationToken) override;

  // Whether a kind is published, sampled once per frame: a kind set and reset
  // within one frame never shows here.
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsPopupShown() const { return *isPopupShown_; }
  // The kind of the popup that last took the screen; None again whenever a
  // slot holder leaves, even while a newer popup is still displayed.
  const platform::reactive::IReadOnlyReactiveProperty<ErrorPopupKind>& ShownPopupKind() const { return *_shownPopupKind; }

 private:
  using Models = std::pair<std::shared_ptr<networking::GenericPopupModel>, std::shared_ptr<networking::MaintenancePopupModel>>;

  platform::async::Task<void> ShowGenericErrorPopup(const ErrorPopupContent& content, platform::async::CancellationToken token);
  platform::async::Task<void> ShowBadConnectionPopup(const std::string& title, platform::async::CancellationToken token);
  platform::async::Task<void> ShowMaintenancePopup(platform::async::CancellationToken token);
  platform::async::Task<void> ShowVersionPopup(platform::async::CancellationToken token);
  std::shared_ptr<networking::GenericButtonModel> RetryButton() const;
  std::string TryGetLocalisation(const std::string& key, std::string_view backup) const;
  platform::async::Task<void> ShowGenericPopupAsync(platform::async::CancellationToken globalCancellationToken, ErrorPopupKind kind,
                                                    Models popupModel, std::shared_ptr<networking::GenericButtonModel> buttonModel);
  platform::async::Task<void> RunWhenPossible(platform::async::Task<void> task, platform::async::CancellationToken token);

  std::shared_ptr<platform::reactive::ReactiveProperty<ErrorPopupKind>> _shownPopupKind;
  std::unique_ptr<platform::reactive::ReadOnlyReactiveProperty<bool>> isPopupShown_;
  platform::async::AsyncSemaphore _popupSemaphore{1};
  const std::shared_ptr<ILocalisationDataProvider> _localisationDataProvider;
  const std::shared_ptr<networking::BadConnectionViewEntrySystem> _badConnectionViewEntrySystem;
  const std::shared_ptr<networking::BadConnectionViewEntryData> _badConnectionData;
  // Cancelled when the service goes: ends the waits of the popups still up.
  platform::async::CancellationTokenSource _popupsEnd;
};

std::string ToString(NetworkingErrorHandlingService::ErrorPopupKind kind);

}  // namespace game::networking
