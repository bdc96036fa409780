#include "platform/async/main_thread.h"

#include <atomic>
#include <thread>

#include "platform/system/exceptions.h"

namespace platform::async {
namespace {
std::atomic<std::thread::id> mainThread{};
// Set on the recorded thread only, which answers IsMainThread without
// comparing thread ids on every task completion and pool block.
thread_local bool onMainThread = false;
}

void RecordMainThread() {
  const std::thread::id self = std::this_thread::get_id();
  std::thread::id recorded{};
  if (mainThread.compare_exchange_strong(recorded, self, std::memory_order_acq_rel) || recorded == self) {
    onMainThread = true;
    return;
  }
  throw InvalidOperationException("The main thread is recorded already; another thread cannot take it over.");
}

bool IsMainThread() { return onMainThread; }

}  // namespace platform::async
