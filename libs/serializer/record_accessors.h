#pragma once
// The member accessors of a declared record: the members in order-number
// order, each with its name, marks, the descriptor of the type whose codec
// serves it, its place in the record, and untyped get and set. Built once per
// record type from its declaration, in the record's family source.
//
// What is done with a member is compiled once per member type (MemberOps),
// not once per member of every record: a record adds its table and two
// casts, so a family of many records stays cheap to compile. The reflection,
// JSON and default paths walk this table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "libs/serializer/object.h"
#include "libs/serializer/record_decl.h"
#include "libs/serializer/type_descriptor.h"
#include "platform/system/exceptions.h"

namespace Orvendal::ByteParser {

namespace DataTypes {
template <class T>
class BaseDataType;
}  // namespace DataTypes

namespace detail {
// The operations on one member, by its declared type M; `member` points at
// an M inside a record, `codec` is the codec of the member's codec type.
struct MemberOps {
  MemberShape Shape;
  // The type whose codec serves the member.
  const TypeDescriptor& (*CodecType)();
  Object (*Get)(const void* member);
  void (*Set)(void* member, const Object& value);
  nlohmann::ordered_json (*ToJson)(const void* member, bool redact);
  // A missing member (null `json`) gets its type's empty value.
  void (*FromJson)(void* member, const nlohmann::ordered_json* json);
  // What an absent member holds: zero bytes for a plain value, else empty.
  void (*Blank)(void* member);
  // The codec's default value.
  void (*Default)(const DataTypes::BaseDataType<void>& codec, void* member);
  // The codec's text of the member ("" for none), and the member from a text.
  std::string (*Text)(const DataTypes::BaseDataType<void>& codec, const void* member);
  void (*Parse)(const DataTypes::BaseDataType<void>& codec, void* member, std::string_view text);
};
template <class M>
nlohmann::ordered_json MemberToJson(const void* member, bool redact);  // record_json.h
template <class M>
void MemberFromJson(void* member, const nlohmann::ordered_json* json);  // record_json.h
// dto_data_types.h
template <class M>
void BlankMember(void* member);
template <class M>
void DefaultMember(const DataTypes::BaseDataType<void>& codec, void* member);
template <class M>
std::string MemberText(const DataTypes::BaseDataType<void>& codec, const void* member);
template <class M>
void ParseMember(const DataTypes::BaseDataType<void>& codec, void* member, std::string_view text);
}  // namespace detail

class CachedProperty {
 public:
  // The record held by an Object, by the record's own cast; null for
  // anything else.
  using RecordAt = const void* (*)(const Object& instance);

  CachedProperty(std::string_view name, const TypeDescriptor& type, bool isValueType, int order, bool isRequired,
                 bool isSensitive, std::string_view description, size_t offset, const detail::MemberOps& ops,
                 RecordAt record)
      : PropertyName(name), PropertyType(type), PropertyTypeIsValueType(isValueType), Order(order),
        IsRequired(isRequired), IsSensitive(isSensitive), Description(description), Offset(offset), Ops(ops),
        record_(record) {}

  const std::string_view PropertyName;
  // The type whose codec serves the member (for std::optional<std::string>
  // that is std::string).
  const TypeDescriptor& PropertyType;
  const bool PropertyTypeIsValueType;
  const int Order;
  const bool IsRequired;
  const bool IsSensitive;
  const std::string_view Description;
  // Where the member lies in its record, and what can be done with it there.
  const size_t Offset;
  const detail::MemberOps& Ops;

  const void* In(const void* record) const { return static_cast<const char*>(record) + Offset; }
  void* In(void* record) const { return static_cast<char*>(record) + Offset; }

