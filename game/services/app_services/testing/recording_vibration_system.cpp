/*
 * Records haptic calls for tests to compare, and prints haptic types by name.
 */
#include "game/services/app_services/testing/recording_vibration_system.h"

#include <cstdint>
#include <ostream>

namespace game::services::app_services {

// The test framework finds this by argument-dependent lookup, so it has to stay in the namespace
// of HapticType and not in the testing one below.
void PrintTo(HapticType type, std::ostream* os) {
  // There is no default: a value without a case leaves the switch and is printed as its number.
  switch (type) {
    case HapticType::Light:
      *os << "Light";
      return;
    case HapticType::Soft:
      *os << "Soft";
      return;
    case HapticType::Medium:
      *os << "Medium";
      return;
    case HapticType::Heavy:
      *os << "Heavy";
      return;
    case HapticType::Selection:
      *os << "Selection";
      return;
    case HapticType::Success:
      *os << "Success";
      return;
  }
  *os << "HapticType(" << static_cast<int32_t>(type) << ")";
}

}  // namespace game::services::app_services

namespace game::services::app_services::testing {

void RecordingVibrationSystem::Haptic(HapticType type) {
  // Recorded before the callback runs, so OnHaptic already finds this pulse at the end of Haptics.
  Haptics.push_back(type);
  if (OnHaptic) OnHaptic(type);
}

void RecordingVibrationSystem::StartContinuousHaptic(HapticType type, float duration) {
  ContinuousStarts.push_back({type, duration});
}

void RecordingVibrationSystem::StopContinuousHaptic() { ++ContinuousStops; }

}  // namespace game::services::app_services::testing
