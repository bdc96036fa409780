#pragma once
// Task chaining for the start-up flow: a link runs only when the task before
// it succeeded, and a failure or cancellation anywhere ends the chain with
// that outcome. The Ensure forms write a failed task's error to the engine's
// log before passing the failure on. Links of completed tasks run inline.
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/async/task.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace Quellbay::Core {

namespace detail {

template <class T>
struct IsTask : std::false_type {};
template <class T>
struct IsTask<platform::async::Task<T>> : std::true_type {
  using Result = T;
};

// A continuation returning nothing or a T gives a task of that; one
// returning a task gives a task of the same kind.
template <class R>
struct ChainResult {
  using Type = R;
};
template <class T>
struct ChainResult<platform::async::Task<T>> {
  using Type = T;
};

}  // namespace detail

class TaskHelper {
 public:
  // `continuation` receives the input task itself, already succeeded.
  template <class U, class F>
    requires std::is_invocable_v<F&, const platform::async::Task<U>&>
  static auto ContinueWithIfSuccessful(platform::async::Task<U> task, F continuation)
      -> platform::async::Task<
          typename detail::ChainResult<std::invoke_result_t<F&, const platform::async::Task<U>&>>::Type> {
    using R = std::invoke_result_t<F&, const platform::async::Task<U>&>;
    // Awaiting rethrows a fault, and a rethrown cancellation cancels this task in turn.
    co_await task;
    if constexpr (detail::IsTask<R>::value) {
      if constexpr (std::is_void_v<typename detail::IsTask<R>::Result>)
        co_await continuation(task);
      else
        co_return co_await continuation(task);
    } else if constexpr (std::is_void_v<R>) {
      continuation(task);
    } else {
      co_return continuation(task);
    }
  }

  template <class T>
  static platform::async::Task<T> EnsureSuccessful(platform::async::Task<T> task) {
    co_await task.WhenCompleted();
    if (!task.IsCompletedSuccessfully()) {
      auto error = task.Exception();
      platform::engine::EngineLog::LogException(error);
      std::rethrow_exception(error);
    }
    if constexpr (!std::is_void_v<T>) co_return task.Result();
  }

  // The outer task's failure, or else the inner task's outcome (an empty
  // inner task counts as cancelled), handled as by EnsureSuccessful.
  template <class T>
  static platform::async::Task<T> UnwrapIfSuccessful(platform::async::Task<platform::async::Task<T>> task) {
    return EnsureSuccessful(Unwrap(std::move(task)));
  }

 private:
  template <class T>
  static platform::async::Task<T> Unwrap(platform::async::Task<platform::async::Task<T>> task) {
    platform::async::Task<T> inner = co_await task;
    if (!inner.IsValid()) throw platform::TaskCanceledException();
    if constexpr (std::is_void_v<T>)
      co_await inner;
    else
      co_return co_await inner;
  }
};

}  // namespace Quellbay::Core
