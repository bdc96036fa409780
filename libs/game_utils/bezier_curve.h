#pragma once
// 2-D Bezier curves and their derivatives, in 32-bit floats; t is not clamped.
// Factorials and combinations use 32-bit integers that wrap as the game's
// do, so the array forms are valid for at most 13 control points.
#include <cstdint>
#include <span>
#include <vector>

#include "libs/game_utils/vector_types.h"

namespace Quellbay::Utils {

class BezierCurve {
 public:
  static Vector2 Linear(Vector2 p0, Vector2 p1, float t) { return p0 + (p1 - p0) * t; }
  static Vector2 Quadratic(Vector2 p0, Vector2 p1, Vector2 p2, float t) {
    return (1.0f - t) * Linear(p0, p1, t) + t * Linear(p1, p2, t);
  }
  static Vector2 Cubic(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t);
  // Needs at least one point (ArgumentException otherwise).
  static Vector2 Recursive(std::span<const Vector2> p, float t);
  // Bernstein form; the zero vector for no points.
  static Vector2 General(std::span<const Vector2> p, float t);
  static std::vector<Vector2> PolynomialCoefficients(std::span<const Vector2> p);
  static Vector2 Polynomial(std::span<const Vector2> p, float t, std::span<const Vector2> c);

  // n! / (i! (n - i)!) with each factorial and the product wrapped to 32
  // bits; a divisor that wraps to 0 throws DivideByZeroException.
  static int32_t Combination(int32_t n, int32_t i);
  // 1 for n <= 1; wraps to 32 bits (0 from 34! on).
  static int32_t Factorial(int32_t n);
  static float Power(float b, int32_t n);

  struct FirstDerivative {
    static Vector2 Linear(Vector2 p0, Vector2 p1, float) { return p1 - p0; }
    static Vector2 Quadratic(Vector2 p0, Vector2 p1, Vector2 p2, float t) {
      return 2.0f * (1.0f - t) * (p1 - p0) + 2.0f * t * (p2 - p1);
    }
    static Vector2 Cubic(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
      const float u = 1.0f - t;
      return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
    }
  };

  struct SecondDerivative {
    static Vector2 Quadratic(Vector2 p0, Vector2 p1, Vector2 p2, float) { return 2.0f * (p2 - 2.0f * p1 + p0); }
    static Vector2 Cubic(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
      return 6.0f * (1.0f - t) * (p2 - 2.0f * p1 + p0) + 6.0f * t * (p3 - 2.0f * p2 + p1);
    }
  };

  // Orders without a derivative formula give the zero vector.
  struct Derivative {
    static Vector2 Linear(Vector2 p0, Vector2 p1, float t, int order) {
      return order == 1 ? FirstDerivative::Linear(p0, p1, t) : Vector2{};
    }
    static Vector2 Quadratic(Vector2 p0, Vector2 p1, Vector2 p2, float t, int order) {
      if (order == 1) return FirstDerivative::Quadratic(p0, p1, p2, t);
      if (order == 2) return SecondDerivative::Quadratic(p0, p1, p2, t);
      return {};
    }
    static Vector2 Cubic(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t, int order) {
      if (order == 1) return FirstDerivative::Cubic(p0, p1, p2, p3, t);
      if (order == 2) return SecondDerivative::Cubic(p0, p1, p2, p3, t);
      if (order == 3) return 6.0f * (p3 - 3.0f * p2 + 3.0f * p1 - p0);
      return {};
    }
  };
};

}  // namespace Quellbay::Utils
