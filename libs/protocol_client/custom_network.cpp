/*
 * Defines the one process-wide count of calls and the error for an unknown handler answer, which
 * carries the failure that came before it, if there was one.
 */
#include "libs/protocol_client/custom_network.h"

namespace Orvendal::Protocol::Http::Client::CustomNetwork {

std::atomic<int64_t> CallsUnderWay::count_{0};

std::exception_ptr InvalidErrorHandleResult(ErrorHandleResult answer, std::exception_ptr inner) {
  return std::make_exception_ptr(platform::InvalidOperationException(
      platform::FormatText("{0} returned invalid {1}: {2}", "IRequestSendErrorHandler", "ErrorHandleResult", EnumToString(answer)),
      std::move(inner)));
}

}  // namespace Orvendal::Protocol::Http::Client::CustomNetwork
