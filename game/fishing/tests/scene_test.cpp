/*
 * Exercises the fishing scene's parts one by one: cast geometry, scene visibility and lifetime
 * events, water effects, and the blur, tint and camera controllers. Time moves when a test calls
 * Step on its FrameDriver, so delays are checked by stepping frames of 1/60 s to just before and
 * just after the expected moment. Where a component reads its fields as it wakes, the test creates
 * the object, switches it off, sets the fields and then switches it on. The screen resolution and
 * the blur flag are static and outlive a test, so the code that changes them puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/fishing/tests/scene_test_support.h"
#include "game/services/render_passes/render_features.h"
#include "game/ui/scene_mono_controller.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/engine/virtual_camera.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_pipeline.h"
#include "platform/ui/render_quality.h"

namespace game::fishing::testing {
namespace {

using platform::engine::GameObject;
using platform::engine::Quaternion;
using platform::engine::Vector4;
using platform::ui::ParticleSystem;

// The object is created active, so the component has already woken when it is returned, and fields
// assigned afterwards come too late for its wake-up. Tests that need them earlier build an
// inactive object by hand.
template <class T>
std::shared_ptr<T> On(const char* name, platform::engine::Transform* parent = nullptr) {
  return GameObject::Create(name, parent)->AddComponent<T>();
}

// The checks are non-fatal, so one call can report all three coordinates. A failure is reported at
// these lines, not at the caller's.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Near edge 2 wide at z 10, far edge 4 wide at z 14 shifted 1 to the right.
constexpr TrapezoidBounds Trapezoid{{0, 3, 10}, 4, 1, 4, 2};

// The sides run straight between the edges and the borders count as inside. At z 12, halfway, the
// width is 3 and the centre 0.5, so x runs from -1 to 2: 2 is in and 2.1 is out. The left side
// stays at x -1 all the way, because the shift of 1 cancels the widening of 1 on that side.
TEST(Anchors, TheTrapezoidHoldsItsEdgesAndIgnoresHeight) {
  struct Case {
    const char* name;
    Vector3 point;
    bool inside;
  };
  const Case cases[] = {
      {"near edge, middle", {0, 3, 10}, true},
      {"near edge, left end", {-1, 3, 10}, true},
      {"near edge, right end", {1, 3, 10}, true},
      {"far edge, shifted middle", {1, 3, 14}, true},
      {"far edge, right end", {3, 3, 14}, true},
      {"far edge, left end", {-1, 3, 14}, true},
      {"halfway, on the right side", {2, 3, 12}, true},
      {"y far above", {0, 500, 12}, true},
      {"y far below", {0, -500, 12}, true},
      {"before the near edge", {0, 3, 9.9f}, false},
      {"past the far edge", {1, 3, 14.1f}, false},
      {"beside the near edge", {1.1f, 3, 10}, false},
      {"beside the right side halfway", {2.1f, 3, 12}, false},
      {"left of the shifted far edge", {-1.1f, 3, 14}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Trapezoid.Contains(c.point), c.inside) << c.name;
}

// With a depth of 0 there is no fraction of the way to compute, so the near edge alone must
// decide. Its width of 2 admits x from -1 to 1.
TEST(Anchors, AFlatTrapezoidHoldsOnlyItsNearEdge) {
  const TrapezoidBounds flat{{0, 0, 5}, 0, 3, 10, 2};
  EXPECT_TRUE(flat.Contains({1, 0, 5}));
  EXPECT_TRUE(flat.Contains({-1, 7, 5}));
  // The far edge, 10 wide and shifted 3, would span -2 to 8 and let 1.5 in.
  EXPECT_FALSE(flat.Contains({1.5f, 0, 5})) << "the near edge's width, not the far one's";
  EXPECT_FALSE(flat.Contains({0, 0, 5.01f}));
  EXPECT_FALSE(flat.Contains({0, 0, 4.99f}));
}

// Radar x picks a place across the width and radar y, passed through the curve, a place along the
// depth. At (0.5, 0.5) with the curve as made, the depth is 2 of 4 and the centre has shifted by
// 0.5, giving (0.5, 3, 12).
TEST(Anchors, TheRadarMapsOntoTheCastAreaThroughItsCurve) {
  auto area = On<CastArea>("CastArea");
  area->_targetArea = Trapezoid;
  ExpectNear(area->GetPointFromRadar({0.5f, 0}), {0, 3, 10});
  // Radar x outside 0 to 1 stops at the nearer end of the edge: -3 gives the left end and 7 the
  // right.
  ExpectNear(area->GetPointFromRadar({-3, 0}), {-1, 3, 10});
  ExpectNear(area->GetPointFromRadar({7, 0}), {1, 3, 10});
  ExpectNear(area->GetPointFromRadar({1, 1}), {3, 3, 14});
  ExpectNear(area->GetPointFromRadar({0.5f, 0.5f}), {0.5f, 3, 12});
  // The curve bends depth: a square curve puts the radar's middle a quarter in.
  area->_spaceCurvature = platform::engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 2}});
  // The curve turns 0.5 into 0.25, and both depth and shift follow it: z is 10 + 0.25 * 4 = 11 and
  // x is 0.25 * 1.
  ExpectNear(area->GetPointFromRadar({0.5f, 0.5f}), {0.25f, 3, 11});
  // Beyond [0, 1] the curve's value is clamped.
  area->_spaceCurvature = platform::engine::AnimationCurve::Constant(0, 1, 3);
  // The curve's 3 becomes 1, so the point lies on the far edge at z 14 and not at z 22.
  ExpectNear(area->GetPointFromRadar({0.5f, 0.5f}), {1, 3, 14});
}

// The drawer hands its lines to a callback, so the test can collect them and check them by
// position. The order is therefore part of what is checked: side segments alternate left and
// right, then come the crossing, the far edge and the near edge.
TEST(Anchors, TheEditorOutlineFollowsTheCurveAndClampsOnlyTheWidthAndShift) {
  struct Line {
    Vector3 from, to;
  };
  std::vector<Line> lines;
  const auto draw = [&](Vector3 from, Vector3 to) { lines.push_back({from, to}); };
  AreaGizmoDrawer::Draw(Trapezoid, platform::engine::AnimationCurve::Linear(0, 0, 1, 1), true, 2, draw);
  // Two left and two right segments, the crossing at the middle step, the far and near edges.
  ASSERT_EQ(lines.size(), 7u);
  ExpectNear(lines[0].from, {-1, 3, 10});
  ExpectNear(lines[0].to, {-1, 3, 12});
  // Halfway along, the right side has moved from x 1 to x 2, while the left side is still at -1.
  ExpectNear(lines[1].to, {2, 3, 12});
  ExpectNear(lines[4].from, {-1, 3, 12});
  ExpectNear(lines[4].to, {2, 3, 12});
  ExpectNear(lines[5].from, {-1, 3, 14});
  ExpectNear(lines[5].to, {3, 3, 14});
  ExpectNear(lines[6].from, {-1, 3, 10});
  ExpectNear(lines[6].to, {1, 3, 10});

  // A curve above 1 reaches past the far edge in depth, never in width.
  lines.clear();
  AreaGizmoDrawer::Draw(Trapezoid, platform::engine::AnimationCurve::Constant(0, 1, 1.5f), false, 1, draw);
  ASSERT_EQ(lines.size(), 4u);
  // Depth uses the raw 1.5, so z is 10 + 1.5 * 4 = 16. Width and shift stop at 1, which leaves the
  // right end at x 3.
  ExpectNear(lines[1].from, {3, 3, 16});
  lines.clear();
  AreaGizmoDrawer::Draw(Trapezoid, platform::engine::AnimationCurve::Linear(0, 0, 1, 1), true, 0, draw);
  // Zero steps draw nothing at all, not even the near and far edges.
  EXPECT_TRUE(lines.empty());
}

// The distance moved is the aspect's excess over 0.5625 times MoveDistance. A square screen gives
// (1 - 0.5625) * 2 = 0.875, and the normal screen gives 0.
TEST(Anchors, TheCoastMovesBackOnlyOnScreensTallerThanTheNormalOne) {
  platform::engine::FrameDriver engine;
  struct Case {
    int width, height;
    float z;
  };
  // Aspect is height over width; 0.5625 is the normal screen.
  for (const auto& c : {Case{1920, 1080, 0}, Case{1000, 1000, (1 - 0.5625f) * 2}}) {
    platform::engine::Screen::SetResolution(c.width, c.height);
    auto object = GameObject::Create("Coast");
    // Kept off until MoveDistance is set, because the move happens on activation and is checked
    // without stepping a frame.
    object->SetActive(false);
    object->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    auto coast = object->AddComponent<CoastMover>();
    coast->MoveDistance = 2;
    object->SetActive(true);
    // Along its own axes: turned a quarter, its back is world -x.
    ExpectNear(object->transform().position(), {-c.z, 0, 0});
  }
  // The resolution is static, so leaving the square screen in place would change what later tests
  // see.
  platform::engine::Screen::SetResolution(1920, 1080);
}

// DefaultPosition has to survive a later SetPosition, so the two are checked against different
// points. The water height comes from the surface point's world y, and is 0 while no point is
// assigned.
TEST(Anchors, ThePresentationPointKeepsWhereItWasMadeAndTheWaterItsHeight) {
  platform::engine::FrameDriver engine;
  auto object = GameObject::Create("Presentation");
  object->SetActive(false);
  object->transform().SetPosition({1, 2, 3});
  auto presentation = object->AddComponent<FishPresentationPosition>();
  object->SetActive(true);
  presentation->SetPosition({4, 5, 6});
  ExpectNear(presentation->DefaultPosition, {1, 2, 3});
  ExpectNear(presentation->Position(), {4, 5, 6});

  auto location = On<LocationController>("Location");
  EXPECT_EQ(location->WaterSurfaceY(), 0);
  location->_waterSurfacePoint = platform::engine::SharedOf(GameObject::Create("Water", &location->transform())->transform());
  location->_waterSurfacePoint->SetPosition({9, -1.5f, 9});
  EXPECT_FLOAT_EQ(location->WaterSurfaceY(), -1.5f);
}

// The application events and the proxy belong to the fixture, not to a scene, so two scenes loaded
// in one test share them, as the handover test needs. The engine is declared first and so is
// destroyed after them.
class SceneControllers : public ::testing::Test {
 protected:
  // Holds its parts by shared pointer, so a test can still read their active flags after the
  // scene's object has been destroyed.
  struct Scene {
    std::shared_ptr<LocationController> location = On<LocationController>("Location");
    std::shared_ptr<RodPreloadController> rodRoot = On<RodPreloadController>("RodPreload");
    std::shared_ptr<FishingGameInterfaceController> hub = On<FishingGameInterfaceController>("Hub");
    std::shared_ptr<SceneMonoController> controller = On<SceneMonoController>("SceneContext");
  };
  std::unique_ptr<Scene> Load() {
    auto scene = std::make_unique<Scene>();
    scene->controller->Construct(scene->location, scene->rodRoot, scene->hub, appEvents, proxy);
    return scene;
  }
  // Answers from the location alone, but also fails the test when the rod root or the hub
  // disagrees with it, so each call checks that the three move together.
  static bool Shown(const Scene& scene) {
    const bool location = scene.location->gameObject().activeSelf();
    EXPECT_EQ(scene.rodRoot->gameObject().activeSelf(), location);
    EXPECT_EQ(scene.hub->gameObject().activeSelf(), location);
    return location;
  }
  // Destroys only the controller's object. The location, rod root and hub sit on objects of their
  // own and keep their state. Callers step the engine before they look at the result.
  static void Destroy(Scene& scene) { GameObject::Destroy(&scene.controller->gameObject()); }

  platform::engine::FrameDriver engine;
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<ui::SceneMonoControllerProxy> proxy = std::make_shared<ui::SceneMonoControllerProxy>();
};

// Hides through the proxy and shows through the controller, so both routes are seen to reach the
// same three objects.
TEST_F(SceneControllers, VisibilityTogglesTheLocationTheRodRootAndTheHubTogether) {
  auto scene = Load();
  proxy->SetGameSceneVisibility(false);
  EXPECT_FALSE(Shown(*scene));
  scene->controller->SetGameSceneVisibility(true);
  EXPECT_TRUE(Shown(*scene));
}

TEST_F(SceneControllers, PauseResumeAndQuitRaiseTheApplicationsEvents) {
  auto scene = Load();
  std::vector<std::string> raised;
  auto disabled = appEvents->OnAppDisabled.Add([&] { raised.push_back("disabled"); });
  auto enabled = appEvents->OnAppEnabled.Add([&] { raised.push_back("enabled"); });
  auto quit = appEvents->OnAppQuit.Add([&] { raised.push_back("quit"); });
  engine.SetPaused(true);
  engine.SetPaused(false);
  engine.OnApplicationQuit();  // as a quit raises it, without ending the process-wide token
  EXPECT_EQ(raised, (std::vector<std::string>{"disabled", "enabled", "quit"}));
  // The subscriptions above are still in place, so a relay that outlived the scene would add a
  // fourth entry on the next pause.
  Destroy(*scene);
  engine.Step();
  engine.SetPaused(true);
  EXPECT_EQ(raised.size(), 3u) << "a destroyed scene relays nothing";
}

// Destroying an active scene also disables it first, which accounts for the second "disable". The
// scene must leave the proxy before it raises its destroy event, so a listener calling the proxy
// at that point changes nothing.
TEST_F(SceneControllers, TheSceneAnnouncesItsEnableDisableAndDestroyAfterLeavingTheProxy) {
  auto scene = Load();
  std::vector<std::string> raised;
  auto enable = scene->controller->OnSceneEnable().Add([&] { raised.push_back("enable"); });
  auto disable = scene->controller->OnSceneDisable().Add([&] { raised.push_back("disable"); });
  auto destroy = scene->controller->OnSceneDestroy().Add([&] {
    // The menus can no longer reach it by then.
    proxy->SetGameSceneVisibility(false);
    // If the scene were still registered, the call above would have hidden it and the entry would
    // read "destroy, hidden".
    raised.push_back(Shown(*scene) ? "destroy, still shown" : "destroy, hidden");
  });
  scene->controller->gameObject().SetActive(false);
  scene->controller->gameObject().SetActive(true);
  Destroy(*scene);
  engine.Step();
  EXPECT_EQ(raised, (std::vector<std::string>{"disable", "enable", "disable", "destroy, still shown"}));
}

// Covers a load that overlaps the previous unload. The proxy points at the newest scene, and a
// scene on its way out may clear that registration only if it is its own.
TEST_F(SceneControllers, ANewSceneRegisteredBeforeTheOldOneIsDestroyedStaysReachable) {
  auto old = Load();
  auto next = Load();
  Destroy(*old);
  engine.Step();
  proxy->SetGameSceneVisibility(false);
  EXPECT_FALSE(Shown(*next)) << "the old scene's end forgot the new one";
  // The old scene was never hidden, so finding it still shown proves the proxy's call went to the
  // new one alone.
  EXPECT_TRUE(Shown(*old));
  Destroy(*next);
  engine.Step();
  proxy->SetGameSceneVisibility(true);  // after the unload: nothing to reach
  // The scene was hidden before its destruction. Had the proxy kept it, the call above would have
  // shown it again.
  EXPECT_FALSE(Shown(*next));
}

// Each splash clears and replays the particles, children included, but the switch-off runs from
// the first one. After 30 + 28 = 58 frames (0.97 s) the object is on, and after 62 (1.03 s) it is
// off. A timer restarted by the second splash would have lasted until frame 90.
TEST(Water, ASecondSplashRestartsTheParticlesButKeepsTheFirstDeactivation) {
  platform::engine::FrameDriver engine;
  auto splash = MadeSplash("Splash");
  auto drops = On<ParticleSystem>("Drops", &splash->_particles[0]->transform());
  splash->_duration = 1;
  splash->Splash();
  EXPECT_TRUE(splash->gameObject().activeSelf());
  EXPECT_EQ(splash->_particles[0]->clearCount, 1);
  EXPECT_EQ(drops->playCount, 1) << "children play too";
  engine.Step(30, 1.0f / 60);
  splash->Splash();
  EXPECT_EQ(splash->_particles[0]->playCount, 2);
  EXPECT_EQ(drops->clearCount, 2);
  engine.Step(28, 1.0f / 60);
  EXPECT_TRUE(splash->gameObject().activeSelf());
  engine.Step(4, 1.0f / 60);
  EXPECT_FALSE(splash->gameObject().activeSelf()) << "off one second after the first splash";
  // Runs well past one second after the second splash too, to show that it left nothing behind
  // that switches the object on again.
  engine.Step(60, 1.0f / 60);
  EXPECT_FALSE(splash->gameObject().activeSelf());
}

class Ripples : public ::testing::Test {
 protected:
  // The two ripples rest at different heights, so the tests can tell that each keeps its own y
  // instead of taking the hook's or the other's.
  Ripples() {
    circles->_pointRipple = On<ParticleSystem>("Point", &circles->transform());
    circles->_longRipple = On<ParticleSystem>("Long", &circles->transform());
    circles->_pointRipple->transform().SetPosition({0, -0.5f, 0});
    circles->_longRipple->transform().SetPosition({0, -0.25f, 0});
  }
  bool PointOn() const { return circles->_pointRipple->gameObject().activeSelf(); }
  bool LongOn() const { return circles->_longRipple->gameObject().activeSelf(); }

  platform::engine::FrameDriver engine;
  std::shared_ptr<WaterCirclesController> circles = On<WaterCirclesController>("Circles");
};

// The ripple is centred half its length from the hook towards the rod, measured on the ground
// plane. With the hook at z 10, the rod at z 6 and a length of 3, z is 10 - 1.5 = 8.5. Its forward
// axis points the opposite way, to +z, and the rod's height of 5 plays no part.
TEST_F(Ripples, TheLongRippleLiesAlongTheLineFacingAwayFromTheRod) {
  circles->PlayPointRipple();
  circles->PlayLongRipple({2, 0, 10}, {2, 5, 6}, 3);
  EXPECT_TRUE(circles->_longRipple->isPlaying());
  EXPECT_FALSE(circles->_pointRipple->isPlaying());
  ExpectNear(circles->_longRipple->transform().position(), {2, -0.25f, 8.5f});
  ExpectNear(circles->_longRipple->transform().rotation() * Vector3{0, 0, 1}, {0, 0, 1});

  // Straight above the hook there is no direction: centred, facing as made.
  circles->PlayLongRipple({4, 0, 7}, {4, 9, 7}, 3);
  ExpectNear(circles->_longRipple->transform().position(), {4, -0.25f, 7});
  const auto rotation = circles->_longRipple->transform().rotation();
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1 and not the components.
  EXPECT_NEAR(std::abs(Quaternion::Dot(rotation, Quaternion::identity())), 1, 1e-5f);
}

// Starting one ripple stops the other. The follow takes x and z from the hook, less the offset in
// z (4 - 0.5 = 3.5), and ignores its height of 7 so the ripple stays on the water.
TEST_F(Ripples, ThePointRippleFollowsTheHookBehindItsOffset) {
  circles->_zOffset = 0.5f;
  circles->PlayLongRipple({0, 0, 0}, {0, 0, -1}, 1);
  circles->PlayPointRipple();
  EXPECT_TRUE(PointOn());
  EXPECT_TRUE(circles->_pointRipple->isPlaying());
  EXPECT_FALSE(circles->_longRipple->isPlaying());
  circles->UpdatePointRipple({3, 7, 4});
  ExpectNear(circles->_pointRipple->transform().position(), {3, -0.5f, 3.5f});
}

TEST_F(Ripples, StopEndsEmissionAtOnceAndSwitchesTheRipplesOffAfterItsDelay) {
  circles->PlayPointRipple();
  circles->PlayLongRipple({0, 0, 0}, {0, 0, -1}, 1);
  // A delay of 0 hides both ripples within the call; no frame is stepped before the checks.
  circles->Stop(0);
  EXPECT_FALSE(PointOn());
  EXPECT_FALSE(LongOn());

  circles->PlayPointRipple();
  circles->EnableLongRipple();
  // Emission stops at once while the objects stay on for the delay. They are still on after 29
  // frames (0.48 s) and off after 31 (0.52 s).
  circles->Stop(0.5f);
  EXPECT_FALSE(circles->_pointRipple->isPlaying());
  EXPECT_FALSE(circles->_longRipple->isPlaying());
  EXPECT_TRUE(PointOn());
  engine.Step(29, 1.0f / 60);
  EXPECT_TRUE(LongOn());
  engine.Step(2, 1.0f / 60);
  EXPECT_FALSE(PointOn());
  EXPECT_FALSE(LongOn());
}

// Without the flag a frame must leave both the material and the wave edge alone, which is why the
// first step is checked for a missing property and an unmoved edge.
TEST(Water, TheShoreWritesItsAnimatedValuesOnlyWithItsFlag) {
  platform::engine::FrameDriver engine;
  auto object = GameObject::Create("Shore");
  object->SetActive(false);
  auto material = std::make_shared<platform::engine::Material>("Shore");
  object->AddComponent<platform::ui::MeshRenderer>()->sharedMaterials = {material};
  auto shore = object->AddComponent<Seashore>();
  shore->objectMat = std::make_shared<platform::engine::Material>("Fallback");
  shore->waveEdge = GameObject::Create("WaveEdge");
  shore->xOffset = 1;
  shore->startXOffset = 2;
  shore->yOffset = 3;
  shore->Alpha = 0.5f;
  shore->waveHeight = 4;
  shore->waveEdgesXOffset = 1;
  shore->waveEdgesYOffset = 2;
  shore->waveEdgesZOffset = 3;
  shore->waveEdgesXScale = 5;
  object->SetActive(true);
  engine.Step();
  EXPECT_FALSE(material->HasProperty("_Offset"));
  ExpectNear(shore->waveEdge->transform().position(), {0, 0, 0});

  shore->ExecuteInEditorFlag = true;
  engine.Step();
  EXPECT_EQ(shore->material, material) << "the renderer's shared material wins over the fallback";
  const Vector4 offset = material->GetVector("_Offset");
  // The x offset is the sum of startXOffset and xOffset, 2 + 1.
  EXPECT_FLOAT_EQ(offset.x, 3);
  EXPECT_FLOAT_EQ(offset.y, 3);
  EXPECT_FLOAT_EQ(material->GetFloat("_Alpha"), 0.5f);
  EXPECT_FLOAT_EQ(material->GetFloat("_WaveHeight"), 4);
  EXPECT_FALSE(shore->objectMat->HasProperty("_Offset"));
  // The Z fields give the height and the Y fields the depth.
  ExpectNear(shore->waveEdge->transform().position(), {1, 3, 2});
  ExpectNear(shore->waveEdge->transform().localScale(), {5, 0, 0});
}

// Calls the shore's event methods directly, with the numbers a clip would pass. For the wave edge,
// 1 restarts, 0 stops and 2 is ignored.
TEST(Water, TheShoresClipEventsDriveItsWaveEdgeSpawnerAndScroll) {
  platform::engine::FrameDriver engine;
  auto shore = On<Seashore>("Shore");
  shore->waveEdge = GameObject::Create("WaveEdge");
  auto edge = shore->waveEdge->AddComponent<ParticleSystem>();
  edge->time = 2;
  shore->spawnWaveEdge(1);
  // Restarting stops the system before playing it, which rewinds its time from 2 to 0. Without the
  // stop, a system already running would carry on from where it was.
  EXPECT_EQ(edge->time, 0);
  EXPECT_EQ(edge->stopCount, 1);
  EXPECT_TRUE(edge->isPlaying());
  shore->spawnWaveEdge(0);
  EXPECT_FALSE(edge->isPlaying());
  shore->spawnWaveEdge(2);
  // One stop came from the restart and one from the 0; the 2 added neither a stop nor a play.
  EXPECT_EQ(edge->stopCount, 2);
  EXPECT_EQ(edge->playCount, 1);

  shore->wavesSpawner = GameObject::Create("Spawner");
  auto spawner = shore->wavesSpawner->AddComponent<WavesSpawner>();
  spawner->splashes = {On<ParticleSystem>("Splash0"), On<ParticleSystem>("Splash1")};
  spawner->foamAfterWaves = {On<platform::ui::Animator>("Foam")};
  shore->spawnSplash(1);
  // Index 5 is past the two splashes and must be ignored, not read out of range.
  shore->spawnSplash(5);
  EXPECT_EQ(spawner->splashes[0]->playCount, 0);
  EXPECT_EQ(spawner->splashes[1]->playCount, 1);
  spawner->foamAfterWaves[0]->SetBool("left over", true);
  shore->spawnFoamAfterWave(0);
  EXPECT_FALSE(spawner->foamAfterWaves[0]->GetBool("left over")) << "reset before it starts";
  EXPECT_TRUE(spawner->foamAfterWaves[0]->IsTriggerSet("startAnimation"));

  shore->setScrollSpeed(0.3f);
  shore->changeMoveDirection();
  EXPECT_FLOAT_EQ(shore->scrollSpeed, -0.3f);
  shore->setActive(0);
  EXPECT_FALSE(shore->gameObject().activeSelf());
  shore->setActive(1);
  EXPECT_TRUE(shore->gameObject().activeSelf());
}

// The blur flag is static, so the destructor clears it even when a check fails midway, and no
// later test starts with blur on.
class Presentation : public ::testing::Test {
 protected:
  ~Presentation() override { services::render_passes::DualBlurFeature::Enabled = false; }
  platform::engine::FrameDriver engine;
};

// A disabled controller still sets the animator's Blur value on start, but shows no object and
// leaves the pass off. Stopping does not depend on being enabled: it clears the pass whoever
// turned it on.
TEST_F(Presentation, ADisabledBlurNeverTurnsTheBlurPassOnAndStopAlwaysClearsIt) {
  auto blur = On<BlurAnimatorController>("Blur");
  blur->_animator = blur->gameObject().AddComponent<platform::ui::Animator>();
  EXPECT_FALSE(blur->gameObject().activeSelf()) << "hidden once it wakes";

  blur->StartBlur();
  EXPECT_TRUE(blur->gameObject().activeSelf());
  EXPECT_TRUE(services::render_passes::DualBlurFeature::Enabled);
  EXPECT_TRUE(blur->_animator->GetBool("Blur"));
  blur->StopBlur();
  EXPECT_FALSE(blur->gameObject().activeSelf());
  EXPECT_FALSE(services::render_passes::DualBlurFeature::Enabled);

  blur->SetEnabled(false);
  blur->StartBlur();
  EXPECT_FALSE(blur->gameObject().activeSelf());
  EXPECT_FALSE(services::render_passes::DualBlurFeature::Enabled);
  EXPECT_TRUE(blur->_animator->GetBool("Blur"));
  services::render_passes::DualBlurFeature::Enabled = true;  // set by someone else
  blur->StopBlur();
  EXPECT_FALSE(services::render_passes::DualBlurFeature::Enabled);
  EXPECT_FALSE(blur->_animator->GetBool("Blur"));
}

// The hide animation needs its object active to play, so StarHideTintAnim leaves it on.
// DisableTint fires the same Hide trigger and also switches the object off at once.
TEST_F(Presentation, TheTintsHideAnimationKeepsItsObjectAndDisablingHidesIt) {
  auto tint = On<TintAnimatorController>("Tint");
  tint->_animator = tint->gameObject().AddComponent<platform::ui::Animator>();
  EXPECT_FALSE(tint->gameObject().activeSelf());
  tint->StartTintAnim();
  EXPECT_TRUE(tint->gameObject().activeSelf());
  tint->StarHideTintAnim();
  EXPECT_TRUE(tint->gameObject().activeSelf());
  tint->EnableTint();
  tint->DisableTint();
  EXPECT_FALSE(tint->gameObject().activeSelf());
  EXPECT_EQ(tint->_animator->TriggerHistory(), (std::vector<std::string>{"Tint", "Hide", "Tint", "Hide"}));
}

// Follow and LookAt are set and cleared as a pair, so a null target leaves neither pointing at the
// old object. With a 0.5 s delay the aim is still on after 29 frames and off after 31; it is the
// aim component that is disabled.
TEST_F(Presentation, CamerasTakeBothTargetsAndThePresentationStopsAimingAfterItsDelay) {
  auto rig = On<CameraAnimatorController>("Rig");
  rig->_animator = rig->gameObject().AddComponent<platform::ui::Animator>();
  rig->_castCamera = On<platform::engine::VirtualCamera>("Cast");
  rig->_fishPresentationCamera = On<platform::engine::VirtualCamera>("Presentation");
  auto aim = rig->_fishPresentationCamera->gameObject().AddComponent<platform::engine::VirtualCameraAim>();
  auto target = GameObject::Create("Lure");

  rig->SetCastCameraFollowTarget(&target->transform());
  EXPECT_EQ(rig->_castCamera->Follow, &target->transform());
  EXPECT_EQ(rig->_castCamera->LookAt, &target->transform());
  rig->SetCastCameraFollowTarget(nullptr);
  EXPECT_EQ(rig->_castCamera->Follow, nullptr);
  EXPECT_EQ(rig->_castCamera->LookAt, nullptr);
  rig->SetLureCameraFollowTarget(&target->transform());  // no lure camera: nothing to aim

  rig->IdleTrigger();
  rig->FishPresentationTrigger();
  EXPECT_EQ(rig->_animator->TriggerHistory(), (std::vector<std::string>{"Idle", "FishPresentation"}));
  rig->DisableFishPresentationTrackingInSeconds = 0.5f;
  rig->StartRoutine(rig->DisableFishPresentationTracking());
  engine.Step(29, 1.0f / 60);
  EXPECT_TRUE(aim->enabled());
  engine.Step(2, 1.0f / 60);
  EXPECT_FALSE(aim->enabled());
}

}  // namespace
}  // namespace game::fishing::testing
