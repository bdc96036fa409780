#include "platform/async/task.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/async/frame_awaitables.h"
#include "platform/async/main_thread.h"
#include "platform/async/scheduler.h"
#include "platform/async/when_all.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"

namespace platform::async {
namespace {

using engine::FrameDriver;
using engine::LogType;
using engine::ScopedLogCapture;

class TaskTest : public ::testing::Test {
 protected:
  FrameDriver engine;
  ScopedLogCapture log;
};

Task<int> AddOne(Task<int> input, std::vector<std::string>* trace) {
  trace->push_back("start");
  const int value = co_await input;
  trace->push_back("resumed");
  co_return value + 1;
}

TEST_F(TaskTest, AwaitingACompletedTaskContinuesInline) {
  std::vector<std::string> trace;
  auto task = AddOne(Task<int>::FromResult(41), &trace);
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "resumed"}));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, CompletionOnTheMainThreadResumesEveryAwaiterInOrderBeforeReturning) {
  TaskCompletionSource<int> source;
  std::vector<std::string> trace;
  auto shared = source.Task();
  std::vector<int> results;
  auto waiter = [&](int id) -> Task<void> {
    results.push_back(id * 100 + co_await shared);
  };
  auto a = waiter(1);
  auto b = waiter(2);
  auto c = waiter(3);
  EXPECT_TRUE(results.empty());
  source.SetResult(7);
  EXPECT_EQ(results, (std::vector<int>{107, 207, 307}));
  EXPECT_TRUE(a.IsCompleted() && b.IsCompleted() && c.IsCompleted());
  // A late awaiter of the same shared task continues inline.
  auto late = waiter(4);
  EXPECT_EQ(results.back(), 407);
}

TEST_F(TaskTest, CompletionOnAnotherThreadResumesOnTheMainThreadAtTheNextFrame) {
  TaskCompletionSource<int> source;
  std::thread::id resumedOn;
  auto taskBody = [&]() -> Task<int> {
    const int v = co_await source.Task();
    resumedOn = std::this_thread::get_id();
    co_return v;
  };
  auto task = taskBody();
  std::thread worker([&] { source.SetResult(5); });
  worker.join();
  EXPECT_FALSE(task.IsCompleted());
  engine.Step();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
  EXPECT_EQ(task.Result(), 5);
}

// No fixture: the point is that no frame loop exists when the worker completes.
TEST(TaskWithoutLoop, ACompletionOnAWorkerWaitsForTheFirstLoopInsteadOfResumingOnTheWorker) {
  RecordMainThread();
  TaskCompletionSource<int> source;
  std::thread::id resumedOn;
  auto taskBody = [&]() -> Task<int> {
    const int v = co_await source.Task();
    resumedOn = std::this_thread::get_id();
    co_return v;
  };
  auto task = taskBody();
  ASSERT_EQ(Scheduler::Current(), nullptr);
  std::thread([&] { source.SetResult(9); }).join();
  EXPECT_FALSE(task.IsCompleted());

  FrameDriver engine;
  EXPECT_FALSE(task.IsCompleted());  // held for the loop's first drain, not run by creating it
  engine.Step();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
  EXPECT_EQ(task.Result(), 9);
}

TEST(MainThread, TheFirstRecordHoldsAndAnotherThreadCannotTakeItOver) {
  RecordMainThread();
  EXPECT_NO_THROW(RecordMainThread());
  bool refused = false, workerIsMain = true;
  std::thread([&] {
    try {
      RecordMainThread();
    } catch (const InvalidOperationException&) {
      refused = true;
    }
    workerIsMain = IsMainThread();
  }).join();
  EXPECT_TRUE(refused);
  EXPECT_FALSE(workerIsMain);
  EXPECT_TRUE(IsMainThread());
}

TEST_F(TaskTest, ConfigureAwaitFalseResumesOnTheCompletingThread) {
  TaskCompletionSource<void> source;
  std::thread::id resumedOn;
  auto taskBody = [&]() -> Task<void> {
    co_await source.Task().ConfigureAwait(false);
    resumedOn = std::this_thread::get_id();
  };
  auto task = taskBody();
  std::thread::id workerId;
  std::thread worker([&] {
    workerId = std::this_thread::get_id();
    source.SetResult();
  });
  worker.join();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(resumedOn, workerId);
}

