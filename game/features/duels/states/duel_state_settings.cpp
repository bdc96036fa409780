/*
 * Builds the duel state's settings from a parsed JSON value through the shared asset reader.
 */
#include "game/features/duels/states/duel_state_settings.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

namespace game::features::duels {

std::shared_ptr<DuelStateSettings> DuelStateSettings::FromJson(const nlohmann::json& values, const std::string& source) {
  const services::balancing::AssetReader reader(source.c_str());
  // The shape is checked first, because the read below looks its key up in an object.
  if (!values.is_object()) reader.Refuse("the asset", "an object");
  auto settings = std::make_shared<DuelStateSettings>();
  reader.Float(values, "PostDelay", "the asset", settings->PostDelay);
  return settings;
}

}  // namespace game::features::duels
