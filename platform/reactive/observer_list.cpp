/*
 * Keeps the observers of one stream in a copy-on-write list. The mutex guards which list is
 * current, and a published list is not altered, so OnNext and Close walk theirs without the lock
 * while callbacks add or remove observers. Close ends the stream once; from then on Add answers a
 * new observer with the stored end instead of keeping it.
 */
#include <atomic>

#include "platform/reactive/observable.h"

namespace platform::reactive::detail {

// The flag is cleared on disposal and on close, so that a walk over an older snapshot skips the
// entry too.
struct ObserverListCore::Entry {
  explicit Entry(std::shared_ptr<IObserverBase> o) : observer(std::move(o)) {}
  std::shared_ptr<IObserverBase> observer;
  std::atomic<bool> active{true};
};

ObserverListCore::ObserverListCore(Deliver deliver) : deliver_(deliver), entries_(std::make_shared<Entries>()) {}

std::shared_ptr<ObserverListCore> ObserverListCore::Make(Deliver deliver) {
  return std::make_shared<ObserverListCore>(deliver);
}

DisposablePtr ObserverListCore::Add(std::shared_ptr<IObserverBase> observer) {
  auto entry = std::make_shared<Entry>(std::move(observer));
  {
    std::lock_guard lock(mutex_);
    if (!closed_) {
      auto next = std::make_shared<Entries>(*entries_);
      next->push_back(entry);
      entries_ = std::move(next);
      // Holds the list weakly, so a subscription does not keep it alive; clearing the flag works
      // even when the list is gone.
      return Disposable::Create([weak = weak_from_this(), entry] {
        entry->active.store(false, std::memory_order_relaxed);
        if (auto self = weak.lock()) self->Remove(entry);
      });
    }
  }
  // No lock is needed here: Close writes error_ once, in the same locked block that sets closed_.
  if (error_) {
    entry->observer->OnError(error_);
  } else {
    entry->observer->OnCompleted();
  }
  return Disposable::Empty();
}

void ObserverListCore::OnNext(const void* value) const {
  auto entries = Snapshot();
  for (const auto& entry : *entries) {
    if (entry->active.load(std::memory_order_relaxed)) deliver_(*entry->observer, value);
  }
}

bool ObserverListCore::HasObservers() const {
  std::lock_guard lock(mutex_);
  return !entries_->empty();
}

bool ObserverListCore::IsClosed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

std::shared_ptr<const ObserverListCore::Entries> ObserverListCore::Snapshot() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

void ObserverListCore::Remove(const std::shared_ptr<Entry>& entry) {
  std::lock_guard lock(mutex_);
  auto next = std::make_shared<Entries>();
  next->reserve(entries_->size());
  for (const auto& e : *entries_) {
    if (e != entry) next->push_back(e);
  }
  entries_ = std::move(next);
}

void ObserverListCore::Close(std::exception_ptr error) {
  std::shared_ptr<const Entries> entries;
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    closed_ = true;
    error_ = error;
    // Leaves an empty list, not null, because HasObservers, Remove and OnNext dereference it.
    entries = std::exchange(entries_, std::make_shared<Entries>());
  }
  for (const auto& entry : *entries) {
    // An observer disposed before its turn in this walk hears no end.
    if (!entry->active.exchange(false)) continue;
    if (error) {
      entry->observer->OnError(error);
    } else {
      entry->observer->OnCompleted();
    }
  }
}

}  // namespace platform::reactive::detail
