#pragma once
// The item cache's map from 64-bit keys to items: open addressing in one
// block, so caching a row adds no node of its own and dropping a store's
// items frees one block instead of a node per row. Linear probing; an erase
// moves the entries after it back, so there are no tombstones.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Orvendal::BalanceStorage {

template <class V>
class ItemsByKey {
 public:
  V* Find(int64_t key) {
    const size_t at = PlaceOf(key);
    return at == kNone ? nullptr : &slots_[at].value;
  }
  const V* Find(int64_t key) const { return const_cast<ItemsByKey*>(this)->Find(key); }

  // The entry of `key`, made with an empty value when there was none; true when made.
  std::pair<V*, bool> TryEmplace(int64_t key) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    for (size_t i = SlotOf(key);; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (!slot.used) {
        slot.used = true;
        slot.key = key;
        ++count_;
        return {&slot.value, true};
      }
      if (slot.key == key) return {&slot.value, false};
    }
  }

  // The erased value, or an empty one when the key had none.
  V Erase(int64_t key) {
    size_t hole = PlaceOf(key);
    if (hole == kNone) return V{};
    V erased = std::move(slots_[hole].value);
    // Entries after the hole whose home is not between the hole and them move into it.
    for (size_t i = (hole + 1) & mask_; slots_[i].used; i = (i + 1) & mask_) {
      const size_t home = SlotOf(slots_[i].key);
      const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
      if (stays) continue;
      slots_[hole] = std::move(slots_[i]);
      hole = i;
    }
    slots_[hole] = Slot{};
    --count_;
    return erased;
  }

  bool Contains(int64_t key) const { return PlaceOf(key) != kNone; }
  size_t size() const { return count_; }
  void swap(ItemsByKey& other) noexcept {
    slots_.swap(other.slots_);
    std::swap(mask_, other.mask_);
    std::swap(count_, other.count_);
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  struct Slot {
    int64_t key = 0;
    bool used = false;
    V value{};
  };

  // Keys of one table differ only above their first byte: mixed before they pick a slot.
  size_t SlotOf(int64_t key) const {
    return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
  }
  size_t PlaceOf(int64_t key) const {
    if (slots_.empty()) return kNone;
    for (size_t i = SlotOf(key);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (!slot.used) return kNone;
      if (slot.key == key) return i;
    }
  }
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.clear();
    slots_.resize(old.empty() ? 16 : old.size() * 2);
    mask_ = slots_.size() - 1;
    for (Slot& slot : old) {
      if (!slot.used) continue;
      size_t i = SlotOf(slot.key);
      while (slots_[i].used) i = (i + 1) & mask_;
      slots_[i] = std::move(slot);
    }
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t count_ = 0;
};

}  // namespace Orvendal::BalanceStorage
