/*
 * Small value types without shared state, whose operators return new values and whose compound
 * forms assign to the left side. Vector2 and Vector3 convert to each other implicitly, so a flat
 * position can go through Vector3 functions with z = 0. Rotations are quaternions that compose and
 * turn vectors by multiplication, and Matrix4x4::TRS joins one with a position and a scale. A
 * default-constructed value is a neutral start: zero vectors, the identity rotation and matrix,
 * opaque black.
 */
#pragma once
// The engine's value types: vectors, a rotation quaternion and a colour. Plain
// aggregates of 32-bit floats with the arithmetic the game uses; equality is
// exact (no tolerance), so tests compare computed values with a tolerance.
#include <array>
#include <cmath>

namespace platform::engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vector2 operator*(float k, Vector2 a) { return {a.x * k, a.y * k}; }
  friend constexpr Vector2 operator/(Vector2 a, float k) { return {a.x / k, a.y / k}; }
  // The argument is a copy, so v += v reads the old value throughout and doubles v.
  constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  constexpr bool operator==(const Vector2&) const = default;

  // Component by component: (2, 3) and (4, 5) give (8, 15), a vector and not a dot product.
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // t is not clamped, so values outside [0, 1] extrapolate: from 0 to 10, t = 1.5 gives 15.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }

  // The constructors below suppress the implicit default one, so it is asked for here; the member
  // initialisers make it zero.
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Dropping z, and taking z = 0, as the engine converts implicitly.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT
  // Loses z silently. An operator that mixes the types, as in v2 + v3, matches both friend
  // overloads equally well and does not compile, so convert one side first.
  constexpr operator Vector2() const { return {x, y}; }  // NOLINT

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  friend constexpr Vector3 operator*(float k, Vector3 a) { return {a.x * k, a.y * k, a.z * k}; }
  friend constexpr Vector3 operator/(Vector3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
  constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  constexpr bool operator==(const Vector3&) const = default;

  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: x cross y is +z, (1, 0, 0) and (0, 1, 0) giving (0, 0, 1), and swapping the
  // arguments flips the sign.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Saves the square root when only comparing lengths; compare it with a squared limit. For (3, 4,
  // 0) it is 25, where magnitude() is 5.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
};

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  // The scalar goes on the right only; unlike the smaller vectors there is no k * v form.
  friend constexpr Vector4 operator*(Vector4 a, float k) { return {a.x * k, a.y * k, a.z * k, a.w * k}; }
  constexpr bool operator==(const Vector4&) const = default;
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
};

// A unit quaternion; Euler angles in degrees, applied z, then x, then y.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // The conjugate, which undoes q only when q has unit length: for (0, 0, 0, 2) the product with
  // it has w = 4, not 1.
  static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  // Degrees in [0, 360).
  Vector3 eulerAngles() const;
  // For unit quaternions a result near 1 or near -1 means nearly the same rotation, since q and -q
  // turn vectors alike.
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Component-wise interpolation along the shorter arc, normalised; t is
  // clamped to [0, 1].
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  // Forward along `forward`, up as near `upwards` as it allows; the identity
  // for a zero forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = {0, 1, 0});

  // Not commutative: (a * b) * v turns v by b first and then by a.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // Turns v without building a matrix; q must be of unit length. A quarter turn about z has z = w
  // = 0.7071: for v = (1, 0, 0), t is (0, 1.4142, 0), t * w adds (0, 1, 0), the last cross product
  // adds (-1, 0, 0), and the result is (0, 1, 0).
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }
  // Compares components, so q and -q differ here although they are the same rotation.
  constexpr bool operator==(const Quaternion&) const = default;
};

// A 4x4 matrix, row-major: m[row * 4 + column]; points are columns.
struct Matrix4x4 {
  // Starts as the identity. With points as columns, a translation sits in the last column, at
  // m[3], m[7] and m[11].
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 zero() {
    // A new matrix is the identity, so its diagonal has to be cleared too.
    Matrix4x4 z;
    z.m.fill(0);
    return z;
  }
  // Scale, then rotation, then translation.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  // Indices are not checked and must be 0 to 3: (1, 3) is m[7], but (0, 4) would quietly read
  // m[4], the start of row 1.
  float operator()(int row, int column) const { return m[static_cast<size_t>(row * 4 + column)]; }
  float& operator()(int row, int column) { return m[static_cast<size_t>(row * 4 + column)]; }
  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  // An affine point transform (the bottom row is not applied).
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  bool operator==(const Matrix4x4&) const = default;
};

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // Alpha is blended like the other channels, and t is not clamped, so a channel can leave [0, 1].
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform::engine
