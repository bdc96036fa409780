#pragma once
// What the network looks like to the game: whether the device reports any
// connection, how long a ping to a fixed host takes, and whether requests in
// flight are slow, published in one holder. The observers' loops run on the
// main thread until their token is cancelled; NetworkStateObservers owns a
// source linked to the application's and cancels it when it goes, so the
// observers of a discarded container stop with it.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "game/stand_ins/bad_connection_view_entry.h"
#include "libs/protocol_client/diagnostics.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/net/ping.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"
#include "shared_model/protocol/custom_operation_code.h"

namespace game::networking {

enum class NetworkLatencyState : int32_t { None = 0, Short = 1, Huge = 2 };

struct RequestDurationData {
  ::Common::Protocol::CustomOperationCode Code{};
  float DurationMs = 0;
  bool operator==(const RequestDurationData&) const = default;
};

// The global configuration's network tuning, in seconds.
class INetworkObserverConfig {
 public:
  virtual ~INetworkObserverConfig() = default;
  virtual float PingUpdateDelaySeconds() const = 0;
  virtual float ReachabilityUpdateDelaySeconds() const = 0;
  virtual float ServerResponseLoaderTime() const = 0;
  virtual float BadConnectionResponseTime() const = 0;
};

class INetworkStateObserverData {
 public:
  virtual ~INetworkStateObserverData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& InternetReachable() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<NetworkLatencyState>& LatencyDetection() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<RequestDurationData>& LastOperationDurationData() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int>& LatestPingDurationMs() const = 0;
};

// Each property is set under its own lock, from any thread; subscribers run
// on the setting thread.
class NetworkStateObserverData final : public INetworkStateObserverData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<bool>& InternetReachable() const override { return _internetReachable; }
  const platform::reactive::IReadOnlyReactiveProperty<NetworkLatencyState>& LatencyDetection() const override { return _latencyDetection; }
  const platform::reactive::IReadOnlyReactiveProperty<RequestDurationData>& LastOperationDurationData() const override {
    return _lastOperationDuration;
  }
  const platform::reactive::IReadOnlyReactiveProperty<int>& LatestPingDurationMs() const override { return _lastPingDuration; }

  void SetInternetReachableState(bool isReachable);
  void SetLatencyDetection(NetworkLatencyState state);
  void SetLastOperationDuration(RequestDurationData data);
  void SetLastPingDuration(int durationMs);

 private:
  std::mutex reachableLock_, latencyLock_, durationLock_, pingLock_;
  platform::reactive::ReactiveProperty<bool> _internetReachable{true};
  platform::reactive::ReactiveProperty<NetworkLatencyState> _latencyDetection{NetworkLatencyState::None};
  platform::reactive::ReactiveProperty<RequestDurationData> _lastOperationDuration;
  platform::reactive::ReactiveProperty<int> _lastPingDuration{-1};
};

class NetworkPingObserverModel {
 public:
  static constexpr int64_t PingTimeoutMs = 5000;

  // Publishes 2 at once, so the start-up can pass on reachability before the first ping.
  NetworkPingObserverModel(std::shared_ptr<NetworkStateObserverData> data, platform::async::CancellationToken token,
                           std::shared_ptr<platform::net::IPingService> pingService, std::string pingAddress);
  void Setup(const INetworkObserverConfig& config);

 private:
  // The loop keeps its own share, so it never reaches into a destroyed model.
  const std::shared_ptr<std::atomic<int>> _updateInterval = std::make_shared<std::atomic<int>>(6000);
  platform::async::Task<void> loop_;
};

class ReachabilityObserverModel {
 public:
  ReachabilityObserverModel(std::shared_ptr<NetworkStateObserverData> data, platform::async::CancellationToken token);
  void Setup(const INetworkObserverConfig& config);

 private:
  const std::shared_ptr<std::atomic<int>> _updateInterval = std::make_shared<std::atomic<int>>(0);
  platform::async::Task<void> loop_;
};

// Times every request from send to answer on the device clock and grades
// the oldest in flight every half second of real time.
class RequestsDurationObserverModel final : public Orvendal::Protocol::Http::Client::RequestRunner::IDiagnostics {
 public:
  RequestsDurationObserverModel(std::shared_ptr<NetworkStateObserverData> data, platform::async::CancellationToken token,
                                std::shared_ptr<stand_ins::BadConnectionViewEntryData> badConnectionViewEntryData);
  ~RequestsDurationObserverModel() override;
  void UpdateConfig(const INetworkObserverConfig& globalConfig);

  void OnRequest(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& requestInfo,
                 const Orvendal::Protocol::Http::Operations::RequestData& requestData, int64_t id) override;
  void OnResponse(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& requestInfo,
                  const Orvendal::Protocol::Http::Client::RequestRunner::Models::ResponseData& responseData, int64_t id) override;
  void OnError(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& requestInfo,
               const Orvendal::Protocol::Http::Client::RequestRunner::Models::Errors::ErrorBase& error, int64_t id) override;

 private:
  // Shared with the grading loop and read by the request runner's threads.
  struct Durations {
    std::mutex lock;
    std::map<int64_t, int64_t> started;  // request id to device-clock ticks
    std::atomic<int> shortLatencyMs{2000};
    std::atomic<int> hugeLatencyMs{8000};
    NetworkLatencyState Grade();
  };
  void End(const Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& requestInfo, int64_t id);

  const std::shared_ptr<NetworkStateObserverData> _networkStateObserverData;
  const std::shared_ptr<Durations> _durations = std::make_shared<Durations>();
  const std::shared_ptr<stand_ins::BadConnectionViewEntryData> _badConnectionViewEntryData;
  platform::DisposablePtr viewSubscription_;
  platform::async::Task<void> loop_;
};

// The three observers over one holder, with the source their loops share.
class NetworkStateObservers {
 public:
  NetworkStateObservers(platform::async::CancellationToken applicationToken, std::shared_ptr<platform::net::IPingService> pingService,
                        std::string pingAddress, std::shared_ptr<stand_ins::BadConnectionViewEntryData> badConnectionViewEntryData);
  ~NetworkStateObservers();
  // The balance data's tuning, once the storage is synced.
  void Setup(const INetworkObserverConfig& config);

  const std::shared_ptr<NetworkStateObserverData> Data = std::make_shared<NetworkStateObserverData>();

 private:
  platform::async::CancellationTokenSource source_;

 public:
  ReachabilityObserverModel Reachability;
  NetworkPingObserverModel Ping;
  const std::shared_ptr<RequestsDurationObserverModel> RequestsDuration;
};

}  // namespace game::networking
