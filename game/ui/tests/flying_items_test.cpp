// The flying-items runner with its handlers, the movers and the controllers.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/services/audio/audio_system.h"
#include "game/ui/flying_items/flying_item_controllers.h"
#include "game/ui/flying_items/flying_item_movers.h"
#include "game/ui/flying_items/flying_item_runner.h"
#include "game/ui/testing/played_sounds.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using engine::Vector3;
using Quellbay::Utils::EasingFunctions;
using Quellbay::Utils::EasingFunctionsUtils;

// The tolerance is absolute and applies to each axis, which absorbs float rounding in eased
// positions. A NaN coordinate fails too, since comparisons with NaN are false.
MATCHER_P(Near3, expected, "") {
  return std::abs(arg.x - expected.x) < 1e-4f && std::abs(arg.y - expected.y) < 1e-4f &&
         std::abs(arg.z - expected.z) < 1e-4f;
}

std::shared_ptr<engine::GameObject> MakeRect(const std::string& name, Vector3 position = {}) {
  auto object = engine::GameObject::Create(name);
  object->AddComponent<engine::RectTransform>()->SetPosition(position);
  return object;
}

// The component is dereferenced unchecked, so the object must carry a RectTransform, as those from
// MakeRect do, and must stay alive while the reference is in use.
engine::RectTransform& RectOf(const std::shared_ptr<engine::GameObject>& object) {
  return *object->GetComponent<engine::RectTransform>();
}

// Writes what a flight does to it into the shared log.
class RecordingController final : public IFlyingItemController {
 public:
  // MakeRect reads the name before it is moved from because _object is declared before _name;
  // swapping the members would reverse that. The log is held by reference so that controllers and
  // movers write into one sequence and their relative order can be compared.
  RecordingController(std::string name, std::vector<std::string>& log)
      : _object(MakeRect(name)), _name(std::move(name)), _log(log) {}
  engine::RectTransform* RectTransform() const override { return &RectOf(_object); }
  platform::DisposablePtr AddOnDispose(platform::Action listener) override { return OnDispose.Add(std::move(listener)); }
  void RemoveOnDispose(const platform::Action& listener) override { OnDispose.Remove(listener); }
  // The delta is recorded and also applied to a real rect, so code that later reads the position
  // sees the flight's actual progress.
  void Move(const IRectTransformDelta& delta, float progress) override {
    Deltas.push_back(delta);
    Progress.push_back(progress);
    IRectTransformDeltaUtils::SetupRect(delta, *RectTransform());
  }
  void Activate() override {}
  void Deactivate() override {}
  // Deliberately without a guard against repeats: each call is counted, logged and raised again,
  // so a double disposal by the handler shows up in the log.
  void Dispose() override {
    ++Disposals;
    _log.push_back(_name + " controller disposed");
    OnDispose();
  }
  platform::Event<> OnDispose;
  std::vector<IRectTransformDelta> Deltas;
  std::vector<float> Progress;
  int Disposals = 0;

 private:
  std::shared_ptr<engine::GameObject> _object;
  std::string _name;
  std::vector<std::string>& _log;
};

class RecordingMover final : public IFlyingItemMover {
 public:
  RecordingMover(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
  void Update(float progress) override {
    // Progress and log are written before the throw, so a failing step still counts as a step.
    Progress.push_back(progress);
    _log.push_back(_name + " step");
    if (Throws) throw std::runtime_error("mover broke");
  }
  void Dispose() override { _log.push_back(_name + " mover disposed"); }
  std::vector<float> Progress;
  bool Throws = false;

 private:
  std::string _name;
  std::vector<std::string>& _log;
};


class Runner : public testing::UiTest {
 protected:
  // Each engine frame drives one runner tick, so engine.Step(n) in the tests below means n ticks.
  Runner() { tick = engine.OnUpdate.Add([this] { runner->Tick(); }); }
  // The time scale is static state shared by all tests. Resetting it here keeps a test that ends
  // early at scale 0 from freezing the flights of the next one.
  ~Runner() override { engine::Time::SetTimeScale(1); }

