/*
 * Checks the routines for counting, sliced work, waits and tweens by stepping a simulated engine
 * with chosen frame lengths. Each test starts a routine on `owner`, collects the values its
 * callback receives and compares them with exact lists, while `trace` records the frame in which
 * things happened. Frame numbers run on through a test, so later parts of a test start from the
 * frame where the earlier ones stopped.
 */
#include "libs/game_utils/coroutine_utils.h"

#include <gtest/gtest.h>

#include "libs/game_utils/easing.h"
#include "libs/game_utils/tests/frame_test_support.h"
#include "libs/game_utils/tween_callbacker.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"

// What the start-up flow gives for progress waits.
namespace startup_stand_in {

enum class ProgressStates { ReadyToStart = 0, InProgress = 1, Completed = 2, Error = 3, Restart = 4 };

struct IProgressState {
  platform::reactive::ReactiveProperty<ProgressStates> State{ProgressStates::ReadyToStart};
};

// Lives in the namespace of its argument's type, where an unqualified call finds it by
// argument-dependent lookup. Every state but Completed counts as not complete, Error included.
inline bool Completed(const IProgressState& state) { return state.State.Value() == ProgressStates::Completed; }

}  // namespace startup_stand_in

namespace game_utils_tests {
namespace {

using Quellbay::Utils::CoroutineUtils;
using Quellbay::Utils::EasingFunctions;
using Quellbay::Utils::TweenCallbacker;

class CoroutineUtilsTest : public FrameTest {
 protected:
  // A member of the derived fixture, so it is destroyed before the inherited `trace`, into which a
  // routine that is cut short writes its "~name".
  platform::engine::RoutineOwner owner;

  // Starts `routine` and marks "end" when it has finished.
  void RunMarkingEnd(Routine routine) { owner.StartRoutine(MarkingEnd(this, std::move(routine))); }

 private:
  // A function, not a lambda: the routine outlives the call that starts it.
  static Routine MarkingEnd(CoroutineUtilsTest* self, Routine inner) {
    // Waits for the inner routine to finish, so "end" carries the frame in which that happened.
    co_yield std::move(inner);
    self->Mark("end");
  }
};

TEST_F(CoroutineUtilsTest, CountFromToRoundsEveryStepUpAndEndsOnTheTarget) {
  std::vector<int> counted;
  owner.StartRoutine(CoroutineUtils::CountFromTo([&](int v) { counted.push_back(v); }, 10, 0, 1.0f));
  // 0.125 is exact in binary, so eight frames add up to exactly 1 s and the lists can be compared
  // without a tolerance.
  engine.Step(12, 0.125f);
  // 10 - 1.25 per frame, rounded up; exactly 0 through the formula, then the final 0.
  EXPECT_EQ(counted, (std::vector<int>{10, 9, 8, 7, 5, 4, 3, 2, 0, 0}));

  std::vector<float> floats;
  owner.StartRoutine(CoroutineUtils::CountFromTo([&](float v) { floats.push_back(v); }, 0.0f, 1.0f, 0.25f));
  engine.Step(4, 0.125f);
  EXPECT_EQ(floats, (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f}));

  counted.clear();
  // With no duration the start value 3 is skipped and the target arrives inside StartRoutine,
  // before any frame.
  owner.StartRoutine(CoroutineUtils::CountFromTo([&](int v) { counted.push_back(v); }, 3, 7, 0.0f));
  EXPECT_EQ(counted, (std::vector<int>{7}));
}

TEST_F(CoroutineUtilsTest, SplitProcessingRunsAFixedSliceEachFrameAndWaitsForReturnedRoutines) {
  auto plain = [this](int i) {
    Mark(std::to_string(i));
    return Routine{};
  };
  RunMarkingEnd(CoroutineUtils::SplitProcessing(5, 2, plain));
  // Five items in slices of two take frames 0, 1 and 2. A frame also follows the last, half-full
  // slice, so the end comes in frame 3.
  engine.Step(5);
  EXPECT_EQ(trace, (std::vector<std::string>{"0@0", "1@0", "2@1", "3@1", "4@2", "end@3"}));

  trace.clear();
  RunMarkingEnd(CoroutineUtils::SplitProcessing(3, 2, [this](int i) {
    Mark(std::to_string(i));
    // A returned routine holds up the rest of its slice: item 0 runs in frame 5, "slow" takes two
    // frames, and item 1 follows in frame 7, still in the same slice.
    return i == 0 ? Frames(&trace, "slow", 2) : Routine{};
  }));
  engine.Step(5);
  EXPECT_EQ(trace, (std::vector<std::string>{"0@5", "slow@7", "1@7", "2@8", "end@9"}));

  trace.clear();
  RunMarkingEnd(CoroutineUtils::SplitProcessing(0, 1, plain));
  EXPECT_EQ(trace, (std::vector<std::string>{"end@10"}));
  // The routine is never started here, so the exception for a slice of zero comes from the call
  // itself.
  EXPECT_THROW(static_cast<void>(CoroutineUtils::SplitProcessing(3, 0, plain)), platform::ArgumentOutOfRangeException);
}

TEST_F(CoroutineUtilsTest, CoroutineTweenPassesElapsedGameTimeOverDurationThenOne) {
  std::vector<float> progress;
  RunMarkingEnd(CoroutineUtils::CoroutineTween([&](float p) { progress.push_back(p); }, 1.0f, Marker("complete")));
  engine.Step(5, 0.25f);
  // One second at 0.25 s per frame: the closing 1 comes once, in frame 4, together with the
  // complete callback.
  EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(trace, (std::vector<std::string>{"complete@4", "end@4"}));
}

TEST_F(CoroutineUtilsTest, WaitAndCallWaitsAFrameForZeroAndGameTimeOtherwise) {
  owner.StartRoutine(CoroutineUtils::WaitAndCall(0, Marker("zero")));
  owner.StartRoutine(CoroutineUtils::WaitAndCall(0.5f, Marker("half")));
  engine.Step(6, 0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"zero@1", "half@5"}));
}

