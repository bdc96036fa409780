#pragma once
// What one attempt gives the networking module: the prepared response
// handling, or the kind of failure with what arrived.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "libs/protocol_client/operation_client.h"
#include "libs/protocol_client/request_info.h"
#include "libs/protocol_client/response_data.h"
#include "platform/async/task.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Models::Errors {

class ErrorBase {
 public:
  explicit ErrorBase(std::shared_ptr<Models::RequestInfo<>> requestInfo) : RequestInfo(std::move(requestInfo)) {}
  ErrorBase(std::shared_ptr<Models::RequestInfo<>> requestInfo, Models::ResponseData responseData)
      : RequestInfo(std::move(requestInfo)) {
    ResponseData.emplace(std::move(responseData));
  }
  virtual ~ErrorBase() = default;
  // The error's text in log lines: its type's full name.
  virtual std::string_view FullName() const { return "Orvendal.Protocol.Http.Client.RequestRunner.Models.Errors.ErrorBase"; }

  std::shared_ptr<Models::RequestInfo<>> RequestInfo;
  // Empty when no answer arrived.
  std::optional<Models::ResponseData> ResponseData;
};

// An answer with a status other than 200.
class HttpError final : public ErrorBase {
 public:
  HttpError(std::shared_ptr<Models::RequestInfo<>> requestInfo, Models::ResponseData responseData)
      : ErrorBase(std::move(requestInfo), std::move(responseData)) {}
  int32_t StatusCode() const { return ResponseData->StatusCode; }
  std::string_view FullName() const override { return "Orvendal.Protocol.Http.Client.RequestRunner.Models.Errors.HttpError"; }
};

// The exchange was cancelled under way: its time-out or the quit signal.
class TimeoutError final : public ErrorBase {
 public:
  explicit TimeoutError(std::shared_ptr<Models::RequestInfo<>> requestInfo) : ErrorBase(std::move(requestInfo)) {}
  std::string_view FullName() const override { return "Orvendal.Protocol.Http.Client.RequestRunner.Models.Errors.TimeoutError"; }
};

// The quit signal had fired before the attempt.
class TokenCanceledError final : public ErrorBase {
 public:
  explicit TokenCanceledError(std::shared_ptr<Models::RequestInfo<>> requestInfo)
      : ErrorBase(std::move(requestInfo)) {}
  std::string_view FullName() const override {
    return "Orvendal.Protocol.Http.Client.RequestRunner.Models.Errors.TokenCanceledError";
  }
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Models::Errors

namespace Orvendal::Protocol::Http::Client::RequestRunner::Models {

struct RequestRunResult {
  RequestRunResult(int64_t id, DeferredAction action) : Id(id), Action(std::move(action)) {}
  RequestRunResult(int64_t id, std::shared_ptr<const Errors::ErrorBase> error) : Id(id), Error(std::move(error)) {}

  int64_t Id;
  DeferredAction Action;
  std::shared_ptr<const Errors::ErrorBase> Error;
  bool Success() const { return Action && !Error; }
};

class RequestHandlerInvocationException : public platform::Exception {
 public:
  RequestHandlerInvocationException(std::shared_ptr<Models::RequestInfo<>> request, std::string message,
                                    std::exception_ptr inner)
      : Exception(std::move(message), std::move(inner)), RequestInfo(std::move(request)) {}
  RequestHandlerInvocationException(std::shared_ptr<Models::RequestInfo<>> request, std::exception_ptr inner)
      : RequestHandlerInvocationException(request, "Handler of " + request->Operation().CodeName() + " operation throws an exception",
                                          std::move(inner)) {}
  std::string_view name() const noexcept override { return "RequestHandlerInvocationException"; }

  const std::shared_ptr<Models::RequestInfo<>> RequestInfo;
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Models

namespace Orvendal::Protocol::Http::Client::RequestRunner {
// Re-authenticates the session.
using AuthenticationHandler = std::function<platform::async::Task<void>()>;
}  // namespace Orvendal::Protocol::Http::Client::RequestRunner
