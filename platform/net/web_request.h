#pragma once
// The engine's web request: one HTTP exchange created, started, completed
// and disposed on the main thread. All requests share one libcurl multi
// handle that the frame loop polls once per frame (no thread per request);
// completion is reported from that poll.
//
// How libcurl's outcome maps to the result: a transfer that ended with an
// answer is Success, or ProtocolError for a status of 400 and above; an
// answer that could not be taken in (body shorter than announced, a bad
// content encoding, a body that could not be stored) is
// DataProcessingError; any other failure (no connection, refused, reset,
// TLS verification, nothing received) is ConnectionError. Either failure
// tells through responseEnded whether the exchange broke off once the
// connection was made.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http_headers.h"
#include "platform/net/tls_options.h"

namespace platform::net {

enum class WebRequestResult : uint8_t { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class WebRequest {
 public:
  static std::unique_ptr<WebRequest> Get(std::string url);
  // A raw upload of `body` declared as `contentType`.
  static std::unique_ptr<WebRequest> Post(std::string url, std::vector<uint8_t> body, std::string contentType);
  // Aborts a request still running; its completion is never reported.
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Replaces a header of the same name. ArgumentException for a header the
  // rules refuse; InvalidOperationException once sent.
  void SetRequestHeader(std::string name, std::string value);
  void SetTls(TlsOptions tls) { tls_ = std::move(tls); }

  // Main thread, with a frame loop running. `completed` runs once, from the
  // frame loop's poll, unless the request is disposed first.
  void SendWebRequest(std::function<void(WebRequest&)> completed);

  bool isDone() const { return result_ != WebRequestResult::InProgress; }
  WebRequestResult result() const { return result_; }
  const std::string& error() const { return error_; }
  // The connection broke off once made, while the request went out or
  // before a whole answer came in (reset or closed before or during it, a
  // body shorter than announced): the server may have handled the request.
  bool responseEnded() const { return responseEnded_; }
  long responseCode() const { return responseCode_; }
  // The negotiated protocol as CURLINFO_HTTP_VERSION gives it.
  long httpVersion() const { return httpVersion_; }
  const std::vector<uint8_t>& downloadedBytes() const { return body_; }
  // A header sent several times keeps its last value.
  const HeaderList& GetResponseHeaders() const { return responseHeaders_; }

  // Requests started and not yet completed or disposed (tests).
  static size_t RunningCount();

 private:
  friend class WebRequestPump;
  struct Transfer;
  WebRequest(std::string url, bool post, std::vector<uint8_t> body);
  void Finish(int curlCode);

  std::string url_;
  bool post_;
  std::vector<uint8_t> uploadBody_;
  HeaderList requestHeaders_;
  TlsOptions tls_;
  std::unique_ptr<Transfer> transfer_;
  std::function<void(WebRequest&)> completed_;
  WebRequestResult result_ = WebRequestResult::InProgress;
  std::string error_;
  bool responseEnded_ = false;
  long responseCode_ = 0;
  long httpVersion_ = 0;
  std::vector<uint8_t> body_;
  HeaderList responseHeaders_;
};

}  // namespace platform::net
