/*
 * Backs the polymorphic codec templates with their non-template parts: error reporting, the
 * nesting limit and the JSON form of an untyped value. Writing JSON goes from the held value's
 * run-time type to its registered entry, which does the conversion. Reading JSON has no type name
 * to go by, so the JSON kind alone picks the C++ type.
 */
#include "libs/serializer/object_data_type.h"

namespace Orvendal::ByteParser::DataTypes::Simple::detail {

void LogUnknownType(std::string_view fullName, std::string_view module) {
  InternalLog::Log().Error(
      "Cannot get type by typeFullName='{0}', assemblyName='{1}'. Please register old -> new type in BaseLibrary with method "
      "RegisterTypeName",
      fullName, module);
}

thread_local int NestingGuard::depth_ = 0;

NestingGuard::NestingGuard() {
  // The test comes before the increment because a constructor that throws gets no destructor call,
  // so counting first would leave this thread's depth one too high. With 64 guards alive, the next
  // one throws.
  if (depth_ >= kMaxNesting)
    throw platform::InvalidOperationException("Polymorphic values nest more than " + std::to_string(kMaxNesting) + " deep.");
  ++depth_;
}

void ThrowNotPolymorphic(std::string_view typeName) {
  throw platform::InvalidOperationException("Type " + std::string(typeName) +
                                            " has no wire name: build its record codec first or register it with PolymorphicTypes.");
}

}  // namespace Orvendal::ByteParser::DataTypes::Simple::detail

namespace Orvendal::ByteParser {

TypeDescriptor::Codec ObjectStep<Types::AnyObject>::Create() {
  return MakeNamedCodec<DataTypes::Simple::ObjectDataType<Types::AnyObject>>(TypeOf<Types::AnyObject>(), "ObjectDataType");
}

}  // namespace Orvendal::ByteParser

namespace Orvendal::ByteParser::Json {

Json JsonAdapter<Types::AnyObject>::ToJson(const Types::AnyObject& value, bool redact) {
  if (!value.HasValue()) return Json();
  // Find only looks up and, unlike Entry on the binary path, builds no codec, so a record must
  // have joined the set beforehand.
  const PolymorphicType* entry = PolymorphicTypes::Find(value.Value.Type());
  if (!entry) throw platform::InvalidOperationException("Type " + std::string(value.Value.Type().name()) + " has no registered JSON form.");
  const void* held = entry->Held(value.Value);
  return held ? entry->ToJson(*entry, held, redact) : Json();
}

Types::AnyObject JsonAdapter<Types::AnyObject>::FromJson(const Json& json) {
  switch (json.type()) {
    case Json::value_t::null: return {};
    case Json::value_t::boolean: return Types::AnyObject(Object(json.get<bool>()));
    case Json::value_t::number_integer: return Types::AnyObject(Object(json.get<int64_t>()));
    case Json::value_t::number_unsigned: {
      const auto v = json.get<uint64_t>();
      // Values that fit become int64_t, so 5 has the same type whether parsed as signed or
      // unsigned; 9223372036854775808 stays uint64_t.
      return v <= static_cast<uint64_t>(INT64_MAX) ? Types::AnyObject(Object(static_cast<int64_t>(v))) : Types::AnyObject(Object(v));
    }
    case Json::value_t::number_float: return Types::AnyObject(Object(json.get<double>()));
    case Json::value_t::string: return Types::AnyObject(Object(json.get<std::string>()));
    // Arrays and objects end here.
    default: throw platform::NotSupportedException("A JSON " + std::string(json.type_name()) + " has no value type of its own.");
  }
}

}  // namespace Orvendal::ByteParser::Json
