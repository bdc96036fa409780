#include "libs/storage/row_node_pool.h"

#include <cstdint>
#include <new>

namespace Orvendal::BalanceStorage {

void* RowNodePool::Take(size_t size) {
  if (size_ == 0) {
    if (size < sizeof(void*) || slots_ == 0) return nullptr;
    size_ = size;
    block_.reset(new std::byte[slots_ * size_]);
  }
  if (size != size_) return nullptr;
  if (free_) {
    void* slot = free_;
    free_ = *std::launder(static_cast<void**>(slot));
    return slot;
  }
  if (used_ == slots_) return nullptr;
  return block_.get() + size_ * used_++;
}

bool RowNodePool::Give(void* slot) noexcept {
  const auto at = reinterpret_cast<uintptr_t>(slot);
  const auto begin = reinterpret_cast<uintptr_t>(block_.get());
  if (!block_ || at < begin || at >= begin + slots_ * size_) return false;
  ::new (slot) void*(free_);
  free_ = slot;
  return true;
}

}  // namespace Orvendal::BalanceStorage
