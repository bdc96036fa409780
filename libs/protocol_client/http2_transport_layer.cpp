#include "libs/protocol_client/http2_transport_layer.h"

#include "libs/foundation/log.h"
#include "platform/net/http_headers.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport {

namespace {

platform::async::Task<Models::ResponseData> SendAsync(const platform::net::Http2Client& client, platform::net::Http2Request request,
                                                      platform::async::CancellationToken token) {
  const platform::net::Http2Response answer = co_await client.SendAsync(std::move(request), std::move(token)).ConfigureAwait(false);
  Operations::HeaderMap headers;
  for (const auto& [name, value] : answer.Headers) {
    const std::string* existing = headers.Find(name);
    headers.Set(name, existing ? *existing + ", " + value : value);
  }
  co_return Models::ResponseData(answer.Body, std::move(headers), answer.StatusCode);
}

}  // namespace

platform::async::Task<Models::ResponseData> Http2TransportLayer::Send(const Operations::IBaseHttpOperation<>& operation,
                                                                      const Operations::RequestData& request,
                                                                      platform::async::CancellationToken cancellationToken) {
  platform::net::Http2Request message;
  message.Post = IsPost(operation);
  message.Url = message.Post ? request.Url : GetUrl(request);
  if (message.Post) {
    message.Body = request.DataBytes;
    message.Headers.emplace_back("Content-Type", "application/octet-stream");
  }
  for (const auto& [name, value] : request.Headers) {
    try {
      platform::net::ValidateRequestHeader(name, value);
      message.Headers.emplace_back(name, value);
    } catch (const std::exception& e) {
      Logger::Log::Error(platform::ExceptionToString(e));
    }
  }
  return SendAsync(client_, std::move(message), std::move(cancellationToken));
}

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport
