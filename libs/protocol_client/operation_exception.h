#pragma once
// The error into which a failed operation outcome is turned. The typed form
// exists so that callers can catch the errors of one result-code enumeration
// apart from those of another.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "libs/serializer/object.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Protocol::CustomOperations {

template <class T = void>
class OperationException;

template <>
class OperationException<void> : public platform::Exception {
 public:
  OperationException(std::string message, std::optional<int16_t> errorCode, ByteParser::Object response = {})
      : Exception(std::move(message)), errorCode_(errorCode), response_(std::move(response)) {}
  std::string_view name() const noexcept override { return "OperationException"; }

  std::optional<int16_t> ErrorCode() const { return errorCode_; }
  // A response record kept with the error; nothing reads it.
  const ByteParser::Object& Response() const { return response_; }

 private:
  std::optional<int16_t> errorCode_;
  ByteParser::Object response_;
};

template <class T>
class OperationException : public OperationException<> {
  static_assert(std::is_enum_v<T> || std::is_integral_v<T>, "result codes are numbers");

 public:
  OperationException(std::string message, std::optional<T> errorCode, ByteParser::Object response = {})
      : OperationException<>(std::move(message), ToInt16(errorCode), std::move(response)) {}

  // OverflowException for a value outside the signed 16-bit range.
  static std::optional<int16_t> ToInt16(std::optional<T> errorCode) {
    if (!errorCode) return std::nullopt;
    using U = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    const auto value = static_cast<int64_t>(static_cast<U>(*errorCode));
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
      throw platform::OverflowException("Value was either too large or too small for an Int16.");
    return static_cast<int16_t>(value);
  }
};

}  // namespace Orvendal::Protocol::CustomOperations
