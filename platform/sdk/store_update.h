#pragma once
// Stand-in for the store's in-app update service: the game creates a client
// and asks it whether a newer build is on offer. Headless the recording
// service creates its client and answers that no update is available; tests
// set the answer, make the client creation or the request fail, or hold a
// request and finish it later. Every call is recorded and writes one plain
// engine-log line (a failing client creation none).
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform::sdk {

// The service's codes, as it reports them.
enum class StoreUpdateAvailability : int32_t {
  Unknown = 0,
  UpdateNotAvailable = 1,
  UpdateAvailable = 2,
  DeveloperTriggeredUpdateInProgress = 3,
};
enum class StoreInstallStatus : int32_t {
  Unknown = 0,
  Pending = 1,
  Downloading = 2,
  Installing = 3,
  Installed = 4,
  Failed = 5,
  Canceled = 6,
  Downloaded = 11,
};
enum class StoreUpdateErrorCode : int32_t {
  NoError = 0,
  ErrorUnknown = -2,
  ErrorApiNotAvailable = -3,
  ErrorInvalidRequest = -4,
  ErrorInternalError = -100,
};
enum class StoreUpdateType : int32_t { Flexible = 0, Immediate = 1 };

// The code's name; a code the service does not define reads as its number.
std::string ToString(StoreUpdateAvailability availability);
std::string ToString(StoreInstallStatus status);
std::string ToString(StoreUpdateErrorCode code);

// One answer of the service about this installation.
struct StoreUpdateInfo {
  int32_t AvailableVersionCode = 0;
  StoreUpdateAvailability UpdateAvailability = StoreUpdateAvailability::Unknown;
  StoreInstallStatus InstallStatus = StoreInstallStatus::Unknown;
  // Absent when the store does not know how old the installed build is.
  std::optional<int32_t> ClientVersionStalenessDays;
  int32_t UpdatePriority = 0;
  int64_t BytesDownloaded = 0;
  int64_t TotalBytesToDownload = 0;
  std::vector<StoreUpdateType> AllowedUpdateTypes;

  bool IsUpdateTypeAllowed(StoreUpdateType type) const;
  bool operator==(const StoreUpdateInfo&) const = default;
};

// An information request: done once answered, then either successful with
// its result or failed with an error code. Main thread.
class StoreUpdateInfoRequest {
 public:
  bool IsDone() const { return done_; }
  bool IsSuccessful() const { return done_ && error_ == StoreUpdateErrorCode::NoError; }
  StoreUpdateErrorCode Error() const { return error_; }
  // The answer of a successful request; the default answer otherwise.
  const StoreUpdateInfo& Result() const { return result_; }

  // Ends a pending request; a second end is ignored.
  void Succeed(StoreUpdateInfo result);
  void Fail(StoreUpdateErrorCode error);

 private:
  bool done_ = false;
  StoreUpdateErrorCode error_ = StoreUpdateErrorCode::NoError;
  StoreUpdateInfo result_;
};

class IStoreUpdateClient {
 public:
  virtual ~IStoreUpdateClient() = default;
  virtual std::shared_ptr<StoreUpdateInfoRequest> RequestAppUpdateInfo() = 0;
};

class IStoreUpdateService {
 public:
  virtual ~IStoreUpdateService() = default;
  // Throws SdkFailure when the service cannot be reached.
  virtual std::shared_ptr<IStoreUpdateClient> CreateClient() = 0;
};

class RecordingStoreUpdateService final : public IStoreUpdateService,
                                          public std::enable_shared_from_this<RecordingStoreUpdateService> {
 public:
  // Records the call and writes "[StoreUpdate] CreateClient"; told to fail it
  // throws SdkFailure instead of the line.
  std::shared_ptr<IStoreUpdateClient> CreateClient() override;

  int32_t ClientsCreated() const;
  int32_t InfoRequests() const;
  // The requests that are still waiting for their end (see SetHoldingRequests).
  std::vector<std::shared_ptr<StoreUpdateInfoRequest>> PendingRequests() const;

  // What the next requests answer; no update available until set.
  void SetAnswer(StoreUpdateInfo answer);
  // While set, the next requests fail with `error` (NoError clears it).
  void SetRequestError(StoreUpdateErrorCode error);
  // While set, requests stay pending until a test ends them.
  void SetHoldingRequests(bool holding);
  // While set, creating a client fails.
  void SetFailing(bool failing);
  void Clear();

  // The answer headless: nothing on offer, nothing downloaded, no staleness.
  static StoreUpdateInfo NoUpdateAvailable();

 private:
  friend class RecordingStoreUpdateClient;
  std::shared_ptr<StoreUpdateInfoRequest> Answer();

  mutable std::mutex mutex_;
  int32_t clientsCreated_ = 0;
  int32_t infoRequests_ = 0;
  std::vector<std::shared_ptr<StoreUpdateInfoRequest>> pending_;
  StoreUpdateInfo answer_ = NoUpdateAvailable();
  StoreUpdateErrorCode requestError_ = StoreUpdateErrorCode::NoError;
  bool holding_ = false;
  bool failing_ = false;
};

class StoreUpdate {
 public:
  // The installed service; a recording one until another is installed.
  static IStoreUpdateService& Current();
  // Null restores the default recording service.
  static void Install(std::shared_ptr<IStoreUpdateService> service);
};

// Installs a fresh recording service for the lifetime of a scope (tests).
class ScopedStoreUpdate {
 public:
  ScopedStoreUpdate() : service_(std::make_shared<RecordingStoreUpdateService>()) { StoreUpdate::Install(service_); }
  ~ScopedStoreUpdate() { StoreUpdate::Install(nullptr); }
  ScopedStoreUpdate(const ScopedStoreUpdate&) = delete;
  ScopedStoreUpdate& operator=(const ScopedStoreUpdate&) = delete;
  RecordingStoreUpdateService* operator->() const { return service_.get(); }

 private:
  std::shared_ptr<RecordingStoreUpdateService> service_;
};

}  // namespace platform::sdk
