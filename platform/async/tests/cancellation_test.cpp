/*
 * Checks how a source and its tokens share one cancelled state: what sets it, which callbacks run,
 * on which thread and in what order, and what disposal leaves behind. Cancel does its work inside
 * the call, so the expectations on it follow directly with no waiting. A CancelAfter deadline is
 * different: it passes only as frames are stepped.
 */
#include "platform/async/cancellation.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/engine/frame_driver.h"
#include "platform/engine/time.h"

namespace platform::async {
namespace {

TEST(CancellationToken, TheEmptyTokenHasNoSourceAndNeverCancels) {
  CancellationToken none;
  EXPECT_FALSE(none.CanBeCanceled());
  EXPECT_FALSE(none.IsCancellationRequested());
  EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
  bool called = false;
  // With no source to cancel it, the callback is simply dropped: Register neither runs it nor
  // throws.
  none.Register([&] { called = true; });
  EXPECT_FALSE(called);

  CancellationTokenSource source;
  auto token = source.Token();
  EXPECT_TRUE(token.CanBeCanceled());
  EXPECT_FALSE(token.IsCancellationRequested());
  source.Cancel();
  EXPECT_TRUE(token.CanBeCanceled());
  EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(CancellationToken, CallbacksRunOnTheCancellingThreadNewestFirstAndLateOnesAtOnce) {
  CancellationTokenSource source;
  std::vector<int> order;
  std::thread::id ranOn;
  source.Token().Register([&] { order.push_back(1); });
  source.Token().Register([&] {
    order.push_back(2);
    ranOn = std::this_thread::get_id();
  });
  // Only this registration is kept, so that it can be withdrawn. The two above ignore the result
  // of Register and still run, so dropping the result doesn't unregister a callback.
  auto removed = source.Token().Register([&] { order.push_back(3); });
  EXPECT_TRUE(removed.Unregister());
  EXPECT_FALSE(removed.Unregister());

  std::thread::id cancelledOn;
  std::thread canceller([&] {
    cancelledOn = std::this_thread::get_id();
    source.Cancel();
  });
  // The join orders the canceller's writes before the reads below, so order, ranOn and cancelledOn
  // need no lock.
  canceller.join();
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  EXPECT_EQ(ranOn, cancelledOn);

  source.Token().Register([&] { order.push_back(4); });
  EXPECT_EQ(order.back(), 4);
  source.Cancel();  // a second cancel runs nothing again
  EXPECT_EQ(order.size(), 3u);
}

TEST(CancellationToken, EveryCallbackRunsEvenWhenSomeThrow) {
  CancellationTokenSource source;
  int ran = 0;
  // Callbacks run newest first, so this one comes after both throws; ran reaches 1 only if Cancel
  // holds the exceptions back until the end.
  source.Token().Register([&] { ++ran; });
  source.Token().Register([] { throw IOException("a"); });
  source.Token().Register([] { throw FormatException("b"); });
  try {
    source.Cancel();
    FAIL();
  } catch (const AggregateException& e) {
    EXPECT_EQ(e.InnerExceptions().size(), 2u);
  }
  EXPECT_EQ(ran, 1);
}

TEST(CancellationToken, LinkedSourceFollowsAnyParentAndDisposingUnlinks) {
  CancellationTokenSource a, b;
  auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), CancellationToken::None(), b.Token()});
  b.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_FALSE(a.IsCancellationRequested());

  CancellationTokenSource parent;
  auto unlinked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
  // The token has to be taken before Dispose, since Token() throws on a disposed source.
  auto token = unlinked.Token();
  unlinked.Dispose();
  parent.Cancel();
  EXPECT_FALSE(token.IsCancellationRequested());

  CancellationTokenSource done;
  done.Cancel();
  EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource({done.Token()}).IsCancellationRequested());
}

TEST(CancellationToken, ADisposedSourceRefusesUseButItsTokenKeepsItsState) {
  CancellationTokenSource source;
  auto token = source.Token();
  bool called = false;
  token.Register([&] { called = true; });
  source.Dispose();
  source.Dispose();
  EXPECT_THROW(source.Cancel(), ObjectDisposedException);
  EXPECT_THROW((void)source.Token(), ObjectDisposedException);
  EXPECT_THROW(source.CancelAfter(10), ObjectDisposedException);
  EXPECT_FALSE(source.IsCancellationRequested());
  EXPECT_TRUE(token.CanBeCanceled());
  EXPECT_FALSE(token.IsCancellationRequested());
  EXPECT_FALSE(called);

  CancellationTokenSource cancelled;
  auto cancelledToken = cancelled.Token();
  cancelled.Cancel();
  cancelled.Dispose();
  EXPECT_TRUE(cancelledToken.IsCancellationRequested());
}

TEST(CancellationToken, CancelAfterFollowsTheRealTimeClockOfTheFrames) {
  engine::FrameDriver engine;
  engine::Time::SetTimeScale(0.0f);  // real time moves on regardless
  CancellationTokenSource source;
  source.CancelAfter(500);
  // Each frame is 1/60 s, so 29 frames make about 483 ms and the 30th reaches 500 ms.
  engine.Step(29, 1.0f / 60);
  EXPECT_FALSE(source.IsCancellationRequested());
  engine.Step(1, 1.0f / 60);
  EXPECT_TRUE(source.IsCancellationRequested());

  CancellationTokenSource replaced(100);
  replaced.CancelAfter(1000);
  // 30 frames are 500 ms: past the first deadline of 100, short of the 1000 that replaced it.
  engine.Step(30, 1.0f / 60);
  EXPECT_FALSE(replaced.IsCancellationRequested());
  // -1 withdraws the deadline: 90 more frames bring the total to 2000 ms with no cancel. A delay
  // of 0 then cancels within the call, without a frame.
  replaced.CancelAfter(-1);
  engine.Step(90, 1.0f / 60);
  EXPECT_FALSE(replaced.IsCancellationRequested());
  replaced.CancelAfter(0);
  EXPECT_TRUE(replaced.IsCancellationRequested());
}

}  // namespace
}  // namespace platform::async
