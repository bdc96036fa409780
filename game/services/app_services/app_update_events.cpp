/*
 * Turns the stored answer of the store's update service into an analytics model and fires it on
 * the signal bus. The update model raises its event, the listener asks the factory for a model,
 * and the factory reads the shared data at that moment, so the answer must be stored before the
 * event is raised.
 */
#include "game/services/app_services/app_update_events.h"

#include "platform/sdk/store_update.h"

namespace game::services::app_services {

namespace {
// The division drops the remainder: 1,999,999 bytes give 1 and 999,999 give 0. Dividing before the
// cast lets 3,000,000,000 bytes, too many for an int32_t, come out as 3000.
int32_t WholeMegabytes(int64_t bytes) {
  return static_cast<int32_t>(bytes / AppUpdateAnalyticModelFactory::BytesToMegabytes);
}
}  // namespace

std::shared_ptr<analytics::AppUpdateAnalyticModel> AppUpdateAnalyticModelFactory::Create() {
  using platform::sdk::StoreInstallStatus;
  using platform::sdk::StoreUpdateAvailability;
  // The data hands out plain integers, so the codes are cast back to the store's enums to get
  // their names.
  auto status = platform::sdk::ToString(static_cast<StoreInstallStatus>(_data->AppUpdateStatus()));
  const int32_t priority = _data->UpdatePriority();
  auto availability = platform::sdk::ToString(static_cast<StoreUpdateAvailability>(_data->UpdateAvailability()));
  const int32_t availableVersionCode = _data->AvailableVersionCode();
  const int32_t staleness = _data->ClientVersionStalenessDays();
  const int32_t downloaded = WholeMegabytes(_data->BytesDownloaded());
  const int32_t total = WholeMegabytes(_data->TotalBytesToDownload());
  return std::make_shared<analytics::AppUpdateAnalyticModel>(std::move(status), priority, std::move(availability),
                                                             availableVersionCode, staleness, downloaded, total);
}

AppUpdateEventsListener::AppUpdateEventsListener(std::shared_ptr<IAppUpdateModelEvents> appUpdateModelEvents,
                                                 std::shared_ptr<IAppUpdateAnalyticModelFactory> factory,
                                                 std::shared_ptr<platform::di::SignalBus> signalBus)
    : _appUpdateModelEvents(std::move(appUpdateModelEvents)),
      _factory(std::move(factory)),
      _signalBus(std::move(signalBus)) {
  // The handler holds a bare this, so the subscription must end before the listener does; the
  // destructor sees to that through Dispose.
  _subscription = _appUpdateModelEvents->OnAppUpdateDataReceived.Add([this] { OnAppUpdateDataReceived(); });
}

AppUpdateEventsListener::~AppUpdateEventsListener() { Dispose(); }

void AppUpdateEventsListener::Dispose() { platform::DisposeOf(_subscription); }

void AppUpdateEventsListener::OnAppUpdateDataReceived() {
  auto model = _factory->Create();
  _signalBus->Fire<analytics::AppUpdateAnalyticModel>(*model);
}

void AppUpdateEventsInstaller::InstallBindings() {
  auto& container = Container();
  container.Resolve<platform::di::SignalBus>()->DeclareSignal<analytics::AppUpdateAnalyticModel>();
  container.BindInterfacesTo<AppUpdateAnalyticModelFactory>().AsSingle();
  // NonLazy makes the container create the listener unasked; otherwise it would miss updates until
  // something resolved it.
  container.BindInterfacesTo<AppUpdateEventsListener>().AsSingle().NonLazy();
}

}  // namespace game::services::app_services