  // The member of the record held by `instance`; no value for an absent
  // optional value or a null reference. Throws InvalidCastException when
  // `instance` holds no record of the member's owner type.
  Object GetValue(const Object& instance) const { return Ops.Get(In(RecordIn(instance))); }
  // Stores into the record held by `instance` itself. No value on a plain
  // value member throws NullReferenceException, a value of another type
  // InvalidCastException.
  // (The record is the instance's own, so it may be changed through it.)
  void SetValue(Object& instance, const Object& value) const { Ops.Set(In(const_cast<void*>(RecordIn(instance))), value); }

 private:
  const void* RecordIn(const Object& instance) const {
    if (const void* record = record_(instance)) return record;
    throw platform::InvalidCastException();
  }

  RecordAt record_;
};

namespace detail {

template <class M>
Object GetMember(const void* member) {
  using Traits = MemberTraits<M>;
  const auto* value = Traits::Get(*static_cast<const M*>(member));
  return value ? Object(*value) : Object();
}

template <class M>
void SetMember(void* member, const Object& value) {
  using Traits = MemberTraits<M>;
  using C = typename Traits::CodecType;
  M& target = *static_cast<M*>(member);
  if constexpr (Traits::Shape == MemberShape::PlainValue || Traits::Shape == MemberShape::PlainReference) {
    if (!value.HasValue()) throw platform::NullReferenceException();
    auto v = value.As<M>();
    if (!v) throw platform::InvalidCastException();
    target = std::move(*v);
  } else {
    if (!value.HasValue()) {
      target = M{};
      return;
    }
    using Inner = std::conditional_t<IsStdOptional<C>::value, typename IsStdOptionalInner<C>::type, C>;
    const Inner* v = value.TryGet<Inner>();
    if (!v) throw platform::InvalidCastException();
    Traits::Set(target, C(*v));
  }
}

template <class M>
inline constexpr MemberOps kMemberOps{MemberTraits<M>::Shape,
                                      &TypeOf<typename MemberTraits<M>::CodecType>,
                                      &GetMember<M>,
                                      &SetMember<M>,
                                      &MemberToJson<M>,
                                      &MemberFromJson<M>,
                                      &BlankMember<M>,
                                      &DefaultMember<M>,
                                      &MemberText<M>,
                                      &ParseMember<M>};

// The T an Object holds, or null: the one typed cast of a record's untyped
// paths, shared by its member accessors and its codec.
template <class T>
const void* HeldRecord(const Object& instance) {
  return instance.TryGet<T>();
}

// One member line as data.
struct MemberRow {
  std::string_view Name;
  int Order;
  bool IsRequired;
  bool IsSensitive;
  std::string_view Description;
  const MemberOps* Ops;
};
template <class T, class M>
constexpr MemberRow RowOf(const MemberDecl<T, M>& member) {
  return {member.Name, member.Order, member.IsRequired, member.IsSensitive, member.Description, &kMemberOps<M>};
}

// The table from the rows and the members' offsets.
std::vector<CachedProperty> MakeProperties(const MemberRow* rows, const size_t* offsets, size_t count,
                                           CachedProperty::RecordAt record);

template <class T>
const std::vector<CachedProperty>& RecordProperties() {
  static const std::vector<CachedProperty> properties = [] {
    static constexpr auto rows = ApplyMembers([](const auto&... member) {
      return std::array<MemberRow, sizeof...(member)>{RowOf(member)...};
    }, RecordDeclOf<T>.Members_);
    // A blank record tells where each member lies.
    const T probe{};
    const auto offsets = ApplyMembers([&](const auto&... member) {
      return std::array<size_t, sizeof...(member)>{static_cast<size_t>(
          reinterpret_cast<const char*>(&(probe.*member.Ptr)) - reinterpret_cast<const char*>(&probe))...};
    }, RecordDeclOf<T>.Members_);
    return MakeProperties(rows.data(), offsets.data(), rows.size(), &HeldRecord<T>);
  }();
  return properties;
}

template <class T>
const std::vector<CachedProperty>* PropertiesOf() {
  if constexpr (DeclaredRecord<T>) return &RecordProperties<T>();
  else return nullptr;
}

}  // namespace detail
}  // namespace Orvendal::ByteParser
