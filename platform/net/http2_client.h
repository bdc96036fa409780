#pragma once
// An HTTP/2-capable client over libcurl: HTTP/2 over TLS where the server
// offers it (ALPN), HTTP/1.1 otherwise. Each request runs on the worker pool
// in a multi handle of its own that waits on its sockets and wakes at once
// when the request's token is cancelled, so a cancelled request is aborted.
// A failure of the exchange is an Http2ClientException with libcurl's code
// and text: a failure of the general client's kind, classified as that
// client classifies its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/net/http_client.h"
#include "platform/net/http_headers.h"
#include "platform/net/tls_options.h"
#include "platform/system/exceptions.h"

namespace platform::net {

class Http2ClientException : public HttpRequestException {
 public:
  Http2ClientException(int curlCode, std::string message);
  std::string_view name() const noexcept override { return "Http2ClientException"; }
  const int CurlCode;
};

struct Http2Request {
  bool Post = false;
  std::string Url;
  // Sent in this order; a later entry replaces an earlier one of the same name.
  HeaderList Headers;
  std::vector<uint8_t> Body;
};

struct Http2Response {
  int StatusCode = 0;
  std::vector<uint8_t> Body;
  // Every header line as received; a name may repeat.
  HeaderList Headers;
  // CURLINFO_HTTP_VERSION of the exchange (CURL_HTTP_VERSION_2_0 for HTTP/2).
  long HttpVersion = 0;
};

class Http2Client {
 public:
  explicit Http2Client(TlsOptions tls = {}) : tls_(std::move(tls)) {}
  // libcurl's process-wide set-up; also done on first use.
  static void Setup();
  // The client must outlive the task.
  async::Task<Http2Response> SendAsync(Http2Request request, async::CancellationToken token = {}) const;

 private:
  Http2Response Send(Http2Request& request, const async::CancellationToken& token) const;
  TlsOptions tls_;
};

}  // namespace platform::net