  struct Flight {
    std::shared_ptr<RecordingController> controller;
    std::shared_ptr<RecordingMover> mover;
    std::shared_ptr<IFlyingItemHandler> handler;
  };
  // Frames of 1/60 s: a duration of n/60 s moves on n steps and completes on the next.
  Flight Start(const std::string& name, float delay, float duration, bool disposeOnComplete = true) {
    Flight flight{std::make_shared<RecordingController>(name, events), std::make_shared<RecordingMover>(name, events), nullptr};
    FlyingItemProcessParams params;
    params.DelayBeforeStart = delay;
    params.Duration = duration;
    params.DisposeOnComplete = disposeOnComplete;
    params.ItemController = flight.controller;
    params.ItemMover = flight.mover;
    // The name is captured by value because the callbacks run on later ticks, when the reference
    // parameter no longer exists.
    params.OnStart = [this, name] { events.push_back(name + " OnStart"); };
    params.OnComplete = [this, name] { events.push_back(name + " OnComplete"); };
    flight.handler = runner->Start(std::move(params));
    // This listens to the handler, not to the controller's own OnDispose event. The two are raised
    // at different moments: the controller is disposed on completion already, the handler's event
    // follows on the drop.
    subscriptions.push_back(flight.handler->AddOnDispose([this, name] { events.push_back(name + " OnDispose"); }));
    return flight;
  }
  bool Active() const { return runner->HasActiveAnimations().Value(); }

  std::shared_ptr<FlyingItemRunner> runner = std::make_shared<FlyingItemRunner>();
  std::vector<std::string> events;
  std::vector<platform::DisposablePtr> subscriptions;
  platform::DisposablePtr tick;
};

constexpr float kFrame = engine::kDefaultFrameDelta;

// The first tick steps the mover twice at 0: once to start, before OnStart, and once as the first
// motion step. With two frames of duration the following ticks give 0.5 and 1, hence {0, 0, 0.5,
// 1}.
TEST_F(Runner, FlagStaysUpThroughTheCompletingTickAndFallsOnTheNext) {
  EXPECT_FALSE(Active());
  auto flight = Start("a", 0, 2 * kFrame);
  EXPECT_TRUE(Active());
  engine.Step(2);  // start at progress 0, then 0.5
  EXPECT_FALSE(flight.handler->IsCompleted());
  EXPECT_TRUE(flight.handler->IsAnimating());
  engine.Step();  // completes
  EXPECT_TRUE(flight.handler->IsCompleted());
  EXPECT_FALSE(flight.handler->IsAnimating());
  // A completed handler stays in the runner until the next tick, and the flag follows the list of
  // handlers, not whether something still moves. Code that waits for the flag therefore sees it
  // fall one tick after OnComplete.
  EXPECT_TRUE(Active());
  EXPECT_EQ(runner->HandlerCount(), 1u);
  engine.Step();  // dropped
  EXPECT_FALSE(Active());
  EXPECT_EQ(runner->HandlerCount(), 0u);
  EXPECT_EQ(flight.mover->Progress, (std::vector<float>{0, 0, 0.5f, 1}));
  // Disposed on completion and again when dropped; OnDispose only on the drop.
  EXPECT_EQ(events, (std::vector<std::string>{"a step", "a OnStart", "a step", "a step", "a step",
                                              "a controller disposed", "a mover disposed", "a OnComplete",
                                              "a controller disposed", "a OnDispose"}));
}

TEST_F(Runner, ZeroDurationStartsAndCompletesOnItsFirstMotionStepOnTheTarget) {
  auto object = MakeRect("icon", {1, 2, 0});
  auto controller = std::make_shared<StaticFlyingItemController>(&RectOf(object));
  // Delay and duration are left at their defaults, and the test relies on both meaning zero.
  // Start, motion and completion then fall into a single tick, and progress must come out as 1
  // although there is no duration to divide by.
  FlyingItemProcessParams params;
  params.ItemController = controller;
  params.ItemMover = std::make_shared<LinearFlyingItemMover>(controller, Vector3{10, 20, 0}, Vector3{2, 2, 2},
                                                             EasingFunctionsUtils::GetEasingMethod(EasingFunctions::Linear),
                                                             EasingFunctionsUtils::GetEasingMethod(EasingFunctions::CustomOne));
  params.OnStart = [this] { events.push_back("OnStart"); };
  params.OnComplete = [this] { events.push_back("OnComplete"); };
  auto handler = runner->Start(std::move(params));
  engine.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"OnStart", "OnComplete"}));
  EXPECT_TRUE(handler->IsCompleted());
  EXPECT_THAT(RectOf(object).position(), Near3(Vector3{10, 20, 0}));
  EXPECT_THAT(RectOf(object).localScale(), Near3(Vector3{2, 2, 2}));
}

// A zero time scale doesn't stop the ticks, only the clock: the mover is still called each frame
// with progress 0.
TEST_F(Runner, DelayIsWaitedOnScaledTimeAndAZeroScaleFreezesTheFlight) {
  auto flight = Start("a", 2 * kFrame, 2 * kFrame);
  engine.Step(2);  // the delay
  EXPECT_TRUE(flight.mover->Progress.empty());
  EXPECT_FALSE(flight.handler->IsAnimating());
  engine::Time::SetTimeScale(0);
  // The first of the 30 ticks steps twice, as each start does, and the other 29 once, which makes
  // the 31 zeros expected below.
  engine.Step(30);
  EXPECT_TRUE(Active());
  // The start step itself runs (the delay has passed), nothing advances after it.
  EXPECT_EQ(flight.mover->Progress, std::vector<float>(31, 0.0f));
  EXPECT_FALSE(flight.handler->IsCompleted());
  engine::Time::SetTimeScale(1);
  engine.Step(3);
  EXPECT_TRUE(flight.handler->IsCompleted());
  EXPECT_EQ(flight.mover->Progress.back(), 1.0f);
}

// Cancelling during the delay disposes the controller but neither steps nor disposes the mover,
// and raises no OnComplete.
TEST_F(Runner, DisposingAWaitingFlightRaisesOnlyOnDisposeAndDropsItNextTick) {
  auto flight = Start("a", 10 * kFrame, kFrame);
  engine.Step();
  flight.handler->Dispose();
  flight.handler->Dispose();
  // IsCompleted is also true for a cancelled flight, so it can't tell a finished flight from an
  // abandoned one. OnComplete can.
  EXPECT_TRUE(flight.handler->IsCompleted());
  EXPECT_TRUE(Active());
  engine.Step();
  EXPECT_FALSE(Active());
  EXPECT_EQ(runner->HandlerCount(), 0u);
  EXPECT_TRUE(flight.mover->Progress.empty());
  // A second Dispose, and the runner's drop, do nothing more.
  EXPECT_EQ(events, (std::vector<std::string>{"a controller disposed", "a OnDispose"}));
}

// By the third tick a stands at 2/3 of its three frames while b, started one tick later with a
// duration of one frame, reaches 1. Had they shared a clock, b would not have begun at 0.
TEST_F(Runner, FlightsAreSteppedInStartOrderEachOnItsOwnClock) {
  auto first = Start("a", 0, 3 * kFrame);
  engine.Step();
  auto second = Start("b", 0, kFrame);
  engine.Step();
  // Clearing the log here leaves only the third tick to compare, which shows a stepped before b.
  events.clear();
  engine.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"a step", "b step", "b controller disposed", "b mover disposed",
                                              "b OnComplete"}));
  EXPECT_EQ(second.mover->Progress, (std::vector<float>{0, 0, 1}));
  engine.Step();  // b dropped, a completes
  EXPECT_TRUE(first.handler->IsCompleted());
  EXPECT_TRUE(Active());
  engine.Step();
  EXPECT_FALSE(Active());
}

