#pragma once
// The item cache's map from 64-bit keys to items: open addressing in one
// block, so caching a row adds no node of its own and dropping a store's
// items frees one block instead of a node per row. Linear probing; an erase
// moves the entries after it back, so there are no tombstones. Which slots
// are taken is a bit each beside the slots: a flag in the slot would pad it
// by a word, which every cached row pays twice over.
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
    if ((count_ + 1) * 2 > slots_.size()) Grow(slots_.empty() ? 16 : slots_.size() * 2);
    for (size_t i = SlotOf(key);; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (!Used(i)) {
        SetUsed(i, true);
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
    for (size_t i = (hole + 1) & mask_; Used(i); i = (i + 1) & mask_) {
      const size_t home = SlotOf(slots_[i].key);
      const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
      if (stays) continue;
      slots_[hole] = std::move(slots_[i]);
      hole = i;
    }
    slots_[hole] = Slot{};
    SetUsed(hole, false);
    --count_;
    return erased;
  }

  // Room for `more` entries beyond the present ones without growing.
  void Reserve(size_t more) {
    size_t size = slots_.empty() ? 16 : slots_.size();
    while ((count_ + more) * 2 > size) size *= 2;
    if (size > slots_.size()) Grow(size);
  }

  bool Contains(int64_t key) const { return PlaceOf(key) != kNone; }
  size_t size() const { return count_; }
  void swap(ItemsByKey& other) noexcept {
    slots_.swap(other.slots_);
    used_.swap(other.used_);
    std::swap(mask_, other.mask_);
    std::swap(count_, other.count_);
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  struct Slot {
    int64_t key = 0;
    V value{};
  };

  bool Used(size_t i) const { return (used_[i >> 6] >> (i & 63)) & 1; }
  void SetUsed(size_t i, bool used) {
    const uint64_t bit = uint64_t{1} << (i & 63);
    used_[i >> 6] = used ? used_[i >> 6] | bit : used_[i >> 6] & ~bit;
  }

  // Keys of one table differ only above their first byte: mixed before they pick a slot.
  size_t SlotOf(int64_t key) const {
    return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
  }
  size_t PlaceOf(int64_t key) const {
    if (slots_.empty()) return kNone;
    for (size_t i = SlotOf(key);; i = (i + 1) & mask_) {
      if (!Used(i)) return kNone;
      if (slots_[i].key == key) return i;
    }
  }
  void Grow(size_t size) {
    std::vector<Slot> old = std::move(slots_);
    const std::vector<uint64_t> oldUsed = std::move(used_);
    slots_.clear();
    slots_.resize(size);
    used_.assign((slots_.size() + 63) / 64, 0);
    mask_ = slots_.size() - 1;
    for (size_t from = 0; from < old.size(); ++from) {
      if (!((oldUsed[from >> 6] >> (from & 63)) & 1)) continue;
      size_t i = SlotOf(old[from].key);
      while (Used(i)) i = (i + 1) & mask_;
      slots_[i] = std::move(old[from]);
      SetUsed(i, true);
    }
  }

  std::vector<Slot> slots_;
  std::vector<uint64_t> used_;
  size_t mask_ = 0;
  size_t count_ = 0;
};

}  // namespace Orvendal::BalanceStorage
