/*
 * Runs HTTP requests on one shared libcurl multi handle without a thread for each. SendWebRequest
 * prepares a transfer and hands it to the pump, whose Poll runs in the frame loop's Update phase,
 * moves the transfers on and passes finished ones to WebRequest::Finish. Finish copies the outcome
 * into the request before it calls the completion callback. In lockstep Settle does the network
 * work instead, and Poll only reports.
 */
#include "platform/net/web_request.h"

#include <curl/curl.h>

#include "platform/async/main_thread.h"
#include "platform/async/outside_work.h"
#include "platform/engine/loop_attachment.h"
#include "platform/net/curl_easy.h"
#include "platform/system/exceptions.h"

namespace platform::net {

struct WebRequest::Transfer : detail::CurlTransfer {};

// The multi handle and the frame loop's poll of it; main thread only.
class WebRequestPump {
 public:
  static WebRequestPump& Instance() {
    static WebRequestPump pump;
    return pump;
  }

  void Start(WebRequest& request) {
    if (!attachment_.Ensure()) throw InvalidOperationException("A web request needs a running frame loop.");
    if (!multi_) multi_ = curl_multi_init();
    // Poll gets back from the curl handle to its request through this pointer, so the request must
    // leave the multi handle before it is destroyed.
    curl_easy_setopt(request.transfer_->easy, CURLOPT_PRIVATE, &request);
    curl_multi_add_handle(multi_, request.transfer_->easy);
    ++running_;
  }
  void Remove(WebRequest& request) {
    curl_multi_remove_handle(multi_, request.transfer_->easy);
    --running_;
  }
  // Counts from Start to Remove, so a transfer that has ended but is not yet reported is still
  // included.
  size_t Running() const { return running_; }

 private:
  WebRequestPump()
      : attachment_([this](engine::FrameLoop& loop) { return std::vector<DisposablePtr>{loop.OnUpdate.Add([this] { Poll(); })}; },
                    [] {}),
        settler_(async::OutsideWork::AddSettler([this] { Settle(); }, [this] { return running_ > 0; })) {}
  ~WebRequestPump() { settler_->Dispose(); }

  // Between frames, in lockstep: every running transfer taken to its end, to
  // be reported at the next poll.
  void Settle() {
    if (running_ == 0) return;
    // Blocks until no transfer is active, waiting at most 100 ms a pass for socket activity. The
    // completion messages stay queued in the multi handle, where Poll reads them.
    int still = 0;
    curl_multi_perform(multi_, &still);
    while (still > 0) {
      curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
      curl_multi_perform(multi_, &still);
    }
  }

  void Poll() {
    if (running_ == 0) return;
    int still = 0;
    // In lockstep a transfer moves on only when settled, so it reports at the
    // first poll after it began whatever the wall time it took.
    if (!async::OutsideWork::Lockstep()) curl_multi_perform(multi_, &still);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      WebRequest* request = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
      // Copied out first because removing the handle invalidates the message.
      const CURLcode code = message->data.result;
      // Removal comes before Finish, so the callback sees a count without this request and may
      // delete it or start another.
      Remove(*request);
      // The callback may dispose the request; nothing of it is read after.
      request->Finish(code);
    }
  }

  engine::LoopAttachment attachment_;
  DisposablePtr settler_;
  CURLM* multi_ = nullptr;
  size_t running_ = 0;
};

WebRequest::WebRequest(std::string url, bool post, std::vector<uint8_t> body)
    : url_(std::move(url)), post_(post), uploadBody_(std::move(body)) {}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), false, {}));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<uint8_t> body, std::string contentType) {
  std::unique_ptr<WebRequest> request(new WebRequest(std::move(url), true, std::move(body)));
  request->requestHeaders_.emplace_back("Content-Type", std::move(contentType));
  return request;
}

WebRequest::~WebRequest() {
  // A finished request was already taken out by Poll; removing it again would lower the running
  // count twice.
  if (transfer_ && !isDone()) WebRequestPump::Instance().Remove(*this);
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
  if (transfer_) throw InvalidOperationException("The request has been sent already.");
  ValidateRequestHeader(name, value);
  SetHeader(requestHeaders_, std::move(name), std::move(value));
}

void WebRequest::SendWebRequest(std::function<void(WebRequest&)> completed) {
  if (!async::IsMainThread()) throw InvalidOperationException("A web request is sent from the main thread.");
  if (transfer_) throw InvalidOperationException("The request has been sent already.");
  auto transfer = std::make_unique<Transfer>();
  transfer->Setup(url_, post_, std::move(uploadBody_), requestHeaders_, tls_, CURL_HTTP_VERSION_1_1);
  // A set transfer_ marks the request as sent and closes it to header changes, so it is assigned
  // only after Setup has returned.
  transfer_ = std::move(transfer);
  completed_ = std::move(completed);
  WebRequestPump::Instance().Start(*this);
}

void WebRequest::Finish(int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  responseCode_ = transfer_->ResponseCode();
  httpVersion_ = transfer_->HttpVersion();
  switch (code) {
    case CURLE_OK:
      // libcurl reports CURLE_OK for an answer of any status here, so the status decides: 204 is
      // Success, while 404 is ProtocolError with the text "HTTP/1.1 404".
      result_ = responseCode_ >= 400 ? WebRequestResult::ProtocolError : WebRequestResult::Success;
      if (result_ == WebRequestResult::ProtocolError) error_ = "HTTP/1.1 " + std::to_string(responseCode_);
      break;
    case CURLE_PARTIAL_FILE:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED:
      result_ = WebRequestResult::DataProcessingError;
      error_ = transfer_->ErrorText(code);
      break;
    default:
      result_ = WebRequestResult::ConnectionError;
      error_ = transfer_->ErrorText(code);
      break;
  }
  responseEnded_ = detail::RequestErrorOf(code) == HttpRequestError::ResponseEnded;
  body_ = std::move(transfer_->responseBody);
  for (auto& [name, value] : transfer_->responseHeaders) SetHeader(responseHeaders_, std::move(name), std::move(value));
  // The callback is moved to a local so that it outlives the request if it deletes it. It must
  // stay the last step, with the result, body and headers already in place.
  if (auto completed = std::move(completed_)) completed(*this);
}

size_t WebRequest::RunningCount() { return WebRequestPump::Instance().Running(); }

}  // namespace platform::net
