#pragma once
// The reply frames: a success carries the encoded response as parameter 1
// and the state delta as parameter 0; a failure carries the result code and
// a debug message, and echoes the operation code it answers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libs/protocol_client/protocol_serializer.h"
#include "libs/protocol_client/record_type.h"
#include "libs/serializer/object.h"

namespace LocalServer {

class Frames {
 public:
  explicit Frames(std::shared_ptr<const Orvendal::Protocol::Types::Interfaces::IProtocolSerializer> serializer);

  // `delta` empty: the empty delta.
  std::string Success(uint8_t code, const Orvendal::ByteParser::Object& response,
                      const Orvendal::Protocol::RecordType& type,
                      const std::optional<std::vector<uint8_t>>& delta = std::nullopt) const;
  std::string Failure(uint8_t code, int16_t returnCode, std::optional<std::string> debugMessage) const;
  // The success frame with its state delta replaced; nullopt for any other frame.
  std::optional<std::string> WithDelta(const std::string& frame, const std::vector<uint8_t>& delta) const;

  const Orvendal::Protocol::Types::Interfaces::IProtocolSerializer& Serializer() const { return *serializer_; }

 private:
  std::shared_ptr<const Orvendal::Protocol::Types::Interfaces::IProtocolSerializer> serializer_;
  std::vector<uint8_t> emptyDelta_;
};

}  // namespace LocalServer
