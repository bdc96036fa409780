/*
 * Fans each diagnostics hook out to a list of observers. The four public hooks wrap their
 * arguments in a lambda and hand it to ForEach, which calls the members in list order on the
 * calling thread and logs what they throw.
 */
#include "libs/protocol_client/diagnostics.h"

#include <typeinfo>

#include "libs/foundation/log.h"
#include "libs/serializer/type_descriptor.h"
#include "platform/system/exceptions.h"
#include "platform/system/type_name.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner {

// A function-local static is built once, even with concurrent first calls, and returning a
// reference avoids a count change on each use.
const std::shared_ptr<EmptyDiagnostics>& EmptyDiagnostics::Instance() {
  static const auto instance = std::make_shared<EmptyDiagnostics>();
  return instance;
}

template <class F>
void CombinedDiagnostics::ForEach(F&& hook) {
  for (const auto& diagnostics : _diagnostics) {
    try {
      hook(*diagnostics);
    } catch (const std::exception& e) {
      // typeid on a reference to a polymorphic class gives the dynamic type, so the log names the
      // concrete observer.
      const IDiagnostics& member = *diagnostics;
      Logger::Log::Error("{0} throw exception: {1}", platform::DemangledName(typeid(member)), platform::ExceptionToString(e));
    }
  }
}

void CombinedDiagnostics::OnRequest(Models::RequestInfo<>& requestInfo, const Operations::RequestData& requestData, int64_t id) {
  ForEach([&](IDiagnostics& d) { d.OnRequest(requestInfo, requestData, id); });
}
void CombinedDiagnostics::OnResponse(Models::RequestInfo<>& requestInfo, const Models::ResponseData& responseData, int64_t id) {
  ForEach([&](IDiagnostics& d) { d.OnResponse(requestInfo, responseData, id); });
}
void CombinedDiagnostics::OnError(Models::RequestInfo<>& requestInfo, const Models::Errors::ErrorBase& error, int64_t id) {
  ForEach([&](IDiagnostics& d) { d.OnError(requestInfo, error, id); });
}
// The base class gives this hook an empty body, so without this override the members would
// silently miss the end of an exchange.
void CombinedDiagnostics::OnExchangeEnd(Models::RequestInfo<>& requestInfo, int64_t id) {
  ForEach([&](IDiagnostics& d) { d.OnExchangeEnd(requestInfo, id); });
}

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner
