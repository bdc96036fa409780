/*
 * Keeps a count of free slots and a queue of waiters under one mutex. Release and Cancel compete
 * for a queued waiter, and whichever takes it out of the queue decides how its task ends. Leftover
 * slots reach the count only once the queue is empty, so a positive count means nobody is waiting.
 */
#include "platform/async/async_semaphore.h"

#include <algorithm>

namespace platform::async {

AsyncSemaphore::AsyncSemaphore(int initialCount) : count_(initialCount) {
  if (initialCount < 0) throw ArgumentOutOfRangeException("initialCount");
}

AsyncSemaphore::~AsyncSemaphore() {
  for (auto& waiter : waiters_) waiter->registration.Dispose();
}

int AsyncSemaphore::CurrentCount() const {
  std::lock_guard lock(mutex_);
  return count_;
}

bool AsyncSemaphore::TryWait() {
  std::lock_guard lock(mutex_);
  if (count_ == 0 || !waiters_.empty()) return false;
  --count_;
  return true;
}

Task<void> AsyncSemaphore::WaitAsync(CancellationToken token) {
  if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
  auto waiter = std::make_shared<Waiter>();
  {
    std::lock_guard lock(mutex_);
    if (count_ > 0 && waiters_.empty()) {
      --count_;
      return Task<void>::CompletedTask();
    }
    waiters_.push_back(waiter);
  }
  auto task = waiter->source.Task();
  // Registered outside the lock: an already cancelled token runs the callback here.
  std::weak_ptr<Waiter> weak = waiter;
  // The weak pointer keeps a long-lived token from holding on to a waiter that has finished.
  auto registration = token.Register([this, weak] {
    if (auto w = weak.lock()) Cancel(w);
  });
  {
    std::lock_guard lock(mutex_);
    waiter->registration = std::move(registration);
  }
  return task;
}

void AsyncSemaphore::Cancel(const std::shared_ptr<Waiter>& waiter) {
  {
    std::lock_guard lock(mutex_);
    auto it = std::find(waiters_.begin(), waiters_.end(), waiter);
    // Not queued any more: Release has handed it a slot already.
    if (it == waiters_.end()) return;
    waiters_.erase(it);
  }
  waiter->source.TrySetCanceled();
}

void AsyncSemaphore::Release(int count) {
  if (count < 1) throw ArgumentOutOfRangeException("releaseCount");
  std::vector<std::shared_ptr<Waiter>> woken;
  {
    std::lock_guard lock(mutex_);
    while (count > 0 && !waiters_.empty()) {
      woken.push_back(std::move(waiters_.front()));
      waiters_.pop_front();
      --count;
    }
    // Only what the waiters left over: Release(3) with two queued wakes both and adds 1.
    count_ += count;
  }
  for (auto& waiter : woken) {
    CancellationTokenRegistration registration;
    {
      std::lock_guard lock(mutex_);
      // Moved out under the lock because WaitAsync may be storing it at the same moment.
      registration = std::move(waiter->registration);
    }
    registration.Dispose();
    // Completed with the mutex free, since it is not recursive and resumed code may use the
    // semaphore again.
    waiter->source.TrySetResult();
  }
}

Task<AsyncLock::Releaser> AsyncLock::LockAsync(CancellationToken token) {
  // A cancelled wait throws here, so no Releaser is built and no untaken slot is given back.
  co_await semaphore_.WaitAsync(std::move(token));
  co_return Releaser(&semaphore_);
}

}  // namespace platform::async