TEST_F(CoroutineUtilsTest, WaitForCallbackEndsAfterTheCallbackAndUnsubscribesTheSameHandler) {
  platform::Event<> closed;
  auto subscribe = [&](platform::Action handler) { closed += handler; };
  auto unsubscribe = [&](platform::Action handler) { closed -= handler; };
  RunMarkingEnd(CoroutineUtils::WaitForCallback(subscribe, unsubscribe));
  engine.Step(2);
  EXPECT_EQ(closed.Count(), 1u);
  closed();
  closed();  // twice before the check counts once
  engine.Step();
  // Both calls of the event fall between two frames, and the wait looks at the result in the next
  // one, frame 3.
  EXPECT_EQ(trace, (std::vector<std::string>{"end@3"}));
  EXPECT_EQ(closed.Count(), 0u);

  platform::Event<int, bool> chosen;
  auto stopped = owner.StartRoutine(CoroutineUtils::WaitForCallback<int, bool>(
      [&](platform::Delegate<void(int, bool)> handler) { chosen += handler; },
      [&](platform::Delegate<void(int, bool)> handler) { chosen -= handler; }));
  owner.StopRoutine(stopped);
  EXPECT_EQ(chosen.Count(), 1u);  // left subscribed, as a stopped wait does
  chosen(1, true);                // and harmless afterwards
}

TEST_F(CoroutineUtilsTest, WaitForProgressCompleteHoldsUntilTheStateCompletes) {
  auto state = std::make_shared<startup_stand_in::IProgressState>();
  auto waiter = [this](std::shared_ptr<startup_stand_in::IProgressState> progress) -> Routine {
    auto wait = CoroutineUtils::WaitForProgressComplete(std::move(progress));
    co_yield std::move(wait);
    Mark("completed");
  };
  owner.StartRoutine(waiter(state));
  // A change to a state other than Completed must not release the waiter, so two frames pass
  // without a mark.
  state->State.SetValue(startup_stand_in::ProgressStates::InProgress);
  engine.Step(2);
  state->State.SetValue(startup_stand_in::ProgressStates::Completed);
  engine.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"completed@3"}));
}

TEST_F(CoroutineUtilsTest, TheStartUpdateCompleteTweenEasesFromZeroAndEndsOneWaitAfterExactlyOne) {
  std::vector<float> progress;
  RunMarkingEnd(TweenCallbacker::Tween(
      Marker("start"), [&](float p) { progress.push_back(p); }, Marker("complete"), 1.0f,
      EasingFunctions::QuadraticIn, false));
  engine.Step(8, 0.25f);
  // The squares of 0, 0.25, 0.5, 0.75 and 1, then one more 1 as the closing value. The second is
  // over in frame 4, yet the complete callback comes in frame 6.
  EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f, 1.0f}));
  EXPECT_EQ(trace, (std::vector<std::string>{"start@0", "complete@6", "end@6"}));

  progress.clear();
  trace.clear();
  RunMarkingEnd(TweenCallbacker::Tween(
      Marker("start"), [&](float p) { progress.push_back(p); }, Marker("complete"), 0.0f,
      EasingFunctions::QuadraticIn, false));
  engine.Step(2);
  // With no duration the callback gets the final 1 alone, but the complete callback still waits a
  // frame: start in 8, complete in 9.
  EXPECT_EQ(progress, (std::vector<float>{1.0f}));
  EXPECT_EQ(trace, (std::vector<std::string>{"start@8", "complete@9", "end@9"}));
}

TEST_F(CoroutineUtilsTest, OtherTweenFormsStopOnFalseAndFollowTheChosenClock) {
  int calls = 0;
  auto stopsAtOnce = owner.StartRoutine(TweenCallbacker::Tween(
      [&](float) {
        ++calls;
        return false;
      },
      1.0f, EasingFunctions::Linear, false));
  // Returning false ends the tween after its first call, before any frame has run.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(stopsAtOnce.IsRunning());

  // Unscaled: slow motion does not slow the progress; each routine returned is waited for.
  Time::SetTimeScale(0.25f);
  std::vector<float> progress;
  RunMarkingEnd(TweenCallbacker::Tween(
      [&](float p) {
        progress.push_back(p);
        return Routine{};
      },
      0.5f, true));
  // Real time moves 0.25 s per frame, half of the 0.5 s duration, so progress reaches 1 on the
  // third call. Game time would add only 0.0625 s per frame.
  engine.Step(5, 0.25f);
  EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f}));
  EXPECT_EQ(trace, (std::vector<std::string>{"end@4"}));

  std::vector<float> eased;
  owner.StartRoutine(TweenCallbacker::Tween([&](float p) { eased.push_back(p); }, 1.0f, EasingFunctions::QuadraticOut,
                                            false));
  engine.Step(2, 0.5f);  // game time: 0.125 s per frame
  EXPECT_EQ(eased, (std::vector<float>{0.0f, Quellbay::Utils::Easing::Quadratic::Out(0.125f),
                                       Quellbay::Utils::Easing::Quadratic::Out(0.25f)}));
}

}  // namespace
}  // namespace game_utils_tests
