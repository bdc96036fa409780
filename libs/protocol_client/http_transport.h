#pragma once
// The transport contract: any HTTP answer, whatever its status, completes
// the task with a ResponseData; no answer at all faults it with the
// transport's own exception, and an exchange that broke off once the
// connection was made (so the server may have handled the request) with an
// HttpRequestException of kind ResponseEnded carrying the library's text,
// whichever the transport; a cancelled token ends it cancelled, with the
// request aborted. The caller keeps the operation and the request alive
// until the task completes.
#include <string>
#include <string_view>

#include "libs/protocol_client/base_operation.h"
#include "libs/protocol_client/request_data.h"
#include "libs/protocol_client/response_data.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport {

class IHttpTransportLayer {
 public:
  virtual ~IHttpTransportLayer() = default;
  virtual platform::async::Task<Models::ResponseData> Send(const Operations::IBaseHttpOperation<>& operation,
                                                           const Operations::RequestData& request,
                                                           platform::async::CancellationToken cancellationToken = {}) = 0;
};

// A request that was never sent.
class TransportException : public platform::Exception {
 public:
  explicit TransportException(Operations::RequestData request)
      : Exception("Request send failed!"), Request(std::move(request)) {}
  std::string_view name() const noexcept override { return "TransportException"; }
  const Operations::RequestData Request;
};

// What the network transports share: true for POST, false for GET;
// NotImplementedException for Put and Delete, ArgumentOutOfRangeException
// for anything else.
bool IsPost(const Operations::IBaseHttpOperation<>& operation);
// The GET URL: the body, when there is one, as "?r=" and its Base64 text
// escaped as URI data.
std::string GetUrl(const Operations::RequestData& request);

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport
