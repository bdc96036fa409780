#pragma once
// Observers of every exchange. OnRequest and OnResponse come from the
// exchange (a worker thread), OnError from the networking module (the
// sender's thread); all hooks of one exchange carry its number.
// OnExchangeEnd closes every attempt on every way out, after OnResponse and
// before the module's OnError, also for an attempt that ended in an
// exception (which gets no OnError) or was refused (number 0), so an
// observer that keeps per-exchange state can always drop it.
#include <cstdint>
#include <memory>
#include <vector>

#include "libs/protocol_client/request_info_fwd.h"

namespace Orvendal::Protocol::Http::Operations {
struct RequestData;
}  // namespace Orvendal::Protocol::Http::Operations

namespace Orvendal::Protocol::Http::Client::RequestRunner::Models {
struct ResponseData;
namespace Errors {
class ErrorBase;
}  // namespace Errors
}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Models

namespace Orvendal::Protocol::Http::Client::RequestRunner {

class IDiagnostics {
 public:
  virtual ~IDiagnostics() = default;
  virtual void OnRequest(Models::RequestInfo<>& requestInfo, const Operations::RequestData& requestData, int64_t id) = 0;
  virtual void OnResponse(Models::RequestInfo<>& requestInfo, const Models::ResponseData& responseData, int64_t id) = 0;
  virtual void OnError(Models::RequestInfo<>& requestInfo, const Models::Errors::ErrorBase& error, int64_t id) = 0;
  virtual void OnExchangeEnd(Models::RequestInfo<>& /*requestInfo*/, int64_t /*id*/) {}
};

class EmptyDiagnostics final : public IDiagnostics {
 public:
  static const std::shared_ptr<EmptyDiagnostics>& Instance();
  void OnRequest(Models::RequestInfo<>&, const Operations::RequestData&, int64_t) override {}
  void OnResponse(Models::RequestInfo<>&, const Models::ResponseData&, int64_t) override {}
  void OnError(Models::RequestInfo<>&, const Models::Errors::ErrorBase&, int64_t) override {}
};

// Each hook reaches every member in order; a member's failure is logged
// with its type name and the next member still gets the hook.
class CombinedDiagnostics final : public IDiagnostics {
 public:
  explicit CombinedDiagnostics(std::vector<std::shared_ptr<IDiagnostics>> diagnostics) : _diagnostics(std::move(diagnostics)) {}
  void OnRequest(Models::RequestInfo<>& requestInfo, const Operations::RequestData& requestData, int64_t id) override;
  void OnResponse(Models::RequestInfo<>& requestInfo, const Models::ResponseData& responseData, int64_t id) override;
  void OnError(Models::RequestInfo<>& requestInfo, const Models::Errors::ErrorBase& error, int64_t id) override;
  void OnExchangeEnd(Models::RequestInfo<>& requestInfo, int64_t id) override;

 private:
  template <class F>
  void ForEach(F&& hook);
  const std::vector<std::shared_ptr<IDiagnostics>> _diagnostics;
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner
