/*
 * A hash map from 64-bit keys to rows, kept as a dense entry array plus a separate open-addressed
 * index with linear probing. An index slot holds a 32-bit hash tag above the entry number plus
 * one, and zero means free. Slot reserves an entry and its index slot, and the caller must then
 * build the entry with Put; Drop ends an entry without touching the index or size_. owning_ counts
 * the entries without a block pointer, which lets Release skip the walk when all rows are lent.
 */
#include "libs/storage/storage_rows.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace Orvendal::BalanceStorage {

namespace {
constexpr size_t kMinCapacity = 8;
constexpr uint64_t kEntryMask = 0xFFFFFFFFull;

// Index slots for `count` entries at a load of at most seven eighths.
size_t CapacityFor(size_t count) {
  // The result is a power of two, as the probe masks need, and leaves a free slot to end each
  // probe: 7 entries fit in 8 slots, 8 need 16 and 15 need 32.
  size_t capacity = kMinCapacity;
  while (capacity - capacity / 8 < count) capacity *= 2;
  return capacity;
}

// 64 less the base-two logarithm of the capacity: 8 slots give 61, so the top three hash bits
// choose the home slot.
unsigned ShiftFor(size_t capacity) {
  unsigned shift = 64;
  for (size_t c = capacity; c > 1; c >>= 1) --shift;
  return shift;
}

uint32_t TagOf(uint64_t slot) { return static_cast<uint32_t>(slot >> 32); }
size_t EntryOf(uint64_t slot) { return static_cast<size_t>(slot & kEntryMask) - 1; }
// The added one keeps entry 0 with tag 0 apart from a free slot. It must fit the low 32 bits, or
// it would spill into the tag.
uint64_t SlotOf(uint32_t tag, size_t entry) { return (uint64_t{tag} << 32) | (entry + 1); }
}  // namespace

StorageRows::StorageRows(const StorageRows& other) : block_(other.block_) {
  if (other.size_ == 0) return;
  GrowEntries(other.size_);
  // Put counts the owning entries afresh, so owning_ is not copied from the other map.
  for (size_t i = 0; i < other.size_; ++i) Put(i, other.entries_[i].first, StoredRow(other.entries_[i].second));
  size_ = other.size_;
  // The entries kept their places, so the index is the other's.
  index_ = new uint64_t[other.capacity_];
  std::memcpy(index_, other.index_, other.capacity_ * sizeof(uint64_t));
  capacity_ = other.capacity_;
  shift_ = other.shift_;
}

StorageRows& StorageRows::operator=(const StorageRows& other) {
  if (this != &other) {
    // The copy is finished before anything here changes, so a throw leaves this map as it was; the
    // old contents go with the temporary.
    StorageRows copy(other);
    swap(copy);
  }
  return *this;
}

StorageRows& StorageRows::operator=(StorageRows&& other) noexcept {
  if (this != &other) {
    StorageRows taken(std::move(other));
    swap(taken);
  }
  return *this;
}

StorageRows::~StorageRows() { Release(); }

void StorageRows::swap(StorageRows& other) noexcept {
  std::swap(entries_, other.entries_);
  std::swap(entryCapacity_, other.entryCapacity_);
  std::swap(size_, other.size_);
  std::swap(index_, other.index_);
  std::swap(capacity_, other.capacity_);
  std::swap(shift_, other.shift_);
  std::swap(owning_, other.owning_);
  std::swap(block_, other.block_);
}

// A miss gives entry size_, hence the past-the-end position.
StorageRows::const_iterator StorageRows::find(int64_t key) const { return entries_ + Search(key).entry; }

const StoredRow& StorageRows::at(int64_t key) const {
  const size_t entry = Search(key).entry;
  if (entry == size_) throw std::out_of_range("No stored row of key " + std::to_string(key) + ".");
  return entries_[entry].second;
}

std::pair<StorageRows::const_iterator, bool> StorageRows::emplace(int64_t key, RowBytes row) {
  const auto [entry, fresh] = Slot(key);
  if (fresh) Put(entry, key, StoredRow(std::move(row)));
  return {entries_ + entry, fresh};
}

std::pair<StorageRows::const_iterator, bool> StorageRows::insert_or_assign(int64_t key, RowBytes row) {
  const auto [entry, fresh] = Slot(key);
  // The old entry must end before Put builds over it, which also keeps owning_ right. The key
  // keeps its entry and its index slot.
  if (!fresh) Drop(entry);
  Put(entry, key, StoredRow(std::move(row)));
  return {entries_ + entry, fresh};
}

void StorageRows::AssignLent(int64_t key, const RowView* view) {
  const auto [entry, fresh] = Slot(key);
  if (!fresh) Drop(entry);
  Put(entry, key, StoredRow(view, block_.get()));
}

