#pragma once
// The update event: each fresh answer of the store's update service becomes
// one "tc_appUpdateInfo" on the application's signal bus, with the values of
// that answer.
#include <cstdint>
#include <memory>

#include "game/services/analytics/app_update_event_model.h"
#include "game/services/app_services/app_update_model.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/di/signal_bus.h"
#include "platform/system/disposable.h"

namespace game::services::app_services {

using IAppUpdateAnalyticModelFactory = platform::di::IFactory<analytics::AppUpdateAnalyticModel>;

class AppUpdateAnalyticModelFactory final : public IAppUpdateAnalyticModelFactory {
 public:
  using Dependencies = platform::di::Deps<IAppUpdateData>;
  using Interfaces = platform::di::Contracts<IAppUpdateAnalyticModelFactory>;

  static constexpr int64_t BytesToMegabytes = 1'000'000;

  explicit AppUpdateAnalyticModelFactory(std::shared_ptr<IAppUpdateData> data) : _data(std::move(data)) {}
  // The data's values at this moment; byte counts in whole megabytes.
  std::shared_ptr<analytics::AppUpdateAnalyticModel> Create() override;

 private:
  std::shared_ptr<IAppUpdateData> _data;
};

// Subscribed from construction until disposed.
class AppUpdateEventsListener final : public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<IAppUpdateModelEvents, IAppUpdateAnalyticModelFactory, platform::di::SignalBus>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  AppUpdateEventsListener(std::shared_ptr<IAppUpdateModelEvents> appUpdateModelEvents,
                          std::shared_ptr<IAppUpdateAnalyticModelFactory> factory,
                          std::shared_ptr<platform::di::SignalBus> signalBus);
  ~AppUpdateEventsListener() override;
  AppUpdateEventsListener(const AppUpdateEventsListener&) = delete;
  AppUpdateEventsListener& operator=(const AppUpdateEventsListener&) = delete;

  void Dispose() override;

 private:
  void OnAppUpdateDataReceived();

  std::shared_ptr<IAppUpdateModelEvents> _appUpdateModelEvents;
  std::shared_ptr<IAppUpdateAnalyticModelFactory> _factory;
  std::shared_ptr<platform::di::SignalBus> _signalBus;
  platform::DisposablePtr _subscription;
};

// Declares the event on the bus; binds the factory and the listener, which
// the container creates with itself and disposes with itself.
class AppUpdateEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::app_services
