#pragma once
// The facade's slow path of a table read, compiled by the family sources only
// (table_family.h includes this), once per table.
#include <memory>
#include <type_traits>
#include <utility>

#include "libs/storage/recent_items.h"
#include "libs/storage/storage.h"

namespace Orvendal::BalanceStorage {

// Emitted wherever a family compiles it, also where each use is inlined, so
// that the readers link to it.
template <class T>
[[gnu::used]] const std::shared_ptr<T>& Storage::Refill() {
  // The table the calling thread's slot points to.
  thread_local std::shared_ptr<T> held;
  Fetched fetched = FetchGrid(StorageTypeOf<T>());
  std::shared_ptr<T> table = detail::CastItem<T>(std::move(fetched.table));
  // A table the cache does not hold is made anew on every read.
  if (!fetched.cached) return KeepRecent(std::move(table));
  // Replaced within a statement that still uses the old table, which stays alive.
  if (held) KeepRecent(std::move(held));
  held = std::move(table);
  Slot<T>& slot = SlotOf<T>();
  slot.table = &held;
  slot.generation = fetched.generation;
  return held;
}

namespace detail {
// Has a family source compile T's table read slow path when T is a table.
template <class T>
constexpr void CompileTableRead() {
  if constexpr (std::is_base_of_v<IGridStorageItem, T> && !std::is_abstract_v<T>) static_cast<void>(&Storage::Refill<T>);
}
}  // namespace detail

}  // namespace Orvendal::BalanceStorage
