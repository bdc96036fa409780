/*
 * Wraps a function as a disposable that runs it at most once, and groups disposables for release
 * together. The group changes its list under its mutex but calls an item's Dispose after
 * unlocking, so an item may call back into the group.
 */
#include "platform/system/disposable.h"

#include <algorithm>
#include <atomic>

namespace platform {
namespace {

class ActionDisposable final : public IDisposable {
 public:
  explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
  void Dispose() override {
    if (done_.exchange(true)) return;
    if (action_) {
      // Moving the function to a local frees its captures when the call ends, even if the
      // disposable lives on.
      auto action = std::move(action_);
      action();
    }
  }

 private:
  std::atomic<bool> done_{false};
  std::function<void()> action_;
};

}  // namespace

DisposablePtr Disposable::Create(std::function<void()> action) {
  return std::make_shared<ActionDisposable>(std::move(action));
}

DisposablePtr Disposable::Empty() { return std::make_shared<ActionDisposable>(nullptr); }

void CompositeDisposable::Add(DisposablePtr item) {
  if (!item) return;
  {
    std::lock_guard lock(mutex_);
    if (!disposed_) {
      items_.push_back(std::move(item));
      return;
    }
  }
  item->Dispose();
}

bool CompositeDisposable::Remove(const DisposablePtr& item) {
  {
    std::lock_guard lock(mutex_);
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return false;
    items_.erase(it);
  }
  item->Dispose();
  return true;
}

void CompositeDisposable::Clear() {
  std::vector<DisposablePtr> items;
  {
    std::lock_guard lock(mutex_);
    // disposed_ is left alone, so a group that was only cleared still accepts new items.
    items.swap(items_);
  }
  for (auto& item : items) item->Dispose();
}

void CompositeDisposable::Dispose() {
  {
    std::lock_guard lock(mutex_);
    if (disposed_) return;
    // Set before Clear, so that an Add arriving in between disposes its item itself instead of
    // leaving it in the list.
    disposed_ = true;
  }
  Clear();
}

bool CompositeDisposable::IsDisposed() const {
  std::lock_guard lock(mutex_);
  return disposed_;
}

size_t CompositeDisposable::Count() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

}  // namespace platform
