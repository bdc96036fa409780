/*
 * Carries the rotation and matrix arithmetic: quaternions from an axis, Euler angles or a look
 * direction, and matrices built from position, rotation and scale. Angles are degrees at the
 * interface and radians inside. The Euler conversion and its inverse share one axis order and must
 * change together. Points are treated as columns, so the right-hand factor of a product acts
 * first.
 */
#include "platform/engine/value_types.h"

#include <cmath>

namespace platform::engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// Brings an angle into 0 up to but not including 360: -90 becomes 270. A tiny negative remainder
// plus 360 rounds to 360 itself, which the last line turns into 0.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  return d >= 360.0f ? 0.0f : d;
}
}  // namespace

// Quaternions hold half the angle: 90 degrees about y gives about (0, 0.707, 0, 0.707). The axis
// may have any length but zero, which yields no turn.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const float length = axis.magnitude();
  if (length == 0) return identity();
  const float half = degrees * kDegToRad * 0.5f;
  const Vector3 n = axis / length * std::sin(half);
  return {n.x, n.y, n.z, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler's y * x * z order.
  const float sinX = 2.0f * (w * x - y * z);
  float ex;
  float ey;
  float ez;
  // Near x = ±90 the y and z turns share one axis and can't be told apart, so the whole turn goes
  // to y and z becomes 0. The limit also keeps values rounded past 1 away from asin, which would
  // return NaN.
  if (std::fabs(sinX) >= 0.99999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * kRadToDeg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  // Flipping `b` when the dot product is negative picks the nearer of its two equal forms.
  const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
  Quaternion q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
               a.w + (sign * b.w - a.w) * t};
  // A straight blend cuts inside the unit sphere: halfway through a 90 degree turn the length is
  // about 0.924. After the sign choice, unit inputs stay above 0.7, so the zero case needs
  // degenerate input.
  const float length = std::sqrt(Dot(q, q));
  if (length == 0) return identity();
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  const float length = forward.magnitude();
  if (length < 1e-12f) return identity();
  const Vector3 f = forward / length;
  Vector3 r = Vector3::Cross(upwards, f);
  // The cross product also vanishes for a zero `upwards`, which takes the same fallback.
  if (r.magnitude() < 1e-6f) {
    // Forward along the up axis: any perpendicular right will do.
    r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 0, 1}, f);
    // For f = (0, 1, 0) the helper x axis gives (0, 0, 1) first and (1, 0, 0) here, so right stays
    // as near the helper axis as it can.
    r = Vector3::Cross(f, r);
  }
  r = r / r.magnitude();
  // Already of unit length, since `f` and `r` are perpendicular units.
  const Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f, as a quaternion.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch solves for a component that is large enough to divide by. Looking along -z gives a
  // diagonal of -1, 1, -1 and a trace of -1, so y is solved first: s = 4 and q = (0, 1, 0, 0), a
  // half turn.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  const float n = std::sqrt(Dot(q, q));
  return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // The matrix columns are the scaled axes after rotation, followed by the position.
  const Vector3 cx = rotation * Vector3{scale.x, 0, 0};
  const Vector3 cy = rotation * Vector3{0, scale.y, 0};
  const Vector3 cz = rotation * Vector3{0, 0, scale.z};
  Matrix4x4 m;
  m.m = {cx.x, cy.x, cz.x, position.x, cx.y, cy.y, cz.y, position.y, cx.z, cy.z, cz.z, position.z, 0, 0, 0, 1};
  return m;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r = Matrix4x4::zero();
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
      r(row, col) = sum;
    }
  return r;
}

// Takes the point's fourth coordinate as 1 and ignores the bottom row, which suits matrices whose
// last row is 0, 0, 0, 1, as TRS builds them; there is no perspective divide.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {(*this)(0, 0) * p.x + (*this)(0, 1) * p.y + (*this)(0, 2) * p.z + (*this)(0, 3),
          (*this)(1, 0) * p.x + (*this)(1, 1) * p.y + (*this)(1, 2) * p.z + (*this)(1, 3),
          (*this)(2, 0) * p.x + (*this)(2, 1) * p.y + (*this)(2, 2) * p.z + (*this)(2, 3)};
}

}  // namespace platform::engine
