/*
 * Checks the seeded random source: equal seeds repeat a stream, effect draws stay apart from it,
 * and ranges keep their bounds. The generator's state is static, so tests that compare streams
 * seed it themselves. A script object replaces the draws with listed values while it lives and
 * records the calls made; the interrupted stream resumes once it is gone.
 */
#include "platform/engine/engine_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "platform/system/exceptions.h"

namespace platform::engine {
namespace {

TEST(EngineRandom, SeedGivesTheSameStream) {
  auto draw = [] {
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) out.push_back(Random::Range(0, 1000));
    return out;
  };
  Random::InitState(42);
  const auto first = draw();
  Random::InitState(42);
  EXPECT_EQ(draw(), first);
  Random::InitState(43);
  EXPECT_NE(draw(), first);
}

// A shaking badge beside a seeded round must not change the round: effect
// draws come from their own stream, itself the same for one seed.
TEST(EngineRandom, EffectDrawsLeaveTheMainStreamAndRepeatForASeed) {
  Random::InitState(42);
  std::vector<int> plain;
  for (int i = 0; i < 20; ++i) plain.push_back(Random::Range(0, 1000));
  // The same seed again, now with an effect draw before each main draw. If both shared a stream,
  // `mixed` would differ from `plain`.
  Random::InitState(42);
  std::vector<int> mixed;
  std::vector<float> effects;
  for (int i = 0; i < 20; ++i) {
    effects.push_back(Random::EffectRange(-90.0f, 90.0f));
    mixed.push_back(Random::Range(0, 1000));
  }
  EXPECT_EQ(mixed, plain);
  Random::InitState(42);
  for (const float effect : effects) {
    EXPECT_EQ(Random::EffectRange(-90.0f, 90.0f), effect);
    EXPECT_GE(effect, -90.0f);
    EXPECT_LE(effect, 90.0f);
  }
}

TEST(EngineRandom, IntRangesStayInBounds) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    seen.insert(v);
    const int reversed = Random::Range(5, 2);  // (2, 5]
    ASSERT_GT(reversed, 2);
    ASSERT_LE(reversed, 5);
    // This range is wider than an int can hold, so subtracting the bounds as ints would overflow.
    const int wide = Random::Range(INT32_MIN, INT32_MAX);
    ASSERT_LT(wide, INT32_MAX);
  }
  // The upper bound is exclusive, so the possible values are -3 to 2, six in number.
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(Random::Range(9, 9), 9);
}

TEST(EngineRandom, FloatDrawsIncludeBothEnds) {
  Random::InitState(1);
  for (int i = 0; i < 2000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float r = Random::Range(2.0f, 4.0f);
    ASSERT_GE(r, 2.0f);
    ASSERT_LE(r, 4.0f);
  }
}

TEST(EngineRandom, AScriptGivesItsValuesAtTheBoundsAndRecordsEveryCall) {
  Random::InitState(9);
  Random::Range(0, 1000);
  // Remembered as the draw that must come next after the script ends, however many calls the
  // script answered.
  const int second = Random::Range(0, 1000);
  Random::InitState(9);
  Random::Range(0, 1000);
  {
    // The first list feeds the float draws as fractions of their range: 0.5 in 2 to 4 gives 3. The
    // second feeds the integer draws as final values, so -3 comes back although it lies outside 5
    // and 2.
    Random::Script script({0.0, 1.0, 0.5, 1.0, 0.25}, {6, -3});
    // The ends are hit exactly, also where min + (max - min) * 1 misses max.
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(Random::Range(2.0f, 4.0f), 3.0f);
    EXPECT_EQ(Random::Range(-20.0f, 1.83f), 1.83f);
    EXPECT_EQ(Random::value(), 0.25f);
    EXPECT_EQ(Random::Range(4, 4), 4);  // equal bounds take no value
    EXPECT_EQ(Random::Range(1, 9), 6);
    EXPECT_EQ(Random::Range(5, 2), -3);
    // Both lists are used up here, so each kind of draw throws.
    EXPECT_THROW(Random::value(), InvalidOperationException);
    EXPECT_THROW(Random::Range(0, 2), InvalidOperationException);
    // Building a second script while the first is in force throws too.
    EXPECT_THROW(Random::Script({}), InvalidOperationException);
    // Each entry holds whether the draw was an integer one, then its bounds. A plain value()
    // counts as a float draw from 0 to 1. The equal-bounds call and the two calls that threw are
    // recorded as well.
    const std::vector<Random::Draw> expected{{false, 0.1f, 0.7f}, {false, 0.1f, 0.7f}, {false, 2, 4}, {false, -20, 1.83f},
                                             {false, 0, 1},       {true, 4, 4},         {true, 1, 9},  {true, 5, 2},
                                             {false, 0, 1},       {true, 0, 2}};
    EXPECT_EQ(script.Draws(), expected);
  }
  // The stream goes on where it was.
  EXPECT_EQ(Random::Range(0, 1000), second);
}

TEST(EngineRandom, PointsOnTheUnitSphereHaveLengthOneAndComeFromTwoDraws) {
  for (int i = 0; i < 50; ++i) {
    const auto point = Random::onUnitSphere();
    EXPECT_NEAR(point.x * point.x + point.y * point.y + point.z * point.z, 1, 1e-5);
  }
  // Height 1 (the top) whatever the angle; height 0 at angle 0 is (1, 0, 0).
  Random::Script top({1, 0.3});
  const auto pole = Random::onUnitSphere();
  EXPECT_NEAR(pole.z, 1, 1e-6);
  // The tolerance is wider than for z because the sphere is flat at its pole: an error of 1e-7 in
  // z can move x by about 4.5e-4.
  EXPECT_NEAR(pole.x, 0, 1e-3);
}

}  // namespace
}  // namespace platform::engine
