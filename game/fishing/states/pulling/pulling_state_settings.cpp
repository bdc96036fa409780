/*
 * Builds the settings object from designer JSON by laying the values found over the defaults in
 * the class.
 */
#include "game/fishing/states/pulling/pulling_state_settings.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

namespace game::fishing {

std::shared_ptr<PullingStateSettings> PullingStateSettings::FromJson(const nlohmann::json& values, const std::string& file) {
  const services::balancing::AssetReader reader(file.c_str());
  const std::string at = "PullingStateSettings";
  // The root is checked first, as the named lookups below need an object.
  if (!values.is_object()) reader.Refuse(at, "an object");
  auto settings = std::make_shared<PullingStateSettings>();
  // Each field is passed as the place to write to, so it holds its default until a value is read.
  // A new setting needs its own line here, or the JSON cannot change it.
  reader.Float(values, "RodWobbleFadeOffTime", at, settings->RodWobbleFadeOffTime);
  reader.Float(values, "DelayBeforeLoosePopup", at, settings->DelayBeforeLoosePopup);
  reader.Float(values, "RodRecoverToDefaultStateDuration", at, settings->RodRecoverToDefaultStateDuration);
  reader.Bool(values, "SkipState", at, settings->SkipState);
  reader.Bool(values, "EndlessPulling", at, settings->EndlessPulling);
  reader.Bool(values, "UseTrajectory", at, settings->UseTrajectory);
  reader.Bool(values, "OverrideTrajectorySpeed", at, settings->OverrideTrajectorySpeed);
  reader.Bool(values, "DebugNewTapMechanicsState", at, settings->DebugNewTapMechanicsState);
  return settings;
}

}  // namespace game::fishing
