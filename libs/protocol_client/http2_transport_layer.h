#pragma once
// The transport over the HTTP/2 client: the content type goes first, the
// request's own headers after it (a refused one is logged and skipped), and
// a response header sent several times has its values joined with ", ".
#include "libs/protocol_client/http_transport.h"
#include "platform/net/http2_client.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport {

class Http2TransportLayer final : public IHttpTransportLayer {
 public:
  explicit Http2TransportLayer(platform::net::TlsOptions tls = {}) : client_(std::move(tls)) {}
  // The client's process-wide set-up, once at start.
  static void Setup() { platform::net::Http2Client::Setup(); }

  platform::async::Task<Models::ResponseData> Send(const Operations::IBaseHttpOperation<>& operation,
                                                   const Operations::RequestData& request,
                                                   platform::async::CancellationToken cancellationToken = {}) override;

 private:
  const platform::net::Http2Client client_;
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport
