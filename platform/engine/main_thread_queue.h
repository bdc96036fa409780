#pragma once
// Actions for the main thread. Posted on the main thread an action runs at
// once, before the call returns; from any other thread it is queued and runs
// in the next drain, in posting order. The drain takes the queue as it is and
// runs it without holding the lock, so an action posted during a drain waits
// for the next one. A failing action is logged and the drain goes on.
#include <functional>
#include <mutex>
#include <vector>

namespace platform::engine {

class IMainThreadRunner {
 public:
  virtual ~IMainThreadRunner() = default;
  virtual void RunInMainThread(std::function<void()> action) = 0;
};

class MainThreadQueue final : public IMainThreadRunner {
 public:
  void RunInMainThread(std::function<void()> action) override;
  // Queues `action` for the next drain whatever the calling thread.
  void Enqueue(std::function<void()> action);
  // Main thread, once per frame.
  void Drain();
  size_t PendingCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  std::vector<std::function<void()>> draining_;
};

}  // namespace platform::engine
