/*
 * Turns parsed JSON into matchmaking settings by reading the two bounds of the search time into a
 * newly made object that starts from the struct's defaults.
 */
#include "game/features/duels/states/matchmaking_state_settings.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

namespace game::features::duels {

std::shared_ptr<MatchmakingStateSettings> MatchmakingStateSettings::FromJson(const nlohmann::json& values, const std::string& source) {
  const services::balancing::AssetReader reader(source.c_str());
  if (!values.is_object()) reader.Refuse("the asset", "an object");
  auto settings = std::make_shared<MatchmakingStateSettings>();
  const nlohmann::json& range = reader.Object(values, "OpponentSearchTime", "the asset");
  // Both bounds are written straight into the settings; their order is not compared here.
  reader.Float(range, "Min", "the asset.OpponentSearchTime", settings->OpponentSearchTime.Min);
  reader.Float(range, "Max", "the asset.OpponentSearchTime", settings->OpponentSearchTime.Max);
  return settings;
}

}  // namespace game::features::duels
