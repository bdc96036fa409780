/*
 * Turns the update service's codes into text, ends information requests, and provides the
 * recording service with the slot that picks the current service. A client holds its service and
 * passes each request to Answer, which copies the configured behaviour under the lock, then logs
 * and ends the request outside it. A held request is returned unfinished and stays listed until
 * someone ends it. Configuration affects only requests made after it is set.
 */
#include "platform/sdk/store_update.h"

#include <algorithm>

#include "platform/engine/log_console.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/system/service_slot.h"

namespace platform::sdk {

namespace {
// The slot is built on first use, so installing or reading a service works at any point of
// start-up.
ServiceSlot<IStoreUpdateService>& StoreUpdateSlot() {
  static ServiceSlot<IStoreUpdateService> slot;
  return slot;
}
}  // namespace

std::string ToString(StoreUpdateAvailability availability) {
  switch (availability) {
    case StoreUpdateAvailability::Unknown:
      return "Unknown";
    case StoreUpdateAvailability::UpdateNotAvailable:
      return "UpdateNotAvailable";
    case StoreUpdateAvailability::UpdateAvailable:
      return "UpdateAvailable";
    case StoreUpdateAvailability::DeveloperTriggeredUpdateInProgress:
      return "DeveloperTriggeredUpdateInProgress";
  }
  // Reached only by a value outside the enum's names, such as a cast 9, which reads "9". Leaving
  // out a default label lets the compiler warn when a new enumerator has no case.
  return std::to_string(static_cast<int32_t>(availability));
}

std::string ToString(StoreInstallStatus status) {
  switch (status) {
    case StoreInstallStatus::Unknown:
      return "Unknown";
    case StoreInstallStatus::Pending:
      return "Pending";
    case StoreInstallStatus::Downloading:
      return "Downloading";
    case StoreInstallStatus::Installing:
      return "Installing";
    case StoreInstallStatus::Installed:
      return "Installed";
    case StoreInstallStatus::Failed:
      return "Failed";
    case StoreInstallStatus::Canceled:
      return "Canceled";
    case StoreInstallStatus::Downloaded:
      return "Downloaded";
  }
  // The named values have a gap: 11 reads "Downloaded", while 7 falls through to here and reads
  // "7".
  return std::to_string(static_cast<int32_t>(status));
}

std::string ToString(StoreUpdateErrorCode code) {
  switch (code) {
    case StoreUpdateErrorCode::NoError:
      return "NoError";
    case StoreUpdateErrorCode::ErrorUnknown:
      return "ErrorUnknown";
    case StoreUpdateErrorCode::ErrorApiNotAvailable:
      return "ErrorApiNotAvailable";
    case StoreUpdateErrorCode::ErrorInvalidRequest:
      return "ErrorInvalidRequest";
    case StoreUpdateErrorCode::ErrorInternalError:
      return "ErrorInternalError";
  }
  return std::to_string(static_cast<int32_t>(code));
}

bool StoreUpdateInfo::IsUpdateTypeAllowed(StoreUpdateType type) const {
  // An empty list allows nothing, so a default info answers false for both types.
  return std::find(AllowedUpdateTypes.begin(), AllowedUpdateTypes.end(), type) != AllowedUpdateTypes.end();
}

void StoreUpdateInfoRequest::Succeed(StoreUpdateInfo result) {
  // The first end wins: a late Succeed after Fail leaves both the error and the default result
  // untouched.
  if (done_) return;
  result_ = std::move(result);
  done_ = true;
}

void StoreUpdateInfoRequest::Fail(StoreUpdateErrorCode error) {
  if (done_) return;
  // A failure always carries an error; NoError would read as a success.
  error_ = error == StoreUpdateErrorCode::NoError ? StoreUpdateErrorCode::ErrorUnknown : error;
  done_ = true;
}

class RecordingStoreUpdateClient final : public IStoreUpdateClient {
 public:
  explicit RecordingStoreUpdateClient(std::shared_ptr<RecordingStoreUpdateService> service)
      : service_(std::move(service)) {}
  std::shared_ptr<StoreUpdateInfoRequest> RequestAppUpdateInfo() override { return service_->Answer(); }

