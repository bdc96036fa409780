/*
 * Drives coroutines through a frame loop stepped by hand and checks when, where and whether each
 * wait resumes. A wait normally completes on the thread that steps the engine, in the phase it
 * asked for, and its waiters continue from there. Tokens, other threads and a destroyed loop then
 * show who else can end a wait, or that nobody does. The semaphore and lock tests step no frame:
 * slots are handed over inside the releasing call.
 */
#include "platform/async/frame_awaitables.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/async/async_semaphore.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"

namespace platform::async {
namespace {

using engine::Time;

class FrameAwaitables : public ::testing::Test {
 protected:
  engine::FrameDriver engine;
  engine::ScopedLogCapture log;
  std::vector<std::string> trace;

  // Notes the frame and phase at which `wait` completes.
  Task<void> Note(std::string name, Task<void> wait) {
    // A cancelled or failed wait throws here, so only successful ones reach the trace. Both
    // parameters are taken by value because they must live in the coroutine while it is suspended.
    co_await wait;
    trace.push_back(name + "@" + std::to_string(Time::frameCount()));
  }
};

TEST_F(FrameAwaitables, PhasesResumeInFrameOrder) {
  engine.OnUpdate += [this] { trace.push_back("Update"); };
  engine.OnLateUpdate += [this] { trace.push_back("LateUpdate"); };
  engine.OnEndOfFrame += [this] { trace.push_back("EndOfFrame"); };
  // The waits are asked for in reverse of the order they resume in, so the trace can't come from
  // creation order. late and end also resume ahead of the event handlers of their own phase.
  auto end = Note("end", Yield(FramePhase::EndOfFrame));
  auto post = Note("post", Yield(FramePhase::PostLateUpdate));
  auto late = Note("late", Yield(FramePhase::LateUpdate));
  auto next = Note("next", NextFrame());
  engine.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"next@1", "Update", "late@1", "LateUpdate", "post@1", "end@1",
                                             "EndOfFrame"}));
}

TEST_F(FrameAwaitables, NextFrameSkipsTheFrameItWasAskedIn) {
  engine.Step();
  // The coroutine reads its captures through the lambda object, so chain has to outlive the task;
  // calling a temporary lambda would leave them dangling.
  auto chain = [this]() -> Task<void> {
    co_await NextFrame(FramePhase::LateUpdate);
    trace.push_back("first@" + std::to_string(Time::frameCount()));
    co_await NextFrame(FramePhase::LateUpdate);
    trace.push_back("second@" + std::to_string(Time::frameCount()));
  };
  auto task = chain();
  // Frame 1 has passed, so the first wait ends in frame 2. The second is asked for during that
  // frame's LateUpdate and must skip it, landing in frame 3.
  engine.Step(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"first@2", "second@3"}));
}

TEST_F(FrameAwaitables, DelayFollowsGameTimeUnlessItIgnoresTheTimeScale) {
  Time::SetTimeScale(0.5f);
  auto scaled = Note("scaled", Delay(1000));
  auto unscaled = Note("unscaled", Delay(1000, true));
  auto realtime = Note("realtime", DelayRealtime(1000));
  // Ten frames of 0.1 s make 1 s of real time but 0.5 s of game time at half speed; the scaled
  // delay needs twenty.
  engine.Step(10, 0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"unscaled@10", "realtime@10"}));
  engine.Step(10, 0.1f);
  EXPECT_EQ(trace.back(), "scaled@20");
  EXPECT_THROW((void)Delay(-1), ArgumentOutOfRangeException);
}

TEST_F(FrameAwaitables, WaitUntilChecksOncePerFrameAndAFailingPredicateFaults) {
  int checks = 0;
  bool open = false;
  auto waiting = Note("open", WaitUntil([&] {
                        ++checks;
                        return open;
                      }));
  engine.Step(3);
  EXPECT_EQ(checks, 3);
  open = true;
  // Frame 4 sees open and completes the wait; frame 5 no longer asks, so checks stops at 4.
  engine.Step(2);
  EXPECT_EQ(checks, 4);
  EXPECT_EQ(trace, (std::vector<std::string>{"open@4"}));

  auto failing = WaitUntil([]() -> bool { throw FormatException("bad"); });
  // The predicate's exception is kept in the task and thrown by Result(); it doesn't escape Step.
  engine.Step();
  EXPECT_THROW(failing.Result(), FormatException);
}