// The tick that runs OnComplete must not step a flight added during it. The late flight is
// registered at once, so the flag stays up between the two flights, but its mover is first called
// on the next tick.
TEST_F(Runner, AFlightStartedFromOnCompleteIsSteppedFromTheNextTick) {
  FlyingItemProcessParams params;
  params.ItemController = std::make_shared<RecordingController>("a", events);
  params.ItemMover = std::make_shared<RecordingMover>("a", events);
  Flight late;
  params.OnComplete = [&] { late = Start("late", 0, kFrame); };
  runner->Start(std::move(params));
  engine.Step();
  ASSERT_TRUE(late.handler);
  EXPECT_TRUE(late.mover->Progress.empty());
  EXPECT_TRUE(Active());
  engine.Step();
  EXPECT_EQ(late.mover->Progress, (std::vector<float>{0, 0}));
  // One tick moves the late flight to 1 and completes it, the next one drops it.
  engine.Step(2);
  EXPECT_FALSE(Active());
}

// Unlike a start from OnComplete, a start from the handler's OnDispose is picked up by the tick
// that raised it. Dropping finished handlers therefore has to stay ahead of stepping, or the new
// flight would lose a frame.
TEST_F(Runner, AFlightStartedFromADisposeListenerIsSteppedInTheSameTick) {
  auto first = Start("a", 0, 0);
  Flight next;
  subscriptions.push_back(first.handler->AddOnDispose([&] { next = Start("next", 0, kFrame); }));
  engine.Step();  // a completes
  engine.Step();  // a dropped, next started and stepped
  ASSERT_TRUE(next.handler);
  EXPECT_EQ(next.mover->Progress, (std::vector<float>{0, 0}));
  EXPECT_TRUE(Active());
}

// Motion steps fall at 0, 1, 2 and 3 frames, and the last one completes the flight. A sound due at
// 1.5 plays on the step at 2. One due at 2.5 would first be reached at 3, the completing step, so
// it stays silent. A time of 0 is valid and still plays just once.
TEST_F(Runner, TheSoundPlaysOnceAfterItsTimeAndNeverOnTheCompletingStep) {
  struct Row {
    float audioTime;
    std::vector<std::string> played;
  };
  for (const auto& row : std::vector<Row>{{1.5f * kFrame, {"coin"}}, {2.5f * kFrame, {}}, {0, {"coin"}}}) {
    // A new recorder for each row keeps the sounds of earlier rows out of the comparison.
    auto audio = std::make_shared<testing::PlayedSounds>();
    FlyingItemProcessParams params;
    params.Duration = 3 * kFrame;
    params.ItemController = std::make_shared<RecordingController>("a", events);
    params.ItemMover = std::make_shared<RecordingMover>("a", events);
    params.ItemAudio = std::make_shared<FlyingItemAudio>(row.audioTime, "coin", audio);
    auto handler = runner->Start(std::move(params));
    engine.Step(6);
    EXPECT_TRUE(handler->IsCompleted());
    EXPECT_EQ(audio->played, row.played) << row.audioTime;
  }
}

// The order of starting matters: b comes after a, so the exception leaves the tick before b is
// reached. Its count stays at the 2 steps of the starting tick and goes on to 3 once a no longer
// throws.
TEST_F(Runner, AThrowingMoverSkipsTheLaterFlightsForThatTickOnly) {
  auto broken = Start("a", 0, 10 * kFrame);
  auto healthy = Start("b", 0, 10 * kFrame);
  engine.Step();
  broken.mover->Throws = true;
  // The runner is ticked directly here, so the exception reaches the check straight from Tick and
  // not by way of the engine's update event.
  EXPECT_THROW(runner->Tick(), std::runtime_error);
  EXPECT_EQ(healthy.mover->Progress.size(), 2u);
  EXPECT_TRUE(Active());
  broken.mover->Throws = false;
  runner->Tick();
  EXPECT_EQ(healthy.mover->Progress.size(), 3u);
}

// Movers and controllers, stepped by hand.
class Movers : public testing::UiTest {
 protected:
  std::vector<std::string> events;
  std::shared_ptr<RecordingController> controller = std::make_shared<RecordingController>("c", events);
  // Call this before a mover's first Update(0), since that is when the mover reads its start
  // position and scale from the rect.
  void PlaceController(Vector3 position, Vector3 scale) {
    controller->RectTransform()->SetPosition(position);
    controller->RectTransform()->SetLocalScale(scale);
  }
};

TEST_F(Movers, LinearMoverClampsTheInterpolationButPassesTheOvershootOn) {
  PlaceController({0, 0, 0}, {1, 1, 1});
  std::vector<float> scaleInputs;
  // The scale easing is replaced by a constant 2 that also records its input. This shows that it
  // is fed the eased value, not the raw progress of 0.8.
  LinearFlyingItemMover mover(controller, {10, 0, 0}, {3, 3, 3},
                              EasingFunctionsUtils::GetEasingMethod(EasingFunctions::BackOut), [&](float v) {
                                scaleInputs.push_back(v);
                                return 2.0f;
                              });
  mover.Update(0);
  // The first Update(0) only captures the start: the controller isn't moved and the scale easing
  // isn't called.
  EXPECT_TRUE(controller->Progress.empty());
  mover.Update(0.8f);
  const float eased = EasingFunctionsUtils::EaseValue(0.8f, EasingFunctions::BackOut);
  ASSERT_GT(eased, 1.0f);
  EXPECT_EQ(scaleInputs, (std::vector<float>{eased}));
  EXPECT_EQ(controller->Progress, (std::vector<float>{eased}));
  // The overshoot is clamped for the interpolation, so the position stops at the target. The scale
  // is interpolated the same way to 3 and then multiplied by the scale easing's result: 3 * 2 = 6.
  // The controller still receives the unclamped eased value as its progress.
  EXPECT_THAT(*controller->Deltas.back().Position, Near3(Vector3{10, 0, 0}));
  EXPECT_THAT(*controller->Deltas.back().LocalScale, Near3(Vector3{6, 6, 6}));
  // Fields that the mover doesn't drive must stay unset, so that a controller can tell them from a
  // real value of zero.
  EXPECT_FALSE(controller->Deltas.back().Rotation.has_value());
  EXPECT_FALSE(controller->Deltas.back().SizeDelta.has_value());
}

// With CustomOne the multiplier is 1, which leaves the plain interpolation: halfway from 1 to 3 is
// 2, and halfway from (2, 2) to (4, 6) is (3, 4).
TEST_F(Movers, CustomOneScaleGoesStraightFromStartToTarget) {
  PlaceController({2, 2, 0}, {1, 1, 1});
  LinearFlyingItemMover mover(controller, {4, 6, 0}, {3, 3, 3},
                              EasingFunctionsUtils::GetEasingMethod(EasingFunctions::Linear),
                              EasingFunctionsUtils::GetEasingMethod(EasingFunctions::CustomOne));
  mover.Update(0);
  mover.Update(0.5f);
  EXPECT_THAT(*controller->Deltas.back().Position, Near3(Vector3{3, 4, 0}));
  EXPECT_THAT(*controller->Deltas.back().LocalScale, Near3(Vector3{2, 2, 2}));
  // A later zero is a move to the start, not a second capture.
  mover.Update(0);
  // The rect stands at (3, 4, 0) by now, so capturing again would lose the original start at (2,
  // 2, 0).
  EXPECT_THAT(*controller->Deltas.back().Position, Near3(Vector3{2, 2, 0}));
}