 private:
  // Shared ownership keeps the service alive as long as its client, even after another service has
  // been installed; requests from this client still reach the old one.
  std::shared_ptr<RecordingStoreUpdateService> service_;
};

std::shared_ptr<IStoreUpdateClient> RecordingStoreUpdateService::CreateClient() {
  bool failing = false;
  {
    std::lock_guard lock(mutex_);
    // Counted before the failure is decided, so a creation that throws still shows in
    // ClientsCreated.
    ++clientsCreated_;
    failing = failing_;
  }
  if (failing) throw SdkFailure("store update service unavailable");
  engine::EngineLog::Log("[StoreUpdate] CreateClient");
  // shared_from_this needs the service to be owned by a shared_ptr already; on a stack object it
  // throws std::bad_weak_ptr.
  return std::make_shared<RecordingStoreUpdateClient>(shared_from_this());
}

std::shared_ptr<StoreUpdateInfoRequest> RecordingStoreUpdateService::Answer() {
  auto request = std::make_shared<StoreUpdateInfoRequest>();
  StoreUpdateInfo answer;
  StoreUpdateErrorCode error;
  bool holding = false;
  {
    std::lock_guard lock(mutex_);
    ++infoRequests_;
    answer = answer_;
    error = requestError_;
    holding = holding_;
    // Holding is checked before the error: with both set, the request stays pending and the
    // configured error is not applied to it later.
    if (holding) pending_.push_back(request);
  }
  if (holding) {
    engine::EngineLog::Log("[StoreUpdate] RequestAppUpdateInfo -> held");
  } else if (error != StoreUpdateErrorCode::NoError) {
    engine::EngineLog::Log("[StoreUpdate] RequestAppUpdateInfo -> failed " + ToString(error));
    request->Fail(error);
  } else {
    // The line is written before the answer is moved into the request, since it still reads the
    // availability.
    engine::EngineLog::Log("[StoreUpdate] RequestAppUpdateInfo -> " + ToString(answer.UpdateAvailability));
    request->Succeed(std::move(answer));
  }
  return request;
}

int32_t RecordingStoreUpdateService::ClientsCreated() const {
  std::lock_guard lock(mutex_);
  return clientsCreated_;
}
int32_t RecordingStoreUpdateService::InfoRequests() const {
  std::lock_guard lock(mutex_);
  return infoRequests_;
}
std::vector<std::shared_ptr<StoreUpdateInfoRequest>> RecordingStoreUpdateService::PendingRequests() const {
  std::lock_guard lock(mutex_);
  // Ended requests are filtered out here but stay in pending_ until Clear, so with three held and
  // one finished this returns two.
  std::vector<std::shared_ptr<StoreUpdateInfoRequest>> pending;
  for (const auto& request : pending_)
    if (!request->IsDone()) pending.push_back(request);
  return pending;
}
void RecordingStoreUpdateService::SetAnswer(StoreUpdateInfo answer) {
  std::lock_guard lock(mutex_);
  answer_ = std::move(answer);
}
void RecordingStoreUpdateService::SetRequestError(StoreUpdateErrorCode error) {
  std::lock_guard lock(mutex_);
  requestError_ = error;
}
void RecordingStoreUpdateService::SetHoldingRequests(bool holding) {
  std::lock_guard lock(mutex_);
  holding_ = holding;
}
void RecordingStoreUpdateService::SetFailing(bool failing) {
  std::lock_guard lock(mutex_);
  failing_ = failing;
}
// Resets the counts and the held list only; the answer, error, holding and failing settings stay
// as they were. A request held earlier can still be ended by whoever has its pointer.
void RecordingStoreUpdateService::Clear() {
  std::lock_guard lock(mutex_);
  clientsCreated_ = 0;
  infoRequests_ = 0;
  pending_.clear();
}

StoreUpdateInfo RecordingStoreUpdateService::NoUpdateAvailable() {
  StoreUpdateInfo info;
  // The availability defaults to Unknown, so it has to be set; the other fields already mean
  // nothing on offer.
  info.UpdateAvailability = StoreUpdateAvailability::UpdateNotAvailable;
  return info;
}

IStoreUpdateService& StoreUpdate::Current() {
  // Kept for the process: clients made from it hold it.
  static auto* fallback =
      new std::shared_ptr<RecordingStoreUpdateService>(std::make_shared<RecordingStoreUpdateService>());
  // The fallback is a single object, so counts and settings made on it survive another service
  // being installed and removed.
  IStoreUpdateService* service = StoreUpdateSlot().Get();
  return service ? *service : **fallback;
}
void StoreUpdate::Install(std::shared_ptr<IStoreUpdateService> service) {
  StoreUpdateSlot().Install(std::move(service));
}

}  // namespace platform::sdk
