// Work under way off the frames, as a lockstep driver settles it: a pool job
// counts from queued until it has run and posted, a dropped job stops
// counting, a polled source is driven before the wait, and in lockstep what a
// frame queues starts only in the settle after it.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <semaphore>
#include <thread>

#include "platform/async/outside_work.h"
#include "platform/async/thread_pool.h"
#include "platform/engine/frame_driver.h"

namespace platform::async {
namespace {

// Lockstep for one test, off again whatever the test's outcome.
struct LockstepOn {
  LockstepOn() { OutsideWork::SetLockstep(true); }
  ~LockstepOn() { OutsideWork::SetLockstep(false); }
};

Task<void> AwaitInto(Task<int> task, std::optional<int>* got) { *got = co_await task; }

TEST(OutsideWork, SettleReturnsOnlyOnceEveryPoolJobHasRunAndPostedItsResult) {
  engine::FrameDriver engine;
  ThreadPool pool(2);
  // The jobs wait for the settle itself to begin, so a settle that did not
  // wait for them would return before they ran.
  std::counting_semaphore<2> gate(0);
  const auto settler = OutsideWork::AddSettler([&] { gate.release(2); });
  std::atomic<int> ran = 0;
  bool posted = false;
  pool.QueueUserWorkItem([&] {
    gate.acquire();
    ++ran;
  });
  pool.QueueUserWorkItem([&] {
    gate.acquire();
    // A job that queues another before it ends keeps the work counted.
    pool.QueueUserWorkItem([&] {
      ++ran;
      RunInMainThread([&] { posted = true; });
    });
  });
  OutsideWork::Settle();
  settler->Dispose();
  EXPECT_EQ(ran.load(), 2);
  EXPECT_FALSE(posted) << "a post runs in the next frame, not in the settle";
  engine.Step();
  EXPECT_TRUE(posted);
}

TEST(OutsideWork, JobsAPoolDropsAtItsEndNoLongerCount) {
  std::binary_semaphore started(0);
  std::binary_semaphore release(0);
  {
    ThreadPool pool(1);
    pool.QueueUserWorkItem([&] {
      started.release();
      release.acquire();
    });
    // Queued behind the running one; the pool's end drops it unrun.
    pool.QueueUserWorkItem([] {});
    started.acquire();
    release.release();
  }
  // Would block for good were the dropped job still counted.
  OutsideWork::Settle();
  SUCCEED();
}

TEST(OutsideWork, ASettlerRemovedIsNoLongerDrivenNorAsked) {
  int driven = 0;
  bool pending = true;
  const auto settler = OutsideWork::AddSettler([&] { ++driven; }, [&] { return pending; });
  // A polled source's work counts until it has reported, settled or not.
  EXPECT_TRUE(OutsideWork::UnderWay());
  OutsideWork::Settle();
  EXPECT_TRUE(OutsideWork::UnderWay());
  pending = false;
  EXPECT_FALSE(OutsideWork::UnderWay());
  pending = true;
  settler->Dispose();
  OutsideWork::Settle();
  EXPECT_EQ(driven, 1);
  EXPECT_FALSE(OutsideWork::UnderWay());
}

// A frame that queued a job and awaits its task later in the same frame
// would go on inline whenever the worker had been quicker than the frame, so
// the same run took its next steps a frame earlier or later with the load.
TEST(OutsideWork, InLockstepAJobQueuedInAFrameStartsInTheSettleAfterIt) {
  engine::FrameDriver engine;
  ThreadPool pool(2);
  const LockstepOn lockstep;
  std::atomic<bool> started = false;
  std::atomic<bool> queuedInTheSettleRan = false;
  Task<int> task = pool.Run([&] {
    started = true;
    // Work the released job asks for starts at once, and the settle waits for it.
    pool.QueueUserWorkItem([&] { queuedInTheSettleRan = true; });
    return 7;
  });
  // A pool that ran the job at once would complete it on a free worker.
  while (!task.IsCompleted() && pool.Held() == 0) std::this_thread::yield();
  EXPECT_FALSE(started) << "the job ran during the frame that queued it";
  std::optional<int> got;
  const Task<void> awaiting = AwaitInto(task, &got);
  EXPECT_FALSE(got) << "the awaiter went on inline in the frame that queued the job";
  OutsideWork::Settle();
  EXPECT_TRUE(started);
  EXPECT_TRUE(queuedInTheSettleRan);
  EXPECT_FALSE(got) << "the awaiter resumes in a frame, not in the settle";
  engine.Step();
  EXPECT_EQ(got, 7);
}

// Held jobs would otherwise wait for a settle that never comes, or start in
// the next lockstep run's first settle.
TEST(OutsideWork, TurningLockstepOffStartsWhatItHeldBack) {
  ThreadPool pool(1);
  std::binary_semaphore ran(0);
  {
    const LockstepOn lockstep;
    pool.QueueUserWorkItem([&] { ran.release(); });
  }
  ran.acquire();
  OutsideWork::Settle();
  SUCCEED();
}

}  // namespace
}  // namespace platform::async
