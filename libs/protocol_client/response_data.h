#pragma once
// A raw HTTP answer as a transport gives it.
#include <cstdint>
#include <vector>

#include "libs/protocol_client/request_data.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Models {

struct ResponseData {
  ResponseData(std::vector<uint8_t> dataBytes, Operations::HeaderMap headers, int32_t statusCode)
      : DataBytes(std::move(dataBytes)), Headers(std::move(headers)), StatusCode(statusCode) {}

  std::vector<uint8_t> DataBytes;
  Operations::HeaderMap Headers;
  int32_t StatusCode;
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Models
