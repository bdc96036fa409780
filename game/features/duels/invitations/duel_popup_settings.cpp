/*
 * Builds the popup settings from JSON: the shape is checked first, then the one time is read and
 * its range tested.
 */
#include "game/features/duels/invitations/duel_popup_settings.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

namespace game::features::duels {

std::shared_ptr<DuelPopupSettings> DuelPopupSettings::FromJson(const nlohmann::json& values, const std::string& source) {
  const services::balancing::AssetReader reader(source.c_str());
  if (!values.is_object()) reader.Refuse("the asset", "an object");
  auto settings = std::make_shared<DuelPopupSettings>();
  // The field already holds its default of 10 here, so a missing key still passes the range test
  // below.
  reader.Float(values, "TimeToHidePopup", "the asset", settings->TimeToHidePopup);
  // A popup that closes at once could never be answered.
  if (!(settings->TimeToHidePopup > 0)) reader.Refuse("the asset.TimeToHidePopup", "a positive number of seconds");
  return settings;
}

}  // namespace game::features::duels
