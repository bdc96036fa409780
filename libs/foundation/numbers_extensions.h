#pragma once
// Float-to-int conversions that never convert an out-of-range value
// directly: finite values past either int32 bound saturate at it; NaN, which
// no caller may pass, gives 0.
#include <cmath>
#include <cstdint>

namespace Quellbay::Utils {

class NumbersExtensions {
 public:
  // Nearest whole number, an exact half to the even neighbour (2.5 -> 2,
  // -2.5 -> -2). Infinities saturate.
  static int32_t RoundToInt(double value) { return TruncateToInt(RoundHalfToEven(value)); }
  // The float is widened to double first.
  static int32_t RoundToInt(float value) { return RoundToInt(static_cast<double>(value)); }

  // Truncation toward zero.
  static int32_t TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(value);
  }

  static double RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;  // exact for every double
    if (fraction < 0.5) return floor;
    if (fraction > 0.5) return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
  }
};

}  // namespace Quellbay::Utils
