#pragma once
// The serializer the protocol clients encode and decode records with, its
// process-wide holder, and the binary implementation over the serializer core.
//
// "Nothing" is an empty value: a decode gives nothing for empty input and for
// input that the tolerant reader could not read cleanly, so a damaged frame
// or record never passes for a valid one with default members.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "libs/protocol_client/record_type.h"
#include "libs/serializer/object.h"

namespace Orvendal::Protocol::Types::Interfaces {

class IProtocolSerializer {
 public:
  virtual ~IProtocolSerializer() = default;

  // The text form for logs: sensitive members masked.
  virtual std::string ToString(const ByteParser::Object& t, const RecordType& type) const = 0;
  virtual std::vector<uint8_t> Serialize(const ByteParser::Object& obj, const RecordType& type) const = 0;
  virtual ByteParser::Object Deserialize(std::span<const uint8_t> bytes, const RecordType& type) const = 0;

  template <class T>
  std::string ToString(const T& t) const {
    return ToString(ByteParser::Object(t), RecordTypeOf<T>());
  }
  template <class T>
  std::vector<uint8_t> Serialize(const T& t) const {
    return Serialize(ByteParser::Object(t), RecordTypeOf<T>());
  }
  template <class T>
  std::optional<T> Deserialize(std::span<const uint8_t> bytes) const {
    ByteParser::Object value = Deserialize(bytes, RecordTypeOf<T>());
    if (T* record = value.TryGetMutable<T>()) return std::move(*record);
    return std::nullopt;
  }
};

}  // namespace Orvendal::Protocol::Types::Interfaces

namespace Orvendal::Protocol {

class BinaryProtocolSerializer final : public Types::Interfaces::IProtocolSerializer {
 public:
  using IProtocolSerializer::Deserialize;
  using IProtocolSerializer::Serialize;
  using IProtocolSerializer::ToString;

  std::string ToString(const ByteParser::Object& t, const RecordType& type) const override;
  std::vector<uint8_t> Serialize(const ByteParser::Object& obj, const RecordType& type) const override;
  ByteParser::Object Deserialize(std::span<const uint8_t> bytes, const RecordType& type) const override;
};

// The process-wide serializer; the operation client gets its own at construction.
class Serializer {
 public:
  static void Init(std::shared_ptr<const Types::Interfaces::IProtocolSerializer> serializer);
  // Null until Init.
  static std::shared_ptr<const Types::Interfaces::IProtocolSerializer> Instance();
};

}  // namespace Orvendal::Protocol
