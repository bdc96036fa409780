#pragma once
// Angles in degrees brought into the short range around zero.
#include "libs/game_utils/vector_types.h"

namespace Quellbay::Utils {

class AngleUtils {
 public:
  // angle - 360 * (whole part / 180), integer division. Only angles within
  // one turn land in [-180, 180] (360 gives -360). The whole part saturates
  // at the int32 bounds and is 0 for NaN, so NaN comes back unchanged.
  static float CalculateShortAngle(float angle);
  static Vector3 CalculateShortVector3(Vector3 vector) {
    return {CalculateShortAngle(vector.x), CalculateShortAngle(vector.y), CalculateShortAngle(vector.z)};
  }
};

}  // namespace Quellbay::Utils
