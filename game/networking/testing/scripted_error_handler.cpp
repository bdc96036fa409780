/*
 * Decides whether a failed send is repeated, from the kind of failure alone. Each Handle overload
 * first records the question in Asked, then reduces its failure to a yes or no that Answer turns
 * into NeedResend or Unhandled.
 */
#include "game/networking/testing/scripted_error_handler.h"

#include "platform/net/http_client.h"
#include "shared_model/protocol/custom_error_code.h"

namespace game::networking::testing {

using Orvendal::Protocol::Http::Client::RequestRunner::SendResult;
using platform::async::Task;
using ErrorHandleResult = ScriptedErrorHandler::ErrorHandleResult;

Task<ErrorHandleResult> ScriptedErrorHandler::Answer(bool resend) {
  if (!resend) co_return ErrorHandleResult::Unhandled;
  // A default Popup is not valid and is skipped, so the resend is granted without waiting. If
  // Popup has failed, the await rethrows and no result is returned.
  if (Popup.IsValid()) co_await Popup;
  co_return ErrorHandleResult::NeedResend;
}

Task<ErrorHandleResult> ScriptedErrorHandler::Handle(const Operation& operation, const Request&, SendResult sendResult) {
  Asked.push_back(operation.CodeName() + " " + Orvendal::EnumToString(sendResult));
  return Answer(sendResult == SendResult::ConnectionLost || sendResult == SendResult::ServerError);
}

Task<ErrorHandleResult> ScriptedErrorHandler::Handle(const Operation& operation, const Request&, std::exception_ptr exception) {
  bool http = false;
  // Rethrowing is how the type behind an exception_ptr is found; classes derived from
  // HttpRequestException match as well.
  try {
    std::rethrow_exception(exception);
  } catch (const platform::net::HttpRequestException&) {
    http = true;
  } catch (...) {
  }
  Asked.push_back(operation.CodeName() + " " + platform::ExceptionToString(exception));
  return Answer(http);
}

Task<ErrorHandleResult> ScriptedErrorHandler::Handle(const Operation& operation, const Request&, int16_t errorCode,
                                                     const std::optional<std::string>&) {
  using Common::Protocol::CustomErrorCode;
  Asked.push_back(operation.CodeName() + " " + std::to_string(errorCode));
  const auto code = static_cast<CustomErrorCode>(errorCode);
  // A code outside these three, such as 32390 for a failed rod throw, gives Unhandled and the
  // caller receives the error.
  return Answer(code == CustomErrorCode::AppVersionFail || code == CustomErrorCode::ConnectionLost ||
                code == CustomErrorCode::Maintenance);
}

}  // namespace game::networking::testing
