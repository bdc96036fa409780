/*
 * Checks quaternion blending, look rotations and matrix products against values worked out by hand
 * or reached by another route, such as a matrix against TransformPoint. Rotations are compared by
 * how they turn the axes, since a quaternion and its negation differ in every nonzero component
 * yet rotate alike. The transform test needs a live FrameDriver because it creates game objects;
 * the others are plain arithmetic.
 */
#include "platform/engine/value_types.h"

#include <gtest/gtest.h>

#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/testing/vector_expectations.h"

namespace platform::engine {
namespace {

using platform::vector_expectations::ExpectNear;

// Two quaternions name one rotation when they turn the axes alike.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
  // A rotation is linear, so agreeing on the three axes means agreeing on every vector.
  for (const Vector3 axis : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}}) ExpectNear(actual * axis, expected * axis);
}

TEST(QuaternionLerp, ClampsItsParameterTakesTheShorterArcAndStaysUnit) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  // Parameters outside 0 to 1 stop at the ends: -1 gives `a` and 2 gives `b`.
  ExpectSameRotation(Quaternion::Lerp(a, b, -1), a);
  ExpectSameRotation(Quaternion::Lerp(a, b, 2), b);
  ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
  // -b is the same rotation as b: blending towards it must not turn the long way round.
  const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
  ExpectSameRotation(Quaternion::Lerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0));
  // At 0.3 only the length is checked: a normalised straight blend hits the exact angle at the
  // midpoint by symmetry, but not at fractions in between.
  const Quaternion half = Quaternion::Lerp(Quaternion::Euler(10, 20, 30), Quaternion::Euler(-40, 120, 5), 0.3f);
  EXPECT_NEAR(Quaternion::Dot(half, half), 1.0f, 1e-5f);
}

TEST(QuaternionLookRotation, TurnsForwardOntoTheDirectionWithUpAsNearAsItAllows) {
  struct Case {
    Vector3 forward, up;
  };
  // Covers a forward that is not of unit length, forwards straight along and against up, where the
  // cross product vanishes, and an up other than the y axis.
  for (const Case& c : {Case{{0, 0, 1}, {0, 1, 0}}, Case{{1, 0, 0}, {0, 1, 0}}, Case{{0, 0, -3}, {0, 1, 0}},
                        Case{{1, 1, 0}, {0, 1, 0}}, Case{{0, 2, 0}, {0, 1, 0}}, Case{{0, -1, 0}, {0, 1, 0}},
                        Case{{0.3f, -0.2f, 0.9f}, {0, 0, 1}}}) {
    SCOPED_TRACE(::testing::Message() << "forward " << c.forward.x << "," << c.forward.y << "," << c.forward.z);
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    // The length of forward must not matter, so (0, 0, -3) is expected to give the direction (0,
    // 0, -1).
    ExpectNear(q * Vector3{0, 0, 1}, c.forward / c.forward.magnitude());
    // The turned up axis stays perpendicular to forward and leans towards `up`
    // unless forward lies along it.
    const Vector3 up = q * Vector3{0, 1, 0};
    EXPECT_NEAR(Vector3::Dot(up, c.forward), 0.0f, 1e-5f);
    // With forward along `up`, the turned up axis is perpendicular to both and the dot product is
    // 0, so the lean can't be tested.
    if (Vector3::Cross(c.forward, c.up).magnitude() > 1e-3f) {
      EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
    }
  }
  ExpectSameRotation(Quaternion::LookRotation({0, 0, 0}), Quaternion::identity());
}

class TransformMatrix : public ::testing::Test {
 protected:
  // Has to exist before the test creates objects and outlive their use.
  FrameDriver engine;
};

TEST_F(TransformMatrix, LocalToWorldMapsPointsAsTheTransformChainDoes) {
  auto root = GameObject::Create("root");
  root->transform().SetPosition({10, -2, 3});
  root->transform().SetLocalEulerAngles({0, 0, 90});
  // Uneven scale above a rotated child produces shear, which no single position, rotation and
  // scale can express; the matrices must be multiplied level by level to match.
  root->transform().SetLocalScale({2, 1, 0.5f});
  auto middle = GameObject::Create("middle", &root->transform());
  middle->transform().SetLocalPosition({1, 2, 3});
  middle->transform().SetLocalEulerAngles({30, 45, 0});
  middle->transform().SetLocalScale({1, 3, 1});
  auto leaf = GameObject::Create("leaf", &middle->transform());
  leaf->transform().SetLocalPosition({-1, 0, 4});

  for (const Vector3 local : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0.5f, -2, 7}})
    ExpectNear(leaf->transform().localToWorldMatrix().MultiplyPoint3x4(local), leaf->transform().TransformPoint(local),
               1e-4f);
  // The local origin picks out the translation column, which is the world position.
  ExpectNear(leaf->transform().localToWorldMatrix().MultiplyPoint3x4({}), leaf->transform().position(), 1e-4f);
}

TEST(Matrix4x4Product, TheIdentityIsNeutralAndProductsApplyRightToLeft) {
  const Matrix4x4 move = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {1, 1, 1});
  const Matrix4x4 turn = Matrix4x4::TRS({}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
  // Exact comparison holds because multiplying by 1 and adding zeros does not round.
  EXPECT_EQ(move * Matrix4x4::identity(), move);
  EXPECT_EQ(Matrix4x4::identity() * turn, turn);
  // Turn (and scale) first, then move.
  ExpectNear((move * turn).MultiplyPoint3x4({1, 0, 0}), {1, 4, 3});
  // Moves first: (1, 0, 0) becomes (2, 2, 3), doubles to (4, 4, 6) and turns about z to (-4, 4,
  // 6).
  ExpectNear((turn * move).MultiplyPoint3x4({1, 0, 0}), {-4, 4, 6});
}

}  // namespace
}  // namespace platform::engine
