#pragma once
// Wait handles that other threads signal. A manual-reset event stays
// signalled until Reset and releases every waiter; an auto-reset event
// releases one waiter per Set and resets itself. RegisterWaitForSingleObject
// runs a callback once on the worker pool, when the handle is signalled or
// when the timeout passes first.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>

namespace platform::async {

class ThreadPool;

namespace detail {
struct WaitHandleCore;
struct WaitRegistration;
}  // namespace detail

inline constexpr int64_t kInfiniteTimeout = -1;

class WaitHandle {
 public:
  WaitHandle(const WaitHandle&) = delete;
  WaitHandle& operator=(const WaitHandle&) = delete;
  virtual ~WaitHandle();

  // Blocks until signalled or until `timeoutMs` passed (-1 waits forever);
  // true when signalled. A zero timeout only tests the state.
  bool WaitOne(int64_t timeoutMs = kInfiniteTimeout);
  void Set();
  void Reset();

 protected:
  explicit WaitHandle(bool initialState, bool autoReset);

 private:
  friend class RegisteredWaitHandle;
  friend class ThreadPoolWaits;
  std::shared_ptr<detail::WaitHandleCore> core_;
};

class ManualResetEvent final : public WaitHandle {
 public:
  explicit ManualResetEvent(bool initialState = false) : WaitHandle(initialState, false) {}
};

class AutoResetEvent final : public WaitHandle {
 public:
  explicit AutoResetEvent(bool initialState = false) : WaitHandle(initialState, true) {}
};

// A one-shot wait registered on the pool.
class RegisteredWaitHandle {
 public:
  RegisteredWaitHandle() = default;
  explicit RegisteredWaitHandle(std::shared_ptr<detail::WaitRegistration> registration)
      : registration_(std::move(registration)) {}
  // Cancels the wait without running the callback; true when the callback
  // had not been claimed by a signal or the timeout yet.
  bool Unregister();

 private:
  std::shared_ptr<detail::WaitRegistration> registration_;
};

class ThreadPoolWaits {
 public:
  // `callback(timedOut)` runs once on `pool`. -1 waits without a timeout.
  static RegisteredWaitHandle RegisterWaitForSingleObject(WaitHandle& handle, std::function<void(bool)> callback,
                                                          int64_t timeoutMs, ThreadPool& pool);
  static RegisteredWaitHandle RegisterWaitForSingleObject(WaitHandle& handle, std::function<void(bool)> callback,
                                                          int64_t timeoutMs);
};

}  // namespace platform::async
