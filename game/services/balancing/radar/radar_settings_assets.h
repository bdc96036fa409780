#pragma once
// The radar and rod button assets from the designer values of the project
// template's catalogue file. A value of the wrong kind refuses the whole
// asset with a FormatException naming the asset and the value; an absent
// value keeps its default.
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace game::services::balancing {

class RadarLocationConfigs;
class ScriptableObjectTargetSplashConfig;
class RodButtonSettings;

// {"_configs": [{"Key": location id, "Value": {"_fieldSize": {"LeftEdge", "RightEdge",
// "Height", "VerticalPositionOffset"}, "_markerSpeed", "_defaultMarkerDirection",
// "_defaultMarkerPosition"}}]}
std::shared_ptr<RadarLocationConfigs> ReadRadarLocationConfigs(const nlohmann::json& designerValues);
// {"_timeRange": {"MinTime", "MaxTime"}}
std::shared_ptr<ScriptableObjectTargetSplashConfig> ReadTargetSplashConfig(const nlohmann::json& designerValues);
// {"_effectPeriod": seconds}
std::shared_ptr<RodButtonSettings> ReadRodButtonSettings(const nlohmann::json& designerValues);

}  // namespace game::services::balancing
