// The rod's rig: the provider's loads and swaps, the area's rod selection,
// the animation, deformer and rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/rod/game_rod.h"
#include "game/fishing/rod/game_rod_selection.h"
#include "game/fishing/rod/rod_animation.h"
#include "game/fishing/tests/rod_doubles.h"
#include "game/networking/api_protocol.h"
#include "game/player_state/user_inventory.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/testing/vector_expectations.h"
#include "platform/async/frame_awaitables.h"
#include "platform/async/task.h"
#include "platform/system/exceptions.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_pipeline.h"
#include "platform/ui/widgets.h"

namespace game::fishing {
namespace {

using platform::engine::GameObject;
using platform::engine::Quaternion;
using platform::engine::Vector3;
using platform::async::Task;


// ---- provider ----

// A facade of its object only.
class ObjectRod final : public testing::TestRod {
 public:
  explicit ObjectRod(std::shared_ptr<GameObject> object) : _object(std::move(object)) {}
  std::shared_ptr<GameObject> RodObject() const override { return _object; }

 private:
  std::shared_ptr<GameObject> _object;
};
class ObjectRodInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override {
    // The facade wraps the object the installer sits on, so RodObject() leads to the built
    // instance and a test can read its active flag, parent and name. The cast makes the instance's
    // type match the bound interface.
    Container().Bind<IGameRod>().FromInstance(
        std::static_pointer_cast<IGameRod>(std::make_shared<ObjectRod>(platform::engine::SharedOf(gameObject()))));
  }
};

// Rod templates of a context and an installer that binds a facade of the
// object; a held load takes a frame.
class ScriptedTemplates final : public IRodTemplateSource {
 public:
  Task<std::shared_ptr<GameObject>> GetTemplateAsync(int32_t rodId) override {
    // Counted before the hold and the throw, so a failed request counts as well. Rods answered
    // from the provider's pool never get here, which lets the tests tell a build from a reuse.
    ++requests[rodId];
    // The wait keeps a first load unfinished while a test starts a second one in the same frame.
    if (held) co_await platform::async::NextFrame();
    // Thrown inside the coroutine, so the exception ends up in the returned task and not in the
    // caller's lap.
    if (failing.count(rodId)) throw platform::InvalidOperationException("no rod " + std::to_string(rodId));
    auto root = GameObject::CreateTemplate("Rod " + std::to_string(rodId));
    root->AddComponent<ObjectRodInstaller>();
    root->AddComponent<platform::engine::GameObjectContextComponent>();
    co_return root;
  }
  std::map<int32_t, int> requests;
  std::set<int32_t> failing;
  bool held = false;
};

// Runs the real provider over scripted templates and keeps a log of the rods it publishes. The
// members depend on each other in declaration order: the engine and the scene come first, then the
// provider with its templates, and the subscription last.
class RodProvider : public ::testing::Test {
 protected:
  platform::engine::FrameDriver engine;
  // The scene's container, under which each rod's own one runs.
  std::shared_ptr<platform::engine::SceneContextComponent> scene =
      GameObject::Create("SceneContext")->AddComponent<platform::engine::SceneContextComponent>();
  std::shared_ptr<ScriptedTemplates> templates = std::make_shared<ScriptedTemplates>();
  std::shared_ptr<GameRodProvider> provider = std::make_shared<GameRodProvider>(templates);
  // Stands before the subscription because the callback writes to it, even if that happens while
  // subscribing. Tests clear it right before the step they look at, so that only the changes of
  // that step are compared.
  std::vector<std::shared_ptr<IGameRod>> seen;
  platform::DisposablePtr watch = provider->CurrentRod().Subscribe([this](const auto& rod) { seen.push_back(rod); });

  // Drives frames until the load is done, ten at most. The test of a failing load calls the
  // provider itself, because it needs the task's status and not its result.
  std::shared_ptr<IGameRod> Load(int32_t id) {
    auto task = provider->LoadRodAsync(id);
    engine.StepUntil([&] { return task.IsCompleted(); }, 10);
    return task.Result();
  }
};

TEST_F(RodProvider, SwapsGoThroughNullOnlyForANewRodAndTheLastOfTwoLoadsInAFrameWins) {
  templates->held = true;
  // Neither load is awaited before the other starts, so they compete. Both rods get built and
  // pooled, and the one asked for last has to end up as the current one.
  auto a = provider->LoadRodAsync(1);
  auto b = provider->LoadRodAsync(2);
  engine.StepUntil([&] { return b.IsCompleted(); }, 20);
  ASSERT_TRUE(a.IsCompleted());
  EXPECT_EQ(provider->CurrentRod().Value(), b.Result());
  EXPECT_EQ(provider->PooledCount(), 2u);
  // The overtaken rod is not thrown away: it waits in the pool switched off, ready for the next
  // request for its id.
  EXPECT_FALSE(a.Result()->RodObject()->activeSelf());
  EXPECT_TRUE(b.Result()->RodObject()->activeSelf());

  seen.clear();
  EXPECT_EQ(Load(1), a.Result());
  // Straight from B to the pooled A, no asset load.
  EXPECT_EQ(seen, (std::vector<std::shared_ptr<IGameRod>>{a.Result()}));
  // Still the one request from the first load, since the second answer came from the pool.
  EXPECT_EQ(templates->requests[1], 1);
  seen.clear();
  EXPECT_EQ(Load(1), a.Result());
  EXPECT_TRUE(seen.empty()) << "the current rod again raises no change";
  EXPECT_TRUE(a.Result()->RodObject()->activeSelf());
  seen.clear();
  const auto c = Load(3);
  // Rod 3 has never been built, so watchers first get null while its template loads and then the
  // new rod. A pooled rod needs no such gap.
  EXPECT_EQ(seen, (std::vector<std::shared_ptr<IGameRod>>{nullptr, c}));
}

// Rod 1 is current when the template of rod 9 throws. By then the provider has already published
// null and switched the old rod off, and it does not go back to it. If the failed load kept the
// lock, the later load of rod 2 could not finish.
TEST_F(RodProvider, AFailedTemplateReleasesTheLockLeavesNullAndTheOldRodOff) {
  const auto a = Load(1);
  templates->failing.insert(9);
  auto failed = provider->LoadRodAsync(9);
  engine.StepUntil([&] { return failed.IsCompleted(); }, 10);
  EXPECT_EQ(failed.Status(), platform::async::TaskStatus::Faulted);
  EXPECT_EQ(provider->CurrentRod().Value(), nullptr);
  EXPECT_FALSE(a->RodObject()->activeSelf());
  EXPECT_EQ(Load(2)->RodObject()->activeSelf(), true) << "the lock was released";
}

TEST_F(RodProvider, ReleasingThePoolKeepsTheCurrentRodAndTheNextLoadBuildsAnew) {
  const auto a = Load(1);
  // Emptying the pool drops the count to zero but leaves the rod on show published, so the
  // player's current rod does not vanish.
  provider->ReleaseRodPool();
  EXPECT_EQ(provider->PooledCount(), 0u);
  EXPECT_EQ(provider->CurrentRod().Value(), a);
  engine.Step();
  // Rod 1 is still the current one here, yet it is no longer pooled. The load therefore builds a
  // second instance, which brings the template requests for this id to two.
  EXPECT_NE(Load(1), a);
  EXPECT_EQ(templates->requests[1], 2);
}

TEST_F(RodProvider, ThePreloadControllerIsReadyFromTheFirstRodAndStaysSoAcrossNull) {
  auto anchorObject = GameObject::Create("Anchor");
  auto preload = GameObject::Create("Preload")->AddComponent<RodPreloadController>();
  // The anchor is given before the controller starts to follow the provider, so it is in place
  // when the first rod arrives.
  preload->SetRodAnchor(&anchorObject->transform());
  preload->Create(provider);
  EXPECT_FALSE(preload->IsReady());
  const auto a = Load(1);
  EXPECT_TRUE(preload->IsReady());
  // The controller hangs the loaded rod under the anchor.
  EXPECT_EQ(a->RodObject()->transform().parent(), &anchorObject->transform());
  // Rod 2 is not pooled, so this load publishes null before the new rod. Readiness once reached
  // must survive that null.
  Load(2);
  EXPECT_TRUE(preload->IsReady());
  preload->Dispose();
}

TEST(RodMaterials, SetMaterialSavesTheRodsOwnOnceAndRevertBeforeItDoesNothing) {
  auto object = GameObject::Create("Rod");
  auto renderer = object->AddComponent<platform::ui::MeshRenderer>();
  auto own = std::make_shared<platform::engine::Material>("own");
  // Two slots with the same material show that each slot is replaced and restored, not just the
  // first.
  renderer->materials = {own, own};
  auto materials = object->AddComponent<RodMaterialsController>();
  materials->SetRenderers({renderer});
  // Nothing has been saved yet, so a revert that did not check for this would wipe the rod's own
  // materials.
  materials->RevertOriginalMaterials();
  EXPECT_EQ(renderer->materials[0], own);
  auto locked = std::make_shared<platform::engine::Material>("locked");
  auto other = std::make_shared<platform::engine::Material>("other");
  materials->SetMaterial(locked);
  // The renderer wears "locked" at this point. If this second call saved the materials again, the
  // revert below would bring back "locked" instead of "own".
  materials->SetMaterial(other);
  EXPECT_EQ(renderer->materials, (std::vector<std::shared_ptr<platform::engine::Material>>{other, other}));
  materials->RevertOriginalMaterials();
  EXPECT_EQ(renderer->materials, (std::vector<std::shared_ptr<platform::engine::Material>>{own, own}));
}

// ---- selection ----

// The provider's loads, counted, before they reach it.
class CountingLoader final : public IGameRodProviderLoader {
 public:
  explicit CountingLoader(std::shared_ptr<GameRodProvider> provider) : _provider(std::move(provider)) {}
  Task<std::shared_ptr<IGameRod>> LoadRodAsync(int32_t rodId) override {
    // Recorded before forwarding, so an ask that leads to no build still counts. Compared with the
    // template requests, it shows how many asks the provider absorbed.
    loads.push_back(rodId);
    return _provider->LoadRodAsync(rodId);
  }
  void ReleaseRodPool() override {
    ++releases;
    _provider->ReleaseRodPool();
  }
  std::vector<int32_t> loads;
  int releases = 0;

 private:
  std::shared_ptr<GameRodProvider> _provider;
};

// Adds a player's inventory to the provider fixture: rod 11 is equipped in area 1, rod 12 in area
// 2, and the player stands in area 1. The tests change the inventory or the override and read what
// is shown.
class RodSelection : public RodProvider {
 protected:
  using ItemType = ::Common::Base::Types::Enums::ItemType;
  RodSelection() {
    SetAreaRod(1, 11);
    SetAreaRod(2, 12);
    SetCurrentLocation(1);
  }
  // The item's count carries the id of the rod, not an amount; the area number is the second half
  // of the key. SetAreaRod(2, 13) thus means that rod 13 is equipped in area 2.
  void SetAreaRod(int16_t area, int32_t rod) { inventory->UpdateItemCount({ItemType::LocationRod, area}, rod); }
  void SetCurrentLocation(int32_t area) {
    // The current location is kept the same way, as the count of a personal item.
    inventory->UpdateItemCount(
        {ItemType::Personal, static_cast<int16_t>(::Common::Base::Types::Enums::PersonalItemType::CurrentLocation)},
        area);
  }
  // The template name of the rod shown once the frames have run.
  std::string Shown() {
    // A swap may need more than one frame, so a few are run before the current rod is read.
    engine.Step(5);
    const auto rod = provider->CurrentRod().Value();
    // An instance's name may go on after the template's with a bracket, so "Rod 11(" and whatever
    // follows is cut to "Rod 11". Without a bracket the whole name is kept, because find then
    // returns npos.
    return rod ? rod->RodObject()->name().substr(0, rod->RodObject()->name().find('(')) : "none";
  }

