#pragma once
// Worker threads for file and CPU work. A job runs with the flow-local values
// that were current when it was queued. Results come back as tasks, whose
// awaiters resume on the main thread through its queue.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/async/task.h"

namespace platform::async {

class ThreadPool {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ThreadPool(size_t threadCount);
  // Jobs still queued are dropped (their tasks abandoned); running ones finish.
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // The process-wide pool: one thread per hardware thread, at least two.
  static ThreadPool& Default();

  size_t ThreadCount() const { return threads_.size(); }
  void QueueUserWorkItem(std::function<void()> job);
  // Runs `job` at `due` or later on a pool thread.
  void QueueAt(Clock::time_point due, std::function<void()> job);

  // Runs `work` on a pool thread; the task completes with its result or error.
  template <class F>
  auto Run(F work) -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    TaskCompletionSource<R> source;
    QueueUserWorkItem([source, work = std::move(work)]() mutable {
      try {
        if constexpr (std::is_void_v<R>) {
          work();
          source.TrySetResult();
        } else {
          source.TrySetResult(work());
        }
      } catch (const OperationCanceledException&) {
        source.TrySetCanceled(std::current_exception());
      } catch (...) {
        source.TrySetException(std::current_exception());
      }
    });
    return source.Task();
  }

 private:
  void WorkerLoop();
  void TimerLoop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::multimap<Clock::time_point, std::function<void()>> timers_;
  std::condition_variable timerWake_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
  std::thread timerThread_;
};

}  // namespace platform::async
