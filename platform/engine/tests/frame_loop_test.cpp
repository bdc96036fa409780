/*
 * Checks the frame loop with two drivers: a manual one stepped by chosen amounts, and one that
 * runs on the wall clock or back to back. Handlers append to a trace or count calls, and the tests
 * compare the result with the order and number of frames expected. Time, the time scale and the
 * quit state are reached through statics, so a driver is created before they are set, and the quit
 * state is reset by hand. The later helpers start a wait on a running driver and report how many
 * frames and seconds it took.
 */
#include "platform/engine/frame_loop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "platform/async/cancellation.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/application_quit.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"

namespace platform::engine {
namespace {

class FrameLoopTest : public ::testing::Test {
 protected:
  FrameDriver engine;
  ScopedLogCapture log;
  std::vector<std::string> trace;

  // Copies the text into the returned closure, which can then be run later and from a queue.
  auto Note(std::string text) {
    return [this, text] { trace.push_back(text); };
  }
};

Routine NoteEveryFrame(std::vector<std::string>* trace) {
  for (;;) {
    // Yielding before the first note means that starting the routine adds nothing to the trace;
    // its entry comes from the stepped frame.
    co_yield nullptr;
    trace->push_back("routine");
  }
}

TEST_F(FrameLoopTest, AFrameRunsItsPartsInTheFixedOrder) {
  // Equal to the step used below, so exactly one fixed update falls into the frame.
  Time::SetFixedDeltaTime(0.5f);
  engine.OnFixedUpdate += Note("fixed");
  engine.OnInput += Note("input");
  engine.OnUpdate += Note("update");
  engine.OnLateUpdate += Note("late");
  engine.OnPostLateUpdate += Note("post-late");
  engine.OnEndOfFrame += Note("end");
  RoutineOwner owner;
  owner.StartRoutine(NoteEveryFrame(&trace));
  // Posted from another thread because a call on the main thread would run at once. Joining makes
  // sure that the action is queued before the step.
  std::thread([&] { engine.MainThread().RunInMainThread(Note("queued")); }).join();
  // The closure is named because a coroutine reaches its captures through the closure object,
  // which must outlive it.
  auto awaiting = [&]() -> async::Task<void> {
    co_await async::NextFrame();
    trace.push_back("task");
  };
  auto task = awaiting();

  engine.Step(1, 0.5f);
  EXPECT_EQ(trace, (std::vector<std::string>{"fixed", "input", "queued", "task", "update", "routine", "late",
                                             "post-late", "end"}));
}

TEST_F(FrameLoopTest, FixedUpdateRunsOncePerFixedStepOfGameTime) {
  int steps = 0;
  float deltaInside = 0;
  engine.OnFixedUpdate += [&] {
    ++steps;
    deltaInside = Time::deltaTime();
  };
  Time::SetFixedDeltaTime(0.02f);
  // 0.05 s holds two steps of 0.02 s and leaves 0.01 s. The next frame brings that to 0.06 s,
  // which is three more steps, five in total.
  engine.Step(1, 0.05f);
  EXPECT_EQ(steps, 2);
  engine.Step(1, 0.05f);
  EXPECT_EQ(steps, 5);
  EXPECT_FLOAT_EQ(deltaInside, 0.02f);
  // Inside a fixed update deltaTime was the fixed step; after the frame it is the frame's own
  // delta again.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  // At scale 0 game time stands still, so ten more frames add no fixed step.
  Time::SetTimeScale(0);
  engine.Step(10, 0.05f);
  EXPECT_EQ(steps, 5);
}

TEST_F(FrameLoopTest, TimeFollowsTheScaleWhileUnscaledAndRealTimeDoNot) {
  engine.Step(2, 0.25f);
  Time::SetTimeScale(2.0f);
  engine.Step(1, 0.25f);
  EXPECT_EQ(Time::frameCount(), 3);
  // Two frames of 0.25 s at scale 1 and one at scale 2 give 0.5 + 0.5 = 1 s of game time, against
  // 0.75 s unscaled. With this driver the real-time clock also moves by the stepped amount.
  EXPECT_DOUBLE_EQ(Time::time(), 1.0);
  EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.75);
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 0.75);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
  EXPECT_THROW(Time::SetTimeScale(-1), ArgumentOutOfRangeException);
  Time::SetTargetFrameRate(60);
  EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST_F(FrameLoopTest, PauseFocusAndQuitRaiseOnlyOnChange) {
  std::vector<std::string> events;
  engine.OnApplicationPause += [&](bool p) { events.push_back(p ? "pause" : "resume"); };
  engine.OnApplicationFocus += [&](bool f) { events.push_back(f ? "focus" : "blur"); };
  engine.OnApplicationQuit += [&] { events.push_back("quit"); };
  // A loop starts out focused, so this raises nothing; neither do the second pause and the second
  // quit.
  engine.SetFocused(true);
  engine.SetPaused(true);
  engine.SetPaused(true);
  engine.SetFocused(false);
  engine.SetPaused(false);
  engine.Quit();
  engine.Quit();
  EXPECT_EQ(events, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
  // The quit request is process-wide and would otherwise still stand in the next test.
  ApplicationQuit::Reset();
}

TEST_F(FrameLoopTest, QuitCancelsTheProcessWideQuitTokenAfterTheEvent) {
  ApplicationQuit::Reset();
  // Taken after the reset, since the token must belong to a state in which quitting has not been
  // requested yet.
  const async::CancellationToken token = ApplicationQuit::Token();
  bool cancelledDuringEvent = true;
  // Quit handlers run before the token is cancelled, so they still see work that depends on it as
  // live.
  engine.OnApplicationQuit += [&] { cancelledDuringEvent = token.IsCancellationRequested(); };
  int callbacks = 0;
  token.Register([&] { ++callbacks; });
  engine.Quit();
  EXPECT_FALSE(cancelledDuringEvent);
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(ApplicationQuit::IsRequested());
  EXPECT_EQ(callbacks, 1);
  ApplicationQuit::Reset();
  EXPECT_FALSE(ApplicationQuit::IsRequested());
  // Resetting clears the request for later callers but does not revive a token already cancelled.
  EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(FrameLoopTest, MainThreadActionsRunInlineOnItAndInPostingOrderFromOthers) {
  auto& queue = engine.MainThread();
  bool inline_ = false;
  queue.RunInMainThread([&] { inline_ = true; });
  EXPECT_TRUE(inline_);
  // An action run inline passes its exception to the caller. A queued one has no caller to reach,
  // so below its exception is logged and the actions after it still run.
  EXPECT_THROW(queue.RunInMainThread([] { throw FormatException("caller sees it"); }), FormatException);

  std::thread worker([&] {
    queue.RunInMainThread(Note("one"));
    queue.RunInMainThread([] { throw InvalidOperationException("second fails"); });
    queue.RunInMainThread(Note("three"));
  });
  worker.join();
  EXPECT_TRUE(trace.empty());
  engine.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"one", "three"}));
  EXPECT_EQ(queue.PendingCount(), 0u);
  EXPECT_EQ(log->Texts(LogType::Exception),
            (std::vector<std::string>{"InvalidOperationException: second fails"}));
}

