// The rod's reel and line: the reel's turns, the catenary curve, the fishing
// line, the rings and the hook.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/rod/catenary_line.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/rod/hook_controller.h"
#include "game/fishing/rod/reel_rotation_model.h"
#include "game/fishing/rod/rod_line.h"
#include "game/fishing/rod/rod_rings.h"
#include "game/fishing/scene/reel_rotation_controller.h"
#include "game/fishing/tests/rod_doubles.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/testing/vector_expectations.h"
#include "platform/ui/render_pipeline.h"
#include "platform/ui/widgets.h"

namespace game::fishing {
namespace {

using platform::engine::GameObject;
using platform::engine::Quaternion;
using platform::engine::Vector3;
using platform::async::Task;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  platform::vector_expectations::ExpectNear(actual, expected, tolerance);
}

// ---- reel ----

class Reel : public ::testing::Test {
 protected:
  // One owed cycle is 360 degrees. At 60 frames a second, Speed winds 6 degrees a frame and
  // OppositeSpeed drifts back 1 degree a frame. The model shares the fixture's input, so a press
  // on it reaches the model directly.
  std::shared_ptr<ReelRotationModelAndData> Make(ReelDirection direction) {
    settings->MinCycles = 1;
    settings->MainDirection = direction;
    settings->Speed = 360;
    settings->OppositeSpeed = 60;
    auto model = std::make_shared<ReelRotationModelAndData>(input, settings, 1.0f);
    model->ToggleRotating(true);
    return model;
  }
  void Frames(ReelRotationModelAndData& model, int frames) {
    for (int i = 0; i < frames; ++i) {
      // Time moves before the model does, so each update turns the reel by the length of the frame
      // just stepped.
      engine.Step();
      model.Update();
    }
  }
  platform::engine::FrameDriver engine;
  std::shared_ptr<pulling::ReelInputController> input = std::make_shared<pulling::ReelInputController>();
  std::shared_ptr<ReelSettings> settings = std::make_shared<ReelSettings>();
};

TEST_F(Reel, ATapOwesMinCyclesThenTheReelDriftsBack) {
  auto model = Make(ReelDirection::Clockwise);
  input->PointerDown();
  input->PointerUp();
  EXPECT_FLOAT_EQ(model->CyclesAngleQueue(), 360);
  // 30 frames wind 180 of the 360 owed degrees although the button is already up. The next 31 go
  // one frame past the 60 that a full turn takes.
  Frames(*model, 30);
  EXPECT_GT(model->AngleDelta().Value(), 0);
  Frames(*model, 31);
  EXPECT_LT(model->AngleDelta().Value(), 0) << "the owed turn is used up";
  EXPECT_FALSE(model->CyclesLeft());
}

TEST_F(Reel, CounterClockwiseDrainsItsOwedTurns) {
  auto model = Make(ReelDirection::CounterClockwise);
  input->PointerDown();
  input->PointerUp();
  // For this direction winding makes the angle fall, so the owed turns have to be counted down by
  // the size of the turn. Adding the signed angle would make the queue grow and CyclesLeft stay
  // true.
  Frames(*model, 61);
  EXPECT_FALSE(model->CyclesLeft());
  Frames(*model, 1);
  EXPECT_GT(model->AngleDelta().Value(), 0) << "the opposite drift of a counter-clockwise reel";
}

TEST_F(Reel, ASecondTapAddsOnlyWhenLessThanMinCyclesIsOwed) {
  auto model = Make(ReelDirection::Clockwise);
  input->PointerDown();
  input->PointerUp();
  Frames(*model, 6);  // 36 degrees used
  input->PointerDown();
  input->PointerUp();
  // 360 - 36 = 324 degrees are owed, less than one cycle, so the second tap adds a full 360. That
  // makes 684, and the third tap adds nothing.
  EXPECT_NEAR(model->CyclesAngleQueue(), 324 + 360, 1e-2);
  input->PointerDown();
  input->PointerUp();
  EXPECT_NEAR(model->CyclesAngleQueue(), 324 + 360, 1e-2) << "more than MinCycles owed: nothing added";
}

TEST_F(Reel, HoldingPastTheOwedTurnsKeepsWindingAndTheNextPressOwesAFullTurnAgain) {
  auto model = Make(ReelDirection::Clockwise);
  input->PointerDown();
  Frames(*model, 90);  // 540 degrees, 180 past the owed turn
  EXPECT_GT(model->AngleDelta().Value(), 0) << "held: still winding";
  EXPECT_FALSE(model->CyclesLeft());
  input->PointerUp();
  Frames(*model, 1);
  EXPECT_LT(model->AngleDelta().Value(), 0) << "released with nothing owed: drifts back at once";
  input->PointerDown();
  // The queue stops at 0 while the button is held. Counted on below zero, it would stand at -180
  // here and the press would owe only half a turn.
  EXPECT_FLOAT_EQ(model->CyclesAngleQueue(), 360) << "the overrun is not held against the next press";
}

TEST_F(Reel, ADisabledModelStaysAndToggleSnapsThePartsToZero) {
  auto model = Make(ReelDirection::Clockwise);
  model->SetRotatingEnabled(false);
  Frames(*model, 10);
  EXPECT_EQ(model->Angle().Value(), 0);
  auto reelObject = GameObject::Create("Reel");
  auto reel = reelObject->AddComponent<ReelRotationController>();
  reel->_reelTwistMechRotation = GameObject::Create("Twist", &reelObject->transform())->AddComponent<ReelTwistMechRotation>();
  reel->_reelHandleRotation = GameObject::Create("Handle", &reelObject->transform())->AddComponent<ReelHandleRotation>();
  // With a follow rate of 1 a part takes the model's angle in full, so the expected angles need no
  // allowance for lag.
  reel->_reelTwistMechRotation->_followRate = 1;
  reel->_reelHandleRotation->_followRate = 1;
  model->ToggleRotating(true);
  // With nothing owed the reel drifts during these frames, so its angle is no longer 0 when the
  // presenter takes over.
  Frames(*model, 10);
  GameReelRotationPresenter presenter(reel, model);
  // Toggled again after the presenter is there to pass it on. A yaw of 270 with no other turn is
  // the pose of the twist part at angle 0.
  model->ToggleRotating(true);
  ExpectNear(reel->_reelTwistMechRotation->transform().localEulerAngles(), {0, 270, 0}, 1e-2f);
  model->SetRotatingEnabled(false);
  // A direct Rotate on a disabled model must not reach the parts either, so the pose stays as the
  // toggle left it.
  model->Rotate(40);
  ExpectNear(reel->_reelTwistMechRotation->transform().localEulerAngles(), {0, 270, 0}, 1e-2f);
}

TEST(ReelParts, RotatePartsTurnsTheTwistUpAndTheHandleDownAndFollowRatesBound) {
  auto reelObject = GameObject::Create("Reel");
  auto reel = reelObject->AddComponent<ReelRotationController>();
  reel->_reelTwistMechRotation = GameObject::Create("Twist", &reelObject->transform())->AddComponent<ReelTwistMechRotation>();
  reel->_reelHandleRotation = GameObject::Create("Handle", &reelObject->transform())->AddComponent<ReelHandleRotation>();
  // A relative turn: the twist goes to +30 about x and the handle to -30 about z, which reads back
  // as 330.
  reel->RotateParts(30);
  ExpectNear(reel->_reelTwistMechRotation->transform().localEulerAngles(), {30, 0, 0}, 1e-3f);
  ExpectNear(reel->_reelHandleRotation->transform().localEulerAngles(), {0, 0, 330}, 1e-3f);
  // A follow rate of 0 leaves the twist at its 30 degrees, while a rate of 1 brings the handle all
  // the way to -50, read back as 310. RotateToAngle also puts the handle at its own yaw of 90,
  // which RotateParts did not touch.
  reel->_reelTwistMechRotation->_followRate = 0;
  reel->_reelHandleRotation->_followRate = 1;
  reel->RotateToAngle(50);
  ExpectNear(reel->_reelTwistMechRotation->transform().localEulerAngles(), {30, 0, 0}, 1e-3f);
  ExpectNear(reel->_reelHandleRotation->transform().localEulerAngles(), {0, 90, 310}, 1e-2f);
}

// ---- curve ----

bool Finite(const CatenaryLine& line) {
  // Looks only at the first PointsCount points, those that make up the current curve. A NaN or an
  // infinity in one coordinate is enough to fail.
  for (int i = 0; i < line.PointsCount; ++i)
    if (!std::isfinite(line.Points[static_cast<size_t>(i)].x) || !std::isfinite(line.Points[static_cast<size_t>(i)].y) ||
        !std::isfinite(line.Points[static_cast<size_t>(i)].z))
      return false;
  return true;
}

TEST(CatenaryCurve, AVerticalLineHasItsTwoEndsAndNoNaN) {
  CatenaryLine line(5);
  // The ends have no horizontal distance between them, which a catenary would have to divide by.
  // The extra length of 1.2 is therefore ignored and the line runs straight from end to end.
  EXPECT_TRUE(line.Regenerate({1, 5, 1}, {1, 0, 1}, 1.2f, true));
  EXPECT_EQ(line.PointsCount, 2);
  EXPECT_TRUE(Finite(line));
  ExpectNear(line.Points[0], {1, 5, 1});
  ExpectNear(line.Points[1], {1, 0, 1});
}

TEST(CatenaryCurve, LengthAndResolutionAndSag) {
  CatenaryLine line(5);
  // 10 units at a resolution of 5 give 50 points. A length of 0.5 times the distance cannot span
  // the ends, so the curve has to come out nearly straight instead of failing.
  line.Regenerate({0, 0, 0}, {10, 0, 0}, 0.5f, true);
  EXPECT_EQ(line.PointsCount, 50);
  EXPECT_TRUE(Finite(line));
  for (int i = 1; i < line.PointsCount - 1; ++i) EXPECT_NEAR(line.Points[static_cast<size_t>(i)].y, 0, 0.1f) << i;
  line.Regenerate({0, 0, 0}, {10, 0, 0}, 1.2f, true);
  // Point 25 of 50 is about the middle, where a line of 12 units between ends 10 apart hangs
  // lowest.
  const float sag = line.Points[25].y;
  EXPECT_LT(sag, -1);
  const double a = line.A();
  line.Resolution = 2;
  // The ends and the length are as before, and the last argument is false, so the solved curve is
  // kept. Only the number of points follows the new resolution: 10 * 2 = 20.
  line.Regenerate({0, 0, 0}, {10, 0, 0}, 1.2f, false);
  EXPECT_EQ(line.PointsCount, 20);
  EXPECT_EQ(line.A(), a) << "a resolution change re-lays the points only";
  line.Sag = SagDirection::Up;
  // The length changes to 1.3 here, so the last argument is true again and the curve is solved
  // anew.
  line.Regenerate({0, 0, 0}, {10, 0, 0}, 1.3f, true);
  EXPECT_GT(line.Points[10].y, 1) << "Up bulges upward";
  CatenaryLine longLine(5);
  // 1000 units at 5 points each would ask for 5000 points, so the count stops at the limit.
  longLine.Regenerate({0, 0, 0}, {1000, 0, 0}, 1.1f, true);
  EXPECT_EQ(longLine.PointsCount, CatenaryLine::MaxPoints);
}

TEST(CatenaryCurve, TheNonSaggingLengthSearchReturnsItsBounds) {
  CatenaryLine line(5);
  // The second-to-last point of a line rising steeply to its end is above
  // the lower end even at the longest length.
  EXPECT_FLOAT_EQ(line.ApproximateNonSaggingLength({0, 0, 0}, {1, 10, 0}, 1.01f, 1), 1.01f);
  // With the start 3 units higher than the end, the answer may lie anywhere between the straight
  // line and the longest length given.
  const float found = line.ApproximateNonSaggingLength({0, 3, 0}, {10, 0, 0}, 1.5f, 1);
  EXPECT_GE(found, 1.0f);
  EXPECT_LE(found, 1.5f);
  // A level line sags below its ends at every length: the search gives up at 1.
  EXPECT_FLOAT_EQ(line.ApproximateNonSaggingLength({0, 0, 0}, {10, 0, 0}, 1.01f, 1), 1.0f);
}

// ---- line ----

class FixedLineConfig final : public ICurrentLocationRodLineConfigProvider {
 public:
  std::shared_ptr<const IRodLineConfig> GetRodLineConfigForCurrentLocation() const override { return config; }
  // Kept as a changeable object, while the provider hands it out as const. The fixture sets the
  // water height through this field.
  std::shared_ptr<RodLineConfig> config = std::make_shared<RodLineConfig>();
};

class FishingLine : public ::testing::Test {
 protected:
  FishingLine() {
    config->config->waterY = 0;
    config->config->hookWaterOffset = 0.1f;
    line = lineObject->AddComponent<CatenaryLineController>();
    line->lineRenderer = lineObject->AddComponent<platform::ui::LineRenderer>();
    // The config and both end transforms are given to the line before Initialize. The line refers
    // to transforms of objects that the fixture keeps alive.
    line->Construct(config);
    line->SetStartPoint(&start->transform());
    line->SetEndpoint(&hook->transform());
    start->transform().SetPosition({0, 3, 0});
    line->Initialize();
  }
  platform::engine::FrameDriver engine;
  std::shared_ptr<FixedLineConfig> config = std::make_shared<FixedLineConfig>();
  std::shared_ptr<GameObject> lineObject = GameObject::Create("Line");
  std::shared_ptr<GameObject> start = GameObject::Create("Tip");
  std::shared_ptr<GameObject> hook = GameObject::Create("Hook");
  std::shared_ptr<CatenaryLineController> line;
};

TEST_F(FishingLine, ATautLineInWaterHasNoStraightPartAndASlackOneLiesOnTheWater) {
  // One unit under the water surface at 0, so the water rules apply and not those for a hook in
  // the air.
  hook->transform().SetPosition({10, -1, 0});
  line->SetStretch(1);
  line->Regenerate();
  EXPECT_EQ(line->lineRenderer->positionCount(), line->Line().PointsCount);
  line->SetStretch(0.5f);
  // The end's height offset closes in on its target over time, so two seconds of frames are run
  // before it is compared.
  for (int i = 0; i < 120; ++i) {
    engine.Step();
    line->Regenerate();
  }
  const auto& positions = line->lineRenderer->positions();
  // The one extra point is the far end of the straight part on the water. The assertion stops the
  // test before the indexing below if there are too few points.
  ASSERT_EQ(static_cast<int>(positions.size()), line->Line().PointsCount + 1);
  // The hook's point on the water, at the surface though the hook is below.
  ExpectNear(positions.back(), {10, 0, 0});
  // The curve ends 40 % short, raised by the hook offset once it is reached.
  const auto curveEnd = positions[positions.size() - 2];
  // At stretch 0.5 the curve covers 60 % of the 10 units between tip and hook, and the straight
  // part the remaining 4.
  EXPECT_NEAR(curveEnd.x, 6, 1e-3);
  EXPECT_NEAR(line->EndPositionYOffset(), 0.1f, 5e-3);
}

TEST_F(FishingLine, InTheAirTheLineBulgesUpAndStretchFollowsTheHeight) {
  struct Row {
    float height, stretch;
  };
  // Stretch falls from 1 at the surface to 0.5 at a height of 5 and stays there: 2.5 is halfway
  // and gives 0.75. The 0.9 set beforehand has to be overwritten.
  for (const Row& row : {Row{0.001f, 1.0f}, Row{2.5f, 0.75f}, Row{5, 0.5f}, Row{9, 0.5f}}) {
    hook->transform().SetPosition({8, row.height, 0});
    line->SetStretch(0.9f);
    line->Regenerate();
    EXPECT_NEAR(line->Stretch(), row.stretch, 1e-3) << row.height;
    EXPECT_EQ(line->Line().Sag, SagDirection::Up);
  }
}

TEST_F(FishingLine, AStraightSectionUnder0035IsNotDrawn) {
  hook->transform().SetPosition({10, 0, 0});
  // Just under taut, the straight part is too short to show. The extra point is left out and the
  // renderer gets the curve alone, as for a taut line.
  line->SetStretch(0.96f);
  line->Regenerate();
  EXPECT_EQ(line->lineRenderer->positionCount(), line->Line().PointsCount);
}

TEST(RodLineConfigs, FallBackToLocationOneAndFailWithoutConfigs) {
  auto configs = std::make_shared<RodLineLocationConfigs>();
  RodLineConfigProvider empty(configs);
  // The inner catch checks the text and throws on, so that the outer check can confirm the type.
  // Another kind of exception passes the catch and fails the outer check.
  EXPECT_THROW(
      {
        try {
          empty.GetRodLineConfig(1);
        } catch (const platform::InvalidOperationException& e) {
          EXPECT_STREQ(e.what(), "There are no rod line configs set up");
          throw;
        }
      },
      platform::InvalidOperationException);
  auto first = std::make_shared<RodLineConfig>();
  auto configs2 = std::make_shared<RodLineLocationConfigs>();
  configs2->configs = {{1, first}, {2, std::make_shared<RodLineConfig>()}};
  RodLineConfigProvider provider(configs2);
  // Installed before the call, because the log is the only sign that a fallback config was
  // returned.
  const auto writer = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  EXPECT_EQ(provider.GetRodLineConfig(7), first);
  ASSERT_FALSE(writer->Entries().empty());
  EXPECT_EQ(writer->Entries().back().text,
            "No rod line configs found for the location with id 7. Returning a config for the first location");
  auto noFirst = std::make_shared<RodLineLocationConfigs>();
  noFirst->configs = {{2, std::make_shared<RodLineConfig>()}};
  // Location 3 is unknown and there is no location 1 to fall back on. The config of location 2
  // must not be used in its place.
  EXPECT_ANY_THROW(RodLineConfigProvider(noFirst).GetRodLineConfig(3));
}

// ---- rings and hook ----

class Rings : public ::testing::Test {
 protected:
  // Two bones one unit apart along z; vertex 1 halfway, weighted half to each.
  Rings() {
    auto bonesRoot = GameObject::Create("Bones", &rod->transform());
    auto base = GameObject::Create("Base", &bonesRoot->transform());
    auto tip = GameObject::Create("Tip", &base->transform());
    tip->transform().SetLocalPosition({0, 0, 1});
    mesh = std::make_shared<platform::engine::Mesh>("Mesh", 1);
    mesh->vertices = {{0, 0, 0}, {0, 0, 0.5f}, {0, 0, 1}};
    // The counts divide up the flat weight list below: vertex 0 owns entry 0, vertex 1 entries 1
    // and 2, vertex 2 entry 3. Their sum has to match the length of that list, and a wrong count
    // shifts the weights of the vertices after it.
    mesh->bonesPerVertex = {1, 2, 1};
    mesh->allBoneWeights = {{1, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}};
    // A bind pose takes a vertex from the mesh's space into the bone's. The tip rests at z = 1, so
    // its pose subtracts 1, and vertex 1 at z = 0.5 lies at -0.5 as seen from the tip.
    mesh->bindposes = {platform::engine::Matrix4x4::identity(),
                       platform::engine::Matrix4x4::TRS({0, 0, -1}, Quaternion::identity(), {1, 1, 1})};
    auto renderer = rod->AddComponent<platform::ui::SkinnedMeshRenderer>();
    renderer->sharedMesh = mesh;
    renderer->bones = {&base->transform(), &tip->transform()};
    connector = rod->AddComponent<RodRingsConnector>();
    connector->rodMesh = renderer;
    connector->bonesRoot = &bonesRoot->transform();
    raw = GameObject::Create("RawRing", &rod->transform());
    // The second ring is raw and takes its place from an object. The other two are computed from
    // mesh vertices 1 and 2, named in the list below.
    connector->ringsPositions = {{nullptr, false}, {&raw->transform(), true}, {nullptr, false}};
    connector->centersIndexes = {1, 0, 2};
    // The local variable of the same name hides the member, hence the explicit this.
    this->tip = &tip->transform();
  }
  std::shared_ptr<GameObject> rod = GameObject::Create("Rod");
  std::shared_ptr<platform::engine::Mesh> mesh;
  std::shared_ptr<RodRingsConnector> connector;
  std::shared_ptr<GameObject> raw;
  platform::engine::Transform* tip = nullptr;
};

TEST_F(Rings, TheBlendFollowsBothBonesAndARawRingItsObject) {
  // The tip bone moves up by one.
  tip->SetLocalPosition({0, 1, 1});
  raw->transform().SetPosition({5, 5, 5});
  connector->RuntimeStart();
  connector->Regenerate();
  // Halfway vertex: half of (0, 0, 0.5) under the base, half of (0, 1, 0.5)
  // under the moved tip bone.
  ExpectNear(connector->CalculatedRingsPositions[0], {0, 0.5f, 0.5f});
  ExpectNear(connector->CalculatedRingsPositions[1], {5, 5, 5});
  // Vertex 2 hangs wholly on the tip bone and sits at its origin, so it lands where the bone is,
  // at (0, 1, 1).
  ExpectNear(connector->LastRingPosition(), {0, 1, 1});
}

TEST_F(Rings, AnIndexOutsideTheMeshHasNoWeightsAndAMissingBoneAddsNothing) {
  // The mesh has three vertices, so 7 is out of range.
  connector->centersIndexes = {7, 0, 2};
  platform::engine::ScopedLogCapture log;
  connector->RuntimeStart();
  connector->Regenerate();
  // The whole list is compared, so the error has to come once for the two calls, not once in each.
  EXPECT_EQ(log->Texts(platform::engine::LogType::Error), std::vector<std::string>{"Weights not found for vertex 7"});
  ExpectNear(connector->CalculatedRingsPositions[0], {0, 0, 0});
  // A bone the renderer names but the bones root lacks.
  auto ghost = GameObject::Create("Ghost");
  // The ring at vertex 2 depends on this bone alone. With the bone missing from the hierarchy
  // nothing is added up, and the ring stays at zero.
  rod->GetComponent<platform::ui::SkinnedMeshRenderer>()->bones[1] = &ghost->transform();
  // Called again because the bones are matched at the start; the swap above would otherwise not be
  // taken in.
  connector->RuntimeStart();
  connector->Regenerate();
  ExpectNear(connector->LastRingPosition(), {0, 0, 0});
}

class Hook : public ::testing::Test {
 protected:
  Hook() {
    hook = GameObject::Create("Hook")->AddComponent<HookController>();
    hook->flightSettings->CastDuration = 0.5f;
    hook->flightSettings->MaxHeight = 2;
    hook->flightSettings->FlyCurveXZ = platform::engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Rises to 1 at half time and returns to 0, so the flight peaks at MaxHeight and its end adds
    // no height to the cast point.
    hook->flightSettings->FlyCurveY = platform::engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
    hook->LastRingTransform = &tip->transform();
    // The hook hangs this far below the last ring: with the tip at y = 5 it rests at y = 4.
    hook->DistanceFromRing = 1;
  }
  platform::engine::FrameDriver engine;
  std::shared_ptr<GameObject> tip = GameObject::Create("Tip");
  std::shared_ptr<HookController> hook;
};

TEST_F(Hook, TheFlightEndsOnTheCastPointInRealTimeUnderSlowMotion) {
  platform::engine::Time::SetTimeScale(0.1f);
  int casts = 0;
  auto subscription = hook->OnCast().Add([&casts] { ++casts; });
  hook->Cast({4, 0, 6});
  EXPECT_FALSE(hook->IsCastCompleted());
  // 32 frames are about 0.53 s of real time, just over the cast's 0.5 s. In scaled time only 0.053
  // s would have passed and the hook would still be in the air.
  engine.Step(32);
  // The time scale is global, so it is set back before the checks and does not reach other tests.
  platform::engine::Time::SetTimeScale(1);
  EXPECT_TRUE(hook->IsCastCompleted());
  EXPECT_EQ(casts, 1);
  ExpectNear(hook->Position(), {4, 0, 6});
}

TEST_F(Hook, TrackingWinsOverFollowingAndTheLerpFactorIsClamped) {
  struct Row {
    float factor;
    Vector3 after;
  };
  tip->transform().SetPosition({0, 5, 0});
  // A factor of 3 acts as 1 and jumps to y = 4, -1 acts as 0 and leaves the hook where it is, and
  // 0.5 goes halfway to 2.
  for (const Row& row : {Row{3, {0, 4, 0}}, Row{-1, {0, 0, 0}}, Row{0.5f, {0, 2, 0}}}) {
    hook->SetPosition({0, 0, 0});
    hook->FollowLastRingLerpKof = row.factor;
    hook->SetFollowLastRing(true);
    engine.Step();
    ExpectNear(hook->Position(), row.after);
  }
  auto fish = GameObject::Create("Fish");
  fish->transform().SetPosition({7, -1, 3});
  // Following is still on with a factor of 0.5. The hook nevertheless lands exactly on the fish,
  // with neither the lerp nor the distance from the ring applied.
  hook->SetTrackTransform(&fish->transform());
  engine.Step();
  ExpectNear(hook->Position(), {7, -1, 3});
}

TEST_F(Hook, DisablingTheRodStopsAFlightWithoutOnCast) {
  int casts = 0;
  auto subscription = hook->OnCast().Add([&casts] { ++casts; });
  hook->Cast({4, 0, 6});
  // 5 frames are about 0.08 s, so the 0.5 s flight is still under way when the object is switched
  // off. The 60 frames after that would be enough to finish it.
  engine.Step(5);
  hook->gameObject().SetActive(false);
  engine.Step(60);
  EXPECT_EQ(casts, 0);
  EXPECT_FALSE(hook->IsCastCompleted());
}

TEST(RodChangedTrack, RunsAtOnceForALoadedRodAndSkipsNull) {
  testing::TestRodProvider provider;
  auto rod = std::make_shared<testing::TestRod>();
  provider.Rod.SetValue(rod);
  std::vector<std::shared_ptr<IGameRod>> seen;
  // The rod is already published, so the handler runs during this call and makes the first entry.
  auto subscription = RodChangedTrack(provider, [&seen](const auto& current) { seen.push_back(current); });
  // Must add no entry. It also makes setting the same rod again a real change of value, which
  // gives the second entry.
  provider.Rod.SetValue(nullptr);
  provider.Rod.SetValue(rod);
  EXPECT_EQ(seen, (std::vector<std::shared_ptr<IGameRod>>{rod, rod}));
}

}  // namespace
}  // namespace game::fishing
