#pragma once
// The phone's haptics as the interface needs them; the composition root
// adapts the haptics service to it.
#include <cstdint>

namespace game::ui {

enum class HapticType : int32_t { Light = 1, Medium = 2, Heavy = 3 };

class IVibrationSystem {
 public:
  virtual ~IVibrationSystem() = default;
  virtual void Haptic(HapticType type) = 0;
};

}  // namespace game::ui
