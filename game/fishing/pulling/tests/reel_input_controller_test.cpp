/*
 * Drives a ReelInputController through simulated frames of 1/60 s and checks both the flags it
 * shows in each frame and the exact order of the events it raises. The fixture turns every event
 * into a string, so one list comparison covers order, count and state. Tests act either directly
 * on the controller or through a hook that runs in a chosen frame ahead of the controller's
 * update. Time comes from the engine's clock, whose scale is global and has to be put back after
 * each test.
 */
#include "game/fishing/pulling/rod/reel_input_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/frame_driver.h"
#include "platform/engine/time.h"

namespace game::fishing::pulling {
namespace {

using Strings = std::vector<std::string>;

// The reel input on a frame driver: its update and late update each frame,
// every event recorded by name, and a hook that runs after the clock moved.
class ReelInputTest : public ::testing::Test {
 protected:
  ReelInputTest() {
    subs.push_back(engine.OnInput.Add([this] {
      if (input) input(frame);
    }));
    // The sample runs between Update and LateUpdate, so it sees the flags as this frame's update
    // left them.
    subs.push_back(engine.OnUpdate.Add([this] {
      reel.Update();
      if (sample) sample();
    }));
    subs.push_back(engine.OnLateUpdate.Add([this] { reel.LateUpdate(); }));
    Record(reel.OnClick, "Click");
    Record(reel.PointerDown, "Down");
    Record(reel.PointerUp, "Up");
    Record(reel.OnPowerMove, "PowerMove");
    // The flags are read while the event is being raised: "State H-" is a hold without a tap,
    // "State -T" a tap without a hold.
    subs.push_back(reel.OnStateChange.Add([this] {
      events.push_back(std::string("State ") + (reel.Holding() ? "H" : "-") + (reel.Taped() ? "T" : "-"));
    }));
    subs.push_back(reel.PointerDrag.Add([this](ReelDragDelta d) { events.push_back("Drag " + std::to_string(d.Y)); }));
    subs.push_back(reel.PowerMoveToggled.Add([this](bool on) { events.push_back(on ? "Toggle on" : "Toggle off"); }));
  }
  ~ReelInputTest() override {
    // The time scale outlives the fixture, so a slowed test would otherwise slow the ones after
    // it. The subscriptions capture `this` and go while the engine and the reel still exist.
    platform::engine::Time::SetTimeScale(1);
    for (auto& s : subs) s->Dispose();
  }
  void Record(platform::Event<>& event, std::string name) {
    subs.push_back(event.Add([this, name] { events.push_back(name); }));
  }
  // The counter moves after the engine's step, so hooks see frames numbered from 0, and the
  // numbering runs on across calls.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i, ++frame) engine.Step(1, 1.0f / 60);
  }

