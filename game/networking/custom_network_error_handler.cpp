/*
 * Decides whether a failed send is to be repeated. The Handle overloads pass a send result, an
 * exception or an error code to a matching coroutine, which logs it and either returns Unhandled
 * without a popup or waits for the error to be shown and then returns NeedResend. HTTP exceptions
 * go to the fatal error handler, the other handled failures to the ordinary one.
 */
#include "game/networking/custom_network_error_handler.h"

#include "libs/foundation/log.h"
#include "platform/net/http_client.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::networking {

using Orvendal::Logger::Log;
using Orvendal::Protocol::Http::Client::CustomNetwork::ErrorCodeText;
using platform::async::Task;
using ErrorHandleResult = CustomNetworkErrorHandler::ErrorHandleResult;
using SendResult = CustomNetworkErrorHandler::SendResult;

namespace {

// A null operation gives an empty name in the log, whereas Title gives "Unknown" for the popup.
std::string CodeName(const CustomNetworkErrorHandler::Operation* operation) { return operation ? operation->CodeName() : std::string(); }

std::string Title(const CustomNetworkErrorHandler::Operation* operation) { return operation ? operation->CodeName() : "Unknown"; }

// The HTTP/2 client's failure derives from the general client's.
bool IsHttpFailure(const std::exception_ptr& exception) {
  // An exception_ptr can only be examined by rethrowing it, and it must not be null. Catching the
  // base class by reference takes in derived failures too.
  try {
    std::rethrow_exception(exception);
  } catch (const platform::net::HttpRequestException&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

CustomNetworkErrorHandler::CustomNetworkErrorHandler(std::shared_ptr<IFatalNetworkErrorHandler> fatalNetworkErrorHandler,
                                                     std::shared_ptr<INetworkErrorHandler> networkErrorHandler)
    : _fatalNetworkErrorHandler(std::move(fatalNetworkErrorHandler)), _networkErrorHandler(std::move(networkErrorHandler)) {}

// The coroutine keeps the operation's address, not a copy, so the operation must live until its
// name has been read for the popup; it is not used after the wait.
Task<ErrorHandleResult> CustomNetworkErrorHandler::Handle(const Operation& operation, const Request& request, SendResult sendResult) {
  return HandleSendResult(&operation, &request, sendResult);
}

Task<ErrorHandleResult> CustomNetworkErrorHandler::Handle(const Operation& operation, const Request& request,
                                                          std::exception_ptr exception) {
  return HandleException(&operation, &request, std::move(exception));
}

Task<ErrorHandleResult> CustomNetworkErrorHandler::Handle(const Operation& operation, const Request& request, int16_t errorCode,
                                                          const std::optional<std::string>& debugMessage) {
  // The number is cast unchecked; one that matches none of the handled codes ends in the default
  // branch of HandleErrorCode as Unhandled.
  return HandleErrorCode(&operation, &request, ErrorContainer(static_cast<CustomErrorCode>(errorCode), debugMessage));
}

Task<ErrorHandleResult> CustomNetworkErrorHandler::HandleSendResult(const Operation* operation, const Request*,
                                                                    std::optional<SendResult> sendResult) {
  Log::Warn("HandleSendResult {0} {1}", CodeName(operation), sendResult ? Orvendal::EnumToString(*sendResult) : std::string());
  std::optional<ErrorContainer> error;
  // An empty optional compares unequal to both values, so a missing result leaves error empty and
  // is Unhandled, like any other send result.
  if (sendResult == SendResult::ConnectionLost)
    error.emplace(CustomErrorCode::ConnectionLost, "Connection lost while sending");
  else if (sendResult == SendResult::ServerError)
    error.emplace(CustomErrorCode::InternalServerError, "Server error while sending");
  if (!error) co_return ErrorHandleResult::Unhandled;
  // Nothing of the handler is touched after a wait: it may go meanwhile.
  co_await _networkErrorHandler->ShowErrorAsync(ErrorPopupContent(Title(operation), *error), {});
  co_return ErrorHandleResult::NeedResend;
}

Task<ErrorHandleResult> CustomNetworkErrorHandler::HandleException(const Operation* operation, const Request*,
                                                                   std::exception_ptr exception) {
  // Taken once for both the log and the popup. Logging comes before the type check, so failures
  // returned as Unhandled leave a trace too.
  const std::string text = platform::ExceptionToString(exception);
  Log::Warn("HandleException {0} {1}", CodeName(operation), text);
  if (!IsHttpFailure(exception)) co_return ErrorHandleResult::Unhandled;
  co_await _fatalNetworkErrorHandler->ShowFatalErrorAsync(platform::FormatText("{0} - {1}", CodeName(operation), text), {});
  co_return ErrorHandleResult::NeedResend;
}

Task<ErrorHandleResult> CustomNetworkErrorHandler::HandleErrorCode(const Operation* operation, const Request*, ErrorContainer error) {
  Log::Warn("HandleErrorCode {0} {1}: {2}", CodeName(operation), ErrorCodeText(error.ErrorCode), error.DebugMessage.value_or(std::string()));
  // Only these three codes lead to a popup. An InternalServerError that arrives as a code is
  // Unhandled here, while a ServerError send result, which HandleSendResult turns into that same
  // code, does get one.
  switch (error.ErrorCode) {
    case CustomErrorCode::AppVersionFail:
    case CustomErrorCode::ConnectionLost:
    case CustomErrorCode::Maintenance: break;
    default: co_return ErrorHandleResult::Unhandled;
  }
  co_await _networkErrorHandler->ShowErrorAsync(ErrorPopupContent(Title(operation), std::move(error)), {});
  // Reached only when the popup's task has finished, so the resend waits for it.
  co_return ErrorHandleResult::NeedResend;
}

}  // namespace game::networking
