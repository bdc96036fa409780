#pragma once
// The run-time description of a type: what the registry files a codec under
// and what messages name. One descriptor exists per C++ type (TypeOf<T>()),
// made on first use; it also holds the type's registered codec and the entry
// of the creation chain that can build one, since C++ cannot construct codec
// templates at run time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "libs/serializer/enum_decl.h"
#include "libs/serializer/object.h"
#include "libs/serializer/record_decl.h"
#include "libs/serializer/value_types.h"
#include "platform/system/atomic_shared_ptr.h"
#include "platform/system/type_name.h"

namespace Orvendal::ByteParser {

namespace DataTypes {
template <class T = void>
class BaseDataType;
}  // namespace DataTypes

// The creation chain's entry for one type (creation_chain.h).
template <class T>
struct CodecFactory;
class CachedProperty;
namespace detail {
// The member accessors of a record type, null for other types (record_accessors.h).
template <class T>
const std::vector<CachedProperty>* PropertiesOf();
}  // namespace detail

enum class TypeCategory : uint8_t {
  PlainValue,     // numbers, flags, enumerations, identifiers, value structs, struct records
  OptionalValue,  // std::optional of a plain value
  Reference,      // text, sequences, dictionaries, class records, polymorphic values
};

template <class T>
constexpr TypeCategory CategoryOf = IsOptionalValue<T>            ? TypeCategory::OptionalValue
                                    : (IsReferenceType<T>::value || std::is_same_v<T, Object>) ? TypeCategory::Reference
                                                                                               : TypeCategory::PlainValue;

// The C# short and full names of a type, for messages. Composite codecs
// specialise it for their container types.
template <class T, class = void>
struct TypeName {
  static std::string Short() { return platform::DemangledName(typeid(T)); }
  static std::string Full() { return Short(); }
};

#define ORV_SYSTEM_TYPE_NAME_(Type, Name)                          \
  template <>                                                      \
  struct TypeName<Type> {                                          \
    static std::string Short() { return Name; }                    \
    static std::string Full() { return "System." Name; }           \
  };
ORV_SYSTEM_TYPE_NAME_(bool, "Boolean")
ORV_SYSTEM_TYPE_NAME_(uint8_t, "Byte")
ORV_SYSTEM_TYPE_NAME_(int8_t, "SByte")
ORV_SYSTEM_TYPE_NAME_(int16_t, "Int16")
ORV_SYSTEM_TYPE_NAME_(uint16_t, "UInt16")
ORV_SYSTEM_TYPE_NAME_(int32_t, "Int32")
ORV_SYSTEM_TYPE_NAME_(uint32_t, "UInt32")
ORV_SYSTEM_TYPE_NAME_(int64_t, "Int64")
ORV_SYSTEM_TYPE_NAME_(uint64_t, "UInt64")
ORV_SYSTEM_TYPE_NAME_(float, "Single")
ORV_SYSTEM_TYPE_NAME_(double, "Double")
ORV_SYSTEM_TYPE_NAME_(std::string, "String")
ORV_SYSTEM_TYPE_NAME_(Types::Guid, "Guid")
ORV_SYSTEM_TYPE_NAME_(Object, "Object")
#undef ORV_SYSTEM_TYPE_NAME_


template <class E>
struct TypeName<E, std::enable_if_t<DeclaredEnum<E>>> {
  static std::string Short() { return std::string(EnumInfo<E>().Name); }
  static std::string Full() { return std::string(EnumInfo<E>().FullName); }
};

template <class R>
struct TypeName<R, std::enable_if_t<DeclaredRecord<R>>> {
  static std::string Short() { return std::string(R::OrvRecordName_); }
  static std::string Full() { return std::string(R::OrvRecordFullName_); }
};

template <class X>
struct TypeName<std::optional<X>> {
  static std::string Short() { return "Nullable`1"; }
  static std::string Full() { return "System.Nullable`1[" + TypeName<X>::Full() + "]"; }
};

class TypeDescriptor {
 public:
  using Codec = std::shared_ptr<const DataTypes::BaseDataType<>>;
  using Factory = Codec (*)();
  using PropertyList = const std::vector<CachedProperty>* (*)();

