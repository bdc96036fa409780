#pragma once
// The text conversion a value's own type gives it: decimal integers, "True"
// and "False", the general numeric format for floating point (7 significant
// digits for a float, 15 for a double, a point as decimal separator whatever
// the locale), a member's name for an enumeration, ToString() where a type
// has one, the empty text for an absent value.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "libs/serializer/enum_decl.h"

namespace Orvendal::ByteParser {

std::string FloatText(float value);
std::string DoubleText(double value);

template <class T>
concept HasToString = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
std::string ValueText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
  else if constexpr (std::is_same_v<T, float>) return FloatText(value);
  else if constexpr (std::is_same_v<T, double>) return DoubleText(value);
  else if constexpr (std::is_integral_v<T>) return std::to_string(value);
  else if constexpr (std::is_same_v<T, std::string>) return value;
  else if constexpr (DeclaredEnum<T>) return EnumToString(value);
  else if constexpr (std::is_enum_v<T>) return std::to_string(static_cast<std::underlying_type_t<T>>(value));
  else if constexpr (HasToString<T>) return value.ToString();
  else if constexpr (requires { value.has_value(); *value; }) return value ? ValueText(*value) : std::string();
  else if constexpr (requires { value.get(); *value; }) return value ? ValueText(*value) : std::string();
  else return std::string();
}

}  // namespace Orvendal::ByteParser
