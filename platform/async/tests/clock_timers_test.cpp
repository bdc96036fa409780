// Timers on the device clock: the manual form stepped with the frames of a
// fake clock, and the pool form on real threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/clock_timers.h"
#include "platform/async/outside_work.h"
#include "platform/async/scheduler.h"
#include "platform/async/thread_pool.h"
#include "platform/engine/frame_driver.h"
#include "platform/system/device_clock.h"

namespace platform::async {
namespace {

using std::chrono::steady_clock;

// Member order matters: the clock must exist before the scope that installs it, and since members
// are destroyed in reverse, the timers go before the engine.
class ClockTimerTest : public ::testing::Test {
 protected:
  // Moving the clock fires nothing by itself; the timers act on it when a frame runs. Stepping
  // first would leave the new time unseen until the next frame.
  void Advance(TimeSpan by) {
    clock->Advance(by);
    engine.Step();
  }

  std::shared_ptr<FakeDeviceClock> clock = std::make_shared<FakeDeviceClock>(DateTime(2026, 5, 1, 8, 0, 0));
  ScopedDeviceClock scopedClock{clock};
  engine::FrameDriver engine;
  ManualClockTimers timers;
  std::vector<std::string> calls;
};

// The clock jumps from 9 s to 30 s. Due times are 10, 20 and 30 for a, 10 for c and 15 for b,
// giving a, c, b, a, a: missed periods are made up one by one, and a precedes c at 10 because it
// was created first. A zero or negative period fires once.
TEST_F(ClockTimerTest, FiresWhatIsDueInDueTimeThenCreationOrderWhenAFrameRuns) {
  auto a = timers.StartTimer(TimeSpan::FromSeconds(10), TimeSpan::FromSeconds(10), [&] { calls.push_back("a"); });
  auto b = timers.StartTimer(TimeSpan::FromSeconds(15), TimeSpan::Zero(), [&] { calls.push_back("b"); });
  auto c = timers.StartTimer(TimeSpan::FromSeconds(10), TimeSpan::FromSeconds(-5), [&] { calls.push_back("c"); });

  Advance(TimeSpan::FromSeconds(9));
  EXPECT_TRUE(calls.empty());
  clock->Advance(TimeSpan::FromSeconds(21));
  EXPECT_TRUE(calls.empty()) << "nothing fires between frames";
  engine.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "b", "a", "a"}));
  EXPECT_EQ(timers.Pending(), 1u) << "only the periodic timer is left";

  calls.clear();
  Advance(TimeSpan::FromSeconds(10));
  EXPECT_EQ(calls, std::vector<std::string>{"a"}) << "the rhythm follows the first due time";
}

TEST_F(ClockTimerTest, ADisposedTimerNeverCallsAgainButWhatItPostedStillRunsOnce) {
  int handled = 0;
  auto timer = timers.StartTimer(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(1), [&] {
    calls.push_back("tick");
    Scheduler::Post([&] { ++handled; });
  });
  Advance(TimeSpan::FromSeconds(1));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(handled, 0) << "the post waits for the next drain";

  timer->Dispose();
  // The first of these frames drains the post made by the one tick, so handled becomes 1 though
  // its timer is gone. All three reach a time at which the timer would have been due.
  for (int i = 0; i < 3; ++i) Advance(TimeSpan::FromSeconds(1));
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(timers.Pending(), 0u);
  timer->Dispose();
}

