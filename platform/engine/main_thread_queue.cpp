/*
 * Runs an action at once on the main thread and parks it under the mutex from any other; Drain
 * swaps the queue out and runs it unlocked.
 */
#include "platform/engine/main_thread_queue.h"

#include "platform/async/error_sink.h"
#include "platform/async/main_thread.h"

namespace platform::engine {

void MainThreadQueue::RunInMainThread(std::function<void()> action) {
  if (!action) return;
  if (async::IsMainThread()) {
    action();
    return;
  }
  Enqueue(std::move(action));
}

void MainThreadQueue::Enqueue(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
  {
    std::lock_guard lock(mutex_);
    if (pending_.empty()) return;
    draining_.swap(pending_);
  }
  // The two buffers trade places, so a steady stream of posts allocates nothing.
  auto run = std::move(draining_);
  for (auto& action : run) {
    try {
      action();
    } catch (...) {
      async::ReportError(std::current_exception());
    }
  }
  // Clearing destroys the closures but keeps the capacity, which goes back to draining_ for the
  // next swap.
  run.clear();
  draining_ = std::move(run);
}

size_t MainThreadQueue::PendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace platform::engine
