#pragma once
// The member accessors of a declared record: the members in order-number
// order, each with its name, marks, the descriptor of the type whose codec
// serves it, and untyped get and set. Built once per record type from its
// declaration.
#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "libs/serializer/object.h"
#include "libs/serializer/record_decl.h"
#include "libs/serializer/type_descriptor.h"
#include "platform/system/exceptions.h"

namespace Orvendal::ByteParser {

class CachedProperty {
 public:
  using Getter = Object (*)(const Object& instance);
  using Setter = void (*)(Object& instance, const Object& value);

  CachedProperty(std::string_view name, const TypeDescriptor& type, bool isValueType, int order, bool isRequired,
                 bool isSensitive, std::string_view description, Getter getter, Setter setter)
      : PropertyName(name), PropertyType(type), PropertyTypeIsValueType(isValueType), Order(order),
        IsRequired(isRequired), IsSensitive(isSensitive), Description(description), getter_(getter), setter_(setter) {}

  const std::string_view PropertyName;
  // The type whose codec serves the member (for std::optional<std::string>
  // that is std::string).
  const TypeDescriptor& PropertyType;
  const bool PropertyTypeIsValueType;
  const int Order;
  const bool IsRequired;
  const bool IsSensitive;
  const std::string_view Description;

  // The member of the record held by `instance`; no value for an absent
  // optional value or a null reference. Throws InvalidCastException when
  // `instance` holds no record of the member's owner type.
  Object GetValue(const Object& instance) const { return getter_(instance); }
  // Stores into the record held by `instance` itself. No value on a plain
  // value member throws NullReferenceException, a value of another type
  // InvalidCastException.
  void SetValue(Object& instance, const Object& value) const { setter_(instance, value); }

 private:
  Getter getter_;
  Setter setter_;
};

namespace detail {

template <class T, size_t I>
CachedProperty MakeProperty() {
  static constexpr auto decl = RecordOf<T>();
  static constexpr const auto& member = std::get<I>(decl.Members_);
  using M = typename std::remove_cvref_t<decltype(member)>::Type;
  using Traits = MemberTraits<M>;
  using C = typename Traits::CodecType;
  constexpr bool isValue = Traits::Shape == MemberShape::PlainValue || Traits::Shape == MemberShape::OptionalValue;
  auto get = [](const Object& instance) -> Object {
    const T* record = instance.TryGet<T>();
    if (!record) throw platform::InvalidCastException();
    const C* value = Traits::Get(record->*member.Ptr);
    return value ? Object(*value) : Object();
  };
  auto set = [](Object& instance, const Object& value) {
    T* record = instance.TryGetMutable<T>();
    if (!record) throw platform::InvalidCastException();
    M& target = record->*member.Ptr;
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
  };
  return CachedProperty(member.Name, TypeOf<C>(), isValue, member.Order, member.IsRequired, member.IsSensitive,
                        member.Description, get, set);
}

template <class T>
const std::vector<CachedProperty>& RecordProperties() {
  static const std::vector<CachedProperty> properties = [] {
    return [&]<size_t... I>(std::index_sequence<I...>) {
      std::vector<CachedProperty> list;
      list.reserve(sizeof...(I));
      (list.push_back(MakeProperty<T, I>()), ...);
      return list;
    }(std::make_index_sequence<decltype(RecordOf<T>())::Count>{});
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