TEST_F(ClockTimerTest, ACallbackMayDisposeItselfOrAnotherDueTimerOfTheSameStep) {
  DisposablePtr second;
  // The lambda holds both variables by reference, so they may be assigned after it is made:
  // nothing fires before the frame in Advance.
  DisposablePtr first = timers.StartTimer(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(1), [&] {
    calls.push_back("first");
    first->Dispose();
    second->Dispose();
  });
  second = timers.StartTimer(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(1), [&] { calls.push_back("second"); });
  // Both timers are due at 1 s, and first was created first. Five periods are reached, but
  // disposal takes effect within the step: second never runs and first doesn't repeat for 2 to 5
  // s.
  Advance(TimeSpan::FromSeconds(5));
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(ClockTimerTest, DelayEndsWhenItsSpanHasPassedOrAtOnceWhenCancelled) {
  auto done = timers.Delay(TimeSpan::FromMinutes(2));
  Advance(TimeSpan::FromSeconds(119));
  EXPECT_FALSE(done.IsCompleted());
  Advance(TimeSpan::FromSeconds(1));
  EXPECT_TRUE(done.IsCompletedSuccessfully());

  CancellationTokenSource cancel;
  auto cancelled = timers.Delay(TimeSpan::FromMinutes(2), cancel.Token());
  cancel.Cancel();
  EXPECT_TRUE(cancelled.IsCanceled());
  EXPECT_EQ(timers.Pending(), 0u) << "cancelling stops the delay's timer";

  auto early = timers.Delay(TimeSpan::FromMinutes(2), cancel.Token());
  EXPECT_TRUE(early.IsCanceled()) << "an already cancelled token";
  EXPECT_EQ(timers.Pending(), 0u);
}

// Real threads: each hand-off is awaited with a generous bound.
bool StepUntil(engine::FrameDriver& engine, const std::function<bool()>& done) {
  // Measured on steady_clock, so a test that fakes the device clock can't stretch or cut the
  // bound.
  const auto deadline = steady_clock::now() + std::chrono::seconds(20);
  while (steady_clock::now() < deadline) {
    // Posted handlers run only in a frame, so each pass steps before it asks done.
    engine.Step();
    if (done()) return true;
    std::this_thread::yield();
  }
  return false;
}

class ClockTimerPoolTest : public ::testing::Test {
 protected:
  engine::FrameDriver engine;
  // timers is built from pool, so pool must be declared first; it then also outlives timers on
  // teardown.
  ThreadPool pool{2};
  PoolClockTimers timers{pool};
};

TEST_F(ClockTimerPoolTest, RepeatsOnAPoolThreadUntilDisposed) {
  std::atomic<int> ticks{0};
  std::atomic<bool> onMain{false};
  const auto mainThread = std::this_thread::get_id();
  // A plain int is enough: the posted handlers run on the thread that steps the engine, which also
  // reads it. ticks and onMain are written from pool threads and so are atomic.
  int handled = 0;
  auto timer = timers.StartTimer(TimeSpan::FromMilliseconds(5), TimeSpan::FromMilliseconds(5), [&] {
    if (std::this_thread::get_id() == mainThread) onMain = true;
    ++ticks;
    Scheduler::Post([&] { ++handled; });
  });
  ASSERT_TRUE(StepUntil(engine, [&] { return handled >= 3; }));
  timer->Dispose();
  const int atDispose = ticks.load();
  EXPECT_FALSE(onMain.load());

  // A later timer on the same pool firing shows the disposed one had its chance.
  auto after = timers.Delay(TimeSpan::FromMilliseconds(30));
  ASSERT_TRUE(StepUntil(engine, [&] { return after.IsCompleted(); }));
  EXPECT_EQ(ticks.load(), atDispose);
  // Each tick posted one handler, and the frames stepped while waiting for the later delay drained
  // them, including those still queued at disposal.
  EXPECT_EQ(handled, atDispose);
}

TEST_F(ClockTimerPoolTest, FollowsADeviceClockThatRunsAheadOfTheWall) {
  auto clock = std::make_shared<FakeDeviceClock>(DateTime(2026, 5, 1, 8, 0, 0));
  ScopedDeviceClock scopedClock{clock};
  std::atomic<int> ticks{0};
  auto timer = timers.StartTimer(TimeSpan::FromHours(1), TimeSpan::Zero(), [&] { ++ticks; });
  auto delay = timers.Delay(TimeSpan::FromHours(2));
  // An hour passes at once on the fake clock, reaching the timer but only half the delay. The wait
  // that follows is for a pool thread to act on it.
  clock->Advance(TimeSpan::FromHours(1));
  ASSERT_TRUE(StepUntil(engine, [&] { return ticks.load() == 1; }));
  EXPECT_FALSE(delay.IsCompleted());
  clock->Advance(TimeSpan::FromHours(1));
  ASSERT_TRUE(StepUntil(engine, [&] { return delay.IsCompleted(); }));
  EXPECT_EQ(ticks.load(), 1) << "a period of zero calls once";
  timer->Dispose();
}

TEST_F(ClockTimerPoolTest, InLockstepWhatTheDeviceClockReachedFiresInTheNextSettle) {
  auto clock = std::make_shared<FakeDeviceClock>(DateTime(2026, 5, 1, 8, 0, 0));
  ScopedDeviceClock scopedClock{clock};
  // The destructor ends lockstep however the test is left; the setting belongs to no object here
  // and would otherwise carry into later tests.
  struct Lockstep {
    Lockstep() { OutsideWork::SetLockstep(true); }
    ~Lockstep() { OutsideWork::SetLockstep(false); }
  } lockstep;
  std::atomic<int> ticks{0};
  int handled = 0;
  auto timer = timers.StartTimer(TimeSpan::FromMinutes(10), TimeSpan::FromMinutes(10), [&] {
    ++ticks;
    Scheduler::Post([&] { ++handled; });
  });
  OutsideWork::Settle();
  EXPECT_EQ(ticks.load(), 0);
  clock->Advance(TimeSpan::FromMinutes(30));
  OutsideWork::Settle();
  EXPECT_EQ(ticks.load(), 3) << "every occurrence reached, before the settle returns";
  engine.Step();
  EXPECT_EQ(handled, 3) << "drained in the frame after the settle";
  timer->Dispose();
  clock->Advance(TimeSpan::FromMinutes(30));
  OutsideWork::Settle();
  EXPECT_EQ(ticks.load(), 3);
}

// A waiting job would count as work under way in every lockstep frame, and
// when it ran would follow the wall clock, so a lockstep run keeps none;
// once lockstep ends the timer follows the clock on its own again.
TEST_F(ClockTimerPoolTest, ALockstepRunKeepsNoWaitingJobAndTheTimerGoesOnAfterIt) {
  auto clock = std::make_shared<FakeDeviceClock>(DateTime(2026, 5, 1, 8, 0, 0));
  ScopedDeviceClock scopedClock{clock};
  std::atomic<int> ticks{0};
  OutsideWork::SetLockstep(true);
  auto timer = timers.StartTimer(TimeSpan::FromMinutes(10), TimeSpan::Zero(), [&] { ++ticks; });
  EXPECT_FALSE(OutsideWork::UnderWay());
  clock->Advance(TimeSpan::FromMinutes(10));
  // Gives the pool threads time to fire the timer wrongly, since the clock has already reached its
  // due time.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(ticks.load(), 0) << "only a settle fires in lockstep";
  OutsideWork::SetLockstep(false);
  // The clock isn't moved again: the due time reached during lockstep is caught up once lockstep
  // ends.
  ASSERT_TRUE(StepUntil(engine, [&] { return ticks.load() == 1; }));
  timer->Dispose();
}

}  // namespace
}  // namespace platform::async