  TypeDescriptor(std::type_index index, std::string shortName, std::string fullName, TypeCategory category,
                 bool isEnum, std::optional<RecordKind> record, Factory create, Factory createLast,
                 PropertyList properties)
      : Index(index), ShortName(std::move(shortName)), FullName(std::move(fullName)), Category(category),
        IsEnum(isEnum), Record(record), Create(create), CreateLast(createLast), properties_(properties) {}
  TypeDescriptor(const TypeDescriptor&) = delete;
  TypeDescriptor& operator=(const TypeDescriptor&) = delete;

  const std::type_index Index;
  const std::string ShortName;  // without namespace
  const std::string FullName;   // with namespace
  const TypeCategory Category;
  const bool IsEnum;
  const std::optional<RecordKind> Record;  // set for declared records
  // The creation chain for this type: the steps before the registered
  // creators, and the last step after them. Each gives null when no step applies.
  const Factory Create;
  const Factory CreateLast;

  bool IsValueType() const { return Category != TypeCategory::Reference; }
  // A record's members in order-number order; null for other types.
  const std::vector<CachedProperty>* Properties() const { return properties_(); }
  bool operator==(const TypeDescriptor& other) const { return this == &other; }

  // The codec registered for the type, or null.
  Codec RegisteredCodec() const { return codec_.load(); }
  void Register(Codec codec) const { codec_.store(std::move(codec)); }

 private:
  PropertyList properties_;
  mutable platform::AtomicSharedPtr<const DataTypes::BaseDataType<>> codec_;
};

namespace detail {
const TypeDescriptor& AddType(std::unique_ptr<TypeDescriptor> descriptor);
}  // namespace detail

namespace detail {
// The descriptor of T as it is made on first use, with T's creation chain.
// For a declared record only its family's source calls it (codec_family.h).
template <class T>
const TypeDescriptor& MakeTypeOf() {
  static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "TypeOf takes a plain type");
  static const TypeDescriptor& descriptor = detail::AddType(std::make_unique<TypeDescriptor>(
      std::type_index(typeid(T)), TypeName<T>::Short(), TypeName<T>::Full(), CategoryOf<T>, std::is_enum_v<T>,
      [] () -> std::optional<RecordKind> {
        if constexpr (DeclaredRecord<T>) return T::OrvRecordKind_;
        else return std::nullopt;
      }(),
      &CodecFactory<T>::Create, &CodecFactory<T>::CreateLast, &detail::PropertiesOf<T>));
  return descriptor;
}
}  // namespace detail

// An enumeration's descriptor, defined where a codec family source uses the
// enumeration (codec_family.h): reading one elsewhere compiles none of its
// codec, and a unit whose enumeration is in no linked family fails to link,
// naming EnumCodecFamily<E>::TypeOf.
template <class E>
struct EnumCodecFamily {
  static const TypeDescriptor& TypeOf();
};

// The descriptor of T, made once. A declared record's comes from its family's
// source and an enumeration's from a family that uses it, so using either
// here compiles none of its codec.
template <class T>
const TypeDescriptor& TypeOf() {
  if constexpr (DeclaredRecord<T>) return OrvTypeOf(static_cast<T*>(nullptr));
  else if constexpr (std::is_enum_v<T>) return EnumCodecFamily<T>::TypeOf();
  else return detail::MakeTypeOf<T>();
}

// The descriptor of a C++ type that has one already (TypeOf was called), or null.
const TypeDescriptor* FindType(std::type_index type);

}  // namespace Orvendal::ByteParser

#include "libs/serializer/creation_chain.h"
#include "libs/serializer/record_accessors.h"
