#pragma once
// What the network looks like to the game: whether the device reports any
// connection, how long a ping to a fixed host takes, and whether requests in
// flight are slow, published in one holder. The observers' loops run on the
// main thread until their token is cancelled. Made by their container, they
// share NetworkStateObserversCancellation, a source linked to the
// application's that is cancelled when the container lets it go, so the
// observers of a discarded container stop with it.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "game/networking/bad_connection_view_entry.h"
#include "game/networking/global_config.h"
#include "libs/protocol_client/diagnostics.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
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

// The source every observer of one container runs on.
class NetworkStateObserversCancellation final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<platform::async::CancellationTokenSource>;
  explicit NetworkStateObserversCancellation(const std::shared_ptr<platform::async::CancellationTokenSource>& application);
  ~NetworkStateObserversCancellation() override;
  void Dispose() override;
  platform::async::CancellationToken Token() const { return source_.Token(); }

 private:
  platform::async::CancellationTokenSource source_;
};

// Where the pings go: `PingAddress` is a setting of the build.
struct PingTarget {
  std::shared_ptr<platform::net::IPingService> Service;
  std::string PingAddress;
};

class NetworkPingObserverModel {
 public:
  static constexpr int64_t PingTimeoutMs = 5000;
  using Dependencies = platform::di::Deps<NetworkStateObserverData, NetworkStateObserversCancellation, PingTarget>;

  // Publishes 2 at once, so the start-up can pass on reachability before the first ping.
  NetworkPingObserverModel(std::shared_ptr<NetworkStateObserverData> data, platform::async::CancellationToken token,
                           std::shared_ptr<platform::net::IPingService> pingService, std::string pingAddress);
  NetworkPingObserverModel(std::shared_ptr<NetworkStateObserverData> data,
                           const std::shared_ptr<NetworkStateObserversCancellation>& cancellation, const std::shared_ptr<PingTarget>& target)
      : NetworkPingObserverModel(std::move(data), cancellation->Token(), target->Service, target->PingAddress) {}
  void Setup(const IGlobalConfig& config);

 private:
  // The loop keeps its own share, so it never reaches into a destroyed model.
  const std::shared_ptr<std::atomic<int>> _updateInterval = std::make_shared<std::atomic<int>>(6000);
  platform::async::Task<void> loop_;
};

class ReachabilityObserverModel {
 public:
  using Dependencies = platform::di::Deps<NetworkStateObserverData, NetworkStateObserversCancellation>;
  ReachabilityObserverModel(std::shared_ptr<NetworkStateObserverData> data, platform::async::CancellationToken token);
  ReachabilityObserverModel(std::shared_ptr<NetworkStateObserverData> data,
                            const std::shared_ptr<NetworkStateObserversCancellation>& cancellation)
      : ReachabilityObserverModel(std::move(data), cancellation->Token()) {}
  void Setup(const IGlobalConfig& config);

 private:
  const std::shared_ptr<std::atomic<int>> _updateInterval = std::make_shared<std::atomic<int>>(0);
  platform::async::Task<void> loop_;
};

// Times every request from send to answer on the device clock and grades
// the oldest in flight every half second of real time.
class RequestsDurationObserverModel final : public Orvendal::Protocol::Http::Client::RequestRunner::IDiagnostics {
 public:
  using Dependencies =
      platform::di::Deps<NetworkStateObserverData, NetworkStateObserversCancellation, networking::BadConnectionViewEntryData>;
  RequestsDurationObserverModel(std::shared_ptr<NetworkStateObserverData> data, platform::async::CancellationToken token,
                                std::shared_ptr<networking::BadConnectionViewEntryData> badConnectionViewEntryData);
  RequestsDurationObserverModel(std::shared_ptr<NetworkStateObserverData> data,
                                const std::shared_ptr<NetworkStateObserversCancellation>& cancellation,
                                std::shared_ptr<networking::BadConnectionViewEntryData> badConnectionViewEntryData)
      : RequestsDurationObserverModel(std::move(data), cancellation->Token(), std::move(badConnectionViewEntryData)) {}
  ~RequestsDurationObserverModel() override;
  void UpdateConfig(const IGlobalConfig& globalConfig);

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
  const std::shared_ptr<networking::BadConnectionViewEntryData> _badConnectionViewEntryData;
  platform::DisposablePtr viewSubscription_;
  platform::async::Task<void> loop_;
};

}  // namespace game::networking
