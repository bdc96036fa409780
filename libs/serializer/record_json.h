#pragma once
// The JSON form of records and their member values, derived from the record
// declaration: an object of the members by name, in order-number order; null
// for an absent optional value or a null reference; enumerations as their
// numbers; identifiers as their text; NaN and infinities as the texts "NaN",
// "Infinity" and "-Infinity". The log form (redacted) writes "***" in place
// of every present sensitive member, at any depth.
//
// Any other type is the text of its codec. The composite codecs give their
// container types a JSON form by specialising JsonAdapter<T> with static
// ToJson(value, redact) and FromJson(json).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/serializer/base_library.h"
#include "libs/serializer/record_decl.h"
#include "libs/serializer/value_types.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace Orvendal::ByteParser::Json {

using Json = nlohmann::ordered_json;
inline constexpr std::string_view kMasked = "***";

template <class T>
struct JsonAdapter;
template <class T>
concept HasJsonAdapter = requires(const T& v, const Json& j) {
  { JsonAdapter<T>::ToJson(v, true) } -> std::convertible_to<Json>;
  { JsonAdapter<T>::FromJson(j) } -> std::convertible_to<T>;
};

template <class T>
Json ToJson(const T& value, bool redact);
template <class T>
T FromJson(const Json& json);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class F>
Json FloatingToJson(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if constexpr (std::is_same_v<F, float>) {
    // The float's shortest text that reads back ("R") as a double, so 0.1f
    // stays 0.1 and every float comes back unchanged.
    const std::string text = platform::FormatNumber(value, "R", true);
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
  } else {
    return value;
  }
}

template <class F>
F FloatingFromJson(const Json& json) {
  if (json.is_string()) {
    const auto& s = json.get_ref<const std::string&>();
    if (s == "NaN") return std::numeric_limits<F>::quiet_NaN();
    if (s == "Infinity") return std::numeric_limits<F>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<F>::infinity();
    throw platform::FormatException("'" + s + "' is not a number.");
  }
  if (!json.is_number()) throw platform::FormatException("Expected a number, found " + std::string(json.type_name()) + ".");
  return static_cast<F>(json.get<double>());
}

template <class I>
I IntegerFromJson(const Json& json) {
  if (json.is_number_unsigned()) {
    const auto v = json.get<uint64_t>();
    if (!std::in_range<I>(v)) throw platform::OverflowException();
    return static_cast<I>(v);
  }
  if (json.is_number_integer()) {
    const auto v = json.get<int64_t>();
    if (!std::in_range<I>(v)) throw platform::OverflowException();
    return static_cast<I>(v);
  }
  throw platform::FormatException("Expected an integer, found " + std::string(json.type_name()) + ".");
}

// A record's members by name, through its member table (record_accessors.h).
Json RecordToJson(const void* record, const std::vector<CachedProperty>& members, bool redact);
void RecordFromJson(void* record, const std::vector<CachedProperty>& members, const Json& json);

template <class T>
Json RecordToJson(const T& value, bool redact) {
  return RecordToJson(&value, *TypeOf<T>().Properties(), redact);
}

template <class T>
T RecordFromJson(const Json& json) {
  T value{};
  RecordFromJson(&value, *TypeOf<T>().Properties(), json);
  return value;
}

}  // namespace detail

template <class T>
Json ToJson(const T& value, bool redact) {
  if constexpr (HasJsonAdapter<T>) return JsonAdapter<T>::ToJson(value, redact);
  else if constexpr (std::is_same_v<T, bool>) return value;
  else if constexpr (std::is_floating_point_v<T>) return detail::FloatingToJson(value);
  else if constexpr (std::is_integral_v<T>) return value;
  else if constexpr (std::is_enum_v<T>) return static_cast<std::underlying_type_t<T>>(value);
  else if constexpr (std::is_same_v<T, std::string>) return value;
  else if constexpr (std::is_same_v<T, Types::Guid>) return value.ToString();
  else if constexpr (IsStdOptional<T>::value || detail::IsSharedPtr<T>::value) return value ? ToJson(*value, redact) : Json();
  else if constexpr (detail::IsVector<T>::value) {
    Json out = Json::array();
    for (const auto& e : value) out.push_back(ToJson(e, redact));
    return out;
  } else if constexpr (DeclaredRecord<T>) return detail::RecordToJson(value, redact);
  else return BaseLibrary::GetValue<T>()->ToViewString(value);  // any other type: its codec's text
}

template <class T>
T FromJson(const Json& json) {
  if constexpr (HasJsonAdapter<T>) return JsonAdapter<T>::FromJson(json);
  else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) throw platform::FormatException("Expected a boolean, found " + std::string(json.type_name()) + ".");
    return json.get<bool>();
  } else if constexpr (std::is_floating_point_v<T>) return detail::FloatingFromJson<T>(json);
  else if constexpr (std::is_integral_v<T>) return detail::IntegerFromJson<T>(json);
  else if constexpr (std::is_enum_v<T>) return static_cast<T>(detail::IntegerFromJson<std::underlying_type_t<T>>(json));
  else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) throw platform::FormatException("Expected a text, found " + std::string(json.type_name()) + ".");
    return json.get<std::string>();
  } else if constexpr (std::is_same_v<T, Types::Guid>) return Types::Guid::Parse(FromJson<std::string>(json));
  else if constexpr (IsStdOptional<T>::value) {
    if (json.is_null()) return T();
    return T(FromJson<typename T::value_type>(json));
  } else if constexpr (detail::IsSharedPtr<T>::value) {
    if (json.is_null()) return T();
    return std::make_shared<typename T::element_type>(FromJson<typename T::element_type>(json));
  } else if constexpr (detail::IsVector<T>::value) {
    if (!json.is_array()) throw platform::FormatException("Expected an array, found " + std::string(json.type_name()) + ".");
    T out;
    out.reserve(json.size());
    for (const auto& e : json) out.push_back(FromJson<typename T::value_type>(e));
    return out;
  } else if constexpr (DeclaredRecord<T>) return detail::RecordFromJson<T>(json);
  else return BaseLibrary::GetValue<T>()->ParseValue(FromJson<std::string>(json));
}

}  // namespace Orvendal::ByteParser::Json

namespace Orvendal::ByteParser::detail {
template <class M>
nlohmann::ordered_json MemberToJson(const void* member, bool redact) {
  return Json::ToJson(*static_cast<const M*>(member), redact);
}
template <class M>
void MemberFromJson(void* member, const nlohmann::ordered_json* json) {
  *static_cast<M*>(member) = json ? Json::FromJson<M>(*json) : M{};
}
}  // namespace Orvendal::ByteParser::detail

// Declared records convert to and from JSON wherever nlohmann meets them
// (the JSON facade's Serialize and Deserialize included).
template <class T>
struct nlohmann::adl_serializer<T, std::enable_if_t<Orvendal::ByteParser::DeclaredRecord<T>>> {
  template <class J>
  static void to_json(J& json, const T& value) {
    json = Orvendal::ByteParser::Json::ToJson(value, false);
  }
  template <class J>
  static void from_json(const J& json, T& value) {
    value = Orvendal::ByteParser::Json::FromJson<T>(Orvendal::ByteParser::Json::Json(json));
  }
};
