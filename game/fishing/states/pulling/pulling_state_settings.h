#pragma once
// The pulling state's designer settings, also read by the failure state
// (the rod's spring back and the wait before the failure screen) and by
// the trajectory fish movement.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game::fishing {

class PullingStateSettings {
 public:
  // Seconds of unscaled time the rod keeps moving after a fight.
  float RodWobbleFadeOffTime = 1;
  float DelayBeforeLoosePopup = 0.5f;
  float RodRecoverToDefaultStateDuration = 0.3f;
  // Leave at once as a catch: no fight, no report.
  bool SkipState = false;
  bool EndlessPulling = false;
  bool UseTrajectory = false;
  bool OverrideTrajectorySpeed = false;
  bool DebugNewTapMechanicsState = false;

  // Designer JSON with the field names; an absent value keeps its default,
  // one of the wrong kind is a FormatException naming `file` and the value.
  static std::shared_ptr<PullingStateSettings> FromJson(const nlohmann::json& values, const std::string& file);
};

}  // namespace game::fishing
