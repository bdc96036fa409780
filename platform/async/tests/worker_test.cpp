/*
 * Puts jobs on real pool threads and checks what comes back: results resumed on the main thread,
 * failures, flow values kept to their own flow, parallel loops that count each item, and waits
 * that fire once. Main-thread continuations of a job run when a frame is stepped, so tests that
 * await one pump the engine until it is done. Events hold threads at known points, and the long
 * timeouts are bounds on a failure rather than delays.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/async/flow_local.h"
#include "platform/async/parallel.h"
#include "platform/async/task.h"
#include "platform/async/thread_pool.h"
#include "platform/async/wait_handle.h"
#include "platform/engine/frame_driver.h"

namespace platform::async {
namespace {

// Real thread hand-offs are awaited with a generous bound, never a fixed sleep.
bool StepUntil(engine::FrameDriver& engine, const std::function<bool()>& done) {
  // Past the deadline the answer is false, so a lost hand-off fails the test instead of hanging
  // it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    engine.Step();
    if (done()) return true;
    std::this_thread::yield();
  }
  return false;
}

class WorkerTest : public ::testing::Test {
 protected:
  engine::FrameDriver engine;
  // Declared after the driver and so destroyed first: the workers are joined while the loop still
  // exists.
  ThreadPool pool{2};
};

TEST_F(WorkerTest, PoolResultsComeBackOnTheMainThread) {
  std::thread::id ranOn, resumedOn;
  auto body = [&]() -> Task<int> {
    const int value = co_await pool.Run([&] {
      ranOn = std::this_thread::get_id();
      return 6 * 7;
    });
    resumedOn = std::this_thread::get_id();
    co_return value;
  };
  auto task = body();
  ASSERT_TRUE(StepUntil(engine, [&] { return task.IsCompleted(); }));
  EXPECT_EQ(task.Result(), 42);
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(resumedOn, std::this_thread::get_id());

  auto failing = pool.Run([]() -> int { throw IOException("read"); });
  ASSERT_TRUE(StepUntil(engine, [&] { return failing.IsCompleted(); }));
  EXPECT_THROW(failing.Result(), IOException);
}

FlowLocal<std::string> requestId;

Task<std::string> ReadAfterHop(ThreadPool& pool) {
  co_await pool.Run([] {});
  // Reads after the hop, by which time the caller may have set other values, so the answer is what
  // flowed in when the call was made.
  co_return requestId.Value();
}

TEST_F(WorkerTest, FlowLocalValuesFollowTasksAndJobsButNeverFlowBackToTheCaller) {
  requestId.SetValue("outer");
  auto inner = [&]() -> Task<std::string> {
    requestId.SetValue("inner");
    auto child = ReadAfterHop(pool);  // inherits "inner"
    co_await pool.Run([] {});
    std::string mine = requestId.Value();
    co_return mine + "/" + co_await child;
  };
  auto inherited = ReadAfterHop(pool);
  auto task = inner();
  // By now inner has run up to its first await and set its own value, so reading "outer" shows
  // that the change ended with the call.
  EXPECT_EQ(requestId.Value(), "outer");
  requestId.SetValue("job");
  auto job = pool.Run([] { return requestId.Value(); });
  requestId.SetValue("");
  ASSERT_TRUE(StepUntil(engine, [&] { return task.IsCompleted() && inherited.IsCompleted() && job.IsCompleted(); }));
  EXPECT_EQ(task.Result(), "inner/inner");
  EXPECT_EQ(inherited.Result(), "outer");
  EXPECT_EQ(job.Result(), "job");
  EXPECT_EQ(requestId.Value(), "");
}

TEST(FlowLocalSlots, ValuesOfDifferentTypesKeepSlotsOfTheirOwn) {
  // Each value type once counted its slots from 1, so the first value of one
  // type was read back as the first of another.
  FlowLocal<std::string> name;
  FlowLocal<int> count;
  FlowLocal<double> ratio;
  FlowContextScope scope(nullptr);
  name.SetValue("EN");
  count.SetValue(7);
  EXPECT_EQ(name.Value(), "EN");
  EXPECT_EQ(count.Value(), 7);
  // Never set so far, so it reads as a double's default although both slots before it are filled.
  EXPECT_EQ(ratio.Value(), 0.0);
  ratio.SetValue(2.5);
  EXPECT_EQ(ratio.Value(), 2.5);
  EXPECT_EQ(count.Value(), 7);
  EXPECT_EQ(name.Value(), "EN");
}

TEST(Parallel, TheCallerTakesItemsSoABusyOneThreadPoolCannotDeadlock) {
  ManualResetEvent release;
  ThreadPool single(1);
  single.QueueUserWorkItem([&] { release.WaitOne(); });  // the only worker is busy
  std::vector<std::atomic<int>> hits(100);
  // The one worker stays blocked until the Set below, so the caller must run all 100 items itself;
  // waiting for the pool would never end.
  Parallel::For(0, 100, [&](int64_t i) { hits[static_cast<size_t>(i)]++; }, single);
  for (auto& hit : hits) EXPECT_EQ(hit.load(), 1);
  release.Set();

  std::atomic<int> sum{0};
  std::vector<int> items{1, 2, 3, 4};
  Parallel::ForEach(items, [&](int v) { sum += v; }, single);
  EXPECT_EQ(sum.load(), 10);
}

TEST(Parallel, FailuresComeBackTogetherAndStopNewItems) {
  ThreadPool pool(2);
  std::atomic<int> ran{0};
  try {
    Parallel::For(0, 1000, [&](int64_t i) {
      ++ran;
      // Item 0 already fails, as do 100, 200 and so on. How many fail before the rest stop depends
      // on timing, so the test asks for at least one inner exception.
      if (i % 100 == 0) throw FormatException("item");
    }, pool);
    FAIL();
  } catch (const AggregateException& e) {
    EXPECT_GE(e.InnerExceptions().size(), 1u);
  }
  EXPECT_LT(ran.load(), 1000);
}

TEST(WaitHandles, ManualStaysSetAndAutoReleasesOneWaiterPerSet) {
  ManualResetEvent manual;
  EXPECT_FALSE(manual.WaitOne(0));
  manual.Set();
  EXPECT_TRUE(manual.WaitOne(0));
  EXPECT_TRUE(manual.WaitOne(0));
  manual.Reset();
  EXPECT_FALSE(manual.WaitOne(0));

  AutoResetEvent automatic(true);
  // A wait of 0 polls: the initial signal satisfies this one and is used up, so the next fails.
  EXPECT_TRUE(automatic.WaitOne(0));
  EXPECT_FALSE(automatic.WaitOne(0));
  std::thread setter([&] { automatic.Set(); });
  EXPECT_TRUE(automatic.WaitOne(10'000));
  setter.join();
  EXPECT_FALSE(automatic.WaitOne(0));
}

TEST(WaitHandles, ARegisteredWaitRunsOnceForTheSignalOrTheTimeout) {
  ManualResetEvent signalled;
  ManualResetEvent done;
  ManualResetEvent never, timeoutDone;
  // Declared after the events, so its end joins a worker that may still be inside Set before they
  // are destroyed.
  ThreadPool pool(1);
  std::atomic<int> calls{0};
  std::atomic<bool> timedOut{true};
  auto registration = ThreadPoolWaits::RegisterWaitForSingleObject(signalled, [&](bool t) {
    timedOut = t;
    ++calls;
    done.Set();
  }, kInfiniteTimeout, pool);
  signalled.Set();
  signalled.Set();
  ASSERT_TRUE(done.WaitOne(10'000));
  EXPECT_FALSE(timedOut.load());
  // False because the callback has already run; the unregistering in the next test comes before
  // the signal and gets true.
  EXPECT_FALSE(registration.Unregister());

  auto timing = ThreadPoolWaits::RegisterWaitForSingleObject(never, [&](bool t) {
    timedOut = t;
    timeoutDone.Set();
  }, 20, pool);
  ASSERT_TRUE(timeoutDone.WaitOne(10'000));
  EXPECT_TRUE(timedOut.load());
  never.Set();
  EXPECT_EQ(calls.load(), 1);
}

TEST(WaitHandles, UnregisterPreventsTheCallbackAndAutoResetHandsOneSignalToOneWait) {
  AutoResetEvent event;
  std::atomic<int> calls{0};
  ManualResetEvent ran;
  ThreadPool pool(1);
  auto dropped = ThreadPoolWaits::RegisterWaitForSingleObject(event, [&](bool) { ++calls; }, kInfiniteTimeout, pool);
  auto kept = ThreadPoolWaits::RegisterWaitForSingleObject(event, [&](bool) {
    ++calls;
    ran.Set();
  }, kInfiniteTimeout, pool);
  EXPECT_TRUE(dropped.Unregister());
  event.Set();
  ASSERT_TRUE(ran.WaitOne(10'000));
  EXPECT_EQ(calls.load(), 1);
  EXPECT_FALSE(event.WaitOne(0));  // the signal went to the registration
}

}  // namespace
}  // namespace platform::async
