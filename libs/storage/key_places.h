#pragma once
// A small map from 64-bit storage keys to places in a list, for the requests
// that match a table's keys by Key.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvendal::BalanceStorage {

// The first place of each 64-bit key in a list, in one block: open
// addressing over twice as many slots as places, so a table's request makes
// one allocation instead of a node per key. Keys of one table differ only
// above their first byte, so they are mixed before they pick a slot.
class PlaceByKey {
 public:
  explicit PlaceByKey(size_t count) {
    size_t slots = 2;
    while (slots < count * 2) slots *= 2;
    if (slots > kInline) {
      heap_.resize(slots);
      slots_ = heap_.data();
    }
    mask_ = slots - 1;
  }
  // The slots may be the object's own.
  PlaceByKey(const PlaceByKey&) = delete;
  PlaceByKey& operator=(const PlaceByKey&) = delete;
  // A key already placed keeps its first place: false then.
  bool Add(int64_t key, size_t place) {
    for (size_t i = SlotOf(key);; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (slot.place == kEmpty) {
        slot = {key, place};
        return true;
      }
      if (slot.key == key) return false;
    }
  }
  const size_t* Find(int64_t key) const {
    for (size_t i = SlotOf(key);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.place == kEmpty) return nullptr;
      if (slot.key == key) return &slot.place;
    }
  }

 private:
  static constexpr size_t kEmpty = static_cast<size_t>(-1);
  struct Slot {
    int64_t key = 0;
    size_t place = kEmpty;
  };
  size_t SlotOf(int64_t key) const {
    return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
  }

  // A request of a few keys, as most tables' are, keeps its slots inline and
  // allocates nothing.
  static constexpr size_t kInline = 16;

  std::array<Slot, kInline> inline_;
  std::vector<Slot> heap_;
  Slot* slots_ = inline_.data();
  size_t mask_ = 0;
};

}  // namespace Orvendal::BalanceStorage
