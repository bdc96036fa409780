#pragma once
// One libcurl transfer as both curl clients set it up: the method and body,
// the headers (with libcurl's own additions turned off), TLS verification,
// and the answer collected into memory. Used by the engine web request and
// the HTTP/2 client.
#include <curl/curl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/http_client.h"
#include "platform/net/http_headers.h"
#include "platform/net/tls_options.h"

namespace platform::net::detail {

struct CurlTransfer {
  CurlTransfer();
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // `post`: a POST of `body` (possibly empty); otherwise a GET.
  void Setup(const std::string& url, bool post, std::vector<uint8_t> body, const HeaderList& headers, const TlsOptions& tls,
             long httpVersion);
  long ResponseCode() const;
  long HttpVersion() const;

  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::vector<uint8_t> requestBody;
  std::vector<uint8_t> responseBody;
  // Every header line of the last response, in arrival order.
  HeaderList responseHeaders;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // The text of a failed transfer: libcurl's detail when it gave one.
  std::string ErrorText(CURLcode code) const;
};

void EnsureCurlGlobal();

// A failed transfer in the general client's terms. ResponseEnded: the
// connection broke off once made, while the request went out or before a
// whole answer came in (reset or closed before or during the answer, a body
// shorter than announced), so the server may have handled the request.
// Neither curl client sets a read time-out of its own: the request's token
// bounds the exchange, so a time-out here is the connect's.
HttpRequestError RequestErrorOf(CURLcode code);

}  // namespace platform::net::detail
