/*
 * Computes easing curves as plain functions of a progress value and looks them up by enum number.
 * Each In curve starts slowly and its Out is the same shape turned about (0.5, 0.5). InOut doubles
 * k, runs a half-height In while the doubled value is below 1 and a shifted half-height Out after
 * that, so the halves meet at 0.5. GetEasingMethod picks a function from a constant table whose
 * order must match the enum's numbers. Nothing here keeps state between calls.
 */
#include "libs/game_utils/easing.h"

#include <array>
#include <cmath>

#include "libs/game_utils/bezier_curve.h"
#include "libs/serializer/enum_family.h"
#include "platform/system/exceptions.h"

namespace Quellbay::Utils {

ORV_DEFINE_ENUMS(EasingFunctions)

namespace Easing {
namespace {
// Two to the power x, not x squared: Pow2(3) is 8.
float Pow2(float x) { return std::exp2(x); }
}  // namespace

float Quadratic::In(float k) { return k * k; }
float Quadratic::Out(float k) { return k * (2.0f - k); }
float Quadratic::InOut(float k) {
  const float k2 = 2.0f * k;
  if (k2 < 1.0f) return 0.5f * k2 * k2;
  // For k = 0.75, m is 0.5 and the result is -0.5 * (0.5 * -1.5 - 1) = 0.875.
  const float m = k2 - 1.0f;
  return -0.5f * (m * (m - 2.0f) - 1.0f);
}

float Cubic::In(float k) { return k * k * k; }
float Cubic::Out(float k) {
  const float m = k - 1.0f;
  return m * m * m + 1.0f;
}
float Cubic::InOut(float k) {
  const float k2 = 2.0f * k;
  if (k2 < 1.0f) return 0.5f * k2 * k2 * k2;
  // Moves the second half onto -1..0, where the cube climbs back to zero: k = 0.75 gives m = -0.5
  // and 0.5 * (-0.125 + 2) = 0.9375.
  const float m = k2 - 2.0f;
  return 0.5f * (m * m * m + 2.0f);
}

float Quartic::In(float k) { return k * k * k * k; }
float Quartic::Out(float k) {
  const float m = k - 1.0f;
  // An even power of m is positive, so it is subtracted from 1; the odd powers in Cubic and
  // Quintic are negative here and are added.
  return 1.0f - m * m * m * m;
}
float Quartic::InOut(float k) {
  const float k2 = 2.0f * k;
  if (k2 < 1.0f) return 0.5f * k2 * k2 * k2 * k2;
  const float m = k2 - 2.0f;
  return -0.5f * (m * m * m * m - 2.0f);
}

float Quintic::In(float k) { return k * k * k * k * k; }
float Quintic::Out(float k) {
  const float m = k - 1.0f;
  return m * m * m * m * m + 1.0f;
}
float Quintic::InOut(float k) {
  const float k2 = 2.0f * k;
  if (k2 < 1.0f) return 0.5f * k2 * k2 * k2 * k2 * k2;
  const float m = k2 - 2.0f;
  return 0.5f * (m * m * m * m * m + 2.0f);
}

float Sinusoidal::In(float k) { return 1.0f - std::cos(k * Pi / 2.0f); }
float Sinusoidal::Out(float k) { return std::sin(k * Pi / 2.0f); }
float Sinusoidal::InOut(float k) { return 0.5f * (1.0f - std::cos(Pi * k)); }

// The power alone gives 2^-10, about 0.001, at k = 0, so the exact test makes the curve start at
// 0. Out does the same for its end at 1.
float Exponential::In(float k) { return k == 0.0f ? 0.0f : Pow2(10.0f * (k - 1.0f)); }
float Exponential::Out(float k) { return k == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * k); }
float Exponential::InOut(float k) {
  if (k == 0.0f) return 0.0f;
  if (k == 1.0f) return 1.0f;
  const float k2 = 2.0f * k;
  if (k2 < 1.0f) return 0.5f * Pow2(10.0f * (k2 - 1.0f));
  return 0.5f * (2.0f - Pow2(-10.0f * (k2 - 1.0f)));
}

// The root is real only for k from -1 to 1; beyond that the result is NaN, as no input is clamped.
float Circular::In(float k) { return 1.0f - std::sqrt(1.0f - k * k); }
float Circular::Out(float k) {
  const float m = k - 1.0f;
  return std::sqrt(1.0f - m * m);
}
float Circular::InOut(float k) {
  const float k2 = 2.0f * k;
  if (k2 < 1.0f) return -0.5f * (std::sqrt(1.0f - k2 * k2) - 1.0f);
  const float m = k2 - 2.0f;
  return 0.5f * (std::sqrt(1.0f - m * m) + 1.0f);
}

// Dips below zero before rising: k = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088. Callers
// must accept values outside 0..1.
float Back::In(float k) { return k * k * ((s + 1.0f) * k - s); }
float Back::Out(float k) {
  const float m = k - 1.0f;
  return m * m * ((s + 1.0f) * m + s) + 1.0f;
}
float Back::InOut(float k) {
  const float k2 = 2.0f * k;
  if (k2 < 1.0f) return 0.5f * (k2 * k2 * ((s2 + 1.0f) * k2 - s2));
  const float m = k2 - 2.0f;
  return 0.5f * (m * m * ((s2 + 1.0f) * m + s2) + 2.0f);
}

float Elastic::In(float k) {
  if (k == 0.0f) return 0.0f;
  if (k == 1.0f) return 1.0f;
  // At k near 1 the sine nears sin(-pi/2) = -1, and the leading minus brings the curve up to 1.
  return -Pow2(10.0f * (k - 1.0f)) * std::sin((k - 1.1f) * TwoPi / 0.4f);
}
float Elastic::Out(float k) {
  if (k == 0.0f) return 0.0f;
  if (k == 1.0f) return 1.0f;
  return Pow2(-10.0f * k) * std::sin((k - 0.1f) * TwoPi / 0.4f) + 1.0f;
}
float Elastic::InOut(float k) {
  const float k2 = 2.0f * k;
  if (k2 < 1.0f) return -0.5f * Pow2(10.0f * (k2 - 1.0f)) * std::sin((k2 - 1.1f) * TwoPi / 0.4f);
  return 0.5f * Pow2(-10.0f * (k2 - 1.0f)) * std::sin((k2 - 1.1f) * TwoPi / 0.4f) + 1.0f;
}

float Custom::HugeOut(float k) { return BezierCurve::Cubic({0.0f, 1.0f}, {0.5f, 2.0f}, {0.5f, 2.0f}, {1.0f, 1.0f}, k).y; }
float Custom::One(float) { return 1.0f; }
}  // namespace Easing

