#pragma once
// The tension band a beginner's line is held in: the bar is clamped into it
// every frame, so it never reaches either breaking end.
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace game::fishing::pulling {

struct UnbreakableLinePullingStateSettings {
  float MinPowerBarValue = 0.05f;
  float MaxPowerBarValue = 0.95f;
  // {"MinPowerBarValue", "MaxPowerBarValue"}; an absent value keeps its
  // default, one of the wrong kind refuses the asset.
  static std::shared_ptr<UnbreakableLinePullingStateSettings> FromJson(const nlohmann::json& values);
};

}  // namespace game::fishing::pulling
