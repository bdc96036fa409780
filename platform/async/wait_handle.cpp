/*
 * Keeps the signal, the number of blocked threads and the list of registered waits in one shared
 * core under one mutex. A registered wait ends through a single claim flag: a signal, the timeout
 * and Unregister race for it, and the first to set it decides whether the callback is queued. A
 * new registration tests the signal and joins the list under one lock, so no Set can slip in
 * between, and only then is its timeout armed.
 */
#include "platform/async/wait_handle.h"

#include <atomic>
#include <chrono>

#include "platform/async/thread_pool.h"
#include "platform/system/exceptions.h"

namespace platform::async {
namespace detail {

// The core's list and the RegisteredWaitHandle share ownership of this object, which refers back
// to the core only weakly, so no ownership cycle forms. The pool is a raw pointer and has to
// outlive the wait.
struct WaitRegistration {
  std::function<void(bool)> callback;
  ThreadPool* pool = nullptr;
  std::atomic<bool> claimed{false};
  std::weak_ptr<WaitHandleCore> handle;

  // Runs the callback on the pool unless the signal, the timeout or
  // Unregister got there first.
  bool Fire(const std::shared_ptr<WaitRegistration>& self, bool timedOut) {
    // The exchange returns false to exactly one caller, so the callback is queued at most once.
    if (claimed.exchange(true)) return false;
    pool->QueueUserWorkItem([self, timedOut] {
      // Moved out so that what the callback captured is released when the job ends, even if a
      // RegisteredWaitHandle still holds the registration.
      auto callback = std::move(self->callback);
      callback(timedOut);
    });
    return true;
  }
};

struct WaitHandleCore {
  std::mutex mutex;
  std::condition_variable changed;
  bool signaled;
  const bool autoReset;
  int blocked = 0;
  std::list<std::shared_ptr<WaitRegistration>> registrations;

  WaitHandleCore(bool initial, bool autoResetEvent) : signaled(initial), autoReset(autoResetEvent) {}

  void Set() {
    std::list<std::shared_ptr<WaitRegistration>> release;
    {
      std::lock_guard lock(mutex);
      if (autoReset) {
        // One release per Set: a blocked thread first, else the oldest
        // registration whose wait is still open, else the signal is kept.
        if (blocked == 0) {
          while (!registrations.empty()) {
            auto registration = std::move(registrations.front());
            registrations.pop_front();
            if (!registration->claimed.load()) {
              release.push_back(std::move(registration));
              break;
            }
          }
          if (!release.empty()) {
            // Claim while still holding the lock, so a racing timeout loses.
            if (release.front()->Fire(release.front(), false)) return;
            release.clear();
          }
        }
        signaled = true;
        changed.notify_one();
        return;
      }
      signaled = true;
      // Manual reset takes the whole list in one step and claims outside the lock; for a wait that
      // timed out in between, Fire just returns false.
      release.swap(registrations);
      changed.notify_all();
    }
    for (auto& registration : release) registration->Fire(registration, false);
  }
};

}  // namespace detail

using detail::WaitHandleCore;
using detail::WaitRegistration;

namespace {

void TimeOut(const std::shared_ptr<WaitRegistration>& registration) {
  // The claim comes before the lock, so a timeout that lost leaves the list alone.
  if (!registration->Fire(registration, true)) return;
  if (auto handle = registration->handle.lock()) {
    std::lock_guard lock(handle->mutex);
    handle->registrations.remove(registration);
  }
}

}  // namespace

WaitHandle::WaitHandle(bool initialState, bool autoReset)
    : core_(std::make_shared<WaitHandleCore>(initialState, autoReset)) {}

WaitHandle::~WaitHandle() = default;

bool WaitHandle::WaitOne(int64_t timeoutMs) {
  if (timeoutMs < -1) throw ArgumentOutOfRangeException("timeoutMs");
  // A copy: a waiter just woken may still be leaving when the handle goes.
  const auto keep = core_;
  auto& core = *keep;
  std::unique_lock lock(core.mutex);
  ++core.blocked;
  bool signaled = true;
  if (timeoutMs == kInfiniteTimeout)
    core.changed.wait(lock, [&] { return core.signaled; });
  else
    signaled = core.changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return core.signaled; });
  --core.blocked;
  // Consumed under the lock the wait returned with, so no other waiter sees the same signal.
  if (signaled && core.autoReset) core.signaled = false;
  return signaled;
}

void WaitHandle::Set() {
  const auto keep = core_;
  keep->Set();
}

void WaitHandle::Reset() {
  std::lock_guard lock(core_->mutex);
  core_->signaled = false;
}

bool RegisteredWaitHandle::Unregister() {
  if (!registration_) return false;
  // The move empties the member, so a second call on this object returns false.
  auto registration = std::move(registration_);
  if (registration->claimed.exchange(true)) return false;
  if (auto handle = registration->handle.lock()) {
    std::lock_guard lock(handle->mutex);
    handle->registrations.remove(registration);
  }
  // The claim was won here, so no job will read the callback; clearing it frees its captures even
  // while a copy of this handle keeps the registration.
  registration->callback = nullptr;
  return true;
}

RegisteredWaitHandle ThreadPoolWaits::RegisterWaitForSingleObject(WaitHandle& handle, std::function<void(bool)> callback,
                                                                  int64_t timeoutMs, ThreadPool& pool) {
  if (!callback) throw ArgumentNullException("callback");
  if (timeoutMs < -1) throw ArgumentOutOfRangeException("timeoutMs");
  auto registration = std::make_shared<WaitRegistration>();
  registration->callback = std::move(callback);
  registration->pool = &pool;
  registration->handle = handle.core_;
  {
    auto& core = *handle.core_;
    std::lock_guard lock(core.mutex);
    if (core.signaled) {
      if (core.autoReset) core.signaled = false;
      // Nobody else has this registration yet, so the claim succeeds. It never enters the list,
      // and a later Unregister returns false.
      registration->Fire(registration, false);
      return RegisteredWaitHandle(registration);
    }
    core.registrations.push_back(registration);
  }
  if (timeoutMs == 0) {
    TimeOut(registration);
  } else if (timeoutMs != kInfiniteTimeout) {
    // The timer must not keep a finished wait and its captures alive until the due time.
    std::weak_ptr<WaitRegistration> weak = registration;
    pool.QueueAt(ThreadPool::Clock::now() + std::chrono::milliseconds(timeoutMs), [weak] {
      if (auto r = weak.lock()) TimeOut(r);
    });
  }
  return RegisteredWaitHandle(registration);
}

RegisteredWaitHandle ThreadPoolWaits::RegisterWaitForSingleObject(WaitHandle& handle, std::function<void(bool)> callback,
                                                                  int64_t timeoutMs) {
  return RegisterWaitForSingleObject(handle, std::move(callback), timeoutMs, ThreadPool::Default());
}

}  // namespace platform::async
