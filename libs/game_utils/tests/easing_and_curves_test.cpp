/*
 * Pins the numeric results of small math helpers: easing curves, Bezier evaluation and
 * derivatives, wrapping factorials, angle shortening and ranges. The tests share no state and can
 * run in any order. Expected values are either worked out by hand or taken from a second way of
 * computing the same thing, such as another Bezier form or a numeric derivative. Much of the
 * weight lies on edge input: parameters past 1, empty point lists, numbers outside an enum,
 * overflowing products and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "libs/game_utils/angle_utils.h"
#include "libs/game_utils/bezier_curve.h"
#include "libs/game_utils/easing.h"
#include "libs/game_utils/range.h"
#include "platform/system/exceptions.h"
#include "platform/testing/vector_expectations.h"

namespace Quellbay::Utils {
namespace {

TEST(Easing, EndpointsOfEveryTableCurve) {
  // Walks the enum by number, so a newly added curve is covered only if its number falls within 0
  // to 30 or the bound is raised.
  for (int i = 0; i <= 30; ++i) {
    const auto f = static_cast<EasingFunctions>(i);
    if (f == EasingFunctions::CustomAnimationCurve) continue;
    const float at0 = EasingFunctionsUtils::EaseValue(0.0f, f);
    const float at1 = EasingFunctionsUtils::EaseValue(1.0f, f);
    switch (f) {
      // These two do not run from 0 to 1: they stand at 1 at both ends, and CustomHugeOut climbs
      // to 1.75 in between.
      case EasingFunctions::CustomHugeOut:
      case EasingFunctions::CustomOne:
        EXPECT_FLOAT_EQ(at0, 1.0f) << ToString(f);
        EXPECT_FLOAT_EQ(at1, 1.0f) << ToString(f);
        break;
      case EasingFunctions::ElasticInOut:
        // This curve misses its ends by about 2^-11 = 0.000488, so snapping its result to exactly
        // 0 and 1 would fail here.
        EXPECT_NEAR(at0, -0.000488f, 1e-6f);
        EXPECT_NEAR(at1, 1.000488f, 1e-6f);
        break;
      default:
        EXPECT_NEAR(at0, 0.0f, 1e-6f) << ToString(f);
        EXPECT_NEAR(at1, 1.0f, 1e-6f) << ToString(f);
    }
  }
}

TEST(Easing, InteriorValues) {
  // Hand-worked values at t = 0.5. QuarticOut is 1 - 0.5^4 = 0.9375, ExponentialIn is 2^-5 =
  // 0.03125 and CircularOut is sqrt(1 - 0.25). BackIn is negative because the curve first pulls
  // back below its start.
  const std::pair<EasingFunctions, float> atHalf[] = {
      {EasingFunctions::Linear, 0.5f},         {EasingFunctions::QuadraticIn, 0.25f},
      {EasingFunctions::QuadraticOut, 0.75f},  {EasingFunctions::QuadraticInOut, 0.5f},
      {EasingFunctions::CubicIn, 0.125f},      {EasingFunctions::CubicOut, 0.875f},
      {EasingFunctions::QuarticOut, 0.9375f},  {EasingFunctions::QuinticIn, 0.03125f},
      {EasingFunctions::SinusoidalInOut, 0.5f}, {EasingFunctions::ExponentialIn, 0.03125f},
      {EasingFunctions::CircularOut, 0.8660254f}, {EasingFunctions::BackIn, -0.0876975f},
      {EasingFunctions::CustomHugeOut, 1.75f}, {EasingFunctions::CustomOne, 1.0f},
  };
  for (const auto& [f, expected] : atHalf) EXPECT_NEAR(EasingFunctionsUtils::EaseValue(0.5f, f), expected, 1e-6f) << ToString(f);
  EXPECT_NEAR(Easing::Elastic::Out(0.2f), 1.25f, 1e-6f);  // overshoots
  EXPECT_NEAR(Easing::Sinusoidal::In(1.0f / 3.0f), 1.0f - std::cos(3.1415927f / 6.0f), 1e-6f);
  EXPECT_FLOAT_EQ(Easing::Quadratic::In(2.0f), 4.0f);  // not clamped
}

TEST(Easing, CustomAnimationCurveAndUnknownNumbersHaveNoEntry) {
  // The lookup throws instead of falling back to a default curve, both for a named value without
  // an entry and for numbers just past either end of the enum.
  EXPECT_THROW(EasingFunctionsUtils::GetEasingMethod(EasingFunctions::CustomAnimationCurve), platform::KeyNotFoundException);
  EXPECT_THROW(EasingFunctionsUtils::GetEasingMethod(static_cast<EasingFunctions>(31)), platform::KeyNotFoundException);
  EXPECT_THROW(EasingFunctionsUtils::GetEasingMethod(static_cast<EasingFunctions>(-1)), platform::KeyNotFoundException);
}

using platform::vector_expectations::ExpectNear;

TEST(BezierCurve, AllFormsAgree) {
  const std::vector<Vector2> p{{0.0f, 0.0f}, {1.0f, 3.0f}, {2.5f, -1.0f}, {4.0f, 2.0f}};
  // The coefficients depend only on the control points, so one computation serves all values of t
  // in the loop.
  const std::vector<Vector2> c = BezierCurve::PolynomialCoefficients(p);
  // 1.3 lies past the end of the curve: the four forms must extrapolate alike, so clamping t in
  // just one of them would fail.
  for (float t : {0.0f, 0.2f, 0.5f, 0.77f, 1.0f, 1.3f}) {
    const Vector2 cubic = BezierCurve::Cubic(p[0], p[1], p[2], p[3], t);
    ExpectNear(BezierCurve::Recursive(p, t), cubic);
    ExpectNear(BezierCurve::General(p, t), cubic);
    ExpectNear(BezierCurve::Polynomial(p, t, c), cubic);
  }
  ExpectNear(BezierCurve::Quadratic(p[0], p[1], p[2], 0.5f), BezierCurve::Recursive(std::span(p).first(3), 0.5f));
  // With no points the sum in General is empty and gives the zero vector, while Recursive has no
  // point to reduce to and throws.
  EXPECT_EQ(BezierCurve::General({}, 0.5f), Vector2{});
  EXPECT_THROW(BezierCurve::Recursive({}, 0.5f), platform::ArgumentException);
}

TEST(BezierCurve, Derivatives) {
  const Vector2 p0{0, 0}, p1{1, 2}, p2{3, 3}, p3{4, 0};
  const float t = 0.25f, h = 1e-3f;
  // A central difference serves as an independent estimate of the slope. The wide 1e-2 tolerance
  // leaves room for float rounding, which dividing by 2h = 0.002 magnifies.
  const Vector2 numeric = (BezierCurve::Cubic(p0, p1, p2, p3, t + h) - BezierCurve::Cubic(p0, p1, p2, p3, t - h)) / (2 * h);
  EXPECT_NEAR(BezierCurve::Derivative::Cubic(p0, p1, p2, p3, t, 1).x, numeric.x, 1e-2f);
  EXPECT_NEAR(BezierCurve::Derivative::Cubic(p0, p1, p2, p3, t, 1).y, numeric.y, 1e-2f);
  // The third derivative of a cubic is constant, here 6 * (-2, -3) = (-12, -18), whatever t is.
  EXPECT_EQ(BezierCurve::Derivative::Cubic(p0, p1, p2, p3, t, 3), 6.0f * (p3 - 3.0f * p2 + 3.0f * p1 - p0));
  // Order 0 yields the zero vector, not the point on the curve; orders above the degree yield zero
  // too.
  EXPECT_EQ(BezierCurve::Derivative::Cubic(p0, p1, p2, p3, t, 0), Vector2{});
  EXPECT_EQ(BezierCurve::Derivative::Cubic(p0, p1, p2, p3, t, 4), Vector2{});
  EXPECT_EQ(BezierCurve::Derivative::Quadratic(p0, p1, p2, t, 2), 2.0f * (p2 - 2.0f * p1 + p0));
  EXPECT_EQ(BezierCurve::Derivative::Linear(p0, p1, t, 2), Vector2{});
}

TEST(BezierCurve, FactorialsWrapTo32Bits) {
  EXPECT_EQ(BezierCurve::Factorial(0), 1);
  EXPECT_EQ(BezierCurve::Factorial(12), 479001600);
  EXPECT_EQ(BezierCurve::Factorial(13), 1932053504);  // 13! mod 2^32
  // 34! contains 17 + 8 + 4 + 2 + 1 = 32 factors of two, so its low 32 bits are all zero.
  EXPECT_EQ(BezierCurve::Factorial(34), 0);
  EXPECT_EQ(BezierCurve::Combination(4, 2), 6);
  EXPECT_EQ(BezierCurve::Combination(12, 6), 924);
  // The true value is 13, but the wrapped 13! divided by 12! is 1932053504 / 479001600, which
  // truncates to 4.
  EXPECT_EQ(BezierCurve::Combination(13, 1), 4);
  // The divisor contains 34!, which wraps to 0; in the next case it is 37!, which wraps to 0 as
  // well.
  EXPECT_THROW(BezierCurve::Combination(34, 0), platform::DivideByZeroException);
  EXPECT_THROW(BezierCurve::Combination(40, 3), platform::DivideByZeroException);
  EXPECT_FLOAT_EQ(BezierCurve::Power(-1.0f, 3), -1.0f);
  EXPECT_FLOAT_EQ(BezierCurve::Power(0.5f, 0), 1.0f);
}

TEST(AngleUtils, ShortAngles) {
  // The expected values fit subtracting 360 times the whole number of 180s in the angle: 190 holds
  // one and gives -170, 540 holds three and gives 540 - 1080 = -540. The two boundaries therefore
  // swap sign, 180 to -180 and back.
  const std::pair<float, float> cases[] = {{190, -170}, {350, -10},   {180, -180}, {-190, 170}, {-180, 180},
                                           {179.5f, 179.5f}, {0, 0},  {360, -360}, {540, -540}, {-359, 1}};
  for (const auto& [angle, expected] : cases) EXPECT_FLOAT_EQ(AngleUtils::CalculateShortAngle(angle), expected) << angle;
  EXPECT_TRUE(std::isnan(AngleUtils::CalculateShortAngle(std::nanf(""))));
  // 1e12 does not fit an int, and the expected count of half turns stops at 2147483647 / 180 =
  // 11930464.
  EXPECT_FLOAT_EQ(AngleUtils::CalculateShortAngle(1e12f), 1e12f - 360.0f * static_cast<float>(INT32_MAX / 180));
  EXPECT_EQ(AngleUtils::CalculateShortVector3({190, -190, 10}), (Vector3{-170, 170, 10}));
}

TEST(Ranges, Records) {
  EXPECT_TRUE(IntRange(5).Equal());
  EXPECT_FALSE(IntRange(1, 3).Equal());
  EXPECT_EQ(Range(2.5f), Range(2.5f, 2.5f));
  const ValueRange<int> r(4, 1);  // not validated
  EXPECT_EQ(r.Min, 4);
  EXPECT_EQ(r.Max, 1);
}

}  // namespace
}  // namespace Quellbay::Utils
