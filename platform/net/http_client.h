#pragma once
// A general HTTP/1.1 client over cpp-httplib. Requests run on the worker
// pool; each takes a connection of its own from a per-server pool that
// never holds more than the server's connection limit (64 unless set), so
// concurrent requests to one server run side by side up to that limit.
// Cancelling a request's token shuts its connection down at once.
//
// How cpp-httplib's errors map to HttpRequestError: Connection, BindIPAddress
// and ConnectionTimeout (no connection made) are ConnectionError;
// SSLConnection, SSLLoadingCerts and SSLServerVerification are
// SecureConnectionError; Write and Read (the connection broke off while the
// request went out or before a whole answer came in, a read time-out
// included, so the server may have handled the request) are ResponseEnded;
// Compression is InvalidResponse; anything else is Unknown.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/net/http_headers.h"
#include "platform/net/tls_options.h"
#include "platform/system/exceptions.h"

namespace platform::net {

enum class HttpRequestError : uint8_t { Unknown, ConnectionError, SecureConnectionError, ResponseEnded, InvalidResponse };

class HttpRequestException : public Exception {
 public:
  HttpRequestException(HttpRequestError error, std::string message) : Exception(std::move(message)), Error(error) {}
  std::string_view name() const noexcept override { return "HttpRequestException"; }
  const HttpRequestError Error;
};

struct HttpRequestMessage {
  std::string Method = "GET";
  std::string Url;
  HeaderList Headers;
  std::vector<uint8_t> Content;
};

struct HttpResponseMessage {
  int StatusCode = 0;
  std::vector<uint8_t> Body;
  // Every header line as received; a name may repeat.
  HeaderList Headers;
};

class HttpClient {
 public:
  explicit HttpClient(TlsOptions tls = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The client must outlive the task. The headers must pass
  // ValidateRequestHeader. A cancelled token ends the
  // task cancelled; a failed exchange faults it with HttpRequestException.
  async::Task<HttpResponseMessage> SendAsync(HttpRequestMessage request, async::CancellationToken token = {});

  // Process-wide limit of parallel connections to "scheme://host:port".
  static void SetMaxConnections(const std::string& schemeHostPort, int maxConnections);

 private:
  class Pool;
  HttpResponseMessage Send(const HttpRequestMessage& request, const async::CancellationToken& token);
  std::shared_ptr<Pool> PoolFor(const std::string& schemeHostPort);

  TlsOptions tls_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Pool>> pools_;
};

}  // namespace platform::net
