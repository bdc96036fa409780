/*
 * Runs a loop body over an index range, with the calling thread and queued pool jobs drawing
 * indexes from one shared counter. The caller then waits out the items still running and throws
 * the collected failures together.
 */
#include "platform/async/parallel.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/system/exceptions.h"

namespace platform::async {
namespace {

// Shared with helper jobs, which may start only after the loop has returned:
// they find nothing left to take and never touch the body.
struct LoopState {
  std::atomic<int64_t> next;
  int64_t end;
  const std::function<void(int64_t)>* body;
  std::atomic<bool> failed{false};
  std::mutex mutex;
  std::condition_variable idle;
  int inFlight = 0;
  std::vector<std::exception_ptr> errors;

  void Work() {
    for (;;) {
      {
        // Counted before an index is taken, so once the caller runs out of items, a zero count
        // proves no taken item is still running.
        std::lock_guard lock(mutex);
        ++inFlight;
      }
      const int64_t i = failed.load() ? end : next.fetch_add(1);
      if (i < end) {
        try {
          (*body)(i);
        } catch (...) {
          failed.store(true);
          std::lock_guard lock(mutex);
          errors.push_back(std::current_exception());
        }
      }
      std::lock_guard lock(mutex);
      if (--inFlight == 0) idle.notify_all();
      if (i >= end) return;
    }
  }
};

}  // namespace

void Parallel::For(int64_t fromInclusive, int64_t toExclusive, const std::function<void(int64_t)>& body,
                   ThreadPool& pool) {
  if (toExclusive <= fromInclusive) return;
  auto state = std::make_shared<LoopState>();
  state->next = 0;
  state->end = toExclusive - fromInclusive;
  const std::function<void(int64_t)> shifted = [&body, fromInclusive](int64_t i) { body(fromInclusive + i); };
  state->body = &shifted;
  // The caller works too: 3 items on 8 threads queue 2 helpers, a single item none.
  const int64_t helpers = std::min<int64_t>(static_cast<int64_t>(pool.ThreadCount()), state->end - 1);
  for (int64_t i = 0; i < helpers; ++i) pool.QueueUserWorkItem([state] { state->Work(); });
  state->Work();
  std::unique_lock lock(state->mutex);
  // Waits for running items, which still use `shifted` on this stack, but not for helpers yet to
  // start.
  state->idle.wait(lock, [&] { return state->inFlight == 0; });
  if (!state->errors.empty()) throw AggregateException(std::move(state->errors));
}

}  // namespace platform::async

