/*
 * Subtracts 360 degrees for each whole 180 counted: 270 becomes -90, 180.5 becomes -179.5.
 */
#include "libs/game_utils/angle_utils.h"

#include "libs/foundation/numbers_extensions.h"

namespace Quellbay::Utils {

float AngleUtils::CalculateShortAngle(float angle) {
  const int32_t turns = NumbersExtensions::TruncateToInt(angle) / 180;
  return angle - 360.0f * static_cast<float>(turns);
}

}  // namespace Quellbay::Utils
