/*
 * Wraps a vector so that each kind of change has its own stream, plus one for the count. A change
 * checks its index, alters the vector, sends its event and, when the size may differ, sets the
 * count last, so a subscriber that reads the collection during an event finds the change already
 * made. The callbacks run inside the changing call. The count lives in a shared core, apart from
 * the vector, so a count stream can outlast the collection.
 */
#pragma once
// A list that announces its changes. Add and Insert both go through the one
// insertion hook, so a subclass that guards insertion guards both.
// Main thread only.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/reactive/reactive_property.h"
#include "platform/reactive/subject.h"
#include "platform/system/exceptions.h"

namespace platform::reactive {

// Index is where the item was inserted; items from there on moved up by one.
template <class T>
struct CollectionAddEvent {
  size_t Index;
  T Value;
  bool operator==(const CollectionAddEvent&) const = default;
};
// Index is the place the item had before removal; by the time of the event the next item, if there
// was one, sits there.
template <class T>
struct CollectionRemoveEvent {
  size_t Index;
  T Value;
  bool operator==(const CollectionRemoveEvent&) const = default;
};
template <class T>
struct CollectionReplaceEvent {
  size_t Index;
  T OldValue;
  T NewValue;
  bool operator==(const CollectionReplaceEvent&) const = default;
};
// NewIndex is the item's place in the finished list, counted after it was taken out of OldIndex.
template <class T>
struct CollectionMoveEvent {
  size_t OldIndex;
  size_t NewIndex;
  T Value;
  bool operator==(const CollectionMoveEvent&) const = default;
};

template <class T>
class ReactiveCollection : public IDisposable {
 public:
  ReactiveCollection() = default;
  ReactiveCollection(std::initializer_list<T> items) : items_(items), count_(detail::MakeCount(items_.size())) {}
  // The size is read from items_, not from the parameter, which has been moved from by then.
  explicit ReactiveCollection(std::vector<T> items)
      : items_(std::move(items)), count_(detail::MakeCount(items_.size())) {}
  ReactiveCollection(const ReactiveCollection&) = delete;
  ReactiveCollection& operator=(const ReactiveCollection&) = delete;
  ~ReactiveCollection() override = default;

  size_t Count() const { return items_.size(); }
  const T& operator[](size_t index) const { return items_[CheckIndex(index)]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& Items() const { return items_; }
  bool Contains(const T& item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
  std::optional<size_t> IndexOf(const T& item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return std::nullopt;
    return static_cast<size_t>(it - items_.begin());
  }

  void Add(T item) { InsertItem(items_.size(), std::move(item)); }
  void Insert(size_t index, T item) {
    // An index equal to the size is allowed and appends, so CheckIndex, which refuses it, does not
    // fit here.
    if (index > items_.size()) throw ArgumentOutOfRangeException("index");
    InsertItem(index, std::move(item));
  }
  bool Remove(const T& item) {
    auto index = IndexOf(item);
    if (!index) return false;
    RemoveAt(*index);
    return true;
  }
  void RemoveAt(size_t index) {
    CheckIndex(index);
    // Taken out before the erase, since the event still needs the value.
    T removed = std::move(items_[index]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    remove_.OnNext({index, removed});
    count_->Set(items_.size(), true);
  }
  // Replaces the item at `index`; announced also when equal.
  void Set(size_t index, T item) {
    CheckIndex(index);
    T old = std::exchange(items_[index], std::move(item));
    // The new value is copied from its slot because the parameter has been moved into it.
    replace_.OnNext({index, std::move(old), items_[index]});
  }
  void Move(size_t oldIndex, size_t newIndex) {
    CheckIndex(oldIndex);
    CheckIndex(newIndex);
    T item = std::move(items_[oldIndex]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(oldIndex));
    // newIndex applies to the list without the item: moving 0 to 2 in [a, b, c] erases to [b, c]
    // and inserts at 2, giving [b, c, a]. Equal indexes leave the order as it was but are still
    // announced. The size is the same afterwards, so the count stays silent.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(newIndex), item);
    move_.OnNext({oldIndex, newIndex, std::move(item)});
  }
  // Always announces a reset; the count only when it changed.
  void Clear() {
    // Noted before the clear; the cleared items get no remove events, only the one reset.
    bool hadItems = !items_.empty();
    items_.clear();
    reset_.OnNext(Unit{});
    if (hadItems) count_->Set(0, true);
  }

  Observable<CollectionAddEvent<T>> ObserveAdd() const { return add_.AsObservable(); }
  Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return remove_.AsObservable(); }
  Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return replace_.AsObservable(); }
  Observable<CollectionMoveEvent<T>> ObserveMove() const { return move_.AsObservable(); }
  Observable<Unit> ObserveReset() const { return reset_.AsObservable(); }
  // With `notifyCurrentCount` a subscriber hears the current count first.
  Observable<size_t> ObserveCountChanged(bool notifyCurrentCount = false) const {
    return detail::ObserveCount(count_, notifyCurrentCount);
  }

  // Completes every stream.
  void Dispose() override {
    // The items stay and can still be changed, but nobody hears of it; a later subscriber is
    // completed at once.
    add_.OnCompleted();
    remove_.OnCompleted();
    replace_.OnCompleted();
    move_.OnCompleted();
    reset_.OnCompleted();
    count_->observers.OnCompleted();
  }

 protected:
  // The one insertion hook, for both Add (at the end) and Insert. An override
  // that accepts the item calls this base version.
  virtual void InsertItem(size_t index, T item) {
    // The index must be at most the size and is not checked again here: Add passes the size itself
    // and Insert has checked. The item is copied into the list so that the original can move into
    // the event.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
    add_.OnNext({index, std::move(item)});
    count_->Set(items_.size(), true);
  }

 private:
  // Returns the index so that it can be used inside an expression. On an empty list even 0 is
  // refused.
  size_t CheckIndex(size_t index) const {
    if (index >= items_.size()) throw ArgumentOutOfRangeException("index");
    return index;
  }

  // Must stay declared before count_, whose initial value two constructors take from
  // items_.size().
  std::vector<T> items_;
  Subject<CollectionAddEvent<T>> add_;
  Subject<CollectionRemoveEvent<T>> remove_;
  Subject<CollectionReplaceEvent<T>> replace_;
  Subject<CollectionMoveEvent<T>> move_;
  Subject<Unit> reset_;
  std::shared_ptr<detail::CountCore> count_ = detail::MakeCount(0);
};

}  // namespace platform::reactive
