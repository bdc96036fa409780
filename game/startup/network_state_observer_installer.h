#pragma once
// The network state observers in a container of their own: the holder, the
// reachability, ping and request-duration observers, made once with the
// container and tuned from the global configuration once the balance storage
// is synced. The parent resolves the holder's interface and the duration
// observer's diagnostics contract through NetworkStateObserverContracts.
#include <memory>
#include <string>

#include "game/networking/network_state_observers.h"
#include "game/stand_ins/bad_connection_view_entry.h"
#include "game/startup/cancellation_service.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/net/ping.h"

namespace game::startup {

// The two contracts the parent container asks the observers' container for.
class NetworkStateObserverContracts final : public networking::INetworkStateObserverData,
                                            public Orvendal::Protocol::Http::Client::RequestRunner::IDiagnostics {
 public:
  using Dependencies = platform::di::Deps<networking::NetworkStateObservers>;
  explicit NetworkStateObserverContracts(std::shared_ptr<networking::NetworkStateObservers> observers)
      : observers_(std::move(observers)) {}

  const platform::reactive::IReadOnlyReactiveProperty<bool>& InternetReachable() const override {
    return observers_->Data->InternetReachable();
  }
  const platform::reactive::IReadOnlyReactiveProperty<networking::NetworkLatencyState>& LatencyDetection() const override {
    return observers_->Data->LatencyDetection();
  }
  const platform::reactive::IReadOnlyReactiveProperty<networking::RequestDurationData>& LastOperationDurationData() const override {
    return observers_->Data->LastOperationDurationData();
  }
  const platform::reactive::IReadOnlyReactiveProperty<int>& LatestPingDurationMs() const override {
    return observers_->Data->LatestPingDurationMs();
  }

  void OnRequest(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& requestInfo,
                 const Orvendal::Protocol::Http::Operations::RequestData& requestData, int64_t id) override {
    observers_->RequestsDuration->OnRequest(requestInfo, requestData, id);
  }
  void OnResponse(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& requestInfo,
                  const Orvendal::Protocol::Http::Client::RequestRunner::Models::ResponseData& responseData, int64_t id) override {
    observers_->RequestsDuration->OnResponse(requestInfo, responseData, id);
  }
  void OnError(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& requestInfo,
               const Orvendal::Protocol::Http::Client::RequestRunner::Models::Errors::ErrorBase& error, int64_t id) override {
    observers_->RequestsDuration->OnError(requestInfo, error, id);
  }

 private:
  const std::shared_ptr<networking::NetworkStateObservers> observers_;
};

// Makes the observers and tunes them at the storage-synced milestone (at
// once when it has passed). The ping service is the bound one, else a
// connect to PingAddress on PingPort.
class NetworkStateObserversFactory final : public platform::di::IFactory<networking::NetworkStateObservers> {
 public:
  using Dependencies =
      platform::di::Deps<CancellationService, stand_ins::BadConnectionViewEntryData, networking::INetworkObserverConfig, AppEventsData,
                         platform::di::Optional<platform::net::IPingService>>;
  NetworkStateObserversFactory(std::shared_ptr<CancellationService> cancellation,
                               std::shared_ptr<stand_ins::BadConnectionViewEntryData> badConnectionViewEntryData,
                               std::shared_ptr<networking::INetworkObserverConfig> config, std::shared_ptr<AppEventsData> appEventsData,
                               std::shared_ptr<platform::net::IPingService> pingService);
  std::shared_ptr<networking::NetworkStateObservers> Create() override;

 private:
  const std::shared_ptr<CancellationService> _cancellation;
  const std::shared_ptr<stand_ins::BadConnectionViewEntryData> _badConnectionViewEntryData;
  const std::shared_ptr<networking::INetworkObserverConfig> _config;
  const std::shared_ptr<AppEventsData> _appEventsData;
  const std::shared_ptr<platform::net::IPingService> _pingService;
};

class NetworkStateObserverInstaller final : public platform::di::Installer {
 public:
  using Dependencies = platform::di::Deps<>;

  // The host the ping reaches and the port its connect knocks on: a setting
  // of the build, which the headless main job points at the server it plays
  // against before the project container is built.
  static inline std::string PingAddress = "127.0.0.1";
  static inline int PingPort = 8080;

  void InstallBindings() override;
};

}  // namespace game::startup
