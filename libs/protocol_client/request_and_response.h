#pragma once
// Request and response markers, the frame parameters and the two frames the
// server sends: the operation response and the push event.
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "libs/serializer/collection_types.h"
#include "libs/serializer/record_decl.h"

namespace Orvendal::Protocol::RequestAndResponse {
// Markers: every request and response record derives from one of them.
struct IBaseRequest {};
struct IBaseResponse {};
}  // namespace Orvendal::Protocol::RequestAndResponse

namespace Orvendal::Protocol::Http::RequestAndResponse {

struct BaseHttpRequest : Protocol::RequestAndResponse::IBaseRequest {};
struct BaseHttpResponse : Protocol::RequestAndResponse::IBaseResponse {};

// The frames' parameters: byte key to byte list.
using FrameParameters = ::Orvendal::Types::Dictionary<uint8_t, std::vector<uint8_t>>;

}  // namespace Orvendal::Protocol::Http::RequestAndResponse

namespace Orvendal::Protocol::RequestAndResponse {

// What the clients read of a frame.
template <class T>
concept IOperationParameters = requires(const T& t) {
  { t.GetResponse() } -> std::same_as<std::optional<std::vector<uint8_t>>>;
  { t.GetChanged() } -> std::same_as<std::optional<std::vector<uint8_t>>>;
};
template <class T>
concept IOperationResponse = IOperationParameters<T> && requires(const T& t) {
  { t.OperationCode } -> std::convertible_to<uint8_t>;
  { t.ReturnCode } -> std::convertible_to<int16_t>;
  { t.DebugMessage } -> std::convertible_to<std::optional<std::string>>;
};
template <class T>
concept IEventData = IOperationParameters<T> && requires(const T& t) {
  { t.Code() } -> std::convertible_to<uint8_t>;
};

}  // namespace Orvendal::Protocol::RequestAndResponse

namespace Orvendal::Protocol::Http::RequestAndResponse {

// The frame base: key 1 holds the encoded response (or event payload),
// key 0 the encoded state delta.
struct CustomHttpOperation {
  uint8_t OperationCode = 0;
  std::optional<FrameParameters> Parameters;

  // A copy of the bytes under the key, or nothing.
  std::optional<std::vector<uint8_t>> GetFromParameters(uint8_t key) const {
    if (!Parameters) return std::nullopt;
    const std::vector<uint8_t>* bytes = Parameters->Find(key);
    if (!bytes) return std::nullopt;
    return *bytes;
  }
  std::optional<std::vector<uint8_t>> GetResponse() const { return GetFromParameters(1); }
  std::optional<std::vector<uint8_t>> GetChanged() const { return GetFromParameters(0); }
};

struct CustomHttpOperationResponse : CustomHttpOperation {
  int16_t ReturnCode = 0;
  std::optional<std::string> DebugMessage;

  ORV_RECORD(CustomHttpOperationResponse, "Orvendal.Protocol.Http.RequestAndResponse")
  ORV_M(OperationCode, 0, Required)
  ORV_M(ReturnCode, 1, Required)
  ORV_M(Parameters, 2, Optional)
  ORV_M(DebugMessage, 3, Optional)
};

struct CustomHttpEventData : CustomHttpOperation {
  uint8_t Code() const { return OperationCode; }

  ORV_RECORD(CustomHttpEventData, "Orvendal.Protocol.Http.RequestAndResponse")
  ORV_M(OperationCode, 0, Required)
  ORV_M(Parameters, 1, Optional)
};

static_assert(Protocol::RequestAndResponse::IOperationResponse<CustomHttpOperationResponse>);
static_assert(Protocol::RequestAndResponse::IEventData<CustomHttpEventData>);

ORV_CODEC_FAMILY(HttpRecords);

}  // namespace Orvendal::Protocol::Http::RequestAndResponse
