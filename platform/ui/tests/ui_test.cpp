/*
 * Steps the engine by hand through tweens, sequences, pointer events, scroll views and animators,
 * and compares the state after chosen frames. The fixture owns a frame driver, and most cases pass
 * exact step lengths so that the expected values can be worked out from time alone. Small receiver
 * components record the events they hear in a trace, which shows order and count together. One
 * case uses a real-time driver instead, to compare frame counts with wall time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>

#include "platform/engine/engine_random.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "platform/ui/animator.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace platform::ui {
namespace {

using engine::FrameDriver;
using engine::GameObject;
using engine::Time;

class UiTest : public ::testing::Test {
 protected:
  // Declared first, so it exists before the log capture and before any object a test creates, and
  // it outlives both.
  FrameDriver engine;
  engine::ScopedLogCapture log;
};

TEST_F(UiTest, TweensReachTheirEndOnScaledTimeAndCompleteOnce) {
  auto object = GameObject::Create("o");
  int completed = 0;
  auto move = Tweens::Move(object->transform(), {10, 0, 0}, 1.0f);
  move->OnComplete([&] { ++completed; });
  // Starts outside the tween's range of 0 to 4, so a setter that is never called would show.
  float value = -1;
  auto unscaled = Tweens::Float(0, 4, 1.0f, [&](float v) { value = v; });
  unscaled->SetUpdate(true);
  // Each 0.5 s step now moves scaled tweens by 0.25 s and the unscaled one by 0.5 s.
  Time::SetTimeScale(0.5f);

  engine.Step(1, 0.5f);
  // A quarter of the way to 10, against half of the way to 4 for the unscaled tween.
  EXPECT_FLOAT_EQ(object->transform().position().x, 2.5f);
  EXPECT_FLOAT_EQ(value, 2.0f);
  engine.Step(1, 0.5f);
  EXPECT_FLOAT_EQ(value, 4.0f);
  EXPECT_FALSE(unscaled->IsActive());
  engine.Step(1, 0.5f);
  // Three steps make 0.75 s of scaled time, so the move needs a fourth to finish.
  EXPECT_FLOAT_EQ(object->transform().position().x, 7.5f);
  EXPECT_EQ(completed, 0);
  engine.Step(1, 0.5f);
  EXPECT_FLOAT_EQ(object->transform().position().x, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(move->IsActive());
  // Further frames must not raise the completion again.
  engine.Step(2, 0.5f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  Time::SetTimeScale(1);
}

TEST_F(UiTest, DelaysLoopsEasesAndKill) {
  std::vector<float> seen;
  int steps = 0;
  auto tween = Tweens::Float(0, 1, 1.0f, [&](float v) { seen.push_back(v); });
  tween->SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).SetEase([](float t) { return t * t; }).OnStepComplete([&] { ++steps; });
  // Still within the 0.5 s delay, so the setter is not called at all, not even with the start
  // value.
  engine.Step(1, 0.25f);
  EXPECT_TRUE(seen.empty());
  // The delay is used up exactly here and the tween shows its start value, the first 0 in the
  // list.
  engine.Step(1, 0.25f);
  engine.Step(3, 0.5f);  // the delay is over, then 1.5 s of a 2 s yoyo
  // The squared ease turns the halfway points into 0.25: once going up, once coming back after the
  // peak of 1.
  EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.25f, 1.0f, 0.25f}));
  // Only the first of the two loops has ended by then.
  EXPECT_EQ(steps, 1);

  int completed = 0;
  int killed = 0;
  float last = 0;
  auto killedEarly = Tweens::Float(3, 9, 10.0f, [&](float v) { last = v; });
  killedEarly->OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  engine.Step();
  // Killing with true first puts the value at its end and raises the completion; the second call
  // finds the tween dead and does nothing.
  killedEarly->Kill(true);
  killedEarly->Kill(true);
  EXPECT_EQ(last, 9);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 1);

  auto quiet = Tweens::Float(0, 1, 1.0f, [&](float v) { last = v; });
  quiet->OnComplete([&] { ++completed; });
  // Without the argument the tween just stops, and its completion is never raised.
  quiet->Kill();
  engine.Step(100);
  EXPECT_EQ(completed, 1);
}

// A tween that ends earlier in the same frame leaves an empty place in the
// running list until the frame is over; a kill from a later completion
// walks that list too.
TEST_F(UiTest, AKillFromACompletionAfterAnotherTweenEndedThatFrameKillsItsTarget) {
  auto object = GameObject::Create("o");
  // Made first and as long as the move below, so it is the one that ends earlier in that frame.
  Tweens::Float(0, 1, 0.5f, [](float) {});
  auto move = Tweens::Move(object->transform(), {10, 0, 0}, 0.5f);
  // Shares the move's target and has 4.5 s left after the step, so only the kill can make it
  // inactive.
  auto other = Tweens::Move(object->transform(), {0, 10, 0}, 5.0f);
  move->OnComplete([&] { Tweens::Kill(object->transform(), false); });
  engine.Step(1, 0.5f);
  EXPECT_FALSE(other->IsActive());
}

TEST_F(UiTest, SequencesPlaceTweensAndCallbacksOnOneTimeline) {
  std::vector<std::string> trace;
  float a = 0;
  float b = 0;
  auto sequence = Tweens::MakeSequence();
  // The first tween runs from 0 to 1 s, the callback sits at 1 s, and the second runs from 1 to 2
  // s. Join starts its tween with the second, at 1 s, so its end at 1.5 s does not lengthen the
  // whole.
  sequence->Append(Tweens::Float(0, 1, 1.0f, [&](float v) { a = v; }))
      .AppendCallback([&] { trace.push_back("after a"); })
      .Append(Tweens::Float(0, 2, 1.0f, [&](float v) { b = v; }))
      .Join(Tweens::Float(0, 1, 0.5f, [](float) {}));
  sequence->OnComplete([&] { trace.push_back("done"); });
  EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f);
  // Tweens placed in a sequence are no longer counted on their own; the sequence drives them.
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  engine.Step(1, 0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  engine.Step(1, 0.5f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  // Reaching the callback's time exactly is enough to run it.
  EXPECT_EQ(trace, (std::vector<std::string>{"after a"}));
  engine.Step(1, 0.5f);
  // At 1.5 s the second tween is halfway from 0 to 2.
  EXPECT_FLOAT_EQ(b, 1.0f);
  engine.Step(1, 0.5f);
  EXPECT_FLOAT_EQ(b, 2.0f);
  EXPECT_EQ(trace, (std::vector<std::string>{"after a", "done"}));
}

// Frames back to back at a 60th of a second each: a tween ends on the frame
// it ends on at 60 per second, its end value shown, with no wall time spent.
TEST(TweenBackToBackTest, EndsOnTheFrameItEndsOnAt60PerSecond) {
  // One tween setup with the frame it must complete on and the value it must leave behind.
  struct Case {
    const char* name;
    std::function<void(Tween&)> set;
    float duration;
    float timeScale;
    int64_t frames;
    float endValue;
  };
  // Frames are engine seconds times 60: 2 s give 120, and 1 s at half speed also takes 120. Two
  // yoyo loops end back at the start value, 0.
  const Case cases[] = {
      {"2 s", [](Tween&) {}, 2.0f, 1, 120, 4},
      {"0.7 s after a delay of 0.3 s", [](Tween& t) { t.SetDelay(0.3f); }, 0.7f, 1, 60, 4},
      {"two yoyo loops of 0.5 s", [](Tween& t) { t.SetLoops(2, LoopType::Yoyo); }, 0.5f, 1, 60, 0},
      {"1 s at time scale 0.5", [](Tween&) {}, 1.0f, 0.5f, 120, 4},
      {"1 s unscaled at time scale 0.5", [](Tween& t) { t.SetUpdate(true); }, 1.0f, 0.5f, 60, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Wall time is measured for each case, as the last check allows at most half the engine time:
    // 1 s for 120 frames.
    const auto began = std::chrono::steady_clock::now();
    // Each case gets a new driver, and the expected frame numbers count from its start.
    engine::RealTimeDriver driver(engine::FramePacing::BackToBack);
    Time::SetTimeScale(c.timeScale);
    float value = -1;
    int64_t completedOn = -1;
    auto tween = Tweens::Float(0, 4, c.duration, [&](float v) { value = v; });
    c.set(*tween);
    tween->OnComplete([&] { completedOn = Time::frameCount(); });
    driver.OnEndOfFrame += [&] {
      // The limit of 1000 frames ends the run if the tween never completes, so the case fails
      // instead of hanging.
      if (completedOn >= 0 || Time::frameCount() > 1000) driver.RequestStop();
    };
    driver.Run();
    EXPECT_EQ(completedOn, c.frames);
    EXPECT_FLOAT_EQ(value, c.endValue);
    // Paced, the same frames would take their engine time.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(),
              static_cast<double>(c.frames) / 60 / 2);
  }
}

TEST_F(UiTest, ATweenOfADestroyedTargetStopsQuietly) {
  auto object = GameObject::Create("o");
  int completed = 0;
  Tweens::Scale(object->transform(), 3.0f, 1.0f)->OnComplete([&] { ++completed; });
  // One frame puts the tween under way before its target goes.
  engine.Step();
  engine::Object::Destroy(object);
  engine.Step(100);
  // Losing the target drops the tween without a completion, unlike a kill that asks for one.
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);

  auto group = GameObject::Create("g")->AddComponent<CanvasGroup>();
  Tweens::Fade(*group, 0.0f, 1.0f);
  // Kill by target returns how many tweens it ended; with true the fade jumps to its end value, 0.
  EXPECT_EQ(Tweens::Kill(*group, true), 1);
  EXPECT_EQ(group->alpha(), 0);
}

TEST_F(UiTest, KeyframedCurvesInterpolateAndEaseTweens) {
  // The line rises by 2 per second, so 1 gives 2; before the first key and after the last, the end
  // values hold.
  auto linear = engine::AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_FLOAT_EQ(linear.Evaluate(1), 2);
  EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(linear.Evaluate(3), 4);
  auto smooth = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  // The eased curve starts slowly, so it lies below the straight line in its first half.
  EXPECT_LT(smooth.Evaluate(0.25f), 0.25f);
  // A curve without keys gives 0.
  EXPECT_EQ(engine::AnimationCurve().Evaluate(1), 0);

  float v = 0;
  Tweens::Float(0, 10, 1.0f, [&](float x) { v = x; })->SetEase(smooth);
  engine.Step(1, 0.25f);
  // After a quarter of the duration the tween shows the curve's value there, scaled to its range
  // of 10.
  EXPECT_NEAR(v, 10 * smooth.Evaluate(0.25f), 1e-4);
}

// Records drag and animation events in a single trace, so their order can be checked across both
// kinds.
class Hits : public engine::Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
             public IAnimationEventReceiver {
 public:
  std::vector<std::string> trace;
  void OnBeginDrag(PointerEventData&) override { trace.push_back("begin"); }
  // The delta is cut to a whole number to keep the trace text short: 5.0 becomes "drag 5".
  void OnDrag(PointerEventData& d) override { trace.push_back("drag " + std::to_string(static_cast<int>(d.delta.x))); }
  void OnEndDrag(PointerEventData&) override { trace.push_back("end"); }
  void OnAnimationEvent(std::string_view name) override { trace.push_back(std::string(name)); }
};

TEST_F(UiTest, ButtonsTogglesAndPointerEventsRespectGroupsAndActivity) {
  auto panel = GameObject::Create("panel");
  auto group = panel->AddComponent<CanvasGroup>();
  auto buttonObject = GameObject::Create("button", &panel->transform());
  auto button = buttonObject->AddComponent<Button>();
  int clicks = 0;
  button->onClick += [&] { ++clicks; };
  EXPECT_TRUE(EventSystem::SendPointerClick(*buttonObject));
  // From here each refusal has one cause at a time: the button itself, the group above it, then an
  // inactive object. Each is undone before the next, so none hides another.
  button->SetInteractable(false);
  EXPECT_FALSE(button->Click());
  button->SetInteractable(true);
  group->SetInteractable(false);
  EXPECT_FALSE(button->Click());
  group->SetInteractable(true);
  buttonObject->SetActive(false);
  EXPECT_FALSE(button->Click());
  // Only the pointer click at the start got through.
  EXPECT_EQ(clicks, 1);

  auto toggle = GameObject::Create("t")->AddComponent<Toggle>();
  std::vector<bool> values;
  toggle->onValueChanged += [&](bool on) { values.push_back(on); };
  toggle->Click();
  // The click has already turned it on, so this is no change and raises nothing.
  toggle->SetIsOn(true);
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(values, (std::vector<bool>{true}));
  // A copy made from a template keeps the state, not the listeners.
  toggle->SetIsOnWithoutNotify(true);
  auto copy = engine::Instantiate(*toggle);
  EXPECT_TRUE(copy->isOn());
  copy->SetIsOn(false);
  EXPECT_EQ(values, (std::vector<bool>{true}));

  auto area = GameObject::Create("area", &panel->transform());
  auto hits = area->AddComponent<Hits>();
  auto inner = GameObject::Create("inner", &area->transform());
  // The inner object has no handler, so the event climbs to its parent, where the recorder sits.
  EventSystem::SendBeginDrag(*inner);
  PointerEventData drag;
  drag.delta = {5, 0};
  EventSystem::SendDrag(*inner, drag);
  EventSystem::SendEndDrag(*inner);
  group->SetBlocksRaycasts(false);
  // The group two levels up blocks the pointer, so the drag is not delivered and the trace keeps
  // its three entries.
  EXPECT_FALSE(EventSystem::SendDrag(*inner));
  EXPECT_EQ(hits->trace, (std::vector<std::string>{"begin", "drag 5", "end"}));
}

TEST_F(UiTest, ScrollRectNormalizedPositionFollowsTheContent) {
  auto view = GameObject::Create("view");
  auto viewRect = view->AddComponent<engine::RectTransform>();
  viewRect->SetSizeDelta({100, 100});
  auto scroll = view->AddComponent<ScrollRect>();
  auto content = GameObject::Create("content", viewRect.get())->AddComponent<engine::RectTransform>();
  content->SetSizeDelta({100, 500});
  scroll->content = content;
  scroll->SetVelocity({0, 30});
  // A y of 1 means the top of the content; x is 0 because the content is no wider than the view.
  EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0, 1}));
  scroll->SetNormalizedPosition({0, 0.25f});
  // 400 of the 500 units do not fit in the view, and (1 - 0.25) times 400 is 300.
  EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 300}));
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.25f);
  scroll->StopMovement();
  EXPECT_EQ(scroll->velocity(), (Vector2{}));

  auto line = view->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  const Vector3 points[] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  // The position count stays 2, so the third point is dropped and reading index 2 throws.
  line->SetPositions(points, 3);
  EXPECT_EQ(line->GetPosition(1), (Vector3{4, 5, 6}));
  EXPECT_THROW(line->GetPosition(2), IndexOutOfRangeException);
}

TEST_F(UiTest, AnimatorMovesOnTriggersFiresCallbacksAndEvents) {
  auto object = GameObject::Create("a");
  auto animator = object->AddComponent<Animator>();
  auto hits = object->AddComponent<Hits>();
  // The first state named becomes the default, so the animator begins in Idle.
  animator->AddTransition("Idle", "Shown", "Show");
  animator->AddTransition("Shown", "Deactivated", "Hide");
  std::vector<int32_t> entered;
  std::vector<int32_t> exited;
  animator->OnStateEnter += [&](int32_t h) { entered.push_back(h); };
  animator->OnStateExit += [&](int32_t h) { exited.push_back(h); };

  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // Idle has no transition on this trigger, so it stays set and waits.
  animator->SetTrigger("Hide");
  EXPECT_TRUE(animator->IsTriggerSet("Hide"));
  // This moves on to Shown, where the waiting "Hide" is taken at once, so one call passes through
  // two states.
  animator->SetTrigger("Show");
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Deactivated"));
  EXPECT_EQ(entered, (std::vector<int32_t>{Animator::StringToHash("Shown"), Animator::StringToHash("Deactivated")}));
  EXPECT_EQ(exited, (std::vector<int32_t>{Animator::StringToHash("Idle"), Animator::StringToHash("Shown")}));
  // The history keeps the order in which triggers were set, not the order in which they were used.
  EXPECT_EQ(animator->TriggerHistory(), (std::vector<std::string>{"Hide", "Show"}));
  EXPECT_EQ(Animator::StringToHash("Idle"), Animator::StringToHash("Idle"));
  EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("Shown"));

  animator->SetInteger("level", 3);
  animator->SetFloat("speed", 0.5f);
  // With this on, hiding and showing the object keeps both state and parameters.
  animator->keepAnimatorStateOnDisable = true;
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(animator->GetInteger("level"), 3);
  EXPECT_EQ(animator->CurrentStateName(), "Deactivated");
  animator->keepAnimatorStateOnDisable = false;
  // Disabling the component alone is enough to reset it: parameters fall back to 0 and the state
  // to the default.
  animator->SetEnabled(false);
  EXPECT_EQ(animator->GetFloat("speed"), 0);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");

  // The event goes to receivers on the animator's own object, such as the recorder added above.
  animator->FireEvent("OnComplete");
  EXPECT_EQ(hits->trace, (std::vector<std::string>{"OnComplete"}));
}

// A bool transition is taken as soon as its parameter has the value, also
// on entering its state through a clip; a trigger waiting elsewhere stays set.
TEST_F(UiTest, AnimatorFollowsBoolParametersAtOnceAndOnEnteringAState) {
  auto object = GameObject::Create("a");
  auto animator = object->AddComponent<Animator>();
  animator->AddState("Off");
  animator->AddBoolTransition("Off", "On", "Enabled", true);
  animator->AddBoolTransition("On", "Fading", "Enabled", false);
  animator->AddBoolTransition("Fading", "On", "Enabled", true);
  // The clip lasts half a second, has no events and no speed parameter, and leads to "Off".
  animator->SetClip("Fading", {0.5f, {}, {}, "Off"});
  std::vector<std::string> entered;
  animator->OnStateEnter += [&](int32_t h) {
    for (const char* name : {"Off", "On", "Fading"})
      if (h == Animator::StringToHash(name)) entered.emplace_back(name);
  };

  // No transition reads this parameter, so the state does not move.
  animator->SetBool("Other", true);
  EXPECT_EQ(animator->CurrentStateName(), "Off");
  animator->SetBool("Enabled", true);
  EXPECT_EQ(animator->CurrentStateName(), "On");
  // Setting the same value again changes nothing, as "On" waits for false.
  animator->SetBool("Enabled", true);
  animator->SetBool("Enabled", false);
  EXPECT_EQ(animator->CurrentStateName(), "Fading");
  // Ten frames are still inside the clip, so the fade can be turned back before it reaches "Off".
  engine.Step(10);
  EXPECT_EQ(animator->CurrentStateName(), "Fading");
  animator->SetBool("Enabled", true);
  EXPECT_EQ(animator->CurrentStateName(), "On") << "back from the fade";
  animator->SetBool("Enabled", false);
  // Forty frames run past the clip's end; the bool is false by then, so "Off" is not left again.
  engine.Step(40);
  EXPECT_EQ(animator->CurrentStateName(), "Off");
  EXPECT_EQ(entered, (std::vector<std::string>{"On", "Fading", "On", "Fading", "Off"}));

  // Entering a state whose bool already holds moves on at once.
  animator->AddBoolTransition("Off", "Parked", "Parked", true);
  animator->SetBool("Parked", true);
  EXPECT_EQ(animator->CurrentStateName(), "Parked");
  // The bool is still true, so "Off" is left again within the same call.
  animator->Play("Off");
  EXPECT_EQ(animator->CurrentStateName(), "Parked");
}

// A receiver that runs a reaction when it hears a given event.
class Reacting : public engine::Component, public IAnimationEventReceiver {
 public:
  std::vector<std::string> trace;
  // Reactions by event name; a name without one is only recorded.
  std::map<std::string, std::function<void()>> reactions;
  void OnAnimationEvent(std::string_view name) override {
    // The frame number shows in which step an event was fired.
    trace.push_back(std::string(name) + "@" + std::to_string(engine::Time::frameCount()));
    // The reaction runs inside the animator's own step, so it can change speed or state between
    // two events of one clip.
    if (auto it = reactions.find(std::string(name)); it != reactions.end()) it->second();
  }
};

// A timed clip runs on scaled frame time times its speed parameter, fires its
// events once each in time order, pauses just after the event that set the
// speed to 0, and enters its next state at its end.
TEST_F(UiTest, ATimedClipFiresItsEventsOnceInOrderPausesAtAnEventAndMovesOnAtItsEnd) {
  auto object = GameObject::Create("rod");
  auto animator = object->AddComponent<Animator>();
  auto receiver = object->AddComponent<Reacting>();
  animator->AddState("Idle");
  // Events are listed latest first on purpose, as they must still fire in time order.
  animator->SetClip("Cast", {1.0f, {{1.0f, "End"}, {0.5f, "Half"}, {0.0f, "Start"}}, "pace", "Idle"});
  animator->SetFloat("pace", 2);
  receiver->reactions["Half"] = [&] { animator->speed = 0; };
  animator->Play("Cast");

  engine.Step(1, 0.25f);  // half a second of clip time: Start and Half, then paused
  EXPECT_EQ(animator->CurrentStateName(), "Cast");
  // At speed 0 these three frames add no clip time, but they still count as frames.
  engine.Step(3, 0.25f);
  EXPECT_NEAR(animator->ClipTime(), 0.5f, 1e-5f);
  animator->speed = 1;
  // Each 0.2 s step is worth 0.4 s at pace 2: 0.5 becomes 0.9 here, and the next step passes the
  // end.
  engine.Step(1, 0.2f);
  EXPECT_NEAR(animator->ClipTime(), 0.9f, 1e-5f);
  engine.Step(1, 0.2f);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  engine.Step(2, 0.2f);
  // One step, three paused ones and two more put the end on frame 6.
  EXPECT_EQ(receiver->trace, (std::vector<std::string>{"Start@1", "Half@1", "End@6"}));

  // An event that moves the state on ends the step: the clip's later events stay unfired.
  receiver->trace.clear();
  receiver->reactions["Start"] = [&] { animator->Play("Idle"); };
  animator->Play("Cast");
  // The first step alone would cover the whole clip at pace 2, so "Half" and "End" are missing
  // only because the state was left.
  engine.Step(2, 1.0f);
  EXPECT_EQ(receiver->trace, (std::vector<std::string>{"Start@9"}));
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

// A jump to a point of a clip skips the events before it: a jump to the end
// fires none and moves on to the next state with the following step; a
// rebind goes back to the default state's start.
TEST_F(UiTest, AJumpIntoAClipSkipsItsEarlierEventsAndARebindReturnsToTheDefaultState) {
  auto object = GameObject::Create("deck");
  auto animator = object->AddComponent<Animator>();
  auto receiver = object->AddComponent<Reacting>();
  animator->AddState("Idle");
  animator->AddState("Shown");
  animator->SetClip("Show", {1.0f, {{0.25f, "Quarter"}, {1.0f, "OnComplete"}}, "", "Shown"});
  animator->Play("Show", -1, 0.5f);
  EXPECT_NEAR(animator->ClipTime(), 0.5f, 1e-5f);
  // From 0.5 this runs to 1.1, past the end, so the event at the end fires while the one at 0.25
  // was jumped over.
  engine.Step(1, 0.6f);
  EXPECT_EQ(receiver->trace, (std::vector<std::string>{"OnComplete@1"}));

  receiver->trace.clear();
  animator->Play("Show", -1, 1);
  // The jump alone does not leave the state, even though the clip is at its end.
  EXPECT_EQ(animator->CurrentStateName(), "Show");
  engine.Step(1, 0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "Shown");
  EXPECT_TRUE(receiver->trace.empty());
  // Playing a state the animator does not know is an error, not a silent no-op.
  EXPECT_THROW(animator->Play("Gone", -1, 1), ArgumentException);

  // No transition uses this trigger, so it can only be cleared by the rebind, which leaves it set.
  animator->SetTrigger("Open");
  animator->Rebind();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_EQ(animator->ClipTime(), 0);
  EXPECT_TRUE(animator->IsTriggerSet("Open")) << "parameters stay";
}

// A default state's clip that has played to its end plays again, events and
// all, each time its object is shown again; kept on disable, it stays at its
// end.
TEST_F(UiTest, AShownAgainObjectReplaysItsDefaultClipFromTheStart) {
  auto object = GameObject::Create("hub");
  auto animator = object->AddComponent<Animator>();
  auto receiver = object->AddComponent<Reacting>();
  // The only state, so it is the default; with no next state the clip stays at its end.
  animator->SetClip("Show", {0.25f, {{0.25f, "OnComplete"}}, "", ""});
  // 0.4 s covers the 0.25 s clip and fires its event for the first time.
  engine.Step(2, 0.2f);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(animator->ClipTime(), 0);
  engine.Step(2, 0.2f);
  // One completion for each showing.
  EXPECT_EQ(receiver->trace.size(), 2u);

  animator->keepAnimatorStateOnDisable = true;
  object->SetActive(false);
  object->SetActive(true);
  engine.Step(2, 0.2f);
  EXPECT_EQ(receiver->trace.size(), 2u);
  // The time is held at the clip's length and does not grow with further frames.
  EXPECT_NEAR(animator->ClipTime(), 0.25f, 1e-6f);
}

// The swings shrink towards the end and the shake ends on the start rotation,
// about the one axis it was given.
TEST_F(UiTest, ARotationShakeDecaysAndEndsWhereItStarted) {
  // The swings are drawn at random; a fixed stream keeps the comparison of
  // the early and the late half from depending on the draw.
  engine::Random::InitState(7);
  auto object = GameObject::Create("Element");
  object->transform().SetLocalEulerAngles({0, 0, 10});
  auto tween = Tweens::ShakeRotation(object->transform(), 1, {0, 0, 20}, 4, 90, true);
  float early = 0, late = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    engine.Step();
    float z = object->transform().localEulerAngles().z;
    // Angles are read as 0 to 360, so those above 180 are turned negative: 355 becomes -5, which
    // is 15 away from the start and not 345.
    z = z > 180 ? z - 360 : z;
    const float offset = std::abs(z - 10);
    // The strength of 20 bounds each swing; the small extra allows for rounding in the angle
    // conversion.
    EXPECT_LE(offset, 20.001f) << frame;
    EXPECT_NEAR(object->transform().localEulerAngles().x, 0, 1e-3);
    // Frame 60 is left out of the late half because the shake has ended there, back at the start
    // angle.
    if (frame <= 30) early = std::max(early, offset);
    else if (frame < 60) late = std::max(late, offset);
  }
  EXPECT_GT(early, late);
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_NEAR(object->transform().localEulerAngles().z, 10, 1e-3);
}

// A rotation to Euler angles goes the shorter way round each axis, in world
// space, whatever the parent's turn.
TEST_F(UiTest, ARotationTakesTheShorterWayToItsWorldAngles) {
  auto parent = GameObject::Create("Wheel");
  auto object = GameObject::Create("Icon", &parent->transform());
  object->transform().SetLocalEulerAngles({0, 0, 315});
  auto tween = Tweens::Rotate(object->transform(), {0, 0, 45}, 1);
  // From 315 to 45 the short way is 90 degrees forward, so halfway is 360, read as 0.
  engine.Step(1, 0.5f);
  EXPECT_NEAR(object->transform().eulerAngles().z, 0, 1e-3) << "through 0, not back through 180";
  // The parent turns while the tween runs, so the local angle must end at -45 for the world angle
  // to be 45.
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  engine.Step(1, 0.5f);
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_NEAR(object->transform().eulerAngles().z, 45, 1e-3) << "the world angle, the parent's turn taken out";
}

}  // namespace
}  // namespace platform::ui