// The captured position is the implicit first point, so n points make n segments. With two points,
// progress 0.25 is halfway along the first segment, x = 1, and 0.75 is halfway along the second, y
// = 10, although that one is ten times as long. Progress 1 must land on the last point without
// reaching for a further segment.
TEST_F(Movers, MultiPointMoverGivesEachSegmentAnEqualShareOfTheTime) {
  struct Row {
    std::vector<Vector3> points;
    float progress;
    Vector3 expected;
  };
  const std::vector<Row> rows{
      {{{8, 0, 0}}, 0.5f, {4, 0, 0}},
      {{{8, 0, 0}}, 1.0f, {8, 0, 0}},
      // Segments of very different lengths, half the time each.
      {{{2, 0, 0}, {2, 20, 0}}, 0.25f, {1, 0, 0}},
      {{{2, 0, 0}, {2, 20, 0}}, 0.5f, {2, 0, 0}},
      {{{2, 0, 0}, {2, 20, 0}}, 0.75f, {2, 10, 0}},
      {{{2, 0, 0}, {2, 20, 0}}, 1.0f, {2, 20, 0}},
  };
  for (const auto& row : rows) {
    // The previous row has moved and scaled the rect, and the new mover will take its start from
    // it, so it has to be put back first.
    PlaceController({0, 0, 0}, {1, 1, 1});
    FlyMultiplePointsMover mover(controller, row.points, {3, 3, 3}, EasingFunctions::Linear);
    mover.Update(0);
    mover.Update(row.progress);
    EXPECT_THAT(*controller->Deltas.back().Position, Near3(row.expected)) << row.progress;
    // The scale ignores the segments and runs once over the whole flight from 1 to 3; at 0.75 it
    // is 2.5.
    const float s = 1 + 2 * row.progress;
    EXPECT_THAT(*controller->Deltas.back().LocalScale, Near3(Vector3{s, s, s}));
    EXPECT_EQ(controller->Progress.back(), row.progress);
  }
  // An empty path is refused in the constructor, before any step could look for a segment.
  EXPECT_THROW(FlyMultiplePointsMover(controller, {}, {1, 1, 1}, EasingFunctions::Linear), platform::ArgumentException);
}

TEST_F(Movers, ContinuousMoverReadsItsTargetOnEveryStep) {
  PlaceController({0, 0, 0}, {1, 1, 1});
  Vector3 target{10, 0, 0};
  LinearFlyingItemContinuousMover mover(
      controller, [&] { return target; }, [] { return Vector3{3, 3, 3}; },
      EasingFunctionsUtils::GetEasingMethod(EasingFunctions::Linear),
      EasingFunctionsUtils::GetEasingMethod(EasingFunctions::Linear));
  mover.Update(0);
  mover.Update(0.5f);
  EXPECT_THAT(*controller->Deltas.back().Position, Near3(Vector3{5, 0, 0}));
  // The start stays the captured origin while the target changes. Halfway to (10, 10) is therefore
  // (5, 5); measured from the current (5, 0) it would be (7.5, 5).
  target = {10, 10, 0};
  mover.Update(0.5f);
  EXPECT_THAT(*controller->Deltas.back().Position, Near3(Vector3{5, 5, 0}));
  // In this mover the scale easing gives the fraction of the way and not a multiplier: 1 + 2 * 0.5
  // = 2. Multiplying, as LinearFlyingItemMover does, would give 1.
  EXPECT_THAT(*controller->Deltas.back().LocalScale, Near3(Vector3{2, 2, 2}));
}

class Tail : public testing::UiTest {
 protected:
  // The order is the chain: the first object leads and each later one follows the one before it.
  std::vector<std::shared_ptr<engine::GameObject>> objects{MakeRect("head", {0, 0, 0}), MakeRect("t1", {-4, 0, 0}),
                                                           MakeRect("t2", {-8, 0, 0})};
  // The pointers don't own anything; the objects vector has to outlive the controllers built from
  // them.
  std::vector<engine::RectTransform*> Items() {
    std::vector<engine::RectTransform*> items;
    for (auto& object : objects) items.push_back(&RectOf(object));
    return items;
  }
  static RectTransformDelta At(Vector3 position) {
    RectTransformDelta delta;
    delta.Position = position;
    return delta;
  }
};

