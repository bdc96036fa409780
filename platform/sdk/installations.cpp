/*
 * Answers id and token requests from stored values, through a task run on the default thread pool.
 * Each request notes itself and copies the value and the failure flag under the mutex, writes its
 * log line, then gives the copies to Answer. A setter called afterwards therefore changes later
 * requests, not one already asked. InstallationsSdk::Current chooses the installed service or a
 * static recording one.
 */
#include "platform/sdk/installations.h"

#include "platform/async/thread_pool.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/system/service_slot.h"

namespace platform::sdk {
namespace {
ServiceSlot<IInstallationsSdk>& InstallationsSlot() {
  static ServiceSlot<IInstallationsSdk> slot;
  return slot;
}
}  // namespace

async::Task<std::string> RecordingInstallationsSdk::GetIdAsync() {
  std::string id;
  bool fail = false;
  {
    std::lock_guard lock(mutex_);
    ++idRequests_;
    id = id_;
    fail = failing_;
  }
  engine::EngineLog::Log("[InstallationsSdk] GetIdAsync");
  return Answer(std::move(id), fail);
}

async::Task<std::string> RecordingInstallationsSdk::GetTokenAsync(bool forceRefresh) {
  std::string token;
  bool fail = false;
  {
    std::lock_guard lock(mutex_);
    tokenRequests_.push_back(forceRefresh);
    token = token_;
    fail = failing_;
  }
  engine::EngineLog::Log(std::string("[InstallationsSdk] GetTokenAsync forceRefresh=") + (forceRefresh ? "true" : "false"));
  return Answer(std::move(token), fail);
}

async::Task<std::string> RecordingInstallationsSdk::Answer(std::string value, bool fail) {
  // The job captures copies and not this, so it needs neither the mutex nor a living service when
  // it runs. Throwing inside the job, not before Run, makes the failure arrive through the task
  // rather than out of GetIdAsync or GetTokenAsync.
  return async::ThreadPool::Default().Run([value = std::move(value), fail]() -> std::string {
    if (fail) throw SdkFailure("installations service unavailable");
    return value;
  });
}

void RecordingInstallationsSdk::SetId(std::string id) {
  std::lock_guard lock(mutex_);
  id_ = std::move(id);
}
void RecordingInstallationsSdk::SetToken(std::string token) {
  std::lock_guard lock(mutex_);
  token_ = std::move(token);
}
int32_t RecordingInstallationsSdk::IdRequests() const {
  std::lock_guard lock(mutex_);
  return idRequests_;
}
std::vector<bool> RecordingInstallationsSdk::TokenRequests() const {
  std::lock_guard lock(mutex_);
  return tokenRequests_;
}
void RecordingInstallationsSdk::SetFailing(bool failing) {
  std::lock_guard lock(mutex_);
  failing_ = failing;
}

IInstallationsSdk& InstallationsSdk::Current() {
  static RecordingInstallationsSdk fallback;
  IInstallationsSdk* sdk = InstallationsSlot().Get();
  return sdk ? *sdk : fallback;
}
void InstallationsSdk::Install(std::shared_ptr<IInstallationsSdk> sdk) { InstallationsSlot().Install(std::move(sdk)); }

}  // namespace platform::sdk
