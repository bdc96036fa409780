#pragma once
// Polymorphic values: the code module and the full name of the value's
// run-time type as two texts, then the value in that type's codec's form. A
// missing value writes nothing. The reader resolves the names only against
// the closed set of polymorphic types (polymorphic_types.h) and the
// registry's former names; an unknown pair is an Error line and the default.
//
// ObjectDataType<Types::AnyObject> serves values declared as object;
// IInheritedDTODataType<X> serves std::shared_ptr<X> for an abstract record
// or record interface X, whose concrete records derive from X. The text forms
// are JSON, through the JSON facade.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "libs/foundation/json_facade.h"
#include "libs/serializer/collection_types.h"
#include "libs/serializer/internal_log.h"
#include "libs/serializer/polymorphic_types.h"
#include "libs/serializer/simple_data_types.h"

namespace Orvendal::ByteParser::DataTypes::Simple {

namespace detail {
void LogUnknownType(std::string_view fullName, std::string_view module);
[[noreturn]] void ThrowNotPolymorphic(std::string_view typeName);

// Polymorphic values are the one way a value can hold a value of its own
// type, so hostile input could nest them until the stack runs out.
inline constexpr int kMaxNesting = 64;
class NestingGuard {
 public:
  NestingGuard();
  ~NestingGuard() { --depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  static thread_local int depth_;
};
}  // namespace detail

// T: Types::AnyObject or std::shared_ptr<X>.
template <class T>
class ObjectDataType : public BaseDataType<T> {
  static constexpr bool kAny = std::is_same_v<T, Types::AnyObject>;

 public:
  uint8_t Size() const override { return static_cast<uint8_t>(2 * TypeDataType().Size()); }
  T DefaultObject() const override { return T(); }
  void WriteData(BinaryWriter& writer, const T& data) const override {
    if constexpr (kAny) {
      if (!data.HasValue()) return;
      const PolymorphicType& type = Entry(data.Value.Type());
      auto codec = BaseLibrary::GetValue(*type.Type);
      WriteNames(writer, type);
      codec->ToByteArray(writer, data.Value);
    } else {
      if (!data) return;
      const PolymorphicType& type = Entry(typeid(*data));
      WriteNames(writer, type);
      type.Write(type, writer, dynamic_cast<const void*>(data.get()));
    }
  }
  T CustomParse(std::string_view text) const override {
    return Json::FromJson<T>(Orvendal::Json::Serializer::Instance().DeserializeJson(text));
  }
  std::string ToViewString(const T& data) const override {
    return Orvendal::Json::Serializer::Instance().SerializeJson(Json::ToJson(data, false));
  }
  using BaseDataType<T>::ToViewString;

  static std::string GenericName() { return "ObjectDataType<" + TypeName<T>::Short() + ">"; }
  std::string ClassName() const override { return GenericName(); }
  std::string_view Namespace() const override { return kSimpleNamespace; }

 protected:
  T Read(BinaryReader& reader) const override {
    const std::string module = TypeDataType().ReadData(reader);
    const std::string fullName = TypeDataType().ReadData(reader);
    const std::string joined = fullName + ", " + module;
    const TypeDescriptor* type = BaseLibrary::TryGetDeclaredType(joined);
    if (!type) type = BaseLibrary::TryGetRegisteredType(joined);
    if (!type) {
      detail::LogUnknownType(fullName, module);
      return DefaultObject();
    }
    const detail::NestingGuard nesting;
    Object value = BaseLibrary::GetValue(*type)->ToObject(reader);
    if constexpr (kAny) {
      return T(std::move(value));
    } else {
      using X = typename T::element_type;
      if (!value.HasValue()) return nullptr;
      const PolymorphicType* entry = PolymorphicTypes::Find(*type);
      if (!entry || !entry->Share) throw platform::InvalidCastException();
      std::shared_ptr<void> shared = entry->Share(std::move(value));
      try {
        entry->ThrowPointer(shared.get());
      } catch (X* base) {
        return std::shared_ptr<X>(shared, base);
      } catch (...) {
      }
      throw platform::InvalidCastException();
    }
  }

 private:
  static const StringDataType& TypeDataType() { return *BaseLibrary::String(); }
  static const PolymorphicType& Entry(std::type_index type) {
    if (const PolymorphicType* entry = PolymorphicTypes::Find(type)) return *entry;
    const TypeDescriptor* known = FindType(type);
    if (!known) detail::ThrowNotPolymorphic(type.name());
    // A record joins the set when its codec is built.
    BaseLibrary::GetValue(*known);
    if (const PolymorphicType* entry = PolymorphicTypes::Find(type)) return *entry;
    detail::ThrowNotPolymorphic(known->FullName);
  }
  static void WriteNames(BinaryWriter& writer, const PolymorphicType& type) {
    TypeDataType().WriteData(writer, type.Module);
    TypeDataType().WriteData(writer, type.Type->FullName);
  }
};

}  // namespace Orvendal::ByteParser::DataTypes::Simple

namespace Orvendal::ByteParser::DataTypes::Generic::DTO {

template <class X>
class IInheritedDTODataType final : public Simple::ObjectDataType<std::shared_ptr<X>> {
  static_assert(std::is_polymorphic_v<X>,
                "an abstract record or record interface is a base class with a virtual destructor: the polymorphic codec "
                "finds a value's record by its run-time type");

 public:
  static std::string GenericName() { return "IInheritedDTODataType<" + TypeName<X>::Short() + ">"; }
  std::string ClassName() const override { return GenericName(); }
  std::string_view Namespace() const override { return "Orvendal.ByteParser.DataTypes.Generic.DTO"; }
};

}  // namespace Orvendal::ByteParser::DataTypes::Generic::DTO

namespace Orvendal::ByteParser::Json {

// The JSON of the held value; from JSON, what a JSON value is by itself:
// a flag, a 64-bit integer, a double or a text.
template <>
struct JsonAdapter<Types::AnyObject> {
  static Json ToJson(const Types::AnyObject& value, bool redact);
  static Types::AnyObject FromJson(const Json& json);
};

// The JSON of the run-time record; reading one back would need its type,
// which JSON does not carry.
template <class X>
  requires AbstractRecord<X>
struct JsonAdapter<std::shared_ptr<X>> {
  static Json ToJson(const std::shared_ptr<X>& value, bool redact) {
    if (!value) return Json();
    const PolymorphicType* entry = PolymorphicTypes::Find(typeid(*value));
    if (!entry) throw platform::InvalidOperationException("Type " + std::string(typeid(*value).name()) + " has no registered record.");
    return entry->ToJson(*entry, dynamic_cast<const void*>(value.get()), redact);
  }
  static std::shared_ptr<X> FromJson(const Json& json) {
    if (json.is_null()) return nullptr;
    throw platform::NotSupportedException("Could not create an instance of type " + TypeName<X>::Full() +
                                          ". Type is an interface or abstract class and cannot be instantiated.");
  }
};

}  // namespace Orvendal::ByteParser::Json
