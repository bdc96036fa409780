#pragma once
// The network state observers in a container of their own: the holder, the
// reachability, ping and request-duration observers, made once with the
// container and tuned from the global configuration once the balance storage
// is synced. The parent resolves the holder's interface and the duration
// observer's diagnostics contract through NetworkStateObserverContracts; the
// observers stop when the container goes.
#include <memory>
#include <string>

#include "game/networking/network_state_observers.h"
#include "platform/di/di_container.h"

namespace game::startup {

// The two contracts the parent container asks the observers' container for.
class NetworkStateObserverContracts final : public networking::INetworkStateObserverData,
                                            public Orvendal::Protocol::Http::Client::RequestRunner::IDiagnostics {
 public:
  using Dependencies = platform::di::Deps<networking::INetworkStateObserverData, Orvendal::Protocol::Http::Client::RequestRunner::IDiagnostics>;
  NetworkStateObserverContracts(std::shared_ptr<networking::INetworkStateObserverData> data,
                                std::shared_ptr<Orvendal::Protocol::Http::Client::RequestRunner::IDiagnostics> requestsDuration)
      : data_(std::move(data)), requestsDuration_(std::move(requestsDuration)) {}

  const platform::reactive::IReadOnlyReactiveProperty<bool>& InternetReachable() const override { return data_->InternetReachable(); }
  const platform::reactive::IReadOnlyReactiveProperty<networking::NetworkLatencyState>& LatencyDetection() const override {
    return data_->LatencyDetection();
  }
  const platform::reactive::IReadOnlyReactiveProperty<networking::RequestDurationData>& LastOperationDurationData() const override {
    return data_->LastOperationDurationData();
  }
  const platform::reactive::IReadOnlyReactiveProperty<int>& LatestPingDurationMs() const override { return data_->LatestPingDurationMs(); }

  void OnRequest(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& requestInfo,
                 const Orvendal::Protocol::Http::Operations::RequestData& requestData, int64_t id) override {
    requestsDuration_->OnRequest(requestInfo, requestData, id);
  }
  void OnResponse(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& requestInfo,
                  const Orvendal::Protocol::Http::Client::RequestRunner::Models::ResponseData& responseData, int64_t id) override {
    requestsDuration_->OnResponse(requestInfo, responseData, id);
  }
  void OnError(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& requestInfo,
               const Orvendal::Protocol::Http::Client::RequestRunner::Models::Errors::ErrorBase& error, int64_t id) override {
    requestsDuration_->OnError(requestInfo, error, id);
  }

 private:
  const std::shared_ptr<networking::INetworkStateObserverData> data_;
  const std::shared_ptr<Orvendal::Protocol::Http::Client::RequestRunner::IDiagnostics> requestsDuration_;
};

class NetworkStateObserverInstaller final : public platform::di::Installer {
 public:
  using Dependencies = platform::di::Deps<>;

  // The host the ping reaches and the port its connect knocks on: a setting
  // of the build, which the headless main job points at the server it plays
  // against before the project container is built. A bound ping service
  // takes the connect's place.
  static inline std::string PingAddress = "127.0.0.1";
  static inline int PingPort = 8080;

  void InstallBindings() override;
};

}  // namespace game::startup
