#pragma once
// A shared pointer that several threads read and replace at once.
//
// libstdc++ 12's std::atomic<std::shared_ptr<T>> ends a load by releasing its
// internal lock with relaxed order, so the read of the stored pointer does
// not happen before the next writer's swap: ThreadSanitizer reports it, and
// the memory model agrees. This one guards the pointer with a one-word spin
// lock taken with acquire and released with release; the section it guards
// is a single reference-count change, so waiting is rare and short.
#include <atomic>
#include <memory>
#include <thread>
#include <utility>

namespace platform {

template <class T>
class AtomicSharedPtr {
 public:
  AtomicSharedPtr() noexcept = default;
  explicit AtomicSharedPtr(std::shared_ptr<T> value) noexcept : value_(std::move(value)) {}
  AtomicSharedPtr(const AtomicSharedPtr&) = delete;
  AtomicSharedPtr& operator=(const AtomicSharedPtr&) = delete;

  std::shared_ptr<T> load() const noexcept {
    Guard guard(lock_);
    return value_;
  }
  void store(std::shared_ptr<T> value) noexcept { exchange(std::move(value)); }
  // The old value is released by the caller, outside the lock.
  std::shared_ptr<T> exchange(std::shared_ptr<T> value) noexcept {
    Guard guard(lock_);
    value_.swap(value);
    return value;
  }
  // Replaces the value only while it still is `expected` (the same object);
  // otherwise `expected` becomes the current value.
  bool compare_exchange_strong(std::shared_ptr<T>& expected, std::shared_ptr<T> desired) noexcept {
    std::shared_ptr<T> previous;  // released after the lock
    Guard guard(lock_);
    if (value_ == expected && !value_.owner_before(expected) && !expected.owner_before(value_)) {
      value_.swap(desired);
      return true;
    }
    previous = std::exchange(expected, value_);
    return false;
  }

 private:
  class Guard {
   public:
    explicit Guard(std::atomic_flag& lock) noexcept : lock_(lock) {
      while (lock_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    ~Guard() { lock_.clear(std::memory_order_release); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    std::atomic_flag& lock_;
  };

  mutable std::atomic_flag lock_;
  std::shared_ptr<T> value_;
};

}  // namespace platform
