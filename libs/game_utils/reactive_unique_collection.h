#pragma once
// A reactive collection that refuses to insert an item it already holds:
// nothing is inserted and nothing is announced. Replacing by index is not
// guarded.
#include "platform/reactive/reactive_collection.h"

namespace Quellbay::Utils {

template <class T>
class ReactiveUniqueCollection final : public platform::reactive::ReactiveCollection<T> {
 protected:
  void InsertItem(size_t index, T item) override {
    if (this->Contains(item)) return;
    platform::reactive::ReactiveCollection<T>::InsertItem(index, std::move(item));
  }
};

}  // namespace Quellbay::Utils
