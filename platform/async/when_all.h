#pragma once
// Task combinators. WhenAll completes when every task has: faulted with the
// first fault in argument order when any faulted (every fault counts as
// observed), else cancelled when any was, else with the results in order.
// WhenAny completes with the first task to complete, whatever its outcome.
#include <vector>

#include "platform/async/task.h"

namespace platform::async {

namespace detail {

// Rethrows the first fault, else cancels when any task was cancelled.
template <class T>
void ThrowFirstFailure(const std::vector<Task<T>>& tasks) {
  std::exception_ptr fault;
  bool canceled = false;
  for (const auto& task : tasks) {
    if (task.IsFaulted()) {
      auto error = task.Exception();
      if (!fault) fault = error;
    } else if (task.IsCanceled()) {
      canceled = true;
    }
  }
  if (fault) std::rethrow_exception(fault);
  if (canceled) throw TaskCanceledException();
}

}  // namespace detail

template <class T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  for (const auto& task : tasks) co_await task.WhenCompleted();
  detail::ThrowFirstFailure(tasks);
  std::vector<T> results;
  results.reserve(tasks.size());
  for (const auto& task : tasks) results.push_back(task.Result());
  co_return results;
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
  for (const auto& task : tasks) co_await task.WhenCompleted();
  detail::ThrowFirstFailure(tasks);
}

template <class... T>
Task<void> WhenAll(Task<T>... tasks) {
  std::vector<Task<void>> all;
  all.reserve(sizeof...(T));
  // Each task as a result-less one, so differently typed tasks combine.
  auto drop = [](auto task) -> Task<void> { co_await task; };
  (all.push_back(drop(std::move(tasks))), ...);
  return WhenAll(std::move(all));
}

template <class T>
Task<Task<T>> WhenAny(std::vector<Task<T>> tasks) {
  if (tasks.empty()) throw ArgumentException("The tasks argument contains no tasks.", "tasks");
  TaskCompletionSource<Task<T>> first;
  for (const auto& task : tasks) {
    // A raw pointer: the continuation lives in the task's own state and runs
    // only while that state completes, when its completer holds it.
    auto* state = task.SharedState().get();
    task.OnCompleted([first, state] { first.TrySetResult(Task<T>(detail::StateRef<typename Task<T>::State>(state))); },
                     true);
  }
  return first.Task();
}

template <class T, class... R>
Task<Task<T>> WhenAny(Task<T> task, R... rest) {
  return WhenAny(std::vector<Task<T>>{std::move(task), std::move(rest)...});
}

}  // namespace platform::async
