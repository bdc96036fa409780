/*
 * Checks how a hooked fish moves: by random turns inside an area, or along a closed loop of
 * points. Each GetNextPosition call moves the fish by its speed times the frame time, which the
 * fixture fixes at 0.1 s, so positions can be worked out by hand. Random turns come from a script
 * of draws, which also records the range that was asked for. SetStartPosition comes before any
 * movement: it draws the first direction for a wandering fish and puts a trajectory fish on its
 * first point. The last test covers how the factory chooses between the two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/states/pulling/fish_move_strategy.h"
#include "game/fishing/states/pulling/pulling_state_settings.h"
#include "game/fishing/tests/fight_interface_support.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace game::fishing::testing {
namespace {

using platform::engine::GameObject;
using platform::engine::Random;
using ::Common::Base::Types::Enums::FishState;

// The passive speed, the aggressive speed and the vertical multiplier all differ, so a step that
// used the wrong one would give a different position.
class ProcessSpeeds final : public player_state::IFishingProcessConfig {
 public:
  int32_t ThrowRetryPrice() const override { return 0; }
  float PassiveFishMoveSpeed() const override { return 1; }
  float AggressiveFishMoveSpeed() const override { return 3; }
  float FishVerticalSpeedMultiplier() const override { return 0.5f; }
  int32_t MaxTaps() const override { return 0; }
  float TapWindow() const override { return 0; }
  float IdlePlayingTime() const override { return 0; }
  float SwitchToNextStateTime() const override { return 0; }
  float BasePoints() const override { return 0; }
};

class FishMovement : public FightInterfaceTest {
 protected:
  FishMovement() {
    state->FishingProcessConfig = std::make_shared<ProcessSpeeds>();
    // A resisting fish swims at the aggressive speed, 3 units per second, and the tests rely on
    // this unless they change the state.
    state->FishData.FishState = FishState::Resisting;
    area = GameObject::Create("FishArea")->AddComponent<Area>();
    // A wide rectangle from z = 0 to z = 100 around x = 0.
    area->_targetArea.Center = {0, 0, 0};
    area->_targetArea.Height = 100;
    area->_targetArea.TopWidth = 100;
    area->_targetArea.BottomWidth = 100;
    // One frame of 0.1 s sets the frame time that the strategies read. No test steps the engine
    // again, so every later call covers the same 0.1 s.
    engine.Step(1, 0.1f);
  }
  // The z part of a direction already carries the vertical multiplier of 0.5. It is divided out
  // first, or a draw of 20 degrees would come back as about 10.
  static float Degrees(Vector3 direction) { return std::atan2(direction.z / 0.5f, direction.x) * 180.0f / 3.14159265f; }

  std::shared_ptr<Area> area;
};

TEST_F(FishMovement, InsideTheAreaTheFishKeepsItsDirectionAtTheStatesSpeed) {
  // A single draw is scripted, for the start's direction; the steps inside the area keep that
  // direction and need no more.
  Random::Script draws({}, {20});
  BaseFishMoveStrategy fish(area, state);
  fish.SetStartPosition({0, 0, 50});
  const Vector3 direction = fish.Direction();
  EXPECT_NEAR(Degrees(direction), 20, 1e-3);
  const Vector3 next = fish.GetNextPosition();
  // The step is 3 * 0.1 = 0.3 along the direction: cos 20 * 0.3 = 0.282 in x, and half of sin 20 *
  // 0.3 = 0.051 in z.
  EXPECT_NEAR(next.x, std::cos(20 * 3.14159265f / 180) * 3 * 0.1f, 1e-5);
  EXPECT_NEAR(next.z, 50 + std::sin(20 * 3.14159265f / 180) * 0.5f * 3 * 0.1f, 1e-5);
  // The change of state takes effect on the very next step, which shrinks to 1 * 0.1 while the
  // direction stays.
  state->FishData.FishState = FishState::Resting;
  const Vector3 slower = fish.GetNextPosition();
  EXPECT_NEAR(slower.x - next.x, direction.x * 1 * 0.1f, 1e-5) << "a resting fish swims at the passive speed";
  EXPECT_EQ(fish.Direction(), direction);
}

TEST_F(FishMovement, TurnsAreTenToTwentyNineDegreesTheSameWayRoundInTheShortRange) {
  struct Case {
    float lastAngle;
    int32_t turn;
    float angle;
  };
  // The area holds nothing, so every try turns once more.
  area->_targetArea.Height = 0;
  area->_targetArea.Center = {1000, 0, 1000};
  // The first draw is the start's angle, and one call then uses ten turns: seven of 29 and three
  // of 10. The draws left over are not used.
  Random::Script draws({}, {10, 29, 29, 29, 29, 29, 29, 29, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
  BaseFishMoveStrategy fish(area, state);
  fish.SetStartPosition({0, 0, 0});
  EXPECT_FLOAT_EQ(fish.LastAngle(), 10);
  fish.GetNextPosition();
  // 184 on the sixth turn wraps to -176; one more 29, then three 10s.
  EXPECT_FLOAT_EQ(fish.LastAngle(), -117);
  // The upper bound of 30 is exclusive, so the largest turn is 29. The start's direction is drawn
  // from the same range.
  for (const auto& draw : draws.Draws()) EXPECT_EQ(draw, (Random::Draw{true, 10, 30}));
}

TEST_F(FishMovement, AnAreaTooSmallForAStepLeavesTheFishOutsideAfterTheEleventhTryTurnedBack) {
  area->_targetArea.Height = 0;
  area->_targetArea.Center = {1000, 0, 1000};
  Random::Script draws({}, std::vector<int32_t>(11, 15));
  BaseFishMoveStrategy fish(area, state);
  fish.SetStartPosition({0, 0, 0});
  const Vector3 first = fish.Direction();
  const Vector3 out = fish.GetNextPosition();
  EXPECT_EQ(draws.Draws().size(), 11u) << "the start's direction and ten new ones";
  // After ten failed turns the step is taken anyway, so the fish moves on outside the area and
  // does not freeze.
  EXPECT_FALSE(area->IsPointInArea(out));
  EXPECT_NE(out, (Vector3{0, 0, 0}));
  // Ten turns of 15 from the first 15 degrees end at 165, yet the fish heads for 195. It goes back
  // against the direction it had before the call, not against the last one tried.
  EXPECT_NEAR(fish.Direction().x, -first.x, 1e-6);
  EXPECT_NEAR(fish.Direction().z, -first.z, 1e-6);
}

// Adds a closed path to the fixture. The fish is still resisting, so without a speed curve it
// covers 0.3 units a call.
class Trajectory : public FishMovement {
 protected:
  Trajectory() {
    provider = GameObject::Create("FishTrajectory")->AddComponent<FishTrajectoryPointsProvider>();
    // A square of side 10: the loop is 40 long.
    provider->ReadJson(nlohmann::json::parse(R"({"Points": [[0, 0, 0], [10, 0, 0], [10, 0, 10], [0, 0, 10]]})"), "t.json");
  }
  std::shared_ptr<PullingStateSettings> settings = std::make_shared<PullingStateSettings>();
  std::shared_ptr<FishTrajectoryPointsProvider> provider;
};

TEST_F(Trajectory, StartsAtTheFirstPointAndGoesRoundTheClosedLoop) {
  TrajectoryFishMoveStrategy fish(settings, state, provider);
  fish.SetStartPosition({5, 5, 5});
  // The start position handed in is ignored when there are points: the fish jumps to the first
  // one.
  EXPECT_EQ(fish.GetCurrentPosition(), (Vector3{0, 0, 0}));
  EXPECT_FLOAT_EQ(fish.TotalDistance(), 40);
  struct Case {
    int frames;
    Vector3 position;
  };
  // 3 units per second, 0.1 s a frame: 0.3 a frame. A call returns where
  // the progress stood and then moves it on; the start made one call.
  for (const Case c : {Case{10, {3, 0, 0}}, Case{30, {10, 0, 2}}, Case{93, {0, 0, 0.1f}}}) {
    // The frames add up over the cases, since the same fish swims on: 10 calls reach 3, 40 reach
    // 12, which is 2 along the second side, and 133 reach 39.9, just 0.1 short of the first point.
    for (int i = 0; i < c.frames; ++i) fish.GetNextPosition();
    const Vector3 p = fish.GetCurrentPosition();
    EXPECT_NEAR(p.x, c.position.x, 1e-3) << c.frames;
    EXPECT_NEAR(p.z, c.position.z, 1e-3) << c.frames;
  }
  // The last call moved the progress on to 134 * 0.3 = 40.2, which wraps to 0.2.
  EXPECT_LT(fish.CurrentProgress(), 40) << "the progress wraps round the loop";
}

TEST_F(Trajectory, TheSpeedCurveOverridesTheFishSpeed) {
  settings->OverrideTrajectorySpeed = true;
  // The curve is a flat 20, so the one call made by the start moves the progress by 20 * 0.1 = 2
  // and not by the fish's own 0.3.
  provider->_speedCurve = platform::engine::AnimationCurve::Constant(0, 4, 20);
  TrajectoryFishMoveStrategy fish(settings, state, provider);
  fish.SetStartPosition({});
  EXPECT_NEAR(fish.CurrentProgress(), 2, 1e-5) << "20 units per second for 0.1 s";
}

TEST_F(Trajectory, RemovedPointsAreSkippedAndOnePointKeepsTheFishStill) {
  // Destroying a point leaves its slot in the list, so the indexes below still mean the original
  // corners, and Points skips the dead entries.
  platform::engine::Object::DestroyImmediate(provider->_points[1].get());
  EXPECT_EQ(provider->Points(), (std::vector<Vector3>{{0, 0, 0}, {10, 0, 10}, {0, 0, 10}}));
  platform::engine::Object::DestroyImmediate(provider->_points[2].get());
  platform::engine::Object::DestroyImmediate(provider->_points[3].get());
  TrajectoryFishMoveStrategy one(settings, state, provider);
  one.SetStartPosition({7, 0, 7});
  // A single point makes a loop of no length. The fish sits on that point and not at its start
  // position, and the progress must cope with a total of 0.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(one.GetNextPosition(), (Vector3{0, 0, 0}));

  platform::engine::Object::DestroyImmediate(provider->_points[0].get());
  TrajectoryFishMoveStrategy none(settings, state, provider);
  none.SetStartPosition({7, 0, 7});
  EXPECT_EQ(none.GetNextPosition(), (Vector3{7, 0, 7})) << "no points: the fish stays where it was";
}

TEST_F(Trajectory, AChangedTrajectoryReachesAStrategyAlreadyMade) {
  TrajectoryFishMoveStrategy fish(settings, state, provider);
  provider->_points.resize(2);
  // The points are edited directly, and this call makes the change count. The strategy was made
  // before it and must still see the new length, 10 out and 10 back.
  provider->OnValidate();
  EXPECT_FLOAT_EQ(fish.TotalDistance(), 20) << "there and back along one side";
}

// Either the setting or the stick fight is enough to get the trajectory; with neither, the factory
// makes another strategy.
TEST_F(Trajectory, TheFactoryPicksTheTrajectoryOnlyWhenAskedOrForTheStickFight) {
  struct Case {
    bool useTrajectory, stick, trajectory;
  };
  for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    // A new container for each case keeps the bindings of the previous one out. The state and the
    // fish area are bound first, because the installer does not supply them.
    platform::di::DiContainer container;
    container.Bind<player_state::FishingStateModel>().FromInstance(state);
    container.Bind<Area>().WithId(AreaType::Fish).FromInstance(area);
    auto installerObject = GameObject::Create("Installer");
    auto installer = installerObject->AddComponent<FishTrajectoryInstaller>();
    installer->_pointsProvider = provider;
    installer->_settings = std::make_shared<PullingStateSettings>();
    installer->_settings->UseTrajectory = c.useTrajectory;
    // The flag is captured by value, so the function does not depend on the loop's variable.
    installer->_useStickMechanics = [stick = c.stick] { return stick; };
    installer->InstallInto(container);
    const auto made = container.Resolve<FishMoveStrategyFactory>()->Create();
    EXPECT_EQ(std::dynamic_pointer_cast<TrajectoryFishMoveStrategy>(made) != nullptr, c.trajectory)
        << c.useTrajectory << c.stick;
    // The container must hand out the installer's own settings object, not a copy, so that later
    // changes to it are seen.
    EXPECT_EQ(container.Resolve<PullingStateSettings>(), installer->_settings);
  }
}

}  // namespace
}  // namespace game::fishing::testing
