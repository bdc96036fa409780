/*
 * Looks up a signal's declaration in the nearest bus that has it and calls a snapshot of its
 * subscribers, holding no lock while they run.
 */
#include "platform/di/signal_bus.h"

#include <algorithm>

namespace platform::di {

void SignalBus::Install(DiContainer& container) {
  container.Bind<SignalBus>()
      .FromMethod([&container] {
        std::shared_ptr<SignalBus> parentBus;
        if (auto* parent = container.Parent()) parentBus = parent->TryResolve<SignalBus>();
        return std::make_shared<SignalBus>(std::move(parentBus));
      })
      .AsSingle();
}

std::shared_ptr<SignalBus::Declaration> SignalBus::Find(const TypeId& type) const {
  {
    std::lock_guard lock(mutex_);
    auto it = declarations_.find(type);
    if (it != declarations_.end()) return it->second;
  }
  // This bus's lock is released before climbing, so the search holds one bus lock at a time.
  return parent_ ? parent_->Find(type) : nullptr;
}

DisposablePtr SignalBus::Declaration::Add(std::function<void(const void*)> call) {
  auto entry = std::make_shared<Entry>();
  entry->call = std::move(call);
  {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
  }
  // The weak pointer lets a handle outlive its declaration.
  return Disposable::Create([weak = weak_from_this(), entry] {
    // Cleared first, so a delivery already working through its snapshot skips this entry.
    entry->active = false;
    if (auto self = weak.lock()) {
      std::lock_guard lock(self->mutex_);
      std::erase(self->entries_, entry);
    }
  });
}

void SignalBus::Declaration::Deliver(const void* signal) {
  std::vector<std::shared_ptr<Entry>> entries;
  {
    std::lock_guard lock(mutex_);
    entries = entries_;
  }
  for (const auto& entry : entries) {
    if (entry->active) entry->call(signal);
  }
}

}  // namespace platform::di
