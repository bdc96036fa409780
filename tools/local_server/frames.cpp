/*
 * Builds and edits the encoded frames that answer an operation. Success and Failure fill a
 * response object and serialize it to bytes held in a string; WithDelta decodes such a string,
 * swaps parameter 0 and encodes it again.
 */
#include "tools/local_server/frames.h"

#include "libs/protocol_client/request_and_response.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace LocalServer {

using Orvendal::Protocol::Http::RequestAndResponse::CustomHttpOperationResponse;
using Orvendal::Protocol::Http::RequestAndResponse::FrameParameters;

namespace {
std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
}  // namespace

// The argument is moved into serializer_ first, so emptyDelta_ must be built from the member,
// which the class declares before it.
Frames::Frames(std::shared_ptr<const Orvendal::Protocol::Types::Interfaces::IProtocolSerializer> serializer)
    : serializer_(std::move(serializer)),
      emptyDelta_(serializer_->Serialize(Common::Protocol::Data::ChangePropertiesDTO{})) {}

std::string Frames::Success(uint8_t code, const Orvendal::ByteParser::Object& response,
                            const Orvendal::Protocol::RecordType& type,
                            const std::optional<std::vector<uint8_t>>& delta) const {
  CustomHttpOperationResponse frame;
  frame.OperationCode = code;
  frame.Parameters = FrameParameters{{0, delta.value_or(emptyDelta_)}, {1, serializer_->Serialize(response, type)}};
  return Text(serializer_->Serialize(frame));
}

// Parameters is not filled in here, and the return code alone already makes WithDelta refuse the
// frame unless it is 0.
std::string Frames::Failure(uint8_t code, int16_t returnCode, std::optional<std::string> debugMessage) const {
  CustomHttpOperationResponse frame;
  frame.OperationCode = code;
  frame.ReturnCode = returnCode;
  frame.DebugMessage = std::move(debugMessage);
  return Text(serializer_->Serialize(frame));
}

std::optional<std::string> Frames::WithDelta(const std::string& frame, const std::vector<uint8_t>& delta) const {
  std::optional<CustomHttpOperationResponse> decoded = serializer_->Deserialize<CustomHttpOperationResponse>(
      std::span(reinterpret_cast<const uint8_t*>(frame.data()), frame.size()));
  // The tests run left to right, so nothing is dereferenced before it is known to be present.
  if (!decoded || decoded->ReturnCode != 0 || !decoded->Parameters || !decoded->Parameters->contains(1)) return std::nullopt;
  (*decoded->Parameters)[0] = delta;
  return Text(serializer_->Serialize(*decoded));
}

}  // namespace LocalServer
