/*
 * Checks three ways of waiting: on an event, for a delay and through a throttle that reuses its
 * task. The event tests cover answers known at once, then waits ended by a timeout, a signal or a
 * cancellation. Event signals and timeouts depend on real threads and real time, so those tests
 * poll, while the delay test advances the engine by fixed frame times and the throttle test sets a
 * fake clock. Comparing tasks with == shows that the same task was handed out, not merely an equal
 * result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "libs/game_utils/async_safe.h"
#include "libs/game_utils/tests/frame_test_support.h"
#include "libs/game_utils/time_throttled_task.h"
#include "libs/game_utils/wait_handle_async_factory.h"
#include "platform/async/main_thread.h"

namespace game_utils_tests {
namespace {

using platform::TimeSpan;
using platform::async::CancellationToken;
using platform::async::CancellationTokenSource;
using platform::async::ManualResetEvent;
using platform::async::Task;
using Quellbay::Utils::Async::WaitHandleAsyncFactory;

class WaitHandleTest : public FrameTest {
 protected:
  // May be called repeatedly within a test: the source is a fixture member and simply stays
  // cancelled.
  CancellationToken Cancelled() {
    cancelled.Cancel();
    return cancelled.Token();
  }
  CancellationTokenSource cancelled;
};

TEST_F(WaitHandleTest, FastPathsHandOutTheSharedTasks) {
  ManualResetEvent set(true);
  ManualResetEvent unset(false);
  // The signal is looked at before the token: a set event gives true even with a cancelled token
  // and no time to wait.
  EXPECT_TRUE(WaitHandleAsyncFactory::FromWaitHandle(set, TimeSpan::Zero(), Cancelled()) ==
              WaitHandleAsyncFactory::TrueTask());
  EXPECT_TRUE(WaitHandleAsyncFactory::FromWaitHandle(unset, TimeSpan::Zero()) == WaitHandleAsyncFactory::FalseTask());
  // With the event unset, the cancelled token decides at once and the five seconds are not waited.
  EXPECT_TRUE(WaitHandleAsyncFactory::FromWaitHandle(unset, TimeSpan::FromSeconds(5), Cancelled()) ==
              WaitHandleAsyncFactory::CanceledTask());
  EXPECT_TRUE(WaitHandleAsyncFactory::TrueTask().Result());
  EXPECT_FALSE(WaitHandleAsyncFactory::FalseTask().Result());
  EXPECT_TRUE(WaitHandleAsyncFactory::CanceledTask().IsCanceled());
  EXPECT_TRUE(WaitHandleAsyncFactory::FromWaitHandle(set).IsCompletedSuccessfully());
  EXPECT_TRUE(WaitHandleAsyncFactory::FromWaitHandle(unset, Cancelled()).IsCanceled());
}

TEST_F(WaitHandleTest, ATimeoutGivesFalseAndTheAwaiterResumesOnTheMainThread) {
  ManualResetEvent never(false);
  auto waited = WaitHandleAsyncFactory::FromWaitHandle(never, TimeSpan::FromMilliseconds(1));
  bool resumedOnMain = false;
  bool resumed = false;
  // The coroutine reaches its captures through the lambda object, so the lambda needs a name that
  // outlives the run; a temporary would be gone by the time it resumes.
  auto awaiter = [&]() -> Task<void> {
    const bool signaled = co_await waited;
    EXPECT_FALSE(signaled);
    resumedOnMain = platform::async::IsMainThread();
    resumed = true;
  };
  auto running = awaiter();
  // Stepping the engine inside the poll gives work queued for the main thread a chance to run
  // while the real timeout passes.
  ASSERT_TRUE(SpinUntil([&] {
    engine.Step();
    return resumed;
  }));
  EXPECT_TRUE(resumedOnMain);
  EXPECT_TRUE(running.IsCompletedSuccessfully());
}

TEST_F(WaitHandleTest, AnInfiniteWaitEndsOnlyByTheSignalOrTheToken) {
  ManualResetEvent signal(false);
  CancellationTokenSource unused;
  // This token is never cancelled, so only the signal can end the wait.
  auto bySignal = WaitHandleAsyncFactory::FromWaitHandle(signal, WaitHandleAsyncFactory::InfiniteTimeout, unused.Token());
  EXPECT_FALSE(bySignal.IsCompleted());
  std::thread([&] { signal.Set(); }).join();
  // Joining the thread proves only that Set has returned; the task may complete a little later on
  // another thread, hence the poll.
  ASSERT_TRUE(SpinUntil([&] { return bySignal.IsCompleted(); }));
  EXPECT_TRUE(bySignal.Result());

  ManualResetEvent silent(false);
  CancellationTokenSource source;
  auto byToken = WaitHandleAsyncFactory::FromWaitHandle(silent, source.Token());
  EXPECT_FALSE(byToken.IsCompleted());
  source.Cancel();  // completes here, on the cancelling thread
  EXPECT_TRUE(byToken.IsCanceled());
  silent.Set();
}

TEST_F(FrameTest, AsyncSafeDelayEndsQuietlyWhenCancelled) {
  CancellationTokenSource source;
  auto cancelledDelay = Quellbay::Utils::Async::AsyncSafe::Delay(1000, false, platform::async::FramePhase::Update,
                                                                 source.Token());
  auto elapsedDelay = Quellbay::Utils::Async::AsyncSafe::Delay(150);
  // Two frames of 0.05 s make 100 ms, short of both delays. The third frame below reaches 150 ms,
  // which ends the second delay, while the first ends by its token far short of 1000 ms.
  engine.Step(2, 0.05f);
  EXPECT_FALSE(cancelledDelay.IsCompleted());
  EXPECT_FALSE(elapsedDelay.IsCompleted());
  source.Cancel();
  engine.Step(1, 0.05f);
  // Cancelling counts as a normal end here: the task succeeds instead of being cancelled, and
  // nothing is logged.
  EXPECT_TRUE(cancelledDelay.IsCompletedSuccessfully());
  EXPECT_TRUE(elapsedDelay.IsCompletedSuccessfully());
  EXPECT_TRUE(log->Entries().empty());
}

TEST(TimeThrottledTask, HandsOutTheSameTaskWithinTheSpanAndANewOneAfterIt) {
  auto clock = std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2024, 5, 1, 12, 0, 0));
  platform::ScopedDeviceClock installed(clock);
  CancellationTokenSource source;
  int started = 0;
  Quellbay::Utils::Async::TimeThrottledTask<Task<int>> throttled(
      [&](CancellationToken token) {
        EXPECT_TRUE(token == source.Token());
        ++started;
        // A task that has already failed shows that only age, not outcome, makes the throttle
        // start a new one.
        return Task<int>::FromException(std::make_exception_ptr(platform::IOException("failed")));
      },
      TimeSpan::FromSeconds(1), source.Token());
  auto first = throttled.GetTask();
  clock->Set(platform::DateTime(2024, 5, 1, 12, 0, 0, 500));
  EXPECT_TRUE(throttled.GetTask() == first);  // failed or not, still young enough
  clock->Set(platform::DateTime(2024, 5, 1, 12, 0, 1));
  EXPECT_TRUE(throttled.GetTask() == first);  // exactly the span: not greater
  // 2.5 s after the first task and 1.5 s after the last request, so beyond the one-second span.
  clock->Set(platform::DateTime(2024, 5, 1, 12, 0, 2, 500));
  auto third = throttled.GetTask();
  EXPECT_FALSE(third == first);
  // Four requests, two starts.
  EXPECT_EQ(started, 2);
  first.Exception();
  third.Exception();
}

}  // namespace
}  // namespace game_utils_tests
