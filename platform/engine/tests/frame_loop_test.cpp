#include "platform/engine/frame_loop.h"

#include <gtest/gtest.h>

#include <thread>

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

  auto Note(std::string text) {
    return [this, text] { trace.push_back(text); };
  }
};

Routine NoteEveryFrame(std::vector<std::string>* trace) {
  for (;;) {
    co_yield nullptr;
    trace->push_back("routine");
  }
}

TEST_F(FrameLoopTest, AFrameRunsItsPartsInTheFixedOrder) {
  Time::SetFixedDeltaTime(0.5f);
  engine.OnFixedUpdate += Note("fixed");
  engine.OnInput += Note("input");
  engine.OnUpdate += Note("update");
  engine.OnLateUpdate += Note("late");
  engine.OnPostLateUpdate += Note("post-late");
  engine.OnEndOfFrame += Note("end");
  RoutineOwner owner;
  owner.StartRoutine(NoteEveryFrame(&trace));
  std::thread([&] { engine.MainThread().RunInMainThread(Note("queued")); }).join();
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
  engine.Step(1, 0.05f);
  EXPECT_EQ(steps, 2);
  engine.Step(1, 0.05f);
  EXPECT_EQ(steps, 5);
  EXPECT_FLOAT_EQ(deltaInside, 0.02f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  Time::SetTimeScale(0);
  engine.Step(10, 0.05f);
  EXPECT_EQ(steps, 5);
}

TEST_F(FrameLoopTest, TimeFollowsTheScaleWhileUnscaledAndRealTimeDoNot) {
  engine.Step(2, 0.25f);
  Time::SetTimeScale(2.0f);
  engine.Step(1, 0.25f);
  EXPECT_EQ(Time::frameCount(), 3);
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
  engine.SetFocused(true);
  engine.SetPaused(true);
  engine.SetPaused(true);
  engine.SetFocused(false);
  engine.SetPaused(false);
  engine.Quit();
  engine.Quit();
  EXPECT_EQ(events, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
  ApplicationQuit::Reset();
}

TEST_F(FrameLoopTest, QuitCancelsTheProcessWideQuitTokenAfterTheEvent) {
  ApplicationQuit::Reset();
  const async::CancellationToken token = ApplicationQuit::Token();
  bool cancelledDuringEvent = true;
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
  EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(FrameLoopTest, MainThreadActionsRunInlineOnItAndInPostingOrderFromOthers) {
  auto& queue = engine.MainThread();
  bool inline_ = false;
  queue.RunInMainThread([&] { inline_ = true; });
  EXPECT_TRUE(inline_);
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
  Time::SetTargetFrameRate(1000);
  int frames = 0;
  bool pausedFrame = false;
  driver.OnUpdate += [&] {
    pausedFrame = pausedFrame || driver.IsPaused();
    if (++frames == 5) driver.RequestStop();
  };
  driver.Run();
  EXPECT_EQ(frames, 5);
  EXPECT_FALSE(pausedFrame);
  EXPECT_EQ(Time::frameCount(), 5);
  EXPECT_GT(Time::realtimeSinceStartup(), 0.0);
}

}  // namespace
}  // namespace platform::engine