TEST_F(TaskTest, OutcomesOfFaultAndCancellation) {
  auto faultedBody = []() -> Task<int> {
    throw InvalidOperationException("broken");
    co_return 0;
  };
  auto faulted = faultedBody();
  auto canceledBody = []() -> Task<int> {
    throw OperationCanceledException();
    co_return 0;
  };
  auto canceled = canceledBody();
  EXPECT_TRUE(faulted.IsFaulted());
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_THROW(faulted.Result(), InvalidOperationException);
  EXPECT_THROW(canceled.Result(), OperationCanceledException);

  TaskCompletionSource<int> source;
  source.SetCanceled();
  EXPECT_THROW(source.Task().Result(), TaskCanceledException);
  EXPECT_FALSE(source.TrySetResult(1));
  EXPECT_THROW(source.SetResult(1), InvalidOperationException);

  TaskCompletionSource<int> pending;
  EXPECT_THROW(pending.Task().Result(), InvalidOperationException);
  EXPECT_THROW(Task<int>().IsCompleted(), NullReferenceException);
}

TEST_F(TaskTest, AnUnobservedFaultReachesTheSinkOnceAndAnObservedOneDoesNot) {
  {
    auto observed = Task<void>::FromException(std::make_exception_ptr(FormatException("seen")));
    EXPECT_TRUE(observed.Exception());
  }
  EXPECT_TRUE(log->Entries().empty());
  {
    auto copy = Task<void>::FromException(std::make_exception_ptr(FormatException("lost")));
    auto other = copy;
  }
  {
    auto quiet = Task<void>::FromCanceled();
  }
  EXPECT_EQ(log->Texts(LogType::Exception), (std::vector<std::string>{"FormatException: lost"}));
}

TEST_F(TaskTest, ForgetReportsALaterFaultAtOnceAndStaysQuietOnCancellation) {
  TaskCompletionSource<void> fails, cancels;
  fails.Task().Forget();
  cancels.Task().Forget();
  cancels.SetCanceled();
  EXPECT_TRUE(log->Entries().empty());
  fails.SetException(std::make_exception_ptr(IOException("disk")));
  EXPECT_EQ(log->Texts(LogType::Exception), (std::vector<std::string>{"IOException: disk"}));
}

TEST_F(TaskTest, ADroppedSourceAbandonsItsAwaitersWithoutRunningThem) {
  bool resumed = false;
  bool destroyed = false;
  Task<void> task;
  {
    TaskCompletionSource<void> source;
    auto taskBody = [&, s = source.Task()]() -> Task<void> {
      struct Flag {
        bool* flag;
        ~Flag() { *flag = true; }
      } guard{&destroyed};
      co_await s;
      resumed = true;
    };
    task = taskBody();
    EXPECT_FALSE(destroyed);
  }
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(resumed);
  EXPECT_FALSE(task.IsCompleted());
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndReportsTheFirstFault) {
  TaskCompletionSource<int> a, b;
  auto all = WhenAll(std::vector<Task<int>>{a.Task(), b.Task()});
  b.SetResult(2);
  EXPECT_FALSE(all.IsCompleted());
  a.SetResult(1);
  ASSERT_TRUE(all.IsCompletedSuccessfully());
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));

  TaskCompletionSource<void> c, d, e;
  auto failing = WhenAll(c.Task(), d.Task(), e.Task());
  e.SetException(std::make_exception_ptr(IOException("third")));
  d.SetCanceled();
  c.SetException(std::make_exception_ptr(FormatException("first")));
  ASSERT_TRUE(failing.IsFaulted());
  EXPECT_THROW(failing.Result(), FormatException);

  auto canceled = WhenAll(std::vector<Task<void>>{Task<void>::CompletedTask(), Task<void>::FromCanceled()});
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(TaskTest, WhenAnyCompletesWithTheFirstTaskToComplete) {
  TaskCompletionSource<int> slow, fast;
  auto any = WhenAny(slow.Task(), fast.Task());
  EXPECT_FALSE(any.IsCompleted());
  fast.SetException(std::make_exception_ptr(IOException("fast")));
  ASSERT_TRUE(any.IsCompleted());
  EXPECT_EQ(any.Result(), fast.Task());
  slow.SetResult(1);
  EXPECT_EQ(any.Result(), fast.Task());
  EXPECT_TRUE(any.Result().Exception());
  EXPECT_THROW((void)WhenAny(std::vector<Task<int>>{}), ArgumentException);
}

TEST_F(TaskTest, AFaultInsideNestedAwaitsPropagatesToTheOutermostAwaiter) {
  TaskCompletionSource<void> gate;
  auto inner = [&]() -> Task<int> {
    co_await gate.Task();
    throw KeyNotFoundException();
  };
  auto outerBody = [&]() -> Task<std::string> {
    try {
      co_await inner();
    } catch (const KeyNotFoundException&) {
      co_return "caught";
    }
    co_return "missed";
  };
  auto outer = outerBody();
  gate.SetResult();
  EXPECT_EQ(outer.Result(), "caught");
  EXPECT_TRUE(log->Entries().empty());
}

}  // namespace
}  // namespace platform::async