namespace {
// Gives Linear a function of its own, so entry 0 of the table is callable like the rest.
float Identity(float k) { return k; }

using namespace Easing;
// Indexed by the enum's number; CustomAnimationCurve has no entry.
constexpr std::array<EasingDelegate, 31> kTable = {
    &Identity,      &Quadratic::In,   &Quadratic::Out,   &Quadratic::InOut, &Cubic::In,       &Cubic::Out,
    &Cubic::InOut,  &Quartic::In,     &Quartic::Out,     &Quartic::InOut,   &Quintic::In,     &Quintic::Out,
    &Quintic::InOut, &Sinusoidal::In, &Sinusoidal::Out,  &Sinusoidal::InOut, &Exponential::In, &Exponential::Out,
    &Exponential::InOut, &Circular::In, &Circular::Out,  &Circular::InOut,  &Back::In,        &Back::Out,
    &Back::InOut,   &Elastic::In,     &Elastic::Out,     &Elastic::InOut,   nullptr,          &Custom::HugeOut,
    &Custom::One,
};
}  // namespace

EasingDelegate EasingFunctionsUtils::GetEasingMethod(EasingFunctions function) {
  // The unsigned cast turns a negative number into a huge one, so a single upper bound rejects
  // both sides: -1 becomes 4294967295. The bound must be tested before the table is read.
  const auto index = static_cast<uint32_t>(function);
  if (index >= kTable.size() || !kTable[index])
    throw platform::KeyNotFoundException("The given key '" + ToString(function) + "' was not present in the dictionary.");
  return kTable[index];
}

}  // namespace Quellbay::Utils
