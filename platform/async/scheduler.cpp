#include "platform/async/scheduler.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/async/main_thread.h"
#include "platform/system/exceptions.h"

namespace platform::async {
namespace {
std::atomic<IScheduler*> current{nullptr};
// Posting and installing take it: a post never reaches a scheduler that is
// being uninstalled, and never lands in the held list after a new scheduler
// took that list over.
std::mutex installMutex;
// Never destroyed: what is still held at exit may own coroutine frames whose
// destruction must not run during static teardown.
std::vector<std::function<void()>>& Held() {
  static auto* held = new std::vector<std::function<void()>>();
  return *held;
}
}  // namespace

IScheduler* Scheduler::Current() { return current.load(std::memory_order_acquire); }

IScheduler& Scheduler::Require() {
  auto* scheduler = Current();
  if (!scheduler) throw InvalidOperationException("No frame loop is running.");
  return *scheduler;
}

IScheduler* Scheduler::Install(IScheduler* scheduler) {
  std::lock_guard lock(installMutex);
  IScheduler* previous = current.exchange(scheduler, std::memory_order_acq_rel);
  if (scheduler) {
    auto held = std::exchange(Held(), {});
    for (auto& action : held) scheduler->Post(std::move(action));
  }
  return previous;
}

void Scheduler::Post(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(installMutex);
  if (IScheduler* scheduler = current.load(std::memory_order_acquire))
    scheduler->Post(std::move(action));
  else
    Held().push_back(std::move(action));
}

void RunInMainThread(std::function<void()> action) {
  if (!action) return;
  if (IsMainThread()) {
    action();
    return;
  }
  Scheduler::Post(std::move(action));
}

}  // namespace platform::async
