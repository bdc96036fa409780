/*
 * Evaluates 2-D Bezier curves from control points by repeated interpolation, Bernstein weights or
 * polynomial coefficients. For the polynomial form, the coefficients are computed once per set of
 * points and then passed in with each t; the other forms need no preparation. Factorials feed both
 * the weights and the coefficients, so their 32-bit wrap limits both, while the interpolating
 * forms are free of it.
 */
#include "libs/game_utils/bezier_curve.h"

#include "platform/system/exceptions.h"

namespace Quellbay::Utils {
namespace {

int32_t Wrap(uint32_t v) { return static_cast<int32_t>(v); }
int32_t Times(int32_t a, int32_t b) { return Wrap(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

// 32-bit signed division as the runtime does it: zero and the one
// overflowing quotient throw instead of being undefined.
int32_t Divide(int32_t a, int32_t b) {
  if (b == 0) throw platform::DivideByZeroException();
  if (a == INT32_MIN && b == -1) throw platform::OverflowException();
  return a / b;
}

}  // namespace

Vector2 BezierCurve::Cubic(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
  const Vector2 a = Linear(p0, p1, t), b = Linear(p1, p2, t), c = Linear(p2, p3, t);
  return Linear(Linear(a, b, t), Linear(b, c, t), t);
}

// Blends the curve of all but the last point with that of all but the first. The two halves
// recurse without sharing results, so 10 points end in 512 single-point calls.
Vector2 BezierCurve::Recursive(std::span<const Vector2> p, float t) {
  if (p.empty()) throw platform::ArgumentException("At least one point is needed.", "p");
  if (p.size() == 1) return p[0];
  return (1.0f - t) * Recursive(p.first(p.size() - 1), t) + t * Recursive(p.last(p.size() - 1), t);
}

Vector2 BezierCurve::General(std::span<const Vector2> p, float t) {
  Vector2 sum{};
  if (p.empty()) return sum;
  const int32_t n = static_cast<int32_t>(p.size()) - 1;
  for (int32_t i = 0; i <= n; ++i)
    sum = sum + static_cast<float>(Combination(n, i)) * Power(1.0f - t, n - i) * Power(t, i) * p[static_cast<size_t>(i)];
  return sum;
}

// Coefficient j, the factor of t^j, is n!/(n-j)! times the signed sum of p[i]/(i!(j-i)!). With
// three points, j = 1 gives 2 * (p1 - p0).
std::vector<Vector2> BezierCurve::PolynomialCoefficients(std::span<const Vector2> p) {
  std::vector<Vector2> c(p.size());
  const int32_t n = static_cast<int32_t>(p.size()) - 1;
  for (int32_t j = 0; j <= n; ++j) {
    const int32_t factor = Divide(Factorial(n), Factorial(n - j));
    Vector2 sum{};
    for (int32_t i = 0; i <= j; ++i)
      sum = sum + Power(-1.0f, i + j) * p[static_cast<size_t>(i)] /
                      static_cast<float>(Times(Factorial(i), Factorial(j - i)));
    c[static_cast<size_t>(j)] = static_cast<float>(factor) * sum;
  }
  return c;
}

Vector2 BezierCurve::Polynomial(std::span<const Vector2> p, float t, std::span<const Vector2> c) {
  if (c.size() < p.size()) throw platform::ArgumentException("Fewer coefficients than points.", "c");
  Vector2 sum{};
  for (size_t i = 0; i < p.size(); ++i) sum = sum + Power(t, static_cast<int32_t>(i)) * c[i];
  return sum;
}

int32_t BezierCurve::Combination(int32_t n, int32_t i) {
  return Divide(Factorial(n), Times(Factorial(i), Factorial(n - i)));
}

int32_t BezierCurve::Factorial(int32_t n) {
  uint32_t product = 1;
  for (int32_t k = 2; k <= n; ++k) product *= static_cast<uint32_t>(k);
  return Wrap(product);
}

// An exponent of 0 gives 1 even for base 0, so General returns the first point at t = 0.
float BezierCurve::Power(float b, int32_t n) {
  float result = 1.0f;
  for (int32_t k = 0; k < n; ++k) result *= b;
  return result;
}

}  // namespace Quellbay::Utils
