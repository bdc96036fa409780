#pragma once
// The transport over the engine's web request: the request is created,
// started, completed, cancelled and disposed on the main thread (Send may be
// called from any thread and hops there); the awaiting side never resumes
// inline on the main thread. A failure of the engine's request is an
// EngineTransportException, except an exchange that broke off once the
// connection was made, which is the HTTP client's HttpRequestException.
#include <string>
#include <string_view>

#include "libs/serializer/enum_decl.h"
#include "libs/protocol_client/http_transport.h"
#include "platform/net/tls_options.h"

namespace Orvendal::Protocol::Http::Client::Transport {

ORV_ENUM(EngineWebRequestResult, int32_t, "Orvendal.Protocol.Http.Client.Transport", Success = 0, UnknownError = 1,
         ConnectionError = 2, ProtocolError = 3, DataProcessingError = 4)

class EngineTransportException : public platform::Exception {
 public:
  EngineTransportException(EngineWebRequestResult result, std::string message)
      : Exception(std::move(message)), Result(result) {}
  std::string_view name() const noexcept override { return "EngineTransportException"; }
  const std::string& Error() const { return Message(); }
  const EngineWebRequestResult Result;
};

class EngineTransportLayer final : public RequestRunner::Transport::IHttpTransportLayer {
 public:
  explicit EngineTransportLayer(platform::net::TlsOptions tls = {}) : tls_(std::move(tls)) {}
  platform::async::Task<RequestRunner::Models::ResponseData> Send(const Operations::IBaseHttpOperation<>& operation,
                                                                  const Operations::RequestData& request,
                                                                  platform::async::CancellationToken cancellationToken = {}) override;

 private:
  const platform::net::TlsOptions tls_;
};

}  // namespace Orvendal::Protocol::Http::Client::Transport