size_t StorageRows::erase(int64_t key) {
  const Place place = Search(key);
  if (place.entry == size_) return 0;
  // Linear probing without tombstones: every later slot of the run whose
  // home is not between the hole and itself moves back into the hole.
  const size_t mask = capacity_ - 1;
  size_t hole = place.slot;
  for (size_t at = (hole + 1) & mask; index_[at] != 0; at = (at + 1) & mask) {
    const size_t home = Home(TagOf(index_[at]));
    // The two cases allow for a run that wraps. With 8 slots, take slots 6, 7, 0 with homes 6, 6,
    // 7 and erase slot 6: slot 7 moves to 6, slot 0 moves to 7, and slot 0 becomes free. Without
    // these moves a probe would stop at the hole and miss later keys.
    const bool stays = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
    if (stays) continue;
    index_[hole] = index_[at];
    hole = at;
  }
  index_[hole] = 0;

  // The last entry fills the erased one's place.
  Drop(place.entry);
  const size_t last = size_ - 1;
  if (place.entry != last) {
    const int64_t moved = entries_[last].first;
    // The last entry's index slot has to be found while its key is still in place. The erased key
    // is already out of the index, so this search cannot reach the dropped entry. Erasing A from
    // A, B, C leaves C, B: the order changes.
    const Place from = Search(moved);
    Put(place.entry, moved, std::move(entries_[last].second));
    Drop(last);
    index_[from.slot] = SlotOf(TagOf(index_[from.slot]), place.entry);
  }
  --size_;
  return 1;
}

void StorageRows::clear() noexcept {
  // The temporary takes both arrays and the block and frees its hold on them at once, so no
  // capacity is kept.
  StorageRows().swap(*this);
}

void StorageRows::reserve(size_t count) {
  if (count > entryCapacity_) GrowEntries(count);
  if (const size_t capacity = CapacityFor(count); capacity > capacity_) RehashIndex(capacity);
}

StorageRows::Place StorageRows::Search(int64_t key) const {
  // An empty map may have no index yet, so the slot returned here means nothing.
  if (size_ == 0) return {0, size_};
  const uint64_t hash = Mix(key);
  const auto tag = static_cast<uint32_t>(hash >> 32);
  const size_t mask = capacity_ - 1;
  for (size_t at = Home(tag);; at = (at + 1) & mask) {
    const uint64_t slot = index_[at];
    if (slot == 0) return {at, size_};
    // The tag is compared first so that an entry is read only on a likely match; the full key then
    // settles keys that share a tag.
    if (TagOf(slot) == tag && entries_[EntryOf(slot)].first == key) return {at, EntryOf(slot)};
  }
}

std::pair<size_t, bool> StorageRows::Slot(int64_t key) {
  // Room first, so that the probe that misses the key ends at its free slot.
  if (size_ == entryCapacity_) GrowEntries(entryCapacity_ ? entryCapacity_ * 2 : kMinCapacity);
  // With 8 slots the eighth entry triggers growth to 16, and a capacity of 0 grows to 8. This
  // happens before the key is looked up, so even a call that finds its key can move entries and
  // invalidate earlier iterators.
  if (size_ + 1 > capacity_ - capacity_ / 8) RehashIndex(CapacityFor(size_ + 1));
  const auto tag = static_cast<uint32_t>(Mix(key) >> 32);
  const size_t mask = capacity_ - 1;
  size_t at = Home(tag);
  for (uint64_t slot; (slot = index_[at]) != 0; at = (at + 1) & mask)
    if (TagOf(slot) == tag && entries_[EntryOf(slot)].first == key) return {EntryOf(slot), false};
  // From here the index names an entry that is still raw memory, until the caller's Put.
  index_[at] = SlotOf(tag, size_);
  return {size_++, true};
}

// Into a free place, or one whose entry was just dropped.
void StorageRows::Put(size_t entry, int64_t key, StoredRow&& row) {
  if (!row.block_) ++owning_;
  ::new (static_cast<void*>(&entries_[entry])) StorageRowsEntry{key, std::move(row)};
}

void StorageRows::Drop(size_t entry) noexcept {
  if (!entries_[entry].second.block_) --owning_;
  entries_[entry].~StorageRowsEntry();
}

void StorageRows::GrowEntries(size_t capacity) {
  auto* entries = static_cast<StorageRowsEntry*>(::operator new(capacity * sizeof(StorageRowsEntry)));
  // Entries keep their numbers, so the index stays valid, and owning_ is unchanged because Put and
  // Drop are not used. The new capacity must be at least size_.
  for (size_t i = 0; i < size_; ++i) {
    ::new (static_cast<void*>(&entries[i])) StorageRowsEntry{entries_[i].first, std::move(entries_[i].second)};
    entries_[i].~StorageRowsEntry();
  }
  ::operator delete(std::exchange(entries_, entries));
  entryCapacity_ = capacity;
}

void StorageRows::RehashIndex(size_t capacity) {
  auto* index = new uint64_t[capacity]();
  const unsigned shift = ShiftFor(capacity);
  const size_t mask = capacity - 1;
  for (size_t from = 0; from < capacity_; ++from) {
    const uint64_t slot = index_[from];
    if (slot == 0) continue;
    // The tag alone gives the new home, so no key is read or hashed again: for 16 slots the shift
    // is 60 - 32 = 28, leaving the tag's top four bits.
    size_t at = TagOf(slot) >> (shift - 32);
    while (index[at] != 0) at = (at + 1) & mask;
    index[at] = slot;
  }
  delete[] std::exchange(index_, index);
  capacity_ = capacity;
  shift_ = shift;
}

// Leaves the members pointing at freed memory, so it may only be the last step of an object's
// life.
void StorageRows::Release() noexcept {
  // Lent entries hold no count and nothing else to end: with no owning
  // entry left, the entries go without a walk over them.
  if (owning_ != 0)
    for (size_t i = 0; i < size_; ++i) entries_[i].~StorageRowsEntry();
  ::operator delete(entries_);
  delete[] index_;
}

}  // namespace Orvendal::BalanceStorage
