#pragma once
// A multicast event: handlers are called in the order they were added; one
// added twice is called twice. The handler list is replaced, never edited in
// place, so a raise walks the list as it was when the raise began: handlers
// added or removed from inside a handler, or from other threads, take effect
// at the next raise. A handler that throws stops the raise; the error reaches
// the raiser.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/system/delegate.h"
#include "platform/system/disposable.h"

namespace platform {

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
    uint64_t id = 0;
    core_->Edit([&](List& list) {
      id = ++core_->lastId;
      list.push_back({id, std::move(handler)});
    });
    return Disposable::Create([weak = std::weak_ptr<Core>(core_), id] {
      if (auto core = weak.lock()) core->RemoveId(id);
    });
  }

  // Removes the last entry equal to `handler`; false when there is none.
  bool Remove(const Handler& handler) {
    bool removed = false;
    core_->Edit([&](List& list) {
      auto it = std::find_if(list.rbegin(), list.rend(), [&](const Entry& e) { return e.handler == handler; });
      if (it == list.rend()) return;
      list.erase(std::next(it).base());
      removed = true;
    });
    return removed;
  }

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
    for (const auto& entry : *list) entry.handler(args...);
  }
  void operator()(A... args) const { Invoke(args...); }

  bool HasSubscribers() const { return Count() != 0; }
  size_t Count() const {
    auto list = core_->Snapshot();
    return list ? list->size() : 0;
  }
  void Clear() {
    core_->Edit([](List& list) { list.clear(); });
  }

 private:
  struct Entry {
    uint64_t id;
    Handler handler;
  };
  using List = std::vector<Entry>;

  struct Core {
    mutable std::mutex mutex;
    std::shared_ptr<const List> list;
    uint64_t lastId = 0;

    std::shared_ptr<const List> Snapshot() const {
      std::lock_guard lock(mutex);
      return list;
    }
    template <class F>
    void Edit(F&& edit) {
      std::shared_ptr<const List> old;
      std::lock_guard lock(mutex);
      auto next = list ? std::make_shared<List>(*list) : std::make_shared<List>();
      edit(*next);
      old = std::exchange(list, next->empty() ? nullptr : std::move(next));
    }
    void RemoveId(uint64_t id) {
      Edit([id](List& l) { std::erase_if(l, [id](const Entry& e) { return e.id == id; }); });
    }
  };

  std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace platform
