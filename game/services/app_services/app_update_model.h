#pragma once
// The in-app update: start-up initialises the model once every outside SDK
// has started, and each game entry asks the store whether a newer build is
// on offer. The last answer is kept for whoever reads it (the update event's
// factory) and announced; a store that cannot be reached or fails keeps the
// no-answer values and announces nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"
#include "platform/sdk/store_update.h"
#include "platform/system/event.h"
#include "platform/system/exceptions.h"

namespace game::services::app_services {

using platform::async::Task;

class IAppUpdateModel {
 public:
  virtual ~IAppUpdateModel() = default;
  virtual void Initialize() = 0;
  virtual Task<> FetchAppUpdateInfo() = 0;
};

class IAppUpdateModelEvents {
 public:
  virtual ~IAppUpdateModelEvents() = default;
  // Raised on the main thread after a fresh answer has been stored.
  platform::Event<> OnAppUpdateDataReceived;
};

// The last answer of the store's update service.
class IAppUpdateData {
 public:
  virtual ~IAppUpdateData() = default;
  virtual int32_t AvailableVersionCode() const = 0;
  // The service's availability code.
  virtual int32_t UpdateAvailability() const = 0;
  // The service's install-status code.
  virtual int32_t AppUpdateStatus() const = 0;
  // -1 when unknown.
  virtual int32_t ClientVersionStalenessDays() const = 0;
  virtual int32_t UpdatePriority() const = 0;
  virtual int64_t BytesDownloaded() const = 0;
  virtual int64_t TotalBytesToDownload() const = 0;
  virtual bool IsUpdateTypeAllowed(platform::sdk::StoreUpdateType options) const = 0;
};

// Before any answer: 0 for the codes, counts and priority, -1 for the
// staleness, nothing allowed.
class StoreAppUpdateData final : public IAppUpdateData {
 public:
  using Interfaces = platform::di::Contracts<IAppUpdateData>;

  int32_t AvailableVersionCode() const override;
  int32_t UpdateAvailability() const override;
  int32_t AppUpdateStatus() const override;
  int32_t ClientVersionStalenessDays() const override;
  int32_t UpdatePriority() const override;
  int64_t BytesDownloaded() const override;
  int64_t TotalBytesToDownload() const override;
  bool IsUpdateTypeAllowed(platform::sdk::StoreUpdateType options) const override;

  std::optional<platform::sdk::StoreUpdateInfo> CurrentAppUpdateInfo;
};

// For a platform without the store's service: always the no-answer values.
class DefaultAppUpdateData final : public IAppUpdateData {
 public:
  using Interfaces = platform::di::Contracts<IAppUpdateData>;

  int32_t AvailableVersionCode() const override { return 0; }
  int32_t UpdateAvailability() const override { return 0; }
  int32_t AppUpdateStatus() const override { return 0; }
  int32_t ClientVersionStalenessDays() const override { return -1; }
  int32_t UpdatePriority() const override { return 0; }
  int64_t BytesDownloaded() const override { return 0; }
  int64_t TotalBytesToDownload() const override { return 0; }
  bool IsUpdateTypeAllowed(platform::sdk::StoreUpdateType) const override { return false; }
};

// A failure of the store's update service, with its error code.
class AppUpdateException final : public platform::Exception {
 public:
  // With the service's unknown-error code.
  explicit AppUpdateException(std::string message);
  AppUpdateException(platform::sdk::StoreUpdateErrorCode errorCode, std::string message);
  AppUpdateException(const AppUpdateException&);
  AppUpdateException& operator=(const AppUpdateException&);
  ~AppUpdateException() override;

  platform::sdk::StoreUpdateErrorCode ErrorCode() const noexcept { return errorCode_; }
  std::string_view name() const noexcept override;

 private:
  platform::sdk::StoreUpdateErrorCode errorCode_;
};

class StoreAppUpdateModel final : public IAppUpdateModel, public IAppUpdateModelEvents {
 public:
  using Dependencies = platform::di::Deps<StoreAppUpdateData>;
  using Interfaces = platform::di::Contracts<IAppUpdateModel, IAppUpdateModelEvents>;

  explicit StoreAppUpdateModel(std::shared_ptr<StoreAppUpdateData> data) : _data(std::move(data)) {}

  // Creates the store client; without one every fetch fails.
  void Initialize() override;
  // Main thread. Never fails: an update failure is reported to the crash
  // reporter as non-fatal and logged, any other failure only logged.
  Task<> FetchAppUpdateInfo() override;

 private:
  Task<> Fetch();

  std::shared_ptr<StoreAppUpdateData> _data;
  std::shared_ptr<platform::sdk::IStoreUpdateClient> _appUpdateManager;
  // A fetch that outlives the model stops after its wait.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// For a platform without the store's service; bound by no installer.
class DefaultAppUpdateModel final : public IAppUpdateModel, public IAppUpdateModelEvents {
 public:
  using Interfaces = platform::di::Contracts<IAppUpdateModel, IAppUpdateModelEvents>;

  void Initialize() override {}
  // Completes at once and raises nothing.
  Task<> FetchAppUpdateInfo() override;
};

// The store's model through its interfaces, its data through its interface
// and itself.
class AppUpdateInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::app_services
