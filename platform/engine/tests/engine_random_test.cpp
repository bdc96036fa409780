#include "platform/engine/engine_random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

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
    const int wide = Random::Range(INT32_MIN, INT32_MAX);
    ASSERT_LT(wide, INT32_MAX);
  }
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

}  // namespace
}  // namespace platform::engine
