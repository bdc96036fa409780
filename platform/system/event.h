#pragma once
// A multicast event: handlers are called in the order they were added; one
// added twice is called twice. The handler list is replaced, never edited in
// place, so a raise walks the list as it was when the raise began: handlers
// added or removed from inside a handler, or from other threads, take effect
// at the next raise. A handler that throws stops the raise; the error reaches
// the raiser.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/system/delegate.h"
#include "platform/system/disposable.h"

namespace platform {

namespace detail {

// The handler list of an event, whatever its arguments: entries are kept as
// an identity (for removal by equality) and an untyped handler that only the
// typed event knows how to call. Compiled once.
class EventCore : public std::enable_shared_from_this<EventCore> {
 public:
  struct Entry {
    uint64_t id;
    DelegateIdentity identity;
    std::shared_ptr<const void> handler;
  };
  using List = std::vector<Entry>;

  static std::shared_ptr<EventCore> Make();

  // Appends a handler; the returned handle removes exactly this entry.
  DisposablePtr Add(DelegateIdentity identity, std::shared_ptr<const void> handler);
  // Removes the last entry of `identity`; false when there is none.
  bool Remove(const DelegateIdentity& identity);
  void Clear();
  // Null when there are no handlers.
  std::shared_ptr<const List> Snapshot() const;

 private:
  template <class F>
  void Edit(F&& edit);
  void RemoveId(uint64_t id);

  mutable std::mutex mutex_;
  std::shared_ptr<const List> list_;
  uint64_t lastId_ = 0;
};

}  // namespace detail

template <class... A>
class Event {
 public:
  using Handler = Delegate<void(A...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Appends `handler`; the returned handle removes exactly this entry.
  DisposablePtr Add(Handler handler) {
    if (!handler) return Disposable::Empty();
    auto identity = handler.Identity();
    return core_->Add(identity, std::make_shared<const Handler>(std::move(handler)));
  }

  // Removes the last entry equal to `handler`; false when there is none.
  bool Remove(const Handler& handler) { return core_->Remove(handler.Identity()); }

  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  Event& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

  void Invoke(A... args) const {
    auto list = core_->Snapshot();
    if (!list) return;
    for (const auto& entry : *list) (*static_cast<const Handler*>(entry.handler.get()))(args...);
  }
  void operator()(A... args) const { Invoke(args...); }

  bool HasSubscribers() const { return Count() != 0; }
  size_t Count() const {
    auto list = core_->Snapshot();
    return list ? list->size() : 0;
  }
  void Clear() { core_->Clear(); }

 private:
  std::shared_ptr<detail::EventCore> core_ = detail::EventCore::Make();
};

}  // namespace platform
