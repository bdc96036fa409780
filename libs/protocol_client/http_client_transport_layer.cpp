#include "libs/protocol_client/http_client_transport_layer.h"

#include "platform/net/http_headers.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport {

namespace {

// Headers that belong to the body rather than the message.
bool IsContentHeader(std::string_view name) {
  for (std::string_view content : {"Allow", "Content-Disposition", "Content-Encoding", "Content-Language", "Content-Length",
                                   "Content-Location", "Content-MD5", "Content-Range", "Content-Type", "Expires",
                                   "Last-Modified"})
    if (platform::net::HeaderNameEquals(name, content)) return true;
  return false;
}

platform::async::Task<Models::ResponseData> SendAsync(std::shared_ptr<platform::net::HttpClient> client,
                                                      platform::net::HttpRequestMessage message,
                                                      platform::async::CancellationToken token) {
  const platform::net::HttpResponseMessage answer =
      co_await client->SendAsync(std::move(message), std::move(token)).ConfigureAwait(false);
  Operations::HeaderMap headers;
  for (const auto& [name, value] : answer.Headers)
    if (!IsContentHeader(name) && !headers.ContainsKey(name)) headers.Add(name, value);
  co_return Models::ResponseData(answer.Body, std::move(headers), answer.StatusCode);
}

}  // namespace

DefaultHttpClientFactory::DefaultHttpClientFactory()
    : DefaultHttpClientFactory([] { return std::make_shared<platform::net::HttpClient>(); }, std::chrono::minutes(1)) {}

DefaultHttpClientFactory::DefaultHttpClientFactory(std::function<std::shared_ptr<platform::net::HttpClient>()> httpClientCreator,
                                                   std::chrono::milliseconds httpClientRenewPeriod, Clock clock)
    : _httpClientRenewPeriod(httpClientRenewPeriod), _httpClientCreator(std::move(httpClientCreator)), clock_(std::move(clock)) {}

std::shared_ptr<platform::net::HttpClient> DefaultHttpClientFactory::Get() {
  std::lock_guard lock(_lockObject);
  if (client_ && (_httpClientRenewPeriod.count() < 0 || clock_() - created_ <= _httpClientRenewPeriod)) return client_;
  client_ = _httpClientCreator();
  created_ = clock_();
  return client_;
}

// Certificates are always verified (the client's standard peer and host
// checks); `ignoreTls` is accepted for the configuration's sake only.
HttpClientTransportLayer::HttpClientTransportLayer(std::shared_ptr<IHttpClientFactory> httpClientFactory,
                                                   const std::string& serviceUrl, int maxConnections, bool ignoreTls)
    : HttpClientTransportLayer(std::move(httpClientFactory), ignoreTls) {
  platform::net::HttpClient::SetMaxConnections(platform::net::SplitUrl(serviceUrl).first, maxConnections);
}

HttpClientTransportLayer::HttpClientTransportLayer(std::shared_ptr<IHttpClientFactory> httpClientFactory, bool)
    : _httpClientFactory(std::move(httpClientFactory)) {}

platform::async::Task<Models::ResponseData> HttpClientTransportLayer::Send(const Operations::IBaseHttpOperation<>& operation,
                                                                           const Operations::RequestData& request,
                                                                           platform::async::CancellationToken cancellationToken) {
  platform::net::HttpRequestMessage message;
  const bool post = IsPost(operation);
  message.Method = post ? "POST" : "GET";
  message.Url = post ? request.Url : GetUrl(request);
  if (post) message.Content = request.DataBytes;
  for (const auto& [name, value] : request.Headers) {
    try {
      platform::net::ValidateRequestHeader(name, value);
      message.Headers.emplace_back(name, value);
    } catch (const platform::ArgumentException&) {
    }
  }
  return SendAsync(_httpClientFactory->Get(), std::move(message), std::move(cancellationToken));
}

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport
