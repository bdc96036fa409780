#include "platform/async/main_thread.h"

#include <atomic>
#include <thread>

namespace platform::async {
namespace {
std::atomic<std::thread::id> mainThread{};
}

void RecordMainThread() { mainThread.store(std::this_thread::get_id(), std::memory_order_release); }

bool IsMainThread() { return mainThread.load(std::memory_order_acquire) == std::this_thread::get_id(); }

}  // namespace platform::async