TEST_F(FrameLoopTest, AnActionPostedFromAnotherThreadDuringADrainWaitsForTheNextFrame) {
  auto& queue = engine.MainThread();
  std::thread worker([&] {
    queue.RunInMainThread([&] {
      // Inline: this runs on the main thread, in the drain.
      queue.RunInMainThread(Note("nested inline"));
      // Joining inside the action returns only if posting does not wait for the running drain to
      // finish. The new action then has to stay queued until the next frame.
      std::thread([&] { queue.RunInMainThread(Note("posted during drain")); }).join();
      trace.push_back("first");
    });
  });
  worker.join();
  engine.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"nested inline", "first"}));
  engine.Step();
  EXPECT_EQ(trace.back(), "posted during drain");
}

}  // namespace
}  // namespace platform::engine

namespace platform::engine {
namespace {

TEST(RealTimeDriverTest, RunsFramesOnTheWallClockUntilAskedToStop) {
  RealTimeDriver driver;
  // A high target keeps the paced frames of this test short.
  Time::SetTargetFrameRate(1000);
  int frames = 0;
  bool pausedFrame = false;
  driver.OnUpdate += [&] {
    pausedFrame = pausedFrame || driver.IsPaused();
    // Asking to stop inside the fifth update lets that frame finish and starts no sixth.
    if (++frames == 5) driver.RequestStop();
  };
  driver.Run();
  EXPECT_EQ(frames, 5);
  EXPECT_FALSE(pausedFrame);
  EXPECT_EQ(Time::frameCount(), 5);
  EXPECT_GT(Time::realtimeSinceStartup(), 0.0);
}

using WallClock = std::chrono::steady_clock;

// Starts a wait on the loop now current; what it returns tells whether the
// wait is over and keeps what the wait needs alive.
using StartWait = std::function<std::function<bool()>()>;

// Both parameters are taken by value, so the coroutine owns the wait and the flag even after its
// starter has returned.
template <class Wait>
Routine MarkAfter(Wait wait, std::shared_ptr<bool> ended) {
  co_yield wait;
  *ended = true;
}

template <class Wait>
StartWait RoutineWaiting(Wait wait) {
  // Nothing starts until this closure is called, which lets a table of cases be built before any
  // driver exists. The returned predicate holds the owner, as destroying the owner would end the
  // routine.
  return [wait] {
    auto owner = std::make_shared<RoutineOwner>();
    auto ended = std::make_shared<bool>(false);
    owner->StartRoutine(MarkAfter(wait, ended));
    return std::function<bool()>([owner, ended] { return *ended; });
  };
}

StartWait TaskWaiting(std::function<async::Task<void>()> wait) {
  return [wait] {
    // Held by shared pointer because std::function needs a copyable closure, and because the task
    // must live as long as the predicate.
    auto task = std::make_shared<async::Task<void>>(wait());
    return std::function<bool()>([task] { return task->IsCompleted(); });
  };
}

struct WaitRun {
  int64_t frames = 0;
  double engineSeconds = 0;
  double realtime = 0;
  double wallSeconds = 0;
};

// Runs a back-to-back driver until the wait is over, checked at each frame's end.
WaitRun RunBackToBackUntilOver(const StartWait& start, float timeScale = 1) {
  // Read before the driver exists and again after it has stopped, so the wall time always covers
  // the driver's own real-time clock.
  const auto began = WallClock::now();
  RealTimeDriver driver(FramePacing::BackToBack);
  Time::SetTimeScale(timeScale);
  WaitRun run;
  {
    // The handler below refers to this local, so the run stays within the block. Leaving the block
    // releases the wait while the driver still exists.
    const std::function<bool()> over = start();
    driver.OnEndOfFrame += [&] {
      if (!over()) return;
      run = {Time::frameCount(), Time::time(), Time::realtimeSinceStartup(), 0};
      driver.RequestStop();
    };
    driver.Run();
  }
  run.wallSeconds = std::chrono::duration<double>(WallClock::now() - began).count();
  return run;
}

// Engine time moves exactly a 60th of a second a frame, whatever the wall
// clock does, so engine-time waits end on the frame they end on at 60 per
// second and take next to no wall time.
TEST(RealTimeDriverTest, BackToBackFramesEndEngineTimeWaitsOnTheirFramesAt60PerSecondWithoutWaiting) {
  // The frame counts follow from the step: 2 s at a 60th of a second is 120 frames. At scale 2
  // each frame covers two 60ths, so 60 suffice, while an unscaled wait still needs 120.
  struct Case {
    const char* name;
    StartWait start;
    float timeScale;
    int64_t frames;
  };
  const Case cases[] = {
      {"Delay of 2 s", TaskWaiting([] { return async::Delay(2000); }), 1, 120},
      {"Delay of 2 s at time scale 2", TaskWaiting([] { return async::Delay(2000); }), 2, 60},
      {"unscaled Delay of 2 s at time scale 2", TaskWaiting([] { return async::Delay(2000, true); }), 2, 120},
      {"routine waiting 2 s", RoutineWaiting(WaitForSeconds{2}), 1, 120},
      {"routine waiting 0.5 s", RoutineWaiting(WaitForSeconds{0.5f}), 1, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WaitRun run = RunBackToBackUntilOver(c.start, c.timeScale);
    EXPECT_EQ(run.frames, c.frames);
    // The unscaled delay at scale 2 runs 120 frames, so engine time reaches 4 s although the wait
    // was for 2 s.
    EXPECT_NEAR(run.engineSeconds, c.timeScale * static_cast<double>(c.frames) / 60, 1e-5);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), kDefaultFrameDelta);
    // Paced, these frames would take the engine time they cover.
    EXPECT_LT(run.wallSeconds, static_cast<double>(c.frames) / 60 / 2);
    EXPECT_LE(run.realtime, run.wallSeconds);
  }
}

// Real-time waits and the real-time clock stay on the wall clock while many
// more frames run than 60 per second would.
TEST(RealTimeDriverTest, BackToBackFramesLeaveRealTimeWaitsOnTheWallClock) {
  const std::pair<const char*, StartWait> cases[] = {
      {"DelayRealtime of 200 ms", TaskWaiting([] { return async::DelayRealtime(200); })},
      {"routine waiting 0.2 s of real time", RoutineWaiting(WaitForSecondsRealtime{0.2f})},
      {"token cancelled after 200 ms",
       [] {
         auto source = std::make_shared<async::CancellationTokenSource>(200);
         // The source cancels itself after 200 ms; the predicate keeps it alive and polls it once
         // a frame.
         return std::function<bool()>([source] { return source->IsCancellationRequested(); });
       }},
  };
  for (const auto& [name, start] : cases) {
    SCOPED_TRACE(name);
    const WaitRun run = RunBackToBackUntilOver(start);
    // Frames run freely here, so the number reached depends on the machine. The wait is bounded
    // below by the wall clock, and the frame count only has to exceed twice the 12 frames of a 60
    // per second loop.
    EXPECT_GE(run.wallSeconds, 0.2);
    EXPECT_GE(run.realtime, 0.2 - 1e-6);
    EXPECT_LE(run.realtime, run.wallSeconds);
    // At 60 frames per second 0.2 s is 12 frames.
    EXPECT_GT(run.frames, 24);
    // A million frames can run in that time: compare with the float step summed, not with a 60th.
    EXPECT_NEAR(run.engineSeconds, static_cast<double>(run.frames) * kDefaultFrameDelta, 1e-6);
  }
}

}  // namespace
}  // namespace platform::engine
