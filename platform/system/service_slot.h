#pragma once
// One installable service behind a static accessor (the clock, the log sink,
// the preference store, ...). Readers on any thread take the current pointer
// without a lock; every installed object is kept alive for the process, so a
// reader that fetched the pointer just before a swap never sees a freed one.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

template <class I>
class ServiceSlot {
 public:
  // The installed service, or null.
  I* Get() const { return current_.load(std::memory_order_acquire); }

  // Installs a service (null uninstalls); install before other threads read.
  void Install(std::shared_ptr<I> service) {
    std::lock_guard lock(mutex_);
    current_.store(service.get(), std::memory_order_release);
    if (service) kept_.push_back(std::move(service));
  }

 private:
  std::atomic<I*> current_{nullptr};
  std::mutex mutex_;
  std::vector<std::shared_ptr<I>> kept_;
};

}  // namespace platform
