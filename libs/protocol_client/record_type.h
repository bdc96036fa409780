#pragma once
// The type identifier the protocol uses for records: the serializer's type
// descriptor plus the record's log text, so code that holds a record only as
// an untyped value can still print it with secrets masked.
#include <string>
#include <typeindex>

#include "libs/serializer/object.h"
#include "libs/serializer/type_descriptor.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Protocol {

// A record's log text with its sensitive members masked, by its descriptor.
std::string RecordLogText(const void* record, const ByteParser::TypeDescriptor& type);

struct RecordType {
  const ByteParser::TypeDescriptor& Descriptor;
  std::string (*LogText)(const ByteParser::Object& record);

  std::type_index Index() const { return Descriptor.Index; }
  const std::string& Name() const { return Descriptor.ShortName; }
  bool operator==(const RecordType& other) const { return &Descriptor == &other.Descriptor; }
};

// One identifier per record type, made on first use.
template <class T>
const RecordType& RecordTypeOf() {
  static_assert(ByteParser::DeclaredRecord<T>, "the protocol carries declared records only");
  static const RecordType type{ByteParser::TypeOf<T>(), [](const ByteParser::Object& record) -> std::string {
                                 const T* value = record.TryGet<T>();
                                 if (!value) throw platform::InvalidCastException();
                                 return RecordLogText(value, ByteParser::TypeOf<T>());
                               }};
  return type;
}

}  // namespace Orvendal::Protocol
