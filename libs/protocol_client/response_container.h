#pragma once
// The outcome of one server operation as game code receives it: the decoded
// response record, or the result code with the server's debug text. A
// container always holds exactly one of the two.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "libs/protocol_client/operation_exception.h"
#include "libs/serializer/enum_decl.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Protocol::Http::Client::CustomNetwork {

// The name of a declared enum member, or the number; other codes as numbers.
template <class TErrorCode>
std::string ErrorCodeText(TErrorCode code) {
  if constexpr (DeclaredEnum<TErrorCode>) return EnumToString(code);
  else return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<TErrorCode>>(code)));
}

template <class TErrorCode>
class ErrorContainer {
 public:
  ErrorContainer(TErrorCode errorCode, std::optional<std::string> debugMessage)
      : ErrorCode(errorCode), DebugMessage(std::move(debugMessage)) {}

  const TErrorCode ErrorCode;
  // Absent is not the same as empty.
  const std::optional<std::string> DebugMessage;

  // The message is the debug text when there is one, else the code's name.
  CustomOperations::OperationException<TErrorCode> AsException() const {
    return CustomOperations::OperationException<TErrorCode>(DebugMessage ? *DebugMessage : ErrorCodeText(ErrorCode), ErrorCode);
  }
};

// The container over either family's error container; TError is shared by
// whoever holds it and never changes.
template <class TResponse, class TError>
class BasicResponseContainer {
 public:
  using ErrorPtr = std::shared_ptr<const TError>;

  explicit BasicResponseContainer(TResponse response) : value_(std::move(response)) {}
  explicit BasicResponseContainer(ErrorPtr error) : value_(std::move(error)) {
    if (!std::get<ErrorPtr>(value_)) throw platform::ArgumentNullException("error");
  }

  bool Success() const { return std::holds_alternative<TResponse>(value_); }
  // Null when the container holds an error.
  const TResponse* Response() const { return std::get_if<TResponse>(&value_); }
  // Null when the container holds a response.
  ErrorPtr Error() const {
    const ErrorPtr* error = std::get_if<ErrorPtr>(&value_);
    return error ? *error : nullptr;
  }

 private:
  std::variant<TResponse, ErrorPtr> value_;
};

template <class TResponse, class TErrorCode>
using ResponseContainer = BasicResponseContainer<TResponse, ErrorContainer<TErrorCode>>;

}  // namespace Orvendal::Protocol::Http::Client::CustomNetwork
