/*
 * Checks when routines run, wait, nest, fail and stop. A routine is a coroutine started through an
 * owner or directly on the frame driver, and it advances as the test steps frames. Bodies write to
 * a shared trace, often with the frame number, and guard objects add an entry when a coroutine's
 * locals are destroyed, so the trace shows both the resume order and the teardown order. Starting
 * runs a body at once up to its first wait.
 */
#include "platform/engine/routine.h"

#include <gtest/gtest.h>

#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"

namespace platform::engine {
namespace {

class RoutineTest : public ::testing::Test {
 protected:
  FrameDriver engine;
  ScopedLogCapture log;
  RoutineOwner owner;
  std::vector<std::string> trace;

  void Mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

struct Guard {
  std::vector<std::string>* trace;
  std::string name;
  // Runs when the body ends, when an exception leaves it, or when a suspended coroutine is
  // destroyed, so a stopped routine leaves a mark too.
  ~Guard() { trace->push_back("~" + name); }
};

Routine Steps(std::vector<std::string>* trace) {
  Guard guard{trace, "steps"};
  trace->push_back("start@" + std::to_string(Time::frameCount()));
  co_yield nullptr;
  trace->push_back("frame@" + std::to_string(Time::frameCount()));
  co_yield WaitForSeconds{1.0f};
  trace->push_back("scaled@" + std::to_string(Time::frameCount()));
  co_yield WaitForSecondsRealtime{1.0f};
  trace->push_back("realtime@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenWaitsByFramesAndTime) {
  auto handle = owner.StartRoutine(Steps(&trace));
  EXPECT_EQ(trace, (std::vector<std::string>{"start@0"}));
  Time::SetTimeScale(0.5f);
  engine.Step(1, 0.25f);  // frame 1
  EXPECT_EQ(trace.back(), "frame@1");
  // At scale 0.5 each frame moves game time by 0.125 s. The wait began in frame 1, so seven frames
  // give 0.875 s and the eighth, frame 9, reaches 1 s.
  engine.Step(7, 0.25f);  // game time has moved 0.875 s since the wait began
  EXPECT_EQ(trace.back(), "frame@1");
  engine.Step(1, 0.25f);
  EXPECT_EQ(trace.back(), "scaled@9");
  // The real-time wait ignores the scale: four frames of 0.25 s make 1 s, ending in frame 13.
  engine.Step(4, 0.25f);
  EXPECT_EQ(trace, (std::vector<std::string>{"start@0", "frame@1", "scaled@9", "realtime@13", "~steps"}));
  EXPECT_FALSE(handle.IsRunning());
  owner.StopRoutine(handle);  // harmless once finished
}

Routine Inner(std::vector<std::string>* trace, int frames) {
  Guard guard{trace, "inner"};
  // With zero frames the body ends without suspending, so the parent goes on in the same frame.
  for (int i = 0; i < frames; ++i) co_yield nullptr;
  trace->push_back("inner done@" + std::to_string(Time::frameCount()));
}

Routine Outer(std::vector<std::string>* trace, int frames) {
  Guard guard{trace, "outer"};
  co_yield Inner(trace, frames);
  trace->push_back("outer resumed@" + std::to_string(Time::frameCount()));
  co_yield Inner(trace, 0);  // finishes at once: no frame passes
  trace->push_back("outer done@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, ANestedRoutineRunsAtOnceAndItsParentResumesTheSameFrameItEnds) {
  owner.StartRoutine(Outer(&trace, 2));
  EXPECT_TRUE(trace.empty());
  engine.Step(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"inner done@2", "~inner", "outer resumed@2", "inner done@2", "~inner",
                                             "outer done@2", "~outer"}));
}

// Both routines are suspended when the stop comes. The nested one is torn down before its parent,
// and neither writes its finishing line.
TEST_F(RoutineTest, StoppingTheOuterRoutineEndsTheNestedOneFirst) {
  auto handle = owner.StartRoutine(Outer(&trace, 10));
  engine.Step(3);
  EXPECT_TRUE(handle.IsRunning());
  owner.StopRoutine(handle);
  EXPECT_EQ(trace, (std::vector<std::string>{"~inner", "~outer"}));
  EXPECT_FALSE(handle.IsRunning());
  owner.StopRoutine(handle);
  engine.Step(20);
  EXPECT_EQ(trace.size(), 2u);
  // Stopping an empty handle does nothing, like stopping a finished one above.
  owner.StopRoutine(RoutineHandle());
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsAllItsRoutines) {
  RoutineHandle a, b;
  {
    RoutineOwner component;
    a = component.StartRoutine(Inner(&trace, 100));
    b = component.StartRoutine(Outer(&trace, 100));
  }
  // Handles may outlive both the owner and the routines; they then report not running.
  EXPECT_FALSE(a.IsRunning());
  EXPECT_FALSE(b.IsRunning());
  EXPECT_EQ(trace, (std::vector<std::string>{"~inner", "~inner", "~outer"}));
  engine.Step();
  // One frame later the scheduler holds no waiting entry for the ended routines either.
  EXPECT_EQ(engine.Routines().WaitingCount(), 0u);
}

Routine Failing(std::vector<std::string>* trace) {
  Guard guard{trace, "failing"};
  co_yield nullptr;
  throw InvalidOperationException("routine broke");
}

Routine WaitsOnFailing(std::vector<std::string>* trace) {
  Guard guard{trace, "parent"};
  // The exception does not reach this line as something to catch: the parent is ended with its
  // child and does not resume.
  co_yield Failing(trace);
  trace->push_back("parent resumed");
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEndedWithTheRoutinesNestingIt) {
  auto handle = owner.StartRoutine(WaitsOnFailing(&trace));
  engine.Step(3);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(trace, (std::vector<std::string>{"~failing", "~parent"}));
  EXPECT_EQ(log->Texts(LogType::Exception),
            (std::vector<std::string>{"InvalidOperationException: routine broke"}));
}

TEST_F(RoutineTest, ConditionWaitsAndWaitingForAStartedRoutine) {
  bool open = false;
  int checks = 0;
  // Named so that the closure, through which the coroutine reaches its captures, outlives the
  // routine.
  auto gate = [&]() -> Routine {
    co_yield WaitUntil{[&] {
      ++checks;
      return open;
    }};
    Mark("opened");
    co_yield WaitWhile{[&] { return open; }};
    Mark("closed");
  };
  auto gateHandle = owner.StartRoutine(gate());
  auto follower = [&](RoutineHandle awaited) -> Routine {
    co_yield awaited;
    Mark("followed");
  };
  owner.StartRoutine(follower(gateHandle));
  engine.Step(3);
  // One check per frame: starting the routine did not evaluate the predicate.
  EXPECT_EQ(checks, 3);
  open = true;
  engine.Step();
  open = false;
  engine.Step();
  // The follower comes later in the frame than the routine it waits for.
  EXPECT_EQ(trace, (std::vector<std::string>{"opened@4", "closed@5", "followed@5"}));
}

// The predicates own what they read, as a closure holding a shared object
// does; each copy is released once, whether the routine passes its wait or is
// stopped at it.
TEST_F(RoutineTest, AWaitOwnsItsPredicateWhetherTheRoutinePassesItOrIsStoppedThere) {
  auto open = std::make_shared<bool>(false);
  // The name is a by-value parameter, so it lives in the coroutine itself. The predicates capture
  // `open` by copy, which raises its use count while they exist.
  auto gate = [&](std::string name) -> Routine {
    auto untilOpen = [open, name] { return *open && !name.empty(); };
    co_yield WaitUntil{untilOpen};
    Mark(name + " opened");
    auto whileOpen = [open, name] { return *open; };
    // Moved in, whereas the wait above received a copy; the count must come out right both ways.
    co_yield WaitWhile{std::move(whileOpen)};
    Mark(name + " closed");
  };
  const std::string passing = "a gate whose name outgrows any short-string buffer";
  owner.StartRoutine(gate(passing));
  auto stopped = owner.StartRoutine(gate("a stopped gate whose name outgrows any short-string buffer"));
  engine.Step();
  // Stopped while suspended at the first wait, so its predicate is released by teardown instead of
  // by passing the wait.
  owner.StopRoutine(stopped);
  *open = true;
  engine.Step();
  *open = false;
  engine.Step(2);
  EXPECT_EQ(trace, (std::vector<std::string>{passing + " opened@2", passing + " closed@3"}));
  // One reference is left, the test's own. A higher count would mean that a predicate copy had
  // leaked.
  EXPECT_EQ(open.use_count(), 1);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  RoutineHandle self;
  auto body = [&]() -> Routine {
    Guard guard{&trace, "self"};
    co_yield nullptr;
    // The routine is running at this point, so the stop is put off: the body continues to its next
    // co_yield and ends there.
    owner.StopRoutine(self);
    trace.push_back("after stop");
    co_yield nullptr;
    trace.push_back("never");
  };
  self = owner.StartRoutine(body());
  engine.Step(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"after stop", "~self"}));
}

TEST_F(RoutineTest, TearingDownTheFrameLoopEndsWaitingRoutines) {
  RoutineHandle handle;
  {
    FrameDriver inner;
    RoutineOwner component;
    // Started on the inner driver, not on the component, so it is the driver's teardown that ends
    // it. The component, declared later, is destroyed first and does not own the routine.
    handle = inner.Routines().Start(Outer(&trace, 100));
    EXPECT_TRUE(handle.IsRunning());
  }
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(trace, (std::vector<std::string>{"~inner", "~outer"}));
}

}  // namespace
}  // namespace platform::engine
