// The pull-up's landing: the reel's pull speed over the bend, the rise and
// the flight, and the rod's rise along its chain of poses (the fixture:
// pull_up_state_fixture.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/fishing/tests/pull_up_state_fixture.h"

namespace game::fishing::testing::pull_up {
namespace {

// The frame of the first and of the last change of a trace; -1 when it never changed.
template <class T, class Same>
std::pair<int, int> ChangeSpan(const std::vector<T>& values, Same same) {
  int first = -1, last = -1;
  for (size_t i = 1; i < values.size(); ++i)
    if (!same(values[i - 1], values[i])) {
      if (first < 0) first = static_cast<int>(i);
      last = static_cast<int>(i);
    }
  return {first, last};
}
bool SamePoint(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-6f; }
bool SameAngle(float a, float b) { return std::abs(a - b) < 1e-5f; }



TEST_F(LandingTest, TheReelsPullSpeedDividesTheBendTheRiseAndTheFlight) {
  const Vector3 presented{0, 0, 6};
  presentation->transform().SetPosition(presented);
  struct Case {
    float pullSpeed;
    float divides;  // the durations' divisor
    bool error;
  };
  const Case cases[] = {{1, 1, false}, {2, 2, false}, {0, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pullSpeed);
    log->Clear();
    exits = 0;
    rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
    fishes->fish = testing::MakeFish("Fish");
    EquipReel(c.pullSpeed);
    const auto trace = Land();
    const auto rise = ChangeSpan(trace.rise, SamePoint);
    const auto bend = ChangeSpan(trace.bend, SameAngle);
    ASSERT_GT(rise.first, 0);
    // 0.3 s each at the reel's own pace: 18 frames.
    const float frames = 18 / c.divides;
    EXPECT_NEAR(rise.second - rise.first + 1, frames, 1.5f) << "the rise";
    EXPECT_NEAR(bend.second - rise.first + 1, frames, 1.5f) << "the bend, which starts with the rise";
    const auto flight = ChangeSpan(trace.fish, SamePoint);
    ASSERT_GT(flight.first, rise.first) << "the fish jumps out after the rise has begun";
    EXPECT_NEAR(flight.second - flight.first + 1, frames, 1.5f) << "the flight";
    EXPECT_LT(Vector3::Distance(trace.fish.back(), presented), 1e-4f) << "the fish reaches the presentation point";
    EXPECT_EQ(trace.rise.back(), settings->RodRisePoses.back().Position);
    EXPECT_NEAR(trace.bend.back(), 54, 1e-3) << "the bend reaches its pitch";
    const auto errors = Errors();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("PullSpeedCoefficient") != std::string::npos; }) > 0,
              c.error);
    EXPECT_EQ(exits, 1);
  }
}

// The distance from `p` to the nearest segment of the chain.
float DistanceToChain(Vector3 p, const std::vector<Vector3>& chain) {
  float best = chain.size() == 1 ? Vector3::Distance(p, chain[0]) : INFINITY;
  for (size_t i = 1; i < chain.size(); ++i) {
    const Vector3 a = chain[i - 1], ab = chain[i] - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
    const float t = length2 > 0 ? std::clamp(((p - a).x * ab.x + (p - a).y * ab.y + (p - a).z * ab.z) / length2, 0.0f, 1.0f) : 0;
    best = std::min(best, Vector3::Distance(p, a + ab * t));
  }
  return best;
}

TEST_F(LandingTest, TheRodRisesAlongItsChainOfPosesToTheLastOne) {
  struct Case {
    const char* name;
    std::vector<RodPose> poses;
    const char* error;  // the start of an error line, or none
  };
  const Quaternion last = Quaternion::Euler(-40, 10, 0);
  const Case cases[] = {
      {"one pose", {{{0, 3, 4}, last}}, nullptr},
      {"three poses", {{{0, 1, 0}, Quaternion::Euler(-10, 0, 0)}, {{0, 1, 3}, Quaternion::Euler(-20, 0, 0)}, {{0, 5, 3}, last}},
       nullptr},
      {"all on the start", {{{0, 0, 0}, Quaternion::Euler(-10, 0, 0)}, {{0, 0, 0}, last}},
       "PullUpStateStrategy: the rod rise poses all lie on the rod's start position"},
      {"no pose", {}, "PullUpStateStrategy: no rod rise poses are set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log->Clear();
    exits = 0;
    rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
    fishes->fish = testing::MakeFish("Fish");
    settings->RodRisePoses = c.poses;
    settings->RodBendDurationTime = 0.1f;  // the bend's pitch writes the rotation too; let the rise write it last
    const auto trace = Land();
    std::vector<Vector3> chain{trace.rise.front()};
    for (const auto& pose : c.poses) chain.push_back(pose.Position);
    const auto errors = Errors();
    if (c.error) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    } else {
      EXPECT_EQ(errors, std::vector<std::string>{});
    }
    if (c.poses.empty()) {
      EXPECT_EQ(trace.rise.back(), trace.rise.front()) << "the rod stays where it is";
    } else {
      EXPECT_EQ(trace.rise.back(), c.poses.back().Position);
    }
    if (!c.error) {
      // (A chain of no length is placed at once, before the bend's last turn.)
      const Quaternion end = trace.riseRotation.back();
      EXPECT_NEAR(std::abs(end.x * last.x + end.y * last.y + end.z * last.z + end.w * last.w), 1, 1e-5)
          << "the rod ends turned as the last pose";
    }
    for (size_t i = 0; i < trace.rise.size(); ++i) EXPECT_LT(DistanceToChain(trace.rise[i], chain), 1e-4f) << "frame " << i;
    // Each pose is passed through on the way: no frame moves more than 8 / 18 of the chain.
    for (size_t k = 1; k + 1 < chain.size(); ++k) {
      float nearest = INFINITY;
      for (const auto& p : trace.rise) nearest = std::min(nearest, Vector3::Distance(p, chain[k]));
      EXPECT_LT(nearest, 0.25f) << "pose " << k;
    }
    EXPECT_EQ(exits, 1);
  }
}

}  // namespace
}  // namespace game::fishing::testing::pull_up
