#pragma once
// Wall time of every attempt, per operation, for a program that measures the
// client from outside (the load benchmark reads the file a run leaves). An
// attempt opens at OnRequest and closes at OnExchangeEnd on the steady clock;
// it counts as failed unless a status-200 answer came in between. A refused
// attempt (number 0) never reached the transport and is not counted. Hooks
// come from worker threads and the sender's thread alike.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "libs/protocol_client/diagnostics.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Diagnostics {

class OperationTimings final : public IDiagnostics {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  struct Operation {
    int64_t Attempts = 0;
    int64_t Failed = 0;
    // Each closed attempt's duration, in the order they closed.
    std::vector<int64_t> Micros;
    bool operator==(const Operation&) const = default;
  };

  // Empty `now`: the steady clock.
  explicit OperationTimings(Clock now = {});

  void OnRequest(Models::RequestInfo<>& requestInfo, const Operations::RequestData& requestData, int64_t id) override;
  void OnResponse(Models::RequestInfo<>& requestInfo, const Models::ResponseData& responseData, int64_t id) override;
  void OnError(Models::RequestInfo<>&, const Models::Errors::ErrorBase&, int64_t) override {}
  void OnExchangeEnd(Models::RequestInfo<>& requestInfo, int64_t id) override;

  // The closed attempts by operation name.
  std::map<std::string, Operation> ByOperation() const;
  // Attempts opened and not closed yet.
  size_t Open() const;

  // {"operations":{"<name>":{"attempts":n,"failed":f,"micros":[...]}}}
  std::string ToJson() const;
  // Replaces the file atomically; IOException when it cannot.
  void WriteFile(const std::filesystem::path& path) const;

 private:
  struct Attempt {
    std::string Name;
    std::chrono::steady_clock::time_point Start;
    bool Answered = false;
  };

  const Clock now_;
  mutable std::mutex mutex_;
  std::unordered_map<int64_t, Attempt> open_;
  std::map<std::string, Operation> operations_;
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Diagnostics
