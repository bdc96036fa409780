#pragma once
// Stand-in for the app-installations service: the id of this installation
// and its auth token, each answered asynchronously. Both are secrets of the
// device: the recording service keeps the requests, never writes a value to
// a log, and answers on a worker thread, so callers see the answer arrive
// as they would from the phone.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/async/task.h"

namespace platform::sdk {

class IInstallationsSdk {
 public:
  virtual ~IInstallationsSdk() = default;
  virtual async::Task<std::string> GetIdAsync() = 0;
  // Without `forceRefresh` a cached token may be answered.
  virtual async::Task<std::string> GetTokenAsync(bool forceRefresh) = 0;
};

class RecordingInstallationsSdk final : public IInstallationsSdk {
 public:
  static constexpr const char* DefaultId = "headless-installation";
  static constexpr const char* DefaultToken = "headless-installation-token";

  // Write "[InstallationsSdk] GetIdAsync" and
  // "[InstallationsSdk] GetTokenAsync forceRefresh=<bool>"; the task
  // completes from a pool thread, failed with SdkFailure while told to fail.
  async::Task<std::string> GetIdAsync() override;
  async::Task<std::string> GetTokenAsync(bool forceRefresh) override;

  void SetId(std::string id);
  void SetToken(std::string token);
  int32_t IdRequests() const;
  // The forceRefresh of each token request.
  std::vector<bool> TokenRequests() const;
  void SetFailing(bool failing);

 private:
  async::Task<std::string> Answer(std::string value, bool fail);
  mutable std::mutex mutex_;
  std::string id_ = DefaultId;
  std::string token_ = DefaultToken;
  int32_t idRequests_ = 0;
  std::vector<bool> tokenRequests_;
  bool failing_ = false;
};

class InstallationsSdk {
 public:
  // The installed service; a recording one until another is installed.
  static IInstallationsSdk& Current();
  // Null restores the default recording service.
  static void Install(std::shared_ptr<IInstallationsSdk> sdk);
};

// Installs a fresh recording service for the lifetime of a scope (tests).
class ScopedInstallationsSdk {
 public:
  ScopedInstallationsSdk() : sdk_(std::make_shared<RecordingInstallationsSdk>()) { InstallationsSdk::Install(sdk_); }
  ~ScopedInstallationsSdk() { InstallationsSdk::Install(nullptr); }
  ScopedInstallationsSdk(const ScopedInstallationsSdk&) = delete;
  ScopedInstallationsSdk& operator=(const ScopedInstallationsSdk&) = delete;
  RecordingInstallationsSdk* operator->() const { return sdk_.get(); }

 private:
  std::shared_ptr<RecordingInstallationsSdk> sdk_;
};

}  // namespace platform::sdk