TEST_F(Tail, FollowersCloseTheEasedFractionOfTheirGapEachStep) {
  StaticIconTailFlyingController tail(Items(), [](float) { return 0.5f; });
  // The constructor already hides the whole tail, so nothing shows until Activate is called.
  for (auto& object : objects) EXPECT_FALSE(object->activeSelf());
  tail.Activate();
  for (auto& object : objects) EXPECT_TRUE(object->activeSelf());
  // The easing always returns 0.5, so each follower halves its gap. The first goes from -4 to -2,
  // then the second from -8 halfway to that new -2, which is -5. Moving the followers from back to
  // front would give -6 instead.
  tail.Move(At({0, 0, 0}), 0.3f);
  EXPECT_THAT(RectOf(objects[1]).position(), Near3(Vector3{-2, 0, 0}));
  // Each follower chases where its predecessor has just gone.
  EXPECT_THAT(RectOf(objects[2]).position(), Near3(Vector3{-5, 0, 0}));
  tail.Move(At({8, 0, 0}), 0.6f);
  EXPECT_THAT(RectOf(objects[0]).position(), Near3(Vector3{8, 0, 0}));
  EXPECT_THAT(RectOf(objects[1]).position(), Near3(Vector3{3, 0, 0}));
  EXPECT_THAT(RectOf(objects[2]).position(), Near3(Vector3{-1, 0, 0}));
  // Progress 0 skips the easing and puts the whole tail on the head's position. With the usual
  // halving the first follower would stop at (2, 0.5).
  tail.Move(At({1, 1, 0}), 0.0f);
  for (auto& object : objects) EXPECT_THAT(RectOf(object).position(), Near3(Vector3{1, 1, 0}));
}

TEST_F(Tail, ACompletedFlightHidesTheTailOnCompletionAndAgainWhenDropped) {
  auto runner = std::make_shared<FlyingItemRunner>();
  auto tick = engine.OnUpdate.Add([&] { runner->Tick(); });
  // An easing of 1 closes the whole gap on each step, so the followers end exactly on the head's
  // target.
  auto tail = std::make_shared<StaticIconTailFlyingController>(Items(), [](float) { return 1.0f; });
  std::vector<bool> headActiveAtDispose;
  // The listener samples the head while the event is being raised, so it proves that the tail is
  // hidden before its listeners run.
  auto listener = tail->AddOnDispose([&] { headActiveAtDispose.push_back(objects[0]->activeSelf()); });
  tail->Activate();
  FlyingItemProcessParams params;
  params.Duration = kFrame;
  params.ItemController = tail;
  params.ItemMover = std::make_shared<LinearFlyingItemMover>(tail, Vector3{5, 5, 0}, Vector3{1, 1, 1},
                                                             EasingFunctionsUtils::GetEasingMethod(EasingFunctions::Linear),
                                                             EasingFunctionsUtils::GetEasingMethod(EasingFunctions::CustomOne));
  runner->Start(std::move(params));
  engine.Step(2);
  EXPECT_EQ(headActiveAtDispose, (std::vector<bool>{false}));
  for (auto& object : objects) EXPECT_THAT(RectOf(object).position(), Near3(Vector3{5, 5, 0}));
  // The tail is shown again by hand because it is already hidden after completion. Only then can
  // the second disposal, on the drop, be seen to hide it once more. A controller reused right
  // after OnComplete would be hidden by that drop in the same way.
  tail->Activate();
  engine.Step();
  EXPECT_EQ(headActiveAtDispose, (std::vector<bool>{false, false}));
  for (auto& object : objects) EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace game::ui
