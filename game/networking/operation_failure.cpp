/*
 * Rethrows a captured exception to learn its type, and turns a server refusal into a code and a
 * message.
 */
#include "game/networking/operation_failure.h"

#include "libs/protocol_client/operation_exception.h"
#include "libs/protocol_client/response_container.h"
#include "shared_model/protocol/custom_error_code.h"

namespace game::networking {

std::string OperationFailure::CodeText() const {
  if (!Code) return {};
  return Orvendal::Protocol::Http::Client::CustomNetwork::ErrorCodeText(static_cast<::Common::Protocol::CustomErrorCode>(*Code));
}

std::optional<OperationFailure> AsOperationFailure(const std::exception_ptr& failure) {
  if (!failure) return std::nullopt;
  try {
    // A std::exception_ptr does not expose its object, so the catch clauses do the type test;
    // matching by const reference also accepts classes derived from the exception.
    std::rethrow_exception(failure);
  } catch (const Orvendal::Protocol::CustomOperations::OperationException<>& refusal) {
    return OperationFailure{refusal.ErrorCode(), refusal.Message()};
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace game::networking