  std::shared_ptr<player_state::UserInventory> inventory = std::make_shared<player_state::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>(provider);
  std::shared_ptr<startup::AppEventsData> events = std::make_shared<startup::AppEventsData>();
};

TEST_F(RodSelection, TheInitialStateAsksTwiceAndBuildsOnceThenFollowsTheAreasRod) {
  auto data = std::make_shared<GameRodData>(inventory);
  GameRodPresenter presenter(data, loader, events);
  EXPECT_TRUE(loader->loads.empty()) << "nothing before the initial state";
  events->TriggerInitialStateEntered();
  // Checked before a frame has run: both asks are made inside the event itself. The provider turns
  // them into one build, as the single template request shows.
  EXPECT_EQ(loader->loads, (std::vector<int32_t>{11, 11})) << "the equipped rod and the empty override each ask";
  EXPECT_EQ(Shown(), "Rod 11");
  EXPECT_EQ(templates->requests[11], 1);
  // Only the location changes here; the rod of area 2 was set by the fixture.
  SetCurrentLocation(2);
  EXPECT_EQ(Shown(), "Rod 12");
  SetAreaRod(2, 13);
  EXPECT_EQ(Shown(), "Rod 13") << "a new rod equipped in the current area";
}

TEST_F(RodSelection, AnOverrideHidesEquippingAndClearingItShowsTheRodEquippedMeanwhile) {
  auto data = std::make_shared<GameRodData>(inventory);
  GameRodPresenter presenter(data, loader, events);
  events->TriggerInitialStateEntered();
  ASSERT_EQ(Shown(), "Rod 11");
  // The override names the rod already shown, so the request count has to stay at one.
  data->SetSelectedRod(11);
  EXPECT_EQ(Shown(), "Rod 11");
  EXPECT_EQ(templates->requests[11], 1) << "an override to the shown rod builds nothing";
  data->SetSelectedRod(20);
  EXPECT_EQ(Shown(), "Rod 20");
  // Rod 14 replaces rod 11 in the current area while the override keeps rod 20 on screen. Clearing
  // the override must then show 14 and not the rod equipped before it.
  SetAreaRod(1, 14);
  EXPECT_EQ(Shown(), "Rod 20") << "equipping under an override changes nothing on screen";
  data->SetSelectedRod(std::nullopt);
  EXPECT_EQ(Shown(), "Rod 14");
}

TEST_F(RodSelection, AnAreaWithoutARodIsAnErrorNamingIt) {
  SetCurrentLocation(3);
  try {
    // The equipped rod is worked out in the constructor, so an area without one already fails
    // here, before a presenter exists.
    GameRodData data(inventory);
    FAIL() << "no rod in area 3";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Can not update Equipped Rod since current location [3] has no selected rod");
  }
}

TEST_F(RodSelection, TheSceneUnloadReleasesThePoolOnceAndStopsFollowing) {
  auto data = std::make_shared<GameRodData>(inventory);
  {
    // The inner scope ends the presenter before the last check, while the loader and the events
    // live on, so a release made by its destructor would show up in the count.
    GameRodPresenter presenter(data, loader, events);
    events->TriggerInitialStateEntered();
    ASSERT_EQ(Shown(), "Rod 11");
    events->TriggerLocationSceneUnloadingStart();
    // The event is raised twice on purpose: the presenter must react to the first and ignore the
    // second.
    events->TriggerLocationSceneUnloadingStart();
    EXPECT_EQ(loader->releases, 1);
    SetAreaRod(1, 15);
    // The two are the asks of the initial state; equipping rod 15 has added none.
    EXPECT_EQ(loader->loads.size(), 2u) << "no longer following the equipped rod";
  }
  EXPECT_EQ(loader->releases, 1) << "the presenter's end releases nothing more";
}

// ---- animation and rotation ----

class RodAnimation : public ::testing::Test {
 protected:
  RodAnimation() {
    animator = object->AddComponent<platform::ui::Animator>();
    animator->AddState("Idle");
    animator->AddTransition("Idle", "Cast", "Cast");
    animator->AddTransition("Cast", "Idle", "AnyIdle");
    // Lets the idle trigger be taken when the rod is idle already, not just after a cast.
    animator->AddTransition("Idle", "Idle", "AnyIdle");
    // One second of clip with three events: the half cast at 0.25, the hook's start at 0.5 and the
    // finish at 1. The controller's flags are driven by these events, and the cast's speed scales
    // the playback.
    animator->SetClip("Cast", {1.0f, {{0.25f, "HalfCastTrigger"}, {0.5f, "StartHookFlyTrigger"}, {1.0f, "CastFinishTrigger"}},
                               "CastSpeed", ""});
    controller = object->AddComponent<RodAnimatorController>();
    controller->SetAnimator(animator);
  }
  platform::engine::FrameDriver engine;
  std::shared_ptr<GameObject> object = GameObject::Create("Rod");
  std::shared_ptr<platform::ui::Animator> animator;
  std::shared_ptr<RodAnimatorController> controller;
};

TEST_F(RodAnimation, TheCastPausesAtItsHalfUntilContinuedThenTheHookMayFly) {
  // At speed 2 the half cast at 0.25 comes after 0.125 s, well within the frames allowed below.
  controller->CastRod(2);
  engine.StepUntil([&] { return controller->RodHalfCast(); }, 60);
  ASSERT_TRUE(controller->RodHalfCast());
  // Long enough for the rest of the clip to play out if the pause did not hold.
  engine.Step(120);
  EXPECT_FALSE(controller->HookFlyStarted()) << "paused at the half cast";
  EXPECT_NEAR(animator->ClipTime(), 0.25f, 1e-3f);
  controller->ContinueCastRod();
  // At twice the speed the rest of the clip takes 0.375 s.
  EXPECT_TRUE(engine.StepUntil([&] { return controller->RodBeingCast(); }, 30));
  EXPECT_TRUE(controller->HookFlyStarted());
  // Preparing the rod clears all three flags, so the next cast does not start with the marks of
  // the last one.
  controller->PrepareRod(false);
  EXPECT_FALSE(controller->RodHalfCast() || controller->RodBeingCast() || controller->HookFlyStarted());
}

TEST_F(RodAnimation, ActivenessIsIgnoredWhileLocked) {
  controller->LockActiveness(true);
  // Asked for under the lock, so the animator stays enabled. The same call after unlocking takes
  // effect.
  controller->SetActiveness(false);
  EXPECT_TRUE(animator->enabled());
  controller->LockActiveness(false);
  controller->SetActiveness(false);
  EXPECT_FALSE(animator->enabled());
}

TEST(RodDeformer, BendsTheBoneByTheDeltaTimesTheDeformUnclamped) {
  auto rod = GameObject::Create("Rod");
  auto bone = GameObject::Create("Bone", &rod->transform());
  auto deformer = rod->AddComponent<RodDeformer>();
  deformer->deformBone = &bone->transform();
  deformer->verticalDeltaValue = 20;
  deformer->defaultDeformBoneRotation = {10, 0, 0};
  // The bend goes onto the z angle: 1.5 times 20 gives 30, while the default x of 10 stays. A
  // deform clamped to 1 would give 20.
  deformer->SetVerticalDeform(1.5f);
  EXPECT_FLOAT_EQ(deformer->LastVerticalDeformValue(), 1.5f);
  platform::vector_expectations::ExpectNear(bone->transform().localEulerAngles(), {10, 0, 30}, 1e-3f);
}

// The pitch range is lopsided, -10 to 30, so that a mix-up of its ends shows. Yaw has just a
// maximum, which serves both sides.
class RodRotation : public ::testing::Test {
 protected:
  RodRotation() {
    rotator->MinRotateAngleX = -10;
    rotator->MaxRotateAngleX = 30;
    rotator->MaxRotateAngleY = 40;
    rotator->MinRotateAngleZ = -25;
    rotator->MaxRotateAngleZ = 25;
  }
  platform::engine::FrameDriver engine;
  std::shared_ptr<RodRotateController> rotator = GameObject::Create("Rod")->AddComponent<RodRotateController>();
};

TEST_F(RodRotation, PitchAndYawFollowTheirRanges) {
  struct Row {
    float normalized, pitch;
  };
  // The pitch is -10 + 40 * normalized, without a clamp: 1.5 gives 50 and -0.5 gives -30, both
  // outside the range.
  for (const Row& row : {Row{0, -10}, Row{1, 30}, Row{1.5f, 50}, Row{-0.5f, -30}})
    EXPECT_FLOAT_EQ(rotator->CalculateFullAngleXFromNormalized(row.normalized), row.pitch) << row.normalized;
  EXPECT_FLOAT_EQ(rotator->CalculateAngleYForEndpoint({0, 0, 10}, false), 0);
  // The point lies almost 90 degrees to the side, so the yaw is held at the maximum of 40. The
  // flag flips the sign.
  EXPECT_FLOAT_EQ(rotator->CalculateAngleYForEndpoint({100, 0, 1}, false), 40);
  EXPECT_FLOAT_EQ(rotator->CalculateAngleYForEndpoint({100, 0, 1}, true), -40);
}

TEST_F(RodRotation, RollWithoutPitchLeansTowardsTheHookAndANaNRollIsZero) {
  // No pitch: the roll is the angle between down and the line from the
  // projected point (0, 0, 5) to the hook (2, -2, 5): 45 degrees.
  EXPECT_NEAR(rotator->CalculateZToPointAngle({0, 0, 0}, Quaternion::identity(), {2, -2, 5}, false), 45, 1e-3);
  EXPECT_NEAR(rotator->CalculateZToPointAngle({0, 0, 0}, Quaternion::identity(), {-2, -2, 5}, false), -45, 1e-3);
  // The last argument switches the clamp on: the same -45 degrees stop at the minimum of -25.
  EXPECT_NEAR(rotator->CalculateZToPointAngle({0, 0, 0}, Quaternion::identity(), {-2, -2, 5}, true), -25, 1e-3);
  // The capture has to be in place before the call below, which logs the error.
  platform::engine::ScopedLogCapture log;
  const float nan = std::nanf("");
  // NaN equals nothing, not even itself, so this comparison would fail if the NaN got through.
  EXPECT_EQ(rotator->CalculateZToPointAngle({0, 0, 0}, Quaternion::identity(), {nan, 0, 5}, false), 0);
  EXPECT_EQ(log->Texts(platform::engine::LogType::Error), std::vector<std::string>{"Nan!"});
}

TEST_F(RodRotation, ADefaultRotationLastsRotateTimeFromProgressZeroInItsFrame) {
  rotator->RotateTime = 0.5f;
  rotator->transform().SetLocalEulerAngles({0, 0, 0});
  // With -1 as its time the routine falls back on RotateTime, half a second here.
  rotator->StartRoutine(rotator->RotateRoutine(Quaternion::Euler(0, 90, 0), -1));
  EXPECT_NEAR(rotator->transform().localEulerAngles().y, 0, 1e-3) << "the first step is progress 0, at once";
  // The end is pinned from both sides: still short of 90 degrees after 29 frames, and there after
  // two more.
  engine.Step(29);
  EXPECT_LT(rotator->transform().localEulerAngles().y, 89.9f);
  engine.Step(2);
  EXPECT_NEAR(rotator->transform().localEulerAngles().y, 90, 1e-2);
  // The cache holds Euler angles in degrees and has to agree with the transform once the turn is
  // over.
  EXPECT_NEAR(rotator->CachedLocalRotation().y, 90, 1e-2);
}

}  // namespace
}  // namespace game::fishing
