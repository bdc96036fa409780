#pragma once
// An asynchronous semaphore: waiters queue first in, first out and resume as
// slots are released. No upper bound on the count. AsyncLock is one slot.
#include <deque>
#include <memory>
#include <mutex>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace platform::async {

class AsyncSemaphore {
 public:
  explicit AsyncSemaphore(int initialCount);
  AsyncSemaphore(const AsyncSemaphore&) = delete;
  AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;
  ~AsyncSemaphore();

  int CurrentCount() const;
  // Completes when a slot is taken: at once when one is free and nobody
  // queues ahead. Cancelling `token` while queued gives TaskCanceledException
  // and takes no slot.
  Task<void> WaitAsync(CancellationToken token = {});
  // Takes a free slot without waiting; false when none is free.
  bool TryWait();
  // Gives `count` slots back, handing them to the oldest waiters first.
  void Release(int count = 1);

 private:
  struct Waiter {
    TaskCompletionSource<void> source;
    CancellationTokenRegistration registration;
  };
  void Cancel(const std::shared_ptr<Waiter>& waiter);

  mutable std::mutex mutex_;
  int count_;
  std::deque<std::shared_ptr<Waiter>> waiters_;
};

class AsyncLock {
 public:
  // Holds the lock until Dispose, or until the last copy goes.
  class Releaser {
   public:
    Releaser() = default;
    void Dispose() { guard_.reset(); }

   private:
    friend class AsyncLock;
    struct Guard {
      AsyncSemaphore* semaphore;
      ~Guard() { semaphore->Release(); }
    };
    explicit Releaser(AsyncSemaphore* semaphore) : guard_(new Guard{semaphore}) {}
    std::shared_ptr<Guard> guard_;
  };

  Task<Releaser> LockAsync(CancellationToken token = {});
  bool IsLocked() const { return semaphore_.CurrentCount() == 0; }

 private:
  AsyncSemaphore semaphore_{1};
};

}  // namespace platform::async
