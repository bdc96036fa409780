// Work under way off the frames, as a lockstep driver settles it: a pool job
// counts from queued until it has run and posted, a dropped job stops
// counting, and a polled source is driven before the wait.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <semaphore>

#include "platform/async/outside_work.h"
#include "platform/async/thread_pool.h"
#include "platform/engine/frame_driver.h"

namespace platform::async {
namespace {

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

}  // namespace
}  // namespace platform::async
