#pragma once
// Developer switches that make sends fail or stall on purpose, and the
// decorators that obey them. Built only with DEVELOPER_TOOLS; the client's
// own start-up never installs them.
#if defined(ORV_DEVELOPER_TOOLS)
#include <atomic>
#include <chrono>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "libs/protocol_client/http_transport.h"
#include "libs/protocol_client/reachability.h"

namespace Orvendal::Protocol::Http::Client {

// Kept in the preference store as integers (nonzero: on).
class RunnerExceptionSimulation {
 public:
  // Reads both switches from the installed preference store on first use.
  static RunnerExceptionSimulation& Instance();
  explicit RunnerExceptionSimulation(bool readStore = true);

  bool SendRequest() const { return _sendRequest.load(std::memory_order_relaxed); }
  void SendRequest(bool value) { Update("SendRequest", _sendRequest, value); }
  bool SimulateReachabilityError() const { return _simulateReachabilityError.load(std::memory_order_relaxed); }
  void SimulateReachabilityError(bool value) { Update("SimulateReachabilityError", _simulateReachabilityError, value); }

  static bool GetStorageValue(std::string_view key);
  static void UpdateStorageValue(std::string_view key, bool value);

 private:
  static void Update(std::string_view key, std::atomic<bool>& field, bool value);
  std::atomic<bool> _sendRequest{false};
  std::atomic<bool> _simulateReachabilityError{false};
};

class ExceptionSimulatedReachability final : public RequestRunner::Reachability::IReachability {
 public:
  ExceptionSimulatedReachability(std::shared_ptr<RequestRunner::Reachability::IReachability> baseReachability,
                                 RunnerExceptionSimulation& runnerExceptionSimulation)
      : _baseReachability(std::move(baseReachability)), _runnerExceptionSimulation(runnerExceptionSimulation) {}
  bool CheckWiFi() override { return !_runnerExceptionSimulation.SimulateReachabilityError() && _baseReachability->CheckWiFi(); }
  bool CheckMobile() override {
    return !_runnerExceptionSimulation.SimulateReachabilityError() && _baseReachability->CheckMobile();
  }

 private:
  const std::shared_ptr<RequestRunner::Reachability::IReachability> _baseReachability;
  RunnerExceptionSimulation& _runnerExceptionSimulation;
};

}  // namespace Orvendal::Protocol::Http::Client

namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport {

class ExeptionSimulatedTransportLayer final : public IHttpTransportLayer {
 public:
  using DelayMap = std::unordered_map<std::type_index, std::chrono::milliseconds>;
  // `delays` by the operation's concrete type; the delay is real time on the
  // frame clock and does not observe the token.
  ExeptionSimulatedTransportLayer(std::shared_ptr<IHttpTransportLayer> baseTransport, RunnerExceptionSimulation& exceptionSimulation,
                                  DelayMap delays)
      : ExeptionSimulatedTransportLayer(std::move(baseTransport), exceptionSimulation,
                                        std::make_shared<const DelayMap>(std::move(delays))) {}
  // A map shared with whoever fills it, read at every send.
  ExeptionSimulatedTransportLayer(std::shared_ptr<IHttpTransportLayer> baseTransport, RunnerExceptionSimulation& exceptionSimulation,
                                  std::shared_ptr<const DelayMap> delays)
      : _baseTransport(std::move(baseTransport)), _exceptionSimulation(exceptionSimulation), _delays(std::move(delays)) {}

  platform::async::Task<Models::ResponseData> Send(const Operations::IBaseHttpOperation<>& operation,
                                                   const Operations::RequestData& request,
                                                   platform::async::CancellationToken cancellationToken = {}) override;

 private:
  const std::shared_ptr<IHttpTransportLayer> _baseTransport;
  RunnerExceptionSimulation& _exceptionSimulation;
  const std::shared_ptr<const DelayMap> _delays;
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport
#endif
