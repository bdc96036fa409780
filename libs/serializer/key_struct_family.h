#pragma once
// Key-struct families: where each key struct's text form and text parse are
// compiled, once. The header declares the structs as it did; their family's
// source, at namespace scope, lists them:
//
//   #include "libs/serializer/key_struct_family.h"
//   ORV_DEFINE_KEY_STRUCTS(ItemLevel, ItemTypeItemId)
//
// Every other unit links to their ToString and text constructors.
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "libs/serializer/key_struct.h"
#include "libs/serializer/preprocessor.h"

namespace Orvendal::ByteParser {

template <class T>
std::string KeyStructFamily<T>::Text(const T& value) {
  return KeyStructs::Text(value);
}

template <class T>
void KeyStructFamily<T>::Parse(T& value, std::string_view text) {
  KeyStructs::ParseJoined(value, text, T::OrvTextParse);
}

namespace detail {
template <KeyStruct T>
constexpr auto ParseOf() {
  if constexpr (requires { T::OrvTextParse; }) return &KeyStructFamily<T>::Parse;
  else return nullptr;
}
// The family's members of each listed struct, referenced from an object the
// family source emits, so that they are compiled there and linked from there.
template <KeyStruct... T>
inline constexpr auto KeyStructMembers = std::tuple{std::pair{&KeyStructFamily<T>::Text, ParseOf<T>()}...};
}  // namespace detail

}  // namespace Orvendal::ByteParser

#define ORV_DEFINE_KEY_STRUCTS(...)                                                            \
  namespace {                                                                                  \
  [[gnu::used]] constexpr const auto& ORV_PP_CAT(OrvKeyStructs_, __LINE__) =                   \
      ::Orvendal::ByteParser::detail::KeyStructMembers<__VA_ARGS__>;                           \
  }
