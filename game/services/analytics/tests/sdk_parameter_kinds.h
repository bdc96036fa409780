#pragma once
// The golden form of an event's parameters: "name:kind" in order, the kind
// text, int or float (a missing text is still a text).
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/services/analytics/analytics_sdk_model.h"

namespace game::services::analytics::testing {

inline std::vector<std::string> NamesAndKinds(const SdkParameters& parameters) {
  std::vector<std::string> out;
  for (const auto& parameter : parameters) {
    const char* kind = std::visit(
        [](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, int64_t>) return "int";
          else if constexpr (std::is_same_v<T, double>) return "float";
          else return "text";
        },
        parameter.Value);
    out.push_back(parameter.Name + ":" + kind);
  }
  return out;
}

}  // namespace game::services::analytics::testing
