// The pull-up: the landing's routines, the rod's rise along its poses and
// the fish's flight, on hand-driven frames with stand-in neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/hud/fishing_result.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/pull_up_state_strategy.h"
#include "game/fishing/scene/fish_controller.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/fishing/tests/fish_doubles.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/fishing/tests/recording_audio_player.h"
#include "game/fishing/tests/rod_doubles.h"
#include "game/fishing/tests/round_end_doubles.h"
#include "game/fishing/tests/round_end_test_support.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/stand_ins/analytics_services.h"
#include "game/stand_ins/round_end_services.h"
#include "platform/ui/render_quality.h"
#include "platform/sdk/crash_reporter.h"

namespace game::fishing {
namespace {

namespace ps = game::player_state;
namespace si = game::stand_ins;
namespace sm = game::state_machine;
using platform::engine::Quaternion;
using platform::engine::Vector3;

using testing::NoBestFish;
using testing::On;
using testing::ProcessBalancing;
using testing::ReelAudio;
using testing::RoundEndTest;
using testing::SuccessScreen;

// The preloaded fish, or a failure to get it.
class OneFish final : public testing::FishPrefabManagerDouble {
 public:
  platform::async::Task<std::shared_ptr<FishController>> GetPreloadedFishInstance() override {
    if (!fish && !answersNull) throw platform::InvalidOperationException("no fish here");
    co_return fish;
  }
  std::shared_ptr<FishController> fish;
  bool answersNull = false;  // with no fish: an empty answer instead of a failure
};

class PullUpTest : public RoundEndTest {
 protected:
  PullUpTest() {
    inventory = MakeInventory();
    state = std::make_shared<ps::FishingStateModel>(inventory, rodCards, rules, weights, std::make_shared<ps::TensionData>(),
                                                    std::make_shared<NoBestFish>());
    settings->PrepareRodTime = 0.1f;
    settings->MoveToPullUpPointMinTime = 0.1f;
    settings->RodBendDurationTime = 0.3f;
    settings->RodRiseDuration = 0.3f;
    settings->JumpUpDelay = 0.1f;
    settings->FishPresentationTime = 0.2f;
    settings->FishMoveToPresentationPositionTime = 0.3f;
    settings->RodRisePoses = {{{0, 1, 0}, Quaternion::Euler(-30, 0, 0)}};
    rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
    fishes->fish = testing::MakeFish("Fish");
    strategy = std::make_shared<PullUpStateStrategy>(PullUpStateStrategy::Collaborators{
        settings, fishes, On<PullUpPoint>("PullUpPoint"), presentation,
        On<LocationController>("Location"), circles, On<SplashController>("Splash"),
        On<CameraAnimatorController>("Camera"), On<BlurAnimatorController>("Blur"),
        On<TintAnimatorController>("Tint"), game::fishing::testing::MakeHub(), host,
        ReelAudio(), std::make_shared<fishing::FishingGameAudioSystem>(std::make_shared<fishing::testing::RecordingAudioPlayer>()),
        On<HealthBar>("HealthBar"), std::make_shared<FishResultMechanics>(BuildFishingResult(nullptr), host), screen,
        std::make_shared<si::UpperComboCounterController>(), On<CoreMechanicsBarsViewController>("Bars"),
        balancing, std::make_shared<si::VibrationsSystem>(), rodCards, state, rods});
  }
  ~PullUpTest() override {
    strategy.reset();
    state.reset();
  }
  // Frames from the entry to the state's exit; -1 when none came within `limit`.
  int FramesToExit(int limit = 400) {
    strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
    if (exits > 0) return 0;
    for (int frame = 1; frame <= limit; ++frame) {
      engine.Step(1);
      if (exits > 0) return frame;
    }
    return -1;
  }

  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<ps::testing::FakeFishingResultBalancingProvider> weights =
      std::make_shared<ps::testing::FakeFishingResultBalancingProvider>();
  std::shared_ptr<::game::player_state::SettableEquippedRodCardsData> rodCards = std::make_shared<::game::player_state::SettableEquippedRodCardsData>();
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<PullUpStateSettings> settings = std::make_shared<PullUpStateSettings>();
  std::shared_ptr<OneFish> fishes = std::make_shared<OneFish>();
  std::shared_ptr<WaterCirclesController> circles = [] {
    auto circles = On<WaterCirclesController>("Circles");
    circles->_pointRipple = On<platform::ui::ParticleSystem>("PointRipple");
    circles->_longRipple = On<platform::ui::ParticleSystem>("LongRipple");
    return circles;
  }();
  std::shared_ptr<SuccessScreen> screen = std::make_shared<SuccessScreen>();
  std::shared_ptr<ProcessBalancing> balancing = std::make_shared<ProcessBalancing>();
  std::shared_ptr<game::fishing::testing::TestRodProvider> rods = std::make_shared<game::fishing::testing::TestRodProvider>();
  std::shared_ptr<FishPresentationPosition> presentation = On<FishPresentationPosition>("Presentation");
  std::shared_ptr<PullUpStateStrategy> strategy;
  int exits = 0;
};

TEST_F(PullUpTest, TheStateEndsWithItsSlowestRoutineOrAfterTheBalancingsTime) {
  struct Case {
    float switchTime;
    float presentationTime;
    int minFrames;
    int maxFrames;
  };
  // With a presentation of 0.2 s the fishing result's 1 s is the slowest; with
  // one of 2 s the landing is: 0.1 s preparing, 0.1 s reeling in, 0.1 s to
  // the jump and the 2 s shown (2.3 s, and a frame at a hand-over between steps).
  const Case cases[] = {{-1, 0.2f, 60, 63}, {-1, 2, 138, 144}, {0, 2, 1, 1}, {0.5f, 2, 30, 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.switchTime << " with " << c.presentationTime << " s shown");
    exits = 0;
    rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
    settings->FishPresentationTime = c.presentationTime;
    balancing->config->switchTime = c.switchTime;
    const int frames = FramesToExit();
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    engine.Step(120);
    EXPECT_EQ(exits, 1) << "one exit per visit";
  }
}

// What the landing moved, frame by frame from the entry.
struct LandingTrace {
  std::vector<Vector3> rise;   // the rod's local position
  std::vector<Quaternion> riseRotation;
  std::vector<float> bend;     // the rod's cached pitch
  std::vector<Vector3> fish;   // the landed fish's position
};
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

class LandingTest : public PullUpTest {
 protected:
  LandingTest() {
    settings->RodRiseDelay = 0;
    settings->RodBendDelay = 0;
    settings->MoveToPullUpPointRodAngleNormalized = 0.2f;
    settings->RodBendRodAngleNormalized = 0.6f;
  }
  void EquipReel(float pullSpeed) {
    ps::RodReelUpgrade reel;
    reel.PullSpeedCoefficient = pullSpeed;
    rodCards->Rod.SetValue(ps::testing::MakeRodCard(1, {.Reel = {reel}}));
  }
  LandingTrace Land(int frames = 90) {
    auto rotator = rods->Rod.Value()->RodRotator();
    LandingTrace trace;
    auto sample = [&] {
      trace.rise.push_back(rotator->LocalPosition());
      trace.riseRotation.push_back(rotator->LocalRotationQuaternion());
      trace.bend.push_back(rotator->CachedLocalRotation().x);
      trace.fish.push_back(fishes->fish->transform().position());
    };
    sample();
    strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
    for (int frame = 0; frame < frames; ++frame) {
      engine.Step(1);
      sample();
    }
    return trace;
  }
};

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

TEST_F(PullUpTest, NoFishInstanceWritesItsErrorReportsItAndLeavesOnce) {
  struct Case {
    const char* name;
    bool answersNull;
    float switchTime;
    const char* reported;  // a part of the reported exception's text
  };
  const Case cases[] = {
      {"the fish fails to come", false, -1, "no fish here"},
      {"an empty answer", true, -1, "No fish instance"},
      {"a failure with the balancing's timer", false, 0.5f, "no fish here"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::sdk::ScopedCrashReporter crashes;
    log->Clear();
    exits = 0;
    rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
    fishes->fish = nullptr;
    fishes->answersNull = c.answersNull;
    balancing->config->switchTime = c.switchTime;
    const int frames = FramesToExit();
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 60) << "the failure does not wait for the other routines";
    engine.Step(120);
    EXPECT_EQ(exits, 1);
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors()[0].rfind("PullUpStateStrategy RodPullUp GetPreloadedFishInstance exception: ", 0), 0u) << Errors()[0];
    const auto reported = crashes->Exceptions();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].text.find(c.reported), std::string::npos) << reported[0].text;
  }
}

