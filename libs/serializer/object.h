#pragma once
// The untyped value: a value of any type with its run-time type, or no value.
// The untyped half of the codec contract, positional rows and the by-type
// entry points use it; the typed half never boxes.
//
// An optional value without a value and a null shared pointer become no
// value; an optional value with one holds the inner value. Enumerations and
// integers also remember their bits and underlying integer type, so a codec
// can take an enumeration out of an integer of the same width and back.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "libs/serializer/record_decl.h"
#include "libs/serializer/value_text.h"

namespace Orvendal::ByteParser {

class Object {
 public:
  Object() = default;
  Object(std::nullptr_t) {}
  Object(const char* text) : Object(std::string(text)) {}

  template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Object> && !std::is_same_v<std::decay_t<T>, const char*> &&
             !std::is_same_v<std::decay_t<T>, char*>)
  Object(T&& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (IsOptional<V>::value) {
      if (value) *this = Object(*std::forward<T>(value));
    } else if constexpr (IsSharedPtr<V>::value) {
      if (value) {
        text_ = &TextOf<V>;
        value_ = std::forward<T>(value);
      }
    } else {
      text_ = &TextOf<V>;
      if constexpr (std::is_enum_v<V>) {
        underlying_ = &typeid(std::underlying_type_t<V>);
        bits_ = static_cast<int64_t>(value);
      } else if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
        underlying_ = &typeid(V);
        bits_ = static_cast<int64_t>(value);
      }
      value_ = std::forward<T>(value);
    }
  }

  // Holds a new V{} in place of what it held, and gives it (records and
  // other values kept as they are, not optionals or shared pointers).
  template <class V>
  V& Emplace() {
    static_assert(!IsOptional<V>::value && !IsSharedPtr<V>::value && !std::is_enum_v<V> && !std::is_integral_v<V>);
    text_ = &TextOf<V>;
    underlying_ = nullptr;
    return value_.emplace<V>();
  }

  bool HasValue() const { return value_.has_value(); }
  // typeid(void) for no value.
  std::type_index Type() const { return std::type_index(value_.type()); }

  // The held value when it is exactly a T, else null.
  template <class T>
  const T* TryGet() const { return std::any_cast<T>(&value_); }
  template <class T>
  T* TryGetMutable() { return std::any_cast<T>(&value_); }

  // The held value's own text ("" for no value), as messages show it.
  std::string ToString() const { return text_ ? text_(value_) : std::string(); }

  // A T taken out of the held value: exactly a T, or for enumerations and
  // integers any enumeration or integer of the same underlying type.
  template <class T>
  std::optional<T> As() const {
    if (const T* v = TryGet<T>()) return *v;
    if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
      using U = typename Underlying<T>::type;
      if (underlying_ && *underlying_ == typeid(U)) return static_cast<T>(static_cast<U>(bits_));
    }
    return std::nullopt;
  }

 private:
  template <class T>
  struct IsOptional : std::false_type {};
  template <class T>
  struct IsOptional<std::optional<T>> : std::true_type {};
  template <class T>
  struct IsSharedPtr : std::false_type {};
  template <class T>
  struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
  template <class T, bool = std::is_enum_v<T>>
  struct Underlying {
    using type = std::underlying_type_t<T>;
  };
  template <class T>
  struct Underlying<T, false> {
    using type = T;
  };

  template <class V>
  static std::string TextOf(const std::any& value) { return ValueText(*std::any_cast<V>(&value)); }

  std::any value_;
  std::string (*text_)(const std::any&) = nullptr;
  const std::type_info* underlying_ = nullptr;
  int64_t bits_ = 0;
};

template <>
struct HasCodec<Object> : std::true_type {};

}  // namespace Orvendal::ByteParser
