/*
 * Stores an event's handlers as an immutable list that every change copies and swaps under one
 * mutex. Add, Remove, Clear and RemoveId all go through Edit, while Snapshot takes the lock just
 * long enough to share the current pointer.
 */
#include "platform/system/event.h"

#include <algorithm>

namespace platform::detail {

std::shared_ptr<EventCore> EventCore::Make() { return std::make_shared<EventCore>(); }

// The list is replaced, never edited in place, so a raise in progress keeps
// walking the list it started with.
template <class F>
void EventCore::Edit(F&& edit) {
  // Declared before the lock so it is destroyed after the unlock: freeing the last reference to a
  // handler can run code that calls back into this event.
  std::shared_ptr<const List> old;
  std::lock_guard lock(mutex_);
  auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
  edit(*next);
  old = std::exchange(list_, next->empty() ? nullptr : std::move(next));
}

DisposablePtr EventCore::Add(DelegateIdentity identity, std::shared_ptr<const void> handler) {
  uint64_t id = 0;
  Edit([&](List& list) {
    id = ++lastId_;
    list.push_back({id, identity, std::move(handler)});
  });
  // The weak reference lets a handle outlive its event; disposing it then does nothing.
  return Disposable::Create([weak = weak_from_this(), id] {
    if (auto core = weak.lock()) core->RemoveId(id);
  });
}

bool EventCore::Remove(const DelegateIdentity& identity) {
  bool removed = false;
  Edit([&](List& list) {
    auto it = std::find_if(list.rbegin(), list.rend(), [&](const Entry& e) { return e.identity == identity; });
    if (it == list.rend()) return;
    // A reverse iterator's base() is one past its element, hence the step: in [A, B, A], removing
    // A erases index 2.
    list.erase(std::next(it).base());
    removed = true;
  });
  return removed;
}

void EventCore::Clear() {
  Edit([](List& list) { list.clear(); });
}

std::shared_ptr<const EventCore::List> EventCore::Snapshot() const {
  std::lock_guard lock(mutex_);
  return list_;
}

void EventCore::RemoveId(uint64_t id) {
  Edit([id](List& l) { std::erase_if(l, [id](const Entry& e) { return e.id == id; }); });
}

}  // namespace platform::detail
