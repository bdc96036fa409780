/*
 * Refuses a JSON value that is not an object before creating anything, then reads the two bounds
 * of the band over their in-class defaults.
 */
#include "game/fishing/pulling/settings/unbreakable_line_pulling_state_settings.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

namespace game::fishing::pulling {

std::shared_ptr<UnbreakableLinePullingStateSettings> UnbreakableLinePullingStateSettings::FromJson(
    const nlohmann::json& values) {
  constexpr const char* at = "UnbreakableLinePullingStateSettings";
  const services::balancing::AssetReader reader(at);
  if (!values.is_object()) reader.Refuse(at, "an object");
  auto settings = std::make_shared<UnbreakableLinePullingStateSettings>();
  // Each bound is read on its own: an object naming only MinPowerBarValue as 0.1 gives the band
  // 0.1 to 0.95.
  reader.Float(values, "MinPowerBarValue", at, settings->MinPowerBarValue);
  reader.Float(values, "MaxPowerBarValue", at, settings->MaxPowerBarValue);
  return settings;
}

}  // namespace game::fishing::pulling
