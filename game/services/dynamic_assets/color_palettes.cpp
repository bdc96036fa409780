/*
 * Turns a type-erased palette key, and the type that was wanted instead, into text for the message
 * of a failed key cast. DescribeKey tries Describe on one type after another until one matches.
 */
#include "game/services/dynamic_assets/color_palettes.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace game::services::dynamic_assets::detail {

namespace {

template <class T>
bool Describe(const std::any& key, std::string& text) {
  if (const T* value = std::any_cast<T>(&key)) {
    if constexpr (std::is_same_v<T, std::string>)
      text = *value;
    else if constexpr (std::is_same_v<T, const char*>)
      text = *value ? *value : "";
    else
      text = std::to_string(*value);
    return true;
  }
  return false;
}

}  // namespace

std::string DescribeKey(const std::any& key) {
  std::string text;
  if (!key.has_value()) return text;
  // std::any_cast matches the exact type and never converts, so an int32_t key 7 stops at the
  // first try as "7".
  if (Describe<int32_t>(key, text) || Describe<int16_t>(key, text) || Describe<int64_t>(key, text) ||
      Describe<uint8_t>(key, text) || Describe<float>(key, text) || Describe<double>(key, text) ||
      Describe<std::string>(key, text) || Describe<const char*>(key, text))
    return text;
  // A key of another type shows its implementation-defined type name, not its value.
  return key.type().name();
}

std::string KeyTypeName(const std::type_info& type) {
  if (type == typeid(std::string)) return "String";
  if (type == typeid(int32_t)) return "Int32";
  if (type == typeid(int16_t)) return "Int16";
  return type.name();
}

}  // namespace game::services::dynamic_assets::detail
