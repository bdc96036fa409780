#pragma once
// Where the row map of a decoded store keeps its entries: one block of as
// many slots as the store announced, taken at the first entry. A load then
// makes one allocation for all its entries instead of one each, and the end
// of the map frees one block instead of leaving tens of thousands of small
// chunks for the allocator to merge at its next large request.
//
// A slot freed by an erase is reused by the next insert. Entries past the
// block, allocations of more than one object (the bucket array) and every
// map made without a pool use the heap, as do copies of a map: a copy is a
// map of its own.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

namespace Orvendal::BalanceStorage {

class RowNodePool {
 public:
  explicit RowNodePool(size_t slots) : slots_(slots) {}
  RowNodePool(const RowNodePool&) = delete;
  RowNodePool& operator=(const RowNodePool&) = delete;

  // A slot of `size` bytes; null when the pool is full or serves another size.
  void* Take(size_t size) {
    if (size != size_ && !Start(size)) return nullptr;
    if (free_) {
      void* slot = free_;
      free_ = *std::launder(static_cast<void**>(slot));
      return slot;
    }
    return used_ < slots_ ? block_.get() + size_ * used_++ : nullptr;
  }
  // False when `slot` is not one of the pool's.
  bool Give(void* slot) noexcept {
    const auto at = reinterpret_cast<uintptr_t>(slot);
    const auto begin = reinterpret_cast<uintptr_t>(block_.get());
    if (!block_ || at < begin || at >= begin + slots_ * size_) return false;
    ::new (slot) void*(free_);
    free_ = slot;
    return true;
  }

 private:
  // Sizes the block at the first request: false when one was sized already
  // or `size` cannot hold the link of a freed slot.
  bool Start(size_t size);

  const size_t slots_;
  size_t size_ = 0;
  size_t used_ = 0;
  std::unique_ptr<std::byte[]> block_;
  void* free_ = nullptr;
};

template <class T>
class RowNodeAllocator {
 public:
  using value_type = T;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  using is_always_equal = std::false_type;

  RowNodeAllocator() noexcept = default;
  explicit RowNodeAllocator(std::shared_ptr<RowNodePool> pool) noexcept : pool_(std::move(pool)) {}
  template <class U>
  RowNodeAllocator(const RowNodeAllocator<U>& other) noexcept : pool_(other.pool_) {}

  T* allocate(size_t n) {
    if (n == 1 && pool_ && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__)
      if (void* slot = pool_->Take(sizeof(T))) return static_cast<T*>(slot);
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, size_t n) noexcept {
    if (n == 1 && pool_ && pool_->Give(p)) return;
    std::allocator<T>().deallocate(p, n);
  }
  RowNodeAllocator select_on_container_copy_construction() const noexcept { return {}; }

  friend bool operator==(const RowNodeAllocator&, const RowNodeAllocator&) noexcept = default;

 private:
  template <class U>
  friend class RowNodeAllocator;
  std::shared_ptr<RowNodePool> pool_;
};

}  // namespace Orvendal::BalanceStorage
