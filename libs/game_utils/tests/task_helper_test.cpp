/*
 * Checks how TaskHelper links pass a task's outcome down a chain, and how the cancellation helpers
 * treat live, spent and null sources. The tests build tasks that are open, finished, cancelled or
 * faulted, hang a continuation on them and read the state of the resulting task. The `trace` and
 * `log` they compare against are not declared here but come with the FrameTest base. A body runs
 * when the task before it succeeded; otherwise the cancellation or the fault travels on in its
 * place.
 */
#include "libs/game_utils/task_helper.h"

#include <gtest/gtest.h>

#include <memory>

#include "libs/game_utils/cancellation_utils.h"
#include "libs/game_utils/tests/frame_test_support.h"

namespace game_utils_tests {
namespace {

using platform::async::Task;
using platform::async::TaskCompletionSource;
using platform::engine::LogType;
using Quellbay::Core::TaskHelper;

class TaskHelperTest : public FrameTest {};

// Gives the stored failure as "TypeName: message", so one comparison covers both the exception
// type and its text.
template <class T>
std::string ErrorText(const Task<T>& task) {
  return platform::ExceptionToString(task.Exception());
}

TEST_F(TaskHelperTest, AFaultEndsTheChainAndSkipsTheRestOfIt) {
  TaskCompletionSource<void> start;
  auto first = TaskHelper::ContinueWithIfSuccessful(start.Task(), [&](const Task<void>&) { Mark("first"); });
  // This body returns a task instead of throwing. The link takes over the outcome of that task, so
  // `second` is faulted although its body ran to the end.
  auto second = TaskHelper::ContinueWithIfSuccessful(first, [&](const Task<void>&) {
    Mark("second");
    return Task<int>::FromException(std::make_exception_ptr(platform::FormatException("second fails")));
  });
  auto third = TaskHelper::ContinueWithIfSuccessful(second, [&](const Task<int>& done) {
    Mark("third");
    return done.Result();
  });
  EXPECT_TRUE(trace.empty());
  // The three links hang on an open source, so the trace is still empty here. Completing the
  // source runs the first two bodies before SetResult returns, which is why the trace can be
  // compared on the next line.
  start.SetResult();
  EXPECT_EQ(trace, (std::vector<std::string>{"first@0", "second@0"}));
  // "third" is missing from the trace, yet the task is faulted: it carries the exception of
  // `second` unchanged, type and message included.
  ASSERT_TRUE(third.IsFaulted());
  EXPECT_EQ(ErrorText(third), "FormatException: second fails");
}

TEST_F(TaskHelperTest, ACancelledLinkCancelsTheChainWithoutCallingTheContinuation) {
  auto chain = TaskHelper::ContinueWithIfSuccessful(Task<void>::FromCanceled(), [&](const Task<void>&) { Mark("x"); });
  EXPECT_TRUE(chain.IsCanceled());

  // A body that throws OperationCanceledException leaves its link cancelled, while the
  // InvalidOperationException further down leaves it faulted. The explicit `-> int` is needed
  // because a body that only throws would otherwise be deduced as returning void.
  auto cancelledByContinuation = TaskHelper::ContinueWithIfSuccessful(
      Task<void>::CompletedTask(), [](const Task<void>&) -> int { throw platform::OperationCanceledException(); });
  EXPECT_TRUE(cancelledByContinuation.IsCanceled());
  auto faultedByContinuation = TaskHelper::ContinueWithIfSuccessful(
      Task<void>::CompletedTask(), [](const Task<void>&) { throw platform::InvalidOperationException("link fails"); });
  EXPECT_EQ(ErrorText(faultedByContinuation), "InvalidOperationException: link fails");
  EXPECT_TRUE(trace.empty());
}

TEST_F(TaskHelperTest, LinksOfCompletedTasksRunInlineAndTaskReturningLinksTakeOverTheOutcome) {
  // The input is already complete and nothing drives a frame, so a finished result here (21 * 2 =
  // 42) shows that the body ran inside the call.
  auto doubled = TaskHelper::ContinueWithIfSuccessful(Task<int>::FromResult(21),
                                                      [](const Task<int>& input) { return input.Result() * 2; });
  ASSERT_TRUE(doubled.IsCompletedSuccessfully());
  EXPECT_EQ(doubled.Result(), 42);

  TaskCompletionSource<std::string> inner;
  auto chained = TaskHelper::ContinueWithIfSuccessful(Task<void>::CompletedTask(),
                                                      [&](const Task<void>&) { return inner.Task(); });
  // The body has already run, but the link stays open until the task it returned is completed
  // through `inner`.
  EXPECT_FALSE(chained.IsCompleted());
  inner.SetResult("done");
  EXPECT_EQ(chained.Result(), "done");

  TaskCompletionSource<void> failing;
  auto failed = TaskHelper::ContinueWithIfSuccessful(Task<void>::CompletedTask(),
                                                     [&](const Task<void>&) { return failing.Task(); });
  failing.SetException(std::make_exception_ptr(platform::IOException("inner fails")));
  EXPECT_EQ(ErrorText(failed), "IOException: inner fails");
  // ContinueWithIfSuccessful passes failures on without logging them, unlike the helpers in the
  // next test.
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(TaskHelperTest, EnsureAndUnwrapLogEachFailureOnceAndPassItOn) {
  auto ok = TaskHelper::EnsureSuccessful(Task<int>::FromResult(7));
  EXPECT_EQ(ok.Result(), 7);
  EXPECT_TRUE(log->Entries().empty());

  auto cancelled = TaskHelper::EnsureSuccessful(Task<void>::FromCanceled());
  EXPECT_TRUE(cancelled.IsCanceled());
  // A cancelled task has no exception of its own to show, so the log gets the text of a
  // TaskCanceledException, while the returned task stays cancelled rather than faulted.
  EXPECT_EQ(log->Texts(LogType::Exception), (std::vector<std::string>{"TaskCanceledException: A task was canceled."}));

  // Emptied so that the list at the end of the test counts only what UnwrapIfSuccessful writes.
  log->Clear();
  auto unwrapped = TaskHelper::UnwrapIfSuccessful(Task<Task<int>>::FromResult(Task<int>::FromResult(5)));
  EXPECT_EQ(unwrapped.Result(), 5);
  // The outer task succeeds but its result is a default-constructed task. Unwrapping treats that
  // as a cancellation and logs it, which accounts for the first of the two entries below.
  auto emptyInner = TaskHelper::UnwrapIfSuccessful(Task<Task<void>>::FromResult(Task<void>()));
  EXPECT_TRUE(emptyInner.IsCanceled());
  auto outerFault = TaskHelper::UnwrapIfSuccessful(
      Task<Task<void>>::FromException(std::make_exception_ptr(platform::FormatException("outer fails"))));
  EXPECT_EQ(ErrorText(outerFault), "FormatException: outer fails");
  EXPECT_EQ(log->Texts(LogType::Exception), (std::vector<std::string>{"TaskCanceledException: A task was canceled.",
                                                                       "FormatException: outer fails"}));
}

TEST_F(TaskHelperTest, CancellationHelpersCancelOnceAndTreatNullAsNone) {
  using Quellbay::Utils::Async::CancellationUtils;
  using platform::async::CancellationTokenSource;
  auto source = std::make_unique<CancellationTokenSource>();
  int callbacks = 0;
  source->Token().Register([&] { ++callbacks; });
  EXPECT_TRUE(CancellationUtils::IsValid(source));
  CancellationUtils::CompleteAndNull(source);
  EXPECT_EQ(callbacks, 1);  // ran before the call returned
  EXPECT_EQ(source, nullptr);
  // The first call left the pointer null, so this one finds nothing to cancel; IsValid accepts the
  // null as well.
  CancellationUtils::CompleteAndNull(source);
  EXPECT_FALSE(CancellationUtils::IsValid(source));

  auto shared = std::make_shared<CancellationTokenSource>();
  shared->Cancel();
  EXPECT_FALSE(CancellationUtils::IsValid(shared));  // not disposed yet, but cancelled
  CancellationUtils::CancelAndDispose(shared);
  // CancelAndDispose leaves the caller's pointer set, unlike CompleteAndNull, so a second call
  // reaches the disposed source and throws.
  EXPECT_THROW(CancellationUtils::CancelAndDispose(shared), platform::ObjectDisposedException);
  CancellationTokenSource* none = nullptr;
  CancellationUtils::CancelAndDispose(none);
}

}  // namespace
}  // namespace game_utils_tests
