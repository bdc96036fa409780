#pragma once
// The type identifier the protocol uses for records: the serializer's type
// descriptor plus the record's log text, so code that holds a record only as
// an untyped value can still print it with secrets masked.
#include <string>
#include <typeindex>

#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/object.h"
#include "libs/serializer/type_descriptor.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Protocol {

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
  static const RecordType type{ByteParser::TypeOf<T>(), [](const ByteParser::Object& record) -> std::string {
                                 const T* value = record.TryGet<T>();
                                 if (!value) throw platform::InvalidCastException();
                                 return ByteParser::Extensions::IBaseDTOExt::IBaseDTOToString(*value);
                               }};
  return type;
}

}  // namespace Orvendal::Protocol
