#pragma once
// Designer values of the duel state.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game::features::duels {

struct DuelStateSettings {
  static constexpr const char* AssetName = "DuelStateSettings";

  // Seconds between the server's finish and leaving the duel state.
  float PostDelay = 0;

  // Fields left out keep their defaults; a field of the wrong kind is refused.
  static std::shared_ptr<DuelStateSettings> FromJson(const nlohmann::json& values, const std::string& source = AssetName);
};

}  // namespace game::features::duels
