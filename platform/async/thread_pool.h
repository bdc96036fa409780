#pragma once
// Worker threads for file and CPU work. A job runs with the flow-local values
// that were current when it was queued. Results come back as tasks, whose
// awaiters resume on the main thread through its queue.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/async/scheduler.h"
#include "platform/async/task.h"
#include "platform/system/disposable.h"

namespace platform::async {

// A worker that failed a task lets go of the task's source on the main thread.
// Whoever reads the exception there shares it through copies whose count
// lives in the uninstrumented C++ runtime; were the worker's reference the
// last, the free on the worker would follow those reads in no order that
// ThreadSanitizer can see. Costs one post per failed job.
template <class T>
void LetGoOnMainThread(TaskCompletionSource<T>& source) {
  RunInMainThread([held = std::move(source)] {});
}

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
  // A job queued while OutsideWork::HoldsBack() (a lockstep frame) is held
  // back and starts in the next settle.
  void QueueUserWorkItem(std::function<void()> job);
  // The jobs held back now.
  size_t Held() const;
  // Runs `job` at `due` or later on a pool thread.
  void QueueAt(Clock::time_point due, std::function<void()> job);

  // Runs `work` on a pool thread; the task completes with its result or error.
  template <class F>
  auto Run(F work) -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    TaskCompletionSource<R> source;
    QueueUserWorkItem([source, work = std::move(work)]() mutable {
      // The error is handed on once its catch block has ended, so that the
      // source holds this thread's only reference to it.
      std::exception_ptr error;
      bool canceled = false;
      try {
        if constexpr (std::is_void_v<R>) {
          work();
          source.TrySetResult();
        } else {
          source.TrySetResult(work());
        }
        return;
      } catch (const OperationCanceledException&) {
        error = std::current_exception();
        canceled = true;
      } catch (...) {
        error = std::current_exception();
      }
      if (canceled) {
        source.TrySetCanceled(std::move(error));
      } else {
        source.TrySetException(std::move(error));
      }
      LetGoOnMainThread(source);
    });
    return source.Task();
  }

 private:
  void WorkerLoop();
  void TimerLoop();
  void ReleaseHeld();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  // Queued during a lockstep frame, started by the settle after it.
  std::deque<std::function<void()>> held_;
  std::multimap<Clock::time_point, std::function<void()>> timers_;
  std::condition_variable timerWake_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
  std::thread timerThread_;
  DisposablePtr holder_;
};

}  // namespace platform::async
