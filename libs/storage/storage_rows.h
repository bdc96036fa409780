#pragma once
// The store's rows by 64-bit key. The entries sit side by side in one block,
// in the order they came (a decode's is the file's, which is key order), and
// an open-addressed index of 8-byte slots finds them: a multiplicative hash
// over a power-of-two slot count, with the hash's upper half kept in each
// slot, so neither a search nor a move of the index reads an entry it does
// not compare. An insert writes its entry at the end of the block, so a
// decode writes the block in order and scatters only its small index.
//
// Rows decoded from a store file are lent by the map's own block (the file's
// buffer and the views into it, `RowBlock`): such an entry holds no count of
// its own, so a load and the end of a map touch no shared count per row. A
// lent row becomes a counted `RowBytes` only when it is handed out
// (`StoredRow::Share`), and an entry cannot be copied out of its map, so no
// lent row outlives the block that lends it.
//
// Iteration goes through the entries in their block's order; an erase moves
// the last entry into the freed place, and an insert may move them all.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "libs/storage/row_bytes.h"

namespace Orvendal::BalanceStorage {

class StorageRows;

// The rows of one decode from a file: its buffer and the views into it.
struct RowBlock : std::enable_shared_from_this<RowBlock> {
  explicit RowBlock(std::shared_ptr<const std::string> file, size_t rows)
      : buffer(std::move(file)), views(new std::byte[rows * sizeof(RowView)]) {}
  // The `i`th row's view, made in place (a view needs no destruction): the
  // block is not cleared first, which for a large store is a pass of its own.
  const RowView* Lend(size_t i, const uint8_t* data, size_t size) {
    return ::new (views.get() + i * sizeof(RowView)) RowView(data, size);
  }

  std::shared_ptr<const std::string> buffer;
  std::unique_ptr<std::byte[]> views;
};

// One entry's row: null is "no row".
class StoredRow {
 public:
  explicit operator bool() const { return row_ != nullptr; }
  const RowView& operator*() const { return *row_; }
  const RowView* operator->() const { return row_.get(); }
  const RowView* get() const { return row_.get(); }
  // The row as its holder keeps it: counted, valid after the map is gone.
  RowBytes Share() const { return block_ ? RowBytes(block_->shared_from_this(), row_.get()) : row_; }
  // Lent by the map's block, which then keeps the row; else the row is its own.
  bool Lent() const { return block_ != nullptr; }

 private:
  friend class StorageRows;
  StoredRow() = default;
  explicit StoredRow(RowBytes row) : row_(std::move(row)) {}
  // Lent by `block`: the view is held without a count.
  StoredRow(const RowView* view, const RowBlock* block) : row_(RowBytes(), view), block_(block) {}
  StoredRow(const StoredRow&) = default;
  StoredRow(StoredRow&&) noexcept = default;
  StoredRow& operator=(const StoredRow&) = default;
  StoredRow& operator=(StoredRow&&) noexcept = default;

  RowBytes row_;
  const RowBlock* block_ = nullptr;
};

struct StorageRowsEntry {
  const int64_t first;
  StoredRow second;
};

class StorageRows {
 public:
  using key_type = int64_t;
  using value_type = StorageRowsEntry;
  using size_type = size_t;
  using const_iterator = const StorageRowsEntry*;
  using iterator = const_iterator;

  StorageRows() = default;
  StorageRows(const StorageRows& other);
  StorageRows(StorageRows&& other) noexcept { swap(other); }
  StorageRows& operator=(const StorageRows& other);
  StorageRows& operator=(StorageRows&& other) noexcept;
  ~StorageRows();
  void swap(StorageRows& other) noexcept;

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const_iterator begin() const { return entries_; }
  const_iterator end() const { return entries_ + size_; }

  const_iterator find(int64_t key) const;
  size_t count(int64_t key) const { return find(key) != end() ? 1 : 0; }
  bool contains(int64_t key) const { return count(key) != 0; }
  // Throws std::out_of_range for a key the map does not hold.
  const StoredRow& at(int64_t key) const;

  std::pair<const_iterator, bool> emplace(int64_t key, RowBytes row);
  std::pair<const_iterator, bool> insert_or_assign(int64_t key, RowBytes row);
  size_t erase(int64_t key);
  void clear() noexcept;
  // Room for `count` entries without moving any.
  void reserve(size_t count);

  // Rows lent by `block`, which the map keeps from now on.
  void Keep(std::shared_ptr<const RowBlock> block) { block_ = std::move(block); }
  // The row at `view`, lent by the kept block; replaces the key's row.
  void AssignLent(int64_t key, const RowView* view);
  // Starts the fetch of the index slot where `key` would go, for a caller
  // that knows its next keys before it places them; only once room is
  // reserved (the map has an index). No test of that here: with one, g++
  // drops the fetch.
  void Prefetch(int64_t key) const { __builtin_prefetch(&index_[Home(static_cast<uint32_t>(Mix(key) >> 32))]); }

 private:
  struct Place {
    size_t slot;   // in the index
    size_t entry;  // `size_` when the key is not held
  };
  static uint64_t Mix(int64_t key) { return static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull; }
  size_t Home(uint32_t tag) const { return tag >> (shift_ - 32); }
  Place Search(int64_t key) const;
  // The entry of `key`, made (and left unconstructed) when the key is new.
  std::pair<size_t, bool> Slot(int64_t key);
  void Put(size_t entry, int64_t key, StoredRow&& row);
  void Drop(size_t entry) noexcept;
  void GrowEntries(size_t capacity);
  void RehashIndex(size_t capacity);
  void Release() noexcept;

  StorageRowsEntry* entries_ = nullptr;
  size_t entryCapacity_ = 0;
  size_t size_ = 0;
  // A slot is 0 when free, else the upper half of its key's hash over the
  // entry's place plus one.
  uint64_t* index_ = nullptr;
  size_t capacity_ = 0;  // zero or a power of two, at least 8
  unsigned shift_ = 64;
  // Entries that own their row (a count to drop at the end); while none do,
  // the end of the map frees its block without visiting the entries.
  size_t owning_ = 0;
  std::shared_ptr<const RowBlock> block_;
};

}  // namespace Orvendal::BalanceStorage
