#pragma once
// Errors the sample scripts throw as if the network had failed.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/exceptions.h"

namespace game::dev_tools {

class TimeoutException final : public platform::SystemException {
 public:
  explicit TimeoutException(std::string message = "The operation has timed out.") : SystemException(std::move(message)) {}
  std::string_view name() const noexcept override { return "TimeoutException"; }
};

// A failure of the device's network information, with the system's error code.
class NetworkInformationException final : public platform::SystemException {
 public:
  explicit NetworkInformationException(int32_t errorCode)
      : SystemException("Network information error " + std::to_string(errorCode)), ErrorCode(errorCode) {}
  std::string_view name() const noexcept override { return "NetworkInformationException"; }
  const int32_t ErrorCode;
};

}  // namespace game::dev_tools
