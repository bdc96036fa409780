#pragma once
// Small maps from keys to places in a list: a table's keys and rows by their
// keys, and the requests that match keys by Key; and a bit for each place of
// such a list.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Orvendal::BalanceStorage {

// The first place of each key of an ordered list, in one block: open
// addressing over at least twice as many slots as places, so a table's key
// set and its rows make one allocation each (none for a few keys) instead of
// a node per key. A slot holds a place plus one (0 is empty), in 32 bits: a
// table has far fewer rows, and each of its keys pays for about two slots.
// The key itself is read from the list.
template <class K>
class PlaceIndex {
 public:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // The key's place, or kNone.
  template <class KeyAt>
  size_t Find(const K& key, const KeyAt& keyAt) const {
    if (size_ == 0) return kNone;
    const uint32_t* slots = Slots();
    for (size_t i = SlotOf(key);; i = (i + 1) & mask_) {
      const size_t slot = slots[i];
      if (slot == 0) return kNone;
      if (keyAt(slot - 1) == key) return slot - 1;
    }
  }
  // Room for `count` keys without growing.
  template <class KeyAt>
  void Reserve(size_t count, const KeyAt& keyAt) {
    size_t size = size_ == 0 ? 8 : size_;
    while (size < count * 2) size *= 2;
    if (size != size_) Grow(size, keyAt);
  }
  // False, leaving the index as it was, when the key is placed already.
  template <class KeyAt>
  bool Add(const K& key, size_t place, const KeyAt& keyAt) {
    if ((count_ + 1) * 2 > size_) Grow(size_ == 0 ? 8 : size_ * 2, keyAt);
    uint32_t* slots = Slots();
    for (size_t i = SlotOf(key);; i = (i + 1) & mask_) {
      uint32_t& slot = slots[i];
      if (slot == 0) {
        slot = static_cast<uint32_t>(place + 1);
        ++count_;
        return true;
      }
      if (keyAt(slot - 1) == key) return false;
    }
  }

 private:
  // The slots of a table of up to eight keys, as most tables are, lie in the
  // index itself: a table's key set and its loaded rows then allocate no
  // block for them. Which array holds them follows from the size alone, so
  // the index copies and moves as its members do.
  static constexpr size_t kInline = 16;
  uint32_t* Slots() { return size_ <= kInline ? inline_.data() : heap_.data(); }
  const uint32_t* Slots() const { return size_ <= kInline ? inline_.data() : heap_.data(); }

  size_t SlotOf(const K& key) const {
    // Keys of one table are often small consecutive numbers, which the
    // standard hash leaves as they are: mixed before they pick a slot.
    return static_cast<size_t>((static_cast<uint64_t>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
  }
  template <class KeyAt>
  void Grow(size_t size, const KeyAt& keyAt) {
    // The old slots go aside first: they may be the array the new ones take.
    const std::array<uint32_t, kInline> oldInline = inline_;
    const std::vector<uint32_t> oldHeap = std::move(heap_);
    const uint32_t* old = size_ <= kInline ? oldInline.data() : oldHeap.data();
    const size_t oldSize = size_;
    heap_.clear();
    if (size > kInline) heap_.assign(size, 0);
    else inline_.fill(0);
    size_ = size;
    mask_ = size - 1;
    uint32_t* slots = Slots();
    for (size_t from = 0; from < oldSize; ++from) {
      const uint32_t slot = old[from];
      if (slot == 0) continue;
      size_t i = SlotOf(keyAt(slot - 1));
      while (slots[i] != 0) i = (i + 1) & mask_;
      slots[i] = slot;
    }
  }

  std::array<uint32_t, kInline> inline_{};
  std::vector<uint32_t> heap_;
  size_t size_ = 0;
  size_t mask_ = 0;
  size_t count_ = 0;
};

// A bit for each place of a list, clear until set. The first 64 lie in the
// object itself: most tables have no more rows, and then need no block.
class PlaceBits {
 public:
  PlaceBits() = default;
  // Room for the places below `count`.
  explicit PlaceBits(size_t count) : more_(count > 64 ? (count - 1) / 64 : 0, 0) {}

  bool Test(size_t place) const {
    if (place < 64) return (first_ >> place) & 1;
    const size_t word = (place >> 6) - 1;
    return word < more_.size() && ((more_[word] >> (place & 63)) & 1);
  }
  void Set(size_t place, bool on = true) {
    const uint64_t bit = uint64_t{1} << (place & 63);
    uint64_t& word = place < 64 ? first_ : more_[(place >> 6) - 1];
    word = on ? word | bit : word & ~bit;
  }
  // `visit(place)` for each place whose bit is set, in order.
  template <class Visit>
  void ForEachSet(const Visit& visit) const {
    const auto each = [&](size_t base, uint64_t bits) {
      for (; bits != 0; bits &= bits - 1) visit(base + static_cast<size_t>(std::countr_zero(bits)));
    };
    each(0, first_);
    for (size_t word = 0; word < more_.size(); ++word) each((word + 1) * 64, more_[word]);
  }

 private:
  uint64_t first_ = 0;
  std::vector<uint64_t> more_;
};

}  // namespace Orvendal::BalanceStorage
