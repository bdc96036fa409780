/*
 * Asks the store for update information and keeps the last successful answer in
 * StoreAppUpdateData. Initialize must run first, since Fetch needs the client it creates. Fetch
 * throws on failure, and FetchAppUpdateInfo around it turns what it catches into reports and log
 * lines, so callers see only a completed task.
 */
#include "game/services/app_services/app_update_model.h"

#include <exception>

#include "platform/async/frame_awaitables.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"

namespace game::services::app_services {

namespace {
using platform::engine::EngineLog;
using platform::sdk::StoreUpdateErrorCode;
}  // namespace

int32_t StoreAppUpdateData::AvailableVersionCode() const {
  return CurrentAppUpdateInfo ? CurrentAppUpdateInfo->AvailableVersionCode : 0;
}
int32_t StoreAppUpdateData::UpdateAvailability() const {
  return CurrentAppUpdateInfo ? static_cast<int32_t>(CurrentAppUpdateInfo->UpdateAvailability) : 0;
}
int32_t StoreAppUpdateData::AppUpdateStatus() const {
  return CurrentAppUpdateInfo ? static_cast<int32_t>(CurrentAppUpdateInfo->InstallStatus) : 0;
}
int32_t StoreAppUpdateData::ClientVersionStalenessDays() const {
  // -1 covers both no answer at all and an answer without a staleness, which keeps 0 as a real
  // number of days.
  return CurrentAppUpdateInfo ? CurrentAppUpdateInfo->ClientVersionStalenessDays.value_or(-1) : -1;
}
int32_t StoreAppUpdateData::UpdatePriority() const {
  return CurrentAppUpdateInfo ? CurrentAppUpdateInfo->UpdatePriority : 0;
}
int64_t StoreAppUpdateData::BytesDownloaded() const {
  return CurrentAppUpdateInfo ? CurrentAppUpdateInfo->BytesDownloaded : 0;
}
int64_t StoreAppUpdateData::TotalBytesToDownload() const {
  return CurrentAppUpdateInfo ? CurrentAppUpdateInfo->TotalBytesToDownload : 0;
}
bool StoreAppUpdateData::IsUpdateTypeAllowed(platform::sdk::StoreUpdateType options) const {
  return CurrentAppUpdateInfo && CurrentAppUpdateInfo->IsUpdateTypeAllowed(options);
}

AppUpdateException::AppUpdateException(std::string message)
    : AppUpdateException(StoreUpdateErrorCode::ErrorUnknown, std::move(message)) {}
AppUpdateException::AppUpdateException(StoreUpdateErrorCode errorCode, std::string message)
    : platform::Exception(std::move(message)), errorCode_(errorCode) {}
AppUpdateException::AppUpdateException(const AppUpdateException&) = default;
AppUpdateException& AppUpdateException::operator=(const AppUpdateException&) = default;
AppUpdateException::~AppUpdateException() = default;
std::string_view AppUpdateException::name() const noexcept { return "AppUpdateException"; }

void StoreAppUpdateModel::Initialize() {
  try {
    _appUpdateManager = platform::sdk::StoreUpdate::Current().CreateClient();
    EngineLog::Log("[StoreAppUpdateModel] Initialization successful");
  } catch (const std::exception&) {
    // A null client marks the failed start; Fetch tests for it, so start-up itself carries on.
    _appUpdateManager = nullptr;
    EngineLog::LogError("[StoreAppUpdateModel] Could not initialize");
  }
}

Task<> StoreAppUpdateModel::FetchAppUpdateInfo() {
  try {
    // Awaited inside the try so that exceptions from any point of Fetch, also after its wait, land
    // in the handlers below.
    co_await Fetch();
  } catch (const AppUpdateException& e) {
    platform::sdk::CrashReporter::Current().RecordException(std::current_exception());
    EngineLog::LogError(e.ToString());
  } catch (const std::exception& e) {
    EngineLog::LogException(e);
  }
}

Task<> StoreAppUpdateModel::Fetch() {
  if (!_appUpdateManager) throw AppUpdateException("App update service is not initialized");
  // Taken before the wait, because the model may be destroyed during it and its members can't be
  // touched until this copy has been checked.
  const std::weak_ptr<bool> alive = _alive;
  auto request = _appUpdateManager->RequestAppUpdateInfo();
  // A plain pointer: the request lives in this frame until the wait is over
  // (an owning copy captured in the awaited lambda was freed too early here).
  if (!request->IsDone()) co_await platform::async::WaitUntil([r = request.get()] { return r->IsDone(); });
  // Ends without an exception, so a model that has gone leads to no report and no log line.
  if (alive.expired()) co_return;
  if (!request->IsSuccessful()) {
    // Thrown before the data is touched: if an earlier fetch stored version code 120, a failed one
    // leaves 120 readable and raises no event.
    throw AppUpdateException(request->Error(),
                             "Could not get app update info. Reason: " + platform::sdk::ToString(request->Error()));
  }
  // Stored before the event is raised, since handlers read the new values from _data during the
  // call.
  _data->CurrentAppUpdateInfo = request->Result();
  OnAppUpdateDataReceived.Invoke();
}

Task<> DefaultAppUpdateModel::FetchAppUpdateInfo() {
  EngineLog::Log("Pew! Pretending to get App update info");
  return Task<>::CompletedTask();
}

void AppUpdateInstaller::InstallBindings() {
  // The model writes through the concrete class while readers take IAppUpdateData. AsSingle makes
  // both the same object; with two, readers would never see an answer.
  Container().BindInterfacesAndSelfTo<StoreAppUpdateData>().AsSingle();
  Container().BindInterfacesTo<StoreAppUpdateModel>().AsSingle();
}

}  // namespace game::services::app_services
