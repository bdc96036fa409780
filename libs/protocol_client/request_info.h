#pragma once
// One request in flight, shared by every attempt of its send. The runner
// sees it through the session-free base; the send cycle makes the typed one.
#include <memory>
#include <mutex>
#include <span>

#include "libs/foundation/runtime_helpers.h"
#include "libs/protocol_client/base_operation.h"
#include "libs/protocol_client/operation_client.h"
#include "libs/protocol_client/request_data.h"
#include "libs/protocol_client/request_info_fwd.h"
#include "libs/serializer/object.h"
#include "platform/async/task.h"
#include "platform/async/thread_pool.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Models {

template <>
class RequestInfo<void> {
 public:
  RequestInfo(const Operations::IBaseHttpOperation<>& operation, ByteParser::Object request, BaseHttpCallbacks callbacks)
      : Request(std::move(request)), operation_(&operation), callbacks_(std::move(callbacks)) {}
  virtual ~RequestInfo() = default;
  RequestInfo(const RequestInfo&) = delete;
  RequestInfo& operator=(const RequestInfo&) = delete;

  const Operations::IBaseHttpOperation<>& Operation() const { return *operation_; }
  const ByteParser::Object Request;

  BaseHttpCallbacks Callbacks() const {
    std::lock_guard lock(lock_);
    return callbacks_;
  }
  // Appends each handler to its list (the existing subscribers first).
  void AddCallbacks(const Protocol::Client::OperationResponseHandler<>& responseHandler,
                    const Protocol::Client::FailHandler& failHandler, const Protocol::Client::SuccessHandler& successHandler) {
    std::lock_guard lock(lock_);
    callbacks_ = BaseHttpCallbacks(Combine(callbacks_.OperationResponseHandler, responseHandler),
                                   Combine(callbacks_.FailHandler, failHandler),
                                   Combine(callbacks_.SuccessHandler, successHandler));
  }

  // The request data, built off the calling thread where there are threads.
  virtual platform::async::Task<Operations::RequestData> GetRequestDataAsync() = 0;
  // The handling of a 200 answer, prepared now and run by the module.
  virtual DeferredAction OperationResponseAction(std::span<const uint8_t> bytes, const Operations::HeaderMap& headers) = 0;

 private:
  mutable std::mutex lock_;
  const Operations::IBaseHttpOperation<>* operation_;
  BaseHttpCallbacks callbacks_;
};

template <class TSession>
class RequestInfo final : public RequestInfo<> {
 public:
  RequestInfo(const Operations::IBaseHttpOperation<>& operation, ByteParser::Object request, BaseHttpCallbacks callbacks,
              std::shared_ptr<const IBaseHttpOperationClient<TSession>> operationClient,
              std::shared_ptr<TSession> sessionPersistence)
      : RequestInfo<>(operation, std::move(request), std::move(callbacks)),
        OperationClient(std::move(operationClient)),
        SessionPersistence(std::move(sessionPersistence)) {}

  // The deferred actions refer to the client, so the request keeps it.
  const std::shared_ptr<const IBaseHttpOperationClient<TSession>> OperationClient;
  const std::shared_ptr<TSession> SessionPersistence;

  Operations::RequestData GetRequestData(TSession& sessionPersistence) const {
    return OperationClient->GetRequestData(Request, sessionPersistence);
  }
  // The caller keeps the request alive until the task completes.
  platform::async::Task<Operations::RequestData> GetRequestDataAsync() override {
    if (RuntimeHelpers::IsWebGL())
      return platform::async::Task<Operations::RequestData>::FromResult(GetRequestData(*SessionPersistence));
    return platform::async::ThreadPool::Default().Run([this] { return GetRequestData(*SessionPersistence); });
  }
  DeferredAction OperationResponseAction(std::span<const uint8_t> bytes, const Operations::HeaderMap& headers) override {
    return OperationClient->OperationResponseAction(bytes, SessionPersistence, headers, Callbacks(), &Operation());
  }
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Models
