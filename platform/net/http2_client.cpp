/*
 * Carries out each request as a blocking loop on a pool thread, around a private multi handle that
 * holds one transfer. SendAsync moves the request into the job, and Send alternates between
 * advancing the transfer, checking for its result or a cancel, and sleeping. The cancel callback
 * touches only the shared Waker, never the transfer.
 */
#include "platform/net/http2_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "platform/async/thread_pool.h"
#include "platform/net/curl_easy.h"

namespace platform::net {

Http2ClientException::Http2ClientException(int curlCode, std::string message)
    : HttpRequestException(detail::RequestErrorOf(static_cast<CURLcode>(curlCode)), std::move(message)), CurlCode(curlCode) {}

void Http2Client::Setup() { detail::EnsureCurlGlobal(); }

async::Task<Http2Response> Http2Client::SendAsync(Http2Request request, async::CancellationToken token) const {
  // The lambda is mutable because Send moves the headers and body out of its request.
  return async::ThreadPool::Default().Run(
      [this, request = std::move(request), token = std::move(token)]() mutable { return Send(request, token); });
}

Http2Response Http2Client::Send(Http2Request& request, const async::CancellationToken& token) const {
  token.ThrowIfCancellationRequested();
  HeaderList headers;
  // Folds repeated names, the later value taking the earlier place: A: 1, B: 2, a: 3 goes out as
  // A: 3, B: 2.
  for (auto& [name, value] : request.Headers) SetHeader(headers, std::move(name), std::move(value));
  detail::CurlTransfer transfer;
  transfer.Setup(request.Url, request.Post, std::move(request.Body), headers, tls_, CURL_HTTP_VERSION_2TLS);

  CURLM* multi = curl_multi_init();
  curl_multi_add_handle(multi, transfer.easy);
  // The cancelling thread may be inside the callback while this one ends.
  struct Waker {
    std::mutex mutex;
    CURLM* multi;
  };
  auto waker = std::make_shared<Waker>();
  waker->multi = multi;
  auto registration = token.Register([waker] {
    std::lock_guard lock(waker->mutex);
    if (waker->multi) curl_multi_wakeup(waker->multi);
  });
  CURLcode result = CURLE_OK;
  bool canceled = false;
  for (;;) {
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    // Looked at before the token, so an exchange that is already complete returns its result even
    // if a cancel has just come.
    if (CURLMsg* message = curl_multi_info_read(multi, &left); message && message->msg == CURLMSG_DONE) {
      result = message->data.result;
      break;
    }
    if (token.IsCancellationRequested()) {
      canceled = true;
      break;
    }
    // Sleeps until a socket is ready, a wake-up comes or a second passes. A wake-up sent between
    // the token check and this call is remembered and ends the wait at once.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  registration.Dispose();
  {
    // A callback still running finishes before this lock is granted, and a later one finds null
    // instead of a destroyed handle.
    std::lock_guard lock(waker->mutex);
    waker->multi = nullptr;
  }
  // The easy handle must leave the multi handle before either is cleaned up; transfer's destructor
  // frees it afterwards.
  curl_multi_remove_handle(multi, transfer.easy);
  curl_multi_cleanup(multi);
  if (canceled) throw TaskCanceledException();
  if (result != CURLE_OK) throw Http2ClientException(static_cast<int>(result), transfer.ErrorText(result));

  Http2Response response;
  response.StatusCode = static_cast<int>(transfer.ResponseCode());
  response.HttpVersion = transfer.HttpVersion();
  response.Body = std::move(transfer.responseBody);
  response.Headers = std::move(transfer.responseHeaders);
  return response;
}

}  // namespace platform::net
