#pragma once
// The matchmaking state's designer values: how long the simulated opponent
// search runs, drawn anew for every search.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game::features::duels {

class MatchmakingStateSettings final {
 public:
  static constexpr const char* AssetName = "MatchmakingStateSettings";
  struct FloatRange {
    float Min = 0;
    float Max = 0;
  };

  // Seconds.
  FloatRange OpponentSearchTime;

  // Fields left out keep their defaults; a field of the wrong kind is refused.
  static std::shared_ptr<MatchmakingStateSettings> FromJson(const nlohmann::json& values, const std::string& source = AssetName);
};

}  // namespace game::features::duels
