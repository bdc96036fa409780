#pragma once
// Keeps every pulse and continuous haptic it is asked for, in order, and
// plays none. A test that orders pulses among other calls of its own hears
// each pulse through OnHaptic as it is recorded.
#include <functional>
#include <iosfwd>
#include <vector>

#include "game/services/app_services/vibration_system.h"

namespace game::services::app_services {
// Test failures name the type rather than its number.
void PrintTo(HapticType type, std::ostream* os);
}  // namespace game::services::app_services

namespace game::services::app_services::testing {

class RecordingVibrationSystem final : public IVibrationSystem {
 public:
  struct ContinuousStart {
    HapticType Type;
    float Duration;
    bool operator==(const ContinuousStart&) const = default;
  };

  void Haptic(HapticType type) override;
  void StartContinuousHaptic(HapticType type, float duration = 0) override;
  void StopContinuousHaptic() override;

  std::vector<HapticType> Haptics;
  std::vector<ContinuousStart> ContinuousStarts;
  int ContinuousStops = 0;
  std::function<void(HapticType)> OnHaptic;
};

}  // namespace game::services::app_services::testing