  platform::engine::FrameDriver engine;
  ReelInputController reel;
  std::vector<platform::DisposablePtr> subs;
  Strings events;
  std::function<void(int)> input;
  std::function<void()> sample;
  int frame = 0;
};

TEST_F(ReelInputTest, APressOfTheTapDurationIsOneTapedFrameAndNeverAHold) {
  int tapedFrames = 0, holdingFrames = 0;
  sample = [&] {
    tapedFrames += reel.Taped();
    holdingFrames += reel.Holding();
  };
  // Released in the twelfth frame after the press, before its update.
  input = [&](int f) {
    if (f == 1) reel.OnPointerDown();
    if (f == 13) reel.OnPointerUp();
  };
  Step(20);
  EXPECT_EQ(tapedFrames, 1);
  EXPECT_EQ(holdingFrames, 0);
  EXPECT_EQ(events, (Strings{"State -T", "Down", "State --", "Up"}));
}

// The press falls in frame 1 and time counts from frame 2, so the twelfth frame of 1/60 s is frame
// 13. Step(31) runs frames 0 to 30 and so includes the release.
TEST_F(ReelInputTest, HoldingStartsPastTheTapDurationAndEndsBeforePointerUp) {
  int firstHolding = -1;
  sample = [&] {
    if (firstHolding < 0 && reel.Holding()) firstHolding = frame;
  };
  input = [&](int f) {
    if (f == 1) reel.OnPointerDown();
    if (f == 30) reel.OnPointerUp();
  };
  Step(31);
  // Twelve float frames of 1/60 s add up to a hair over 0.2 s.
  EXPECT_EQ(firstHolding, 13);
  // The hold is cleared before "Up", so a listener of the release no longer finds the reel
  // holding.
  EXPECT_EQ(events, (Strings{"State -T", "Down", "State --", "State H-", "State --", "Up"}));
  EXPECT_FALSE(reel.ButtonPressed());
}

TEST_F(ReelInputTest, APressWhileHoldingClearsHoldingThenTaps) {
  reel.OnPointerDown();
  Step(20);
  ASSERT_TRUE(reel.Holding());
  events.clear();
  // A second press without a release between them: the hold ends in a state change of its own, so
  // hold and tap are never reported together.
  reel.OnPointerDown();
  EXPECT_EQ(events, (Strings{"State --", "State -T", "Down"}));
}

TEST_F(ReelInputTest, ButtonModeTakesOnlyClicksAndReleases) {
  reel.SetButtonMode();
  // Power move mode is on here, so it is button mode alone that stops the drag below.
  reel.TogglePowerMove(true);
  events.clear();
  reel.OnPointerDown();
  ReelPointerEvent drag{0.f, 3.f};
  reel.OnPointerDrag(&drag);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(reel.ButtonPressed());
  reel.ClickButton();
  // The release is passed on although no press was accepted before it.
  reel.OnPointerUp();
  EXPECT_EQ(events, (Strings{"Click", "Up"}));
  reel.SetReelMode();
  events.clear();
  reel.ClickButton();
  EXPECT_TRUE(events.empty()) << "the button component is off in reel mode";
}

TEST_F(ReelInputTest, DragsPassOnlyInPowerMoveModeAndOnlyWhenTheyMove) {
  // The same `up` event is dropped before the toggle and passed after it; zero movement, an event
  // without values and a null event are dropped even with the mode on.
  ReelPointerEvent up{0.f, 2.f}, still{0.f, 0.f}, noPointer{};
  reel.OnPointerDrag(&up);
  EXPECT_TRUE(events.empty());
  reel.TogglePowerMove(true);
  reel.OnPointerDrag(&still);
  reel.OnPointerDrag(&noPointer);
  reel.OnPointerDrag(nullptr);
  reel.OnPointerDrag(&up);
  EXPECT_EQ(events, (Strings{"Toggle on", "Drag 2.000000"}));
}

// Only the first EndDrag raises "PowerMove", while each of the two raises "Up". The swipe flag
// then stays set until a press is accepted.
TEST_F(ReelInputTest, EndDragTwiceCompletesOneSwipeAndReleasesTwice) {
  reel.OnPointerDown();
  reel.EndDrag();
  reel.EndDrag();
  EXPECT_EQ(events, (Strings{"State -T", "Down", "PowerMove", "Up", "Up"}));
  EXPECT_TRUE(reel.PowerMoveTaped());
  reel.OnPointerDown();
  EXPECT_FALSE(reel.PowerMoveTaped()) << "the next accepted press clears the swipe";
}

TEST_F(ReelInputTest, TogglingToTheSameValueStillRaises) {
  reel.TogglePowerMove(false);
  reel.TogglePowerMove(false);
  EXPECT_EQ(events, (Strings{"Toggle off", "Toggle off"}));
  reel.SetPowerMoveModeActive(true);
  EXPECT_TRUE(reel.PowerMoveAreaReceivesTouches());
  EXPECT_EQ(events.size(), 2u) << "the property's setter raises nothing";
}

// At half speed a frame adds 1/120 s of game time, so 0.2 s takes 24 frames; counted from the
// press in frame 1, that is frame 25.
TEST_F(ReelInputTest, SlowMotionDelaysHoldingInRealTime) {
  platform::engine::Time::SetTimeScale(0.5f);
  int firstHolding = -1;
  sample = [&] {
    if (firstHolding < 0 && reel.Holding()) firstHolding = frame;
  };
  input = [&](int f) {
    if (f == 1) reel.OnPointerDown();
  };
  Step(40);
  EXPECT_EQ(firstHolding, 25) << "0.2 s of game time takes twice the frames at half speed";
}

TEST_F(ReelInputTest, DisablingClearsEveryFlagWithoutAPointerUp) {
  reel.OnPointerDown();
  reel.TogglePowerMove(true);
  Step(20);
  reel.OnPointerDown();
  reel.EndDrag();
  reel.OnPointerDown();
  // The last press has left a tap and the toggle has left power move mode on, so disabling has
  // both to clear. It reports the state first, then the toggle, and no "Up".
  events.clear();
  reel.OnDisable();
  EXPECT_FALSE(reel.Holding() || reel.Taped() || reel.PowerMoveTaped() || reel.ButtonPressed() ||
               reel.PowerMoveModeActive());
  EXPECT_EQ(events, (Strings{"State --", "Toggle off"}));
}

}  // namespace
}  // namespace game::fishing::pulling
