#pragma once
// Where a read that hands out a reference keeps an item it did not find in
// a longer-lived place (a row read before its table loaded its rows, a
// default row, a table the item cache does not hold): the last few such
// items of one class on the calling thread. A reference to one stays valid
// through at least the next kRecentItems - 1 such reads of that class on the
// same thread, which covers every use inside one statement; a caller that
// keeps the item longer copies the shared pointer.
#include <array>
#include <cstddef>
#include <memory>
#include <utility>

namespace Orvendal::BalanceStorage {

inline constexpr size_t kRecentItems = 16;

template <class T>
const std::shared_ptr<T>& KeepRecent(std::shared_ptr<T> item) {
  struct Ring {
    std::array<std::shared_ptr<T>, kRecentItems> items;
    size_t next = 0;
  };
  // On the heap, made on the thread's first such read of the class: as
  // thread storage (264 bytes for each of some 240 classes) every thread the
  // process starts would set it up.
  thread_local std::unique_ptr<Ring> owned;
  if (!owned) owned = std::make_unique<Ring>();
  Ring& ring = *owned;
  std::shared_ptr<T>& place = ring.items[ring.next];
  ring.next = (ring.next + 1) % kRecentItems;
  // The item it held is released after the new one is in place.
  std::shared_ptr<T> released = std::exchange(place, std::move(item));
  return place;
}

}  // namespace Orvendal::BalanceStorage
