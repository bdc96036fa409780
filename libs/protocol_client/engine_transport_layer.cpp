/*
 * Runs an HTTP exchange over the engine's web request and hands back its outcome as a task. Send
 * copies what it needs and hops to the main thread, where Start builds the request, hooks up
 * cancellation and sends it. Complete then turns the finished request into a response or an
 * exception. Completion, cancellation and a failed start all end in Exchange::Decide, and the
 * shared Exchange carries the state between these steps.
 */
#include "libs/protocol_client/engine_transport_layer.h"

#include <memory>

#include "libs/foundation/log.h"
#include "platform/async/scheduler.h"
#include "platform/async/thread_pool.h"
#include "platform/net/http_client.h"
#include "platform/net/web_request.h"

namespace Orvendal::Protocol::Http::Client::Transport {

using platform::async::TaskCompletionSource;
using platform::net::WebRequest;
using platform::net::WebRequestResult;
using RequestRunner::Models::ResponseData;

namespace {

// One exchange; every member but the completion source is main-thread only.
struct Exchange {
  TaskCompletionSource<ResponseData> result;
  std::unique_ptr<WebRequest> request;
  platform::async::CancellationTokenRegistration registration;
  // A plain bool is enough because it is read and written on the main thread only.
  bool done = false;

  // The first of completion and cancellation decides. The result is set
  // from a worker so its awaiters never run inline on the main thread.
  template <class F>
  void Decide(F&& set) {
    // A late outcome is dropped: if cancellation decided first, a completion that still arrives
    // changes nothing.
    if (done) return;
    done = true;
    registration.Dispose();
    // This destroys the web request, so the setter must already own all it delivers; Complete
    // copies out headers, body and error text before it gets here.
    request.reset();
    // The work item takes its own copy of the completion source and so never touches the Exchange
    // off the main thread.
    platform::async::ThreadPool::Default().QueueUserWorkItem([result = result, set = std::forward<F>(set)]() mutable {
      set(result);
      platform::async::LetGoOnMainThread(result);
    });
  }
};

void Complete(const std::shared_ptr<Exchange>& exchange, WebRequest& request) {
  try {
    // An exchange that broke off may belong to a request the server has
    // handled: it fails as the HTTP client's exchanges do, which the
    // send-error handler resends, so the server can give its kept reply.
    if (request.responseEnded())
      throw platform::net::HttpRequestException(platform::net::HttpRequestError::ResponseEnded, request.error());
    switch (request.result()) {
      case WebRequestResult::InProgress:
        throw EngineTransportException(EngineWebRequestResult::UnknownError,
                                       "The web request signalled completion while still in progress.");
      case WebRequestResult::ConnectionError:
        throw EngineTransportException(EngineWebRequestResult::ConnectionError, request.error());
      case WebRequestResult::DataProcessingError:
        throw EngineTransportException(EngineWebRequestResult::DataProcessingError, request.error());
      // A protocol error still carries a server reply, so it becomes a normal response: a 404
      // reaches the caller as ResponseData with code 404, not as an exception.
      case WebRequestResult::Success:
      case WebRequestResult::ProtocolError:
        break;
    }
    Operations::HeaderMap headers;
    for (const auto& [name, value] : request.GetResponseHeaders()) headers.Set(name, value);
    ResponseData response(request.downloadedBytes(), std::move(headers), static_cast<int32_t>(request.responseCode()));
    exchange->Decide([response = std::move(response)](const auto& result) mutable { result.TrySetResult(std::move(response)); });
  } catch (...) {
    exchange->Decide([error = std::current_exception()](const auto& result) mutable { result.TrySetException(std::move(error)); });
  }
}

void Start(const std::shared_ptr<Exchange>& exchange, bool post, const std::string& url, std::vector<uint8_t> body,
           const Operations::HeaderMap& headers, const platform::net::TlsOptions& tls,
           const platform::async::CancellationToken& token) {
  try {
    exchange->request = post ? WebRequest::Post(url, std::move(body), "application/octet-stream") : WebRequest::Get(url);
    for (const auto& [name, value] : headers) {
      // A header the request refuses is logged and left out; the remaining headers and the request
      // itself still go ahead.
      try {
        exchange->request->SetRequestHeader(name, value);
      } catch (const std::exception& e) {
        Logger::Log::Error(platform::ExceptionToString(e));
      }
    }
    exchange->request->SetTls(tls);
    // The exchange owns this registration, so the callback holds it weakly; a strong pointer would
    // make a cycle. Once the exchange is gone, cancelling does nothing.
    exchange->registration = token.Register([weak = std::weak_ptr<Exchange>(exchange)] {
      platform::async::RunInMainThread([weak] {
        if (auto exchange = weak.lock())
          exchange->Decide([](const auto& result) { result.TrySetCanceled(std::make_exception_ptr(platform::TaskCanceledException())); });
      });
    });
    // A token that is already cancelled can decide the exchange during Register, and Decide has
    // then reset the request the next line would use.
    if (exchange->done) return;
    exchange->request->SendWebRequest([exchange](WebRequest& request) { Complete(exchange, request); });
  } catch (...) {
    exchange->Decide([error = std::current_exception()](const auto& result) mutable { result.TrySetException(std::move(error)); });
  }
}

}  // namespace

platform::async::Task<ResponseData> EngineTransportLayer::Send(const Operations::IBaseHttpOperation<>& operation,
                                                               const Operations::RequestData& request,
                                                               platform::async::CancellationToken cancellationToken) {
  // The operation is read here because it is only borrowed; the start lambda may run after Send
  // has returned, so it captures copies of the url, body, headers and TLS options.
  const bool post = RequestRunner::Transport::IsPost(operation);
  auto exchange = std::make_shared<Exchange>();
  auto task = exchange->result.Task();
  auto start = [exchange, post, url = post ? request.Url : RequestRunner::Transport::GetUrl(request),
                body = post ? request.DataBytes : std::vector<uint8_t>{}, headers = request.Headers, tls = tls_,
                token = std::move(cancellationToken)]() mutable { Start(exchange, post, url, std::move(body), headers, tls, token); };
  platform::async::RunInMainThread(std::move(start));
  return task;
}

}  // namespace Orvendal::Protocol::Http::Client::Transport
