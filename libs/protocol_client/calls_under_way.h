#pragma once
#include <atomic>
#include <cstdint>

namespace Orvendal::Protocol::Http::Client::CustomNetwork {

// The calls of every facade of the process that have started and that their
// send cycle still holds (an exchange, a resend waiting for its turn, the
// error handler's answer) or whose outcome is on its way to the caller, so
// that a process about to end can let them land.
class CallsUnderWay {
 public:
  CallsUnderWay() noexcept { count_.fetch_add(1, std::memory_order_relaxed); }
  ~CallsUnderWay() { count_.fetch_sub(1, std::memory_order_relaxed); }
  CallsUnderWay(const CallsUnderWay&) = delete;
  CallsUnderWay& operator=(const CallsUnderWay&) = delete;
  static int64_t Count() noexcept { return count_.load(std::memory_order_relaxed); }

 private:
  static std::atomic<int64_t> count_;
};

}  // namespace Orvendal::Protocol::Http::Client::CustomNetwork
