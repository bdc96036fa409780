#pragma once
// The transport over the general HTTP client. It sets no content type of
// its own, skips a header the client refuses without a word, and gives the
// answer's message headers only (no content headers), first value of each.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "libs/protocol_client/http_transport.h"
#include "platform/net/http_client.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport {

class IHttpClientFactory {
 public:
  virtual ~IHttpClientFactory() = default;
  virtual std::shared_ptr<platform::net::HttpClient> Get() = 0;
};

// Gives the same client until it is older than the renew period (a
// negative period: forever), then makes a new one; the old one is dropped
// when its last request ends.
class DefaultHttpClientFactory final : public IHttpClientFactory {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  DefaultHttpClientFactory();
  DefaultHttpClientFactory(std::function<std::shared_ptr<platform::net::HttpClient>()> httpClientCreator,
                           std::chrono::milliseconds httpClientRenewPeriod, Clock clock = std::chrono::steady_clock::now);
  std::shared_ptr<platform::net::HttpClient> Get() override;

 private:
  const std::chrono::milliseconds _httpClientRenewPeriod;
  const std::function<std::shared_ptr<platform::net::HttpClient>()> _httpClientCreator;
  const Clock clock_;
  std::mutex _lockObject;
  std::shared_ptr<platform::net::HttpClient> client_;
  std::chrono::steady_clock::time_point created_;
};

class HttpClientTransportLayer final : public IHttpTransportLayer {
 public:
  // Sets the process-wide connection limit for the host of `serviceUrl`.
  HttpClientTransportLayer(std::shared_ptr<IHttpClientFactory> httpClientFactory, const std::string& serviceUrl,
                           int maxConnections = 64, bool ignoreTls = false);
  explicit HttpClientTransportLayer(std::shared_ptr<IHttpClientFactory> httpClientFactory, bool ignoreTls = false);

  platform::async::Task<Models::ResponseData> Send(const Operations::IBaseHttpOperation<>& operation,
                                                   const Operations::RequestData& request,
                                                   platform::async::CancellationToken cancellationToken = {}) override;

 private:
  const std::shared_ptr<IHttpClientFactory> _httpClientFactory;
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport
