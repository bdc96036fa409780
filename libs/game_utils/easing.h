#pragma once
// The named easing curves, held by number in tuning assets, and the table
// that turns a curve name into a curve function. All arithmetic is in 32-bit
// floats; no curve clamps its input.
#include <cstdint>

#include "libs/serializer/enum_decl.h"

namespace Quellbay::Utils {

ORV_ENUM(EasingFunctions, int32_t, "Quellbay.Utils", Linear = 0, QuadraticIn = 1, QuadraticOut = 2,
         QuadraticInOut = 3, CubicIn = 4, CubicOut = 5, CubicInOut = 6, QuarticIn = 7, QuarticOut = 8,
         QuarticInOut = 9, QuinticIn = 10, QuinticOut = 11, QuinticInOut = 12, SinusoidalIn = 13,
         SinusoidalOut = 14, SinusoidalInOut = 15, ExponentialIn = 16, ExponentialOut = 17, ExponentialInOut = 18,
         CircularIn = 19, CircularOut = 20, CircularInOut = 21, BackIn = 22, BackOut = 23, BackInOut = 24,
         ElasticIn = 25, ElasticOut = 26, ElasticInOut = 27, CustomAnimationCurve = 28, CustomHugeOut = 29,
         CustomOne = 30)

using EasingDelegate = float (*)(float time);

namespace Easing {
inline constexpr float Pi = 3.1415927f;
inline constexpr float TwoPi = 6.2831855f;

namespace Quadratic {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Quadratic
namespace Cubic {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Cubic
namespace Quartic {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Quartic
namespace Quintic {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Quintic
namespace Sinusoidal {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Sinusoidal
namespace Exponential {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Exponential
namespace Circular {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Circular
namespace Back {
inline constexpr float s = 1.70158f;
inline constexpr float s2 = 2.5949095f;
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Back
namespace Elastic {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Elastic
namespace Custom {
// The y of the cubic Bezier (0,1) (0.5,2) (0.5,2) (1,1): 1 at both ends, 1.75 midway.
float HugeOut(float k);
float One(float k);
}  // namespace Custom
}  // namespace Easing

class EasingFunctionsUtils {
 public:
  // CustomAnimationCurve (the asset's own curve) and numbers outside the
  // enum have no entry: KeyNotFoundException.
  static EasingDelegate GetEasingMethod(EasingFunctions function);
  static float EaseValue(float value, EasingFunctions function) { return GetEasingMethod(function)(value); }
};

}  // namespace Quellbay::Utils
