/*
 * Settles tasks by hand through completion sources, from the main thread or a short-lived worker,
 * and checks where, when and in what order their awaiters go on. A completion on the main thread
 * resumes awaiters before the completing call returns, while one on a worker leaves them for the
 * next frame unless they asked otherwise. Tests of the moment of completion use a value whose copy
 * runs a hook, which puts other calls in the middle of the store. The captured log shows which
 * faults were reported.
 */
#include "platform/async/task.h"

#include <gtest/gtest.h>

#include <latch>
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
    // Each id leaves its own mark on the shared value: id 1 with 7 gives 1 * 100 + 7 = 107, so the
    // list shows both who resumed and in which order.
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
  // Precondition of the test: a loop left current by an earlier test would take the completion and
  // hide the case.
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
  // A repeat from the thread already recorded is accepted, whereas the worker below gets an
  // exception and is still not the main thread afterwards.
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
  // No step is needed: the body went on inside SetResult on the worker, and the join makes its
  // writes visible here.
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(resumedOn, workerId);
}

TEST_F(TaskTest, OutcomesOfFaultAndCancellation) {
  auto faultedBody = []() -> Task<int> {
    throw InvalidOperationException("broken");
    // Never reached, but a co_return makes the lambda a coroutine, so the exception is stored in
    // the task. Without it the call itself would throw.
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
  // Once an outcome is set, the Try form answers false and the plain form throws. Reading the
  // result of a pending task throws too instead of blocking, and a default-constructed task
  // refuses even the question whether it is completed.
  EXPECT_FALSE(source.TrySetResult(1));
  EXPECT_THROW(source.SetResult(1), InvalidOperationException);

  TaskCompletionSource<int> pending;
  EXPECT_THROW(pending.Task().Result(), InvalidOperationException);
  EXPECT_THROW(Task<int>().IsCompleted(), NullReferenceException);
}

TEST_F(TaskTest, AnUnobservedFaultReachesTheSinkOnceAndAnObservedOneDoesNot) {
  {
    auto observed = Task<void>::FromException(std::make_exception_ptr(FormatException("seen")));
    // Reading the exception counts as observing it, so nothing is reported when the task goes.
    EXPECT_TRUE(observed.Exception());
  }
  EXPECT_TRUE(log->Entries().empty());
  {
    auto copy = Task<void>::FromException(std::make_exception_ptr(FormatException("lost")));
    // Both copies share one outcome, so the report comes once, when the last of them goes, and not
    // once per copy.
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
  // Both sources are still alive, so the report comes from the failing call itself and does not
  // wait for the task to be dropped.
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
      // Lives in the coroutine's frame, so its destructor tells that the suspended frame was freed
      // even though the body never got past the await.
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

TEST_F(TaskTest, AnAbandonedTaskDropsItsActionsAndLaterOnesWithoutRunningThem) {
  bool ran = false;
  Task<int> task;
  {
    TaskCompletionSource<int> source;
    task = source.Task();
    task.OnCompleted([&] { ran = true; });
  }
  // The source is gone by now, so this action can never run. It asks for the completing thread and
  // the one above did not; both must be dropped.
  task.OnCompleted([&] { ran = true; }, true);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(task.IsCompleted());
  task = {};  // the sanitizer reports the actions if they outlive the task
}

// A value whose copy runs `hook`. The completing call copies it while it
// holds the task's outcome for itself, so the hook sees the task mid-way.
struct Hooked {
  std::function<void()> hook;
  int value = 0;
  Hooked(std::function<void()> onCopy, int v) : hook(std::move(onCopy)), value(v) {}
  // The copy leaves the hook behind, so copying the stored value out to an awaiter does not run it
  // again. An empty hook, as in Hooked({}, 2), makes the copy silent.
  Hooked(const Hooked& other) : value(other.value) {
    if (other.hook) other.hook();
  }
  Hooked& operator=(const Hooked&) = default;
};

TEST_F(TaskTest, AnAwaiterArrivingWhileTheValueIsStoredIsResumedByTheCompletingCall) {
  TaskCompletionSource<Hooked> source;
  std::vector<std::string> trace;
  auto awaitValue = [&](std::string name) -> Task<void> {
    const Hooked got = co_await source.Task();
    trace.push_back(name + "=" + std::to_string(got.value));
  };
  auto early = awaitValue("early");
  Task<void> during;
  // This and the flag below start at the opposite of what is expected, so a hook that never ran
  // would fail the checks.
  TaskStatus statusDuring = TaskStatus::Succeeded;
  bool secondSet = true;
  const Hooked value(
      [&] {
        statusDuring = source.Task().Status();
        secondSet = source.TrySetResult(Hooked({}, 2));
        // Finds the task pending and suspends; the TrySetResult in progress resumes it after the
        // earlier awaiter, with no frame between.
        during = awaitValue("during");
      },
      1);
  EXPECT_TRUE(source.TrySetResult(value));
  EXPECT_EQ(statusDuring, TaskStatus::Pending);
  EXPECT_FALSE(secondSet);
  EXPECT_EQ(trace, (std::vector<std::string>{"early=1", "during=1"}));
}

TEST_F(TaskTest, AValueThatFailsToStoreLeavesTheTaskPendingWithItsAwaiters) {
  TaskCompletionSource<Hooked> source;
  std::vector<int> got;
  auto awaitValue = [&]() -> Task<void> { got.push_back((co_await source.Task()).value); };
  auto first = awaitValue();
  Task<void> second;
  const Hooked failing(
      [&] {
        second = awaitValue();
        // Leaves through the copy and so through TrySetResult. The claim on the outcome must be
        // given back, or the later set would be refused and both awaiters stranded.
        throw IOException("copy");
      },
      1);
  EXPECT_THROW(source.TrySetResult(failing), IOException);
  EXPECT_FALSE(source.Task().IsCompleted());
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(source.TrySetResult(Hooked({}, 2)));
  EXPECT_EQ(got, (std::vector<int>{2, 2}));
}

TEST_F(TaskTest, WaitersRegisteringWhileAWorkerCompletesRunWhereTheyAsked) {
  TaskCompletionSource<Hooked> source;
  std::latch storing(1), registered(1);
  const Hooked value(
      [&] {
        // Holds the worker inside the store until the main thread has registered both waiters, so
        // neither finds the task completed.
        storing.count_down();
        registered.wait();
      },
      5);
  std::thread::id workerId;
  std::thread worker([&] {
    workerId = std::this_thread::get_id();
    source.SetResult(value);
  });
  storing.wait();
  int got = 0;
  std::thread::id resumedOn, actionOn;
  auto body = [&]() -> Task<void> {
    got = (co_await source.Task()).value;
    resumedOn = std::this_thread::get_id();
  };
  auto task = body();
  // The true asks for the completing thread, while the coroutine above keeps the default and
  // resumes in a frame.
  source.Task().OnCompleted([&] { actionOn = std::this_thread::get_id(); }, true);
  registered.count_down();
  worker.join();
  EXPECT_EQ(actionOn, workerId);
  EXPECT_FALSE(task.IsCompleted());
  engine.Step();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(got, 5);
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, AnAwaiterThatFindsTheTaskCompletedAsItRegistersContinuesItself) {
  TaskCompletionSource<int> source;
  auto awaiter = source.Task().operator co_await();
  // The awaiter's steps are called by hand to place the completion between the readiness check and
  // the suspension. A false from await_suspend tells the coroutine to go on at once; a true here
  // would leave it suspended with nobody to resume it.
  ASSERT_FALSE(awaiter.await_ready());
  source.SetResult(3);
  EXPECT_FALSE(awaiter.await_suspend(std::noop_coroutine()));
  EXPECT_EQ(awaiter.await_resume(), 3);
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndReportsTheFirstFault) {
  TaskCompletionSource<int> a, b;
  auto all = WhenAll(std::vector<Task<int>>{a.Task(), b.Task()});
  // Completed in reverse, yet the results follow the arguments: a gave 1 and b gave 2, so {1, 2}.
  b.SetResult(2);
  EXPECT_FALSE(all.IsCompleted());
  a.SetResult(1);
  ASSERT_TRUE(all.IsCompletedSuccessfully());
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));

  TaskCompletionSource<void> c, d, e;
  auto failing = WhenAll(c.Task(), d.Task(), e.Task());
  // The last argument fails first in time, but the fault rethrown is the one from c, the first in
  // argument order, and the cancellation of d does not displace it.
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
  // The result is the winning task itself, so its fault does not fault the outer task; the caller
  // has to look into the winner.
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
  // Runs the whole chain before returning: inner throws into its task, the await in the outer body
  // rethrows, and the catch there completes outer, so no step is needed.
  gate.SetResult();
  EXPECT_EQ(outer.Result(), "caught");
  EXPECT_TRUE(log->Entries().empty());
}

}  // namespace
}  // namespace platform::async