TEST_F(FrameAwaitables, CancellingATokenEndsTheWaitAtOnce) {
  CancellationTokenSource source;
  auto delay = Delay(10'000, false, FramePhase::Update, source.Token());
  bool canceled = false;
  auto body = [&]() -> Task<void> {
    try {
      co_await delay;
    } catch (const TaskCanceledException&) {
      canceled = true;
    }
  };
  auto watcher = body();
  engine.Step();
  // Called on the thread that steps the engine, so the watcher resumes before Cancel returns.
  source.Cancel();
  EXPECT_TRUE(canceled);
  EXPECT_TRUE(delay.IsCanceled());
  EXPECT_TRUE(NextFrame(FramePhase::Update, source.Token()).IsCanceled());
  engine.Step();
}

TEST_F(FrameAwaitables, ATokenCancelledOnAnotherThreadEndsTheWaitOnTheMainThread) {
  CancellationTokenSource source;
  std::thread::id resumedOn;
  bool canceled = false;
  auto body = [&]() -> Task<void> {
    try {
      co_await NextFrame(FramePhase::LateUpdate, source.Token());
    } catch (const TaskCanceledException&) {
      canceled = true;
    }
    resumedOn = std::this_thread::get_id();
  };
  auto task = body();
  std::thread([&] { source.Cancel(); }).join();
  // The cancelling thread has finished, yet the coroutine hasn't moved: a frame on the main thread
  // resumes it. The body catches the exception, so its task ends as successful.
  EXPECT_FALSE(canceled);
  engine.Step();
  EXPECT_TRUE(canceled);
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(FrameAwaitables, WaitersFromOtherThreadsJoinAWaitThroughTheMainThread) {
  auto wait = NextFrame();
  bool resumed = false;
  std::thread::id resumedOn, actionOn;
  auto body = [&]() -> Task<void> {
    co_await wait;
    resumed = true;
    resumedOn = std::this_thread::get_id();
  };
  Task<void> task;
  std::thread([&] {
    task = body();
    wait.OnCompleted([&] { actionOn = std::this_thread::get_id(); }, true);
  }).join();
  EXPECT_FALSE(resumed);
  engine.Step();
  EXPECT_TRUE(resumed);
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
  EXPECT_EQ(actionOn, std::this_thread::get_id()) << "the main thread completed the wait";
  EXPECT_TRUE(task.IsCompletedSuccessfully());

  // A waiter from another thread on a wait that has completed continues there.
  std::thread::id lateOn;
  std::thread([&] {
    wait.OnCompleted([&] { lateOn = std::this_thread::get_id(); });
    EXPECT_EQ(lateOn, std::this_thread::get_id());
  }).join();

  // One that reaches the main thread after the wait completed runs at the drain
  // where it arrives, on the main thread.
  auto late = NextFrame(FramePhase::LateUpdate);
  int64_t ranAtFrame = 0;
  std::thread::id ranOn;
  bool handedOver = false;
  engine.OnUpdate += [&] {
    if (handedOver) return;
    handedOver = true;
    std::thread([&] {
      late.OnCompleted([&] {
        ranAtFrame = Time::frameCount();
        ranOn = std::this_thread::get_id();
      });
    }).join();
  };
  engine.Step();
  EXPECT_TRUE(late.IsCompleted());
  // The waiter was passed on in Update and late completed in the same frame, but the waiter itself
  // is still queued. 0 means not run; the next frame's drain runs it.
  EXPECT_EQ(ranAtFrame, 0);
  engine.Step();
  EXPECT_EQ(ranAtFrame, Time::frameCount());
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(FrameAwaitables, AWaiterHandedToALoopTornDownBeforeItsDrainIsDestroyedUnrun) {
  bool resumed = false;
  bool destroyed = false;
  auto body = [&](Task<void> wait) -> Task<void> {
    // Lives in the coroutine's frame across the suspension, so its destructor tells when that
    // frame is destroyed, while resumed tells whether the body went on first.
    struct Flag {
      bool* flag;
      ~Flag() { *flag = true; }
    } guard{&destroyed};
    co_await wait;
    resumed = true;
  };
  Task<void> task;
  {
    engine::FrameDriver inner;
    auto wait = Yield();
    std::thread([&] { task = body(wait); }).join();
    EXPECT_FALSE(destroyed);
  }
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(resumed);
  EXPECT_FALSE(task.IsCompleted());
}

TEST_F(FrameAwaitables, WithoutAFrameLoopWaitsAreRefused) {
  // Install returns the scheduler it replaces, which has to be put back before the fixture's
  // engine is torn down. EXPECT_THROW doesn't leave the test on failure, so the restoring line is
  // still reached.
  auto* installed = Scheduler::Install(nullptr);
  EXPECT_THROW((void)NextFrame(), InvalidOperationException);
  Scheduler::Install(installed);
}

TEST_F(FrameAwaitables, ATornDownFrameLoopAbandonsItsWaitsWithoutLeaks) {
  bool resumed = false;
  auto body = [&]() -> Task<void> {
    co_await Delay(1000);
    resumed = true;
  };
  Task<void> task;
  {
    engine::FrameDriver inner;
    task = body();
  }
  // Abandoned is not cancelled: a cancel would have resumed the body with an exception and
  // completed the task.
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_FALSE(resumed);
}

TEST_F(FrameAwaitables, WaitsOutlivingTheirFrameOrBeyondThePoolStillComplete) {
  // A kept task outlives its wait's turn in the frame loop, and is let go on
  // another thread.
  auto kept = NextFrame();
  engine.Step(3);
  ASSERT_TRUE(kept.IsCompletedSuccessfully());
  bool continued = false;
  auto awaitKept = [&]() -> Task<void> {
    co_await kept;
    continued = true;
  };
  auto inlineAwait = awaitKept();
  EXPECT_TRUE(continued) << "a completed wait continues inline";
  // The lambda is mutable so that it can clear its captured task on that thread. awaitKept holds
  // kept by reference and can't be used after this move.
  std::thread([task = std::move(kept)]() mutable { task = {}; }).join();

  // More waits at once than the pool keeps, twice over.
  constexpr int kWaits = 20'000;
  int resumed = 0;
  auto twice = [&]() -> Task<void> {
    co_await NextFrame();
    ++resumed;
    co_await NextFrame();
    ++resumed;
  };
  std::vector<Task<void>> tasks;
  for (int i = 0; i < kWaits; ++i) tasks.push_back(twice());
  // Each resumed coroutine asks for its second wait while this frame is running. That wait goes to
  // the next frame, so resumed is kWaits here, not twice that.
  engine.Step();
  EXPECT_EQ(resumed, kWaits);
  engine.Step();
  EXPECT_EQ(resumed, 2 * kWaits);
  for (const auto& task : tasks) EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(FrameAwaitables, WaitsMadeOnOtherThreadsKeepTheOrderTheyWereMadeIn) {
  std::vector<std::string> order;
  std::vector<Task<void>> tasks;
  auto wait = [&](std::string name) {
    tasks.push_back(Yield());
    tasks.back().OnCompleted([&order, name] { order.push_back(name); }, true);
  };
  // Joining at once means two threads never touch tasks together and the order of creation is
  // definite.
  auto onWorker = [&](std::string name) { std::thread([&] { wait(name); }).join(); };
  wait("main");
  onWorker("worker");
  wait("main after the worker");
  engine.Step();
  wait("main again");
  onWorker("worker after main");
  engine.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"main", "worker", "main after the worker", "main again", "worker after main"}));
}

TEST(AsyncSemaphore, WaitersTakeSlotsInArrivalOrderAndCancelledOnesTakeNone) {
  engine::FrameDriver engine;
  AsyncSemaphore semaphore(1);
  std::vector<int> order;
  auto worker = [&](int id, CancellationToken token) -> Task<void> {
    co_await semaphore.WaitAsync(token);
    order.push_back(id);
  };
  CancellationTokenSource cancelSecond;
  // The one slot goes to the first worker without suspending it. Workers never release; the test
  // calls Release itself to decide when a slot is freed.
  auto first = worker(1, {});
  auto second = worker(2, cancelSecond.Token());
  auto third = worker(3, {});
  EXPECT_EQ(order, (std::vector<int>{1}));
  EXPECT_EQ(semaphore.CurrentCount(), 0);
  cancelSecond.Cancel();
  EXPECT_TRUE(second.IsCanceled());
  EXPECT_THROW(second.Result(), TaskCanceledException);
  // The second worker has left the queue, so the slot passes straight to the third, which resumes
  // inside Release.
  semaphore.Release();
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  semaphore.Release();
  EXPECT_EQ(semaphore.CurrentCount(), 1);
  EXPECT_TRUE(semaphore.TryWait());
  EXPECT_FALSE(semaphore.TryWait());
}

TEST(AsyncSemaphore, ALockHandsOverWhenItsReleaserGoes) {
  engine::FrameDriver engine;
  AsyncLock lock;
  TaskCompletionSource<void> gate;
  std::vector<std::string> trace;
  auto holder = [&]() -> Task<void> {
    auto releaser = co_await lock.LockAsync();
    trace.push_back("first in");
    co_await gate.Task();
    trace.push_back("first out");
  };
  auto next = [&]() -> Task<void> {
    auto releaser = co_await lock.LockAsync();
    trace.push_back("second in");
  };
  auto a = holder();
  auto b = next();
  EXPECT_TRUE(lock.IsLocked());
  EXPECT_EQ(trace, (std::vector<std::string>{"first in"}));
  // The whole hand-over runs inside this call: the holder resumes, adds its entry, and its
  // releaser is destroyed as the body ends, which lets the second in. That one's releaser then
  // frees the lock.
  gate.SetResult();
  EXPECT_EQ(trace, (std::vector<std::string>{"first in", "first out", "second in"}));
  EXPECT_FALSE(lock.IsLocked());
}

}  // namespace
}  // namespace platform::async
