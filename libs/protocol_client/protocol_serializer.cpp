#include "libs/protocol_client/protocol_serializer.h"

#include <mutex>

#include "libs/serializer/data_type_ext.h"

namespace Orvendal::Protocol {

using ByteParser::Object;
using ByteParser::DataTypes::DataTypeExt;

std::string BinaryProtocolSerializer::ToString(const Object& t, const RecordType& type) const { return type.LogText(t); }

std::vector<uint8_t> BinaryProtocolSerializer::Serialize(const Object& obj, const RecordType& type) const {
  return DataTypeExt::ToBytes(obj, type.Descriptor);
}

Object BinaryProtocolSerializer::Deserialize(std::span<const uint8_t> bytes, const RecordType& type) const {
  if (bytes.empty()) return {};
  ByteParser::ReadStatus status;
  Object value = DataTypeExt::ToDataType(bytes, type.Descriptor, &status);
  if (!status.Ok()) return {};
  return value;
}

namespace {
std::shared_ptr<const Types::Interfaces::IProtocolSerializer>& Slot() {
  static std::shared_ptr<const Types::Interfaces::IProtocolSerializer> serializer;
  return serializer;
}
std::mutex& SlotMutex() {
  static std::mutex mutex;
  return mutex;
}
}  // namespace

void Serializer::Init(std::shared_ptr<const Types::Interfaces::IProtocolSerializer> serializer) {
  std::lock_guard lock(SlotMutex());
  Slot() = std::move(serializer);
}

std::shared_ptr<const Types::Interfaces::IProtocolSerializer> Serializer::Instance() {
  std::lock_guard lock(SlotMutex());
  return Slot();
}

}  // namespace Orvendal::Protocol