TEST_F(PullUpTest, AClaimDuringTheRiseStopsTheRodAndTheRipples) {
  strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
  engine.Step(20);  // past the preparation and the reeling in, into the rise
  auto rotator = rods->Rod.Value()->RodRotator();
  screen->ClaimClicked();
  engine.Step(2);
  const Vector3 stopped = rotator->LocalPosition();
  const float pitch = rotator->CachedLocalRotation().x;
  EXPECT_FALSE(circles->_pointRipple->isPlaying());
  EXPECT_GE(circles->_pointRipple->stopCount, 1);
  engine.Step(10);
  EXPECT_EQ(rotator->LocalPosition(), stopped);
  EXPECT_LT(stopped.y, 1.0f) << "the rise did not reach its pose";
  EXPECT_EQ(rotator->CachedLocalRotation().x, pitch) << "the bend stopped too";
}

// Claimed, the round moves on while the presentation's wait still runs: its
// end must leave the rod's animator alone, or the next cast's clip stops.
TEST_F(PullUpTest, AClaimedPresentationLeavesTheRodAnimatorToTheNextCast) {
  auto animator = std::dynamic_pointer_cast<testing::NullRodAnimator>(rods->Rod.Value()->RodAnimator());
  ASSERT_NE(animator, nullptr);
  strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
  engine.Step(20);
  screen->ClaimClicked();
  const auto before = animator->activeness;
  engine.Step(60 * 30);
  EXPECT_EQ(std::count(animator->activeness.begin() + before.size(), animator->activeness.end(), false), 0);
}

TEST_F(PullUpTest, AnUnclaimedPresentationSwitchesTheRodAnimatorOffAtItsEnd) {
  auto animator = std::dynamic_pointer_cast<testing::NullRodAnimator>(rods->Rod.Value()->RodAnimator());
  ASSERT_NE(animator, nullptr);
  strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
  engine.Step(60 * 30);
  ASSERT_FALSE(animator->activeness.empty());
  EXPECT_FALSE(animator->activeness.back());
}

}  // namespace
}  // namespace game::fishing
