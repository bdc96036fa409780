/*
 * Registers per-frame callbacks on the current frame loop, or in a mutex-guarded list that Tick
 * runs when there is no loop. The list owns its entries; the disposable holds only a weak
 * reference.
 */
#include "platform/reactive/frame_tick.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/frame_loop.h"

namespace platform::reactive {
namespace {

struct Entry {
  explicit Entry(std::function<void()> f) : onFrame(std::move(f)) {}
  std::function<void()> onFrame;
  std::atomic<bool> active{true};
};

struct Registry {
  std::mutex mutex;
  std::vector<std::shared_ptr<Entry>> entries;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

DisposablePtr FrameTick::Register(std::function<void()> onFrame) {
  if (auto* loop = engine::FrameLoop::Current()) return loop->OnUpdate.Add(std::move(onFrame));
  auto entry = std::make_shared<Entry>(std::move(onFrame));
  {
    std::lock_guard lock(GetRegistry().mutex);
    GetRegistry().entries.push_back(entry);
  }
  return Disposable::Create([weak = std::weak_ptr<Entry>(entry)] {
    auto e = weak.lock();
    if (!e) return;
    // Tick may be walking a copy that still holds this entry, so erasing it from the list alone
    // would not stop the call.
    e->active = false;
    auto& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase(registry.entries, e);
  });
}

void FrameTick::Tick() {
  std::vector<std::shared_ptr<Entry>> entries;
  {
    // The lock covers only the copy: callbacks may register or dispose, which takes the same
    // non-recursive mutex.
    std::lock_guard lock(GetRegistry().mutex);
    entries = GetRegistry().entries;
  }
  for (const auto& entry : entries) {
    if (entry->active) entry->onFrame();
  }
}

}  // namespace platform::reactive
