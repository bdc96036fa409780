#include "platform/async/scheduler.h"

#include <atomic>

#include "platform/system/exceptions.h"

namespace platform::async {
namespace {
std::atomic<IScheduler*> current{nullptr};
}

IScheduler* Scheduler::Current() { return current.load(std::memory_order_acquire); }

IScheduler& Scheduler::Require() {
  auto* scheduler = Current();
  if (!scheduler) throw InvalidOperationException("No frame loop is running.");
  return *scheduler;
}

IScheduler* Scheduler::Install(IScheduler* scheduler) {
  return current.exchange(scheduler, std::memory_order_acq_rel);
}

}  // namespace platform::async
