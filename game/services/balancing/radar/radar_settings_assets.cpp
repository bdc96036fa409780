/*
 * Turns parsed JSON into the radar layout, target splash and rod button assets. Each function
 * makes an asset holding its defaults, then lets a named AssetReader overwrite fields one at a
 * time. The path of each value is passed along so that a refusal can say where it happened. The
 * asset is returned only after the last read, so a refused one never reaches the caller half
 * filled.
 */
#include "game/services/balancing/radar/radar_settings_assets.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/services/balancing/rod_reward/rod_button_settings.h"

namespace game::services::balancing {

using nlohmann::json;

std::shared_ptr<RadarLocationConfigs> ReadRadarLocationConfigs(const json& designerValues) {
  const AssetReader reader("RadarLocationConfigs");
  auto asset = std::make_shared<RadarLocationConfigs>();
  // find on a JSON value that is not an object just returns end, so without this test an array or
  // a number would pass for an asset with no layouts.
  if (!designerValues.is_object()) reader.Refuse("the asset", "an object");
  const auto configs = designerValues.find("_configs");
  // A missing list gives an empty asset here, and the error comes later, when a layout is asked
  // for.
  if (configs == designerValues.end()) return asset;
  if (!configs->is_array()) reader.Refuse("_configs", "an array");
  for (size_t i = 0; i < configs->size(); ++i) {
    const std::string at = "_configs[" + std::to_string(i) + "]";
    const json& pair = (*configs)[i];
    // Key is the one value a pair must have. Left to its default, the layout would quietly be
    // filed under location 0.
    if (!pair.is_object() || !pair.contains("Key")) reader.Refuse(at, "a pair with a Key");
    int16_t locationId = 0;
    reader.Integer(pair, "Key", at, locationId);
    auto config = std::make_shared<RadarConfig>();
    const json& value = reader.Object(pair, "Value", at);
    const std::string valueAt = at + ".Value";
    const json& field = reader.Object(value, "_fieldSize", valueAt);
    // The path grows with the nesting: for the third pair it reads _configs[2].Value._fieldSize.
    const std::string fieldAt = valueAt + "._fieldSize";
    reader.Float(field, "LeftEdge", fieldAt, config->_fieldSize.LeftEdge);
    reader.Float(field, "RightEdge", fieldAt, config->_fieldSize.RightEdge);
    reader.Float(field, "Height", fieldAt, config->_fieldSize.Height);
    reader.Float(field, "VerticalPositionOffset", fieldAt, config->_fieldSize.VerticalPositionOffset);
    reader.Float(value, "_markerSpeed", valueAt, config->_markerSpeed);
    reader.Integer(value, "_defaultMarkerDirection", valueAt, config->_defaultMarkerDirection);
    reader.Float(value, "_defaultMarkerPosition", valueAt, config->_defaultMarkerPosition);
    // Pairs are kept in file order and repeated ids are not rejected. The lookup map built from
    // this list later takes the first of them.
    asset->_configs.emplace_back(locationId, std::move(config));
  }
  return asset;
}

std::shared_ptr<ScriptableObjectTargetSplashConfig> ReadTargetSplashConfig(const json& designerValues) {
  const AssetReader reader("ScriptableObjectTargetSplashConfig");
  auto asset = std::make_shared<ScriptableObjectTargetSplashConfig>();
  // The time range is one level down, so its parent object is fetched first and both times are
  // read from that.
  const json& range = reader.Object(designerValues, "_timeRange", "the asset");
  reader.Float(range, "MinTime", "_timeRange", asset->_timeRange.MinTime);
  reader.Float(range, "MaxTime", "_timeRange", asset->_timeRange.MaxTime);
  return asset;
}

std::shared_ptr<RodButtonSettings> ReadRodButtonSettings(const json& designerValues) {
  const AssetReader reader("RodButtonSettings");
  auto asset = std::make_shared<RodButtonSettings>();
  // The value sits directly on the asset, with no inner object to fetch, so the kind of the asset
  // is checked here.
  if (!designerValues.is_object()) reader.Refuse("the asset", "an object");
  reader.Float(designerValues, "_effectPeriod", "the asset", asset->_effectPeriod);
  return asset;
}

}  // namespace game::services::balancing
