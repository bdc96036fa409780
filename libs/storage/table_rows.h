#pragma once
// A table's loaded rows as the store answered them, for every table class
// alike: each stored row's 64-bit key, version and bytes, lent by the store
// with a few holders for them all, its values decoded into one block for the
// whole table, and the row object made only the first time the row is asked
// for. A preload then writes a few words and the values for each row instead
// of a row object, its key and their counts.
//
// Places are the rows' places in the order the engine put them (the rows it
// found cached first); a key place is the row's key's place in the table's
// key set. Filled by one thread before it is published; afterwards only the
// made rows change, each once, under the rows' own lock.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "libs/storage/base_storage_item.h"
#include "libs/storage/key_places.h"
#include "libs/storage/storage_item_instance.h"

namespace Orvendal::BalanceStorage {

// The table's row keys by key place, made when a row is made.
class ITableRowKeys {
 public:
  virtual StorageKeyPtr RowKeyAt(size_t keyPlace) const = 0;

 protected:
  ~ITableRowKeys() = default;
};

class TableRows final : public ICachedTableRows {
 public:
  // How the table's typed handle of a made row is kept: the table hands out
  // a reference to it (a std::shared_ptr of its row type) for its life. The
  // handles lie side by side, kHandleSize bytes each, in a block made with
  // the table's first row made.
  static constexpr size_t kHandleSize = sizeof(std::shared_ptr<IBaseStorageItem>);
  struct Handles {
    void (*Hold)(void* at, StorageItemPtr row);
    void (*Drop)(void* at);
    StorageItemPtr (*Item)(const void* at);
  };

  // `engine` and `log` are the table's, which outlives every making of a row.
  TableRows(const ITableRowKeys& keys, const Handles& handles, const StorageTypeInfo& rowType,
            const std::weak_ptr<IStorageItemInstance>& engine, const StorageLoggerPtr& log);
  ~TableRows();
  TableRows(const TableRows&) = delete;
  TableRows& operator=(const TableRows&) = delete;

  // ---- filling, before publication ----
  // Room for `count` rows of a key set of `keyCount` keys.
  void Reserve(size_t count, size_t keyCount);
  // A row the engine made (cached, or a default row).
  void AddMade(size_t keyPlace, int64_t key, StorageItemPtr row);
  // A stored row, lent; false, with the Error line a row's Init gives, where
  // a row would refuse the bytes.
  bool AddStored(size_t keyPlace, int64_t key, const RowView* bytes, int32_t version);
  // What keeps the stored rows' bytes valid, kept as long as the rows.
  void KeepHolders(std::vector<std::shared_ptr<const void>> holders);
  // Decodes the stored rows' values into the table's block and indexes the
  // key places: the last step before publication. A row whose decode throws
  // is left to decode on its first read, as a row of its own does.
  void Finish();

  // ---- reads ----
  size_t Count() const { return rows_.size(); }
  // The place of the row of key place `keyPlace` (kNone for none, or for kNone).
  size_t PlaceOfKeyPlace(size_t keyPlace) const {
    if (places_.empty()) return keyPlace < rows_.size() ? keyPlace : kNone;
    return keyPlace < places_.size() && places_[keyPlace] != kNoPlace ? places_[keyPlace] : kNone;
  }
  size_t KeyPlaceAt(size_t place) const { return keyPlaces_.empty() ? place : keyPlaces_[place]; }
  // The typed handle of the row at `place`, or null while it is not made.
  const void* MadeAt(size_t place) const {
    // The handles' block is stored before the first bit is set.
    if (!((made_[place >> 6].load(std::memory_order_acquire) >> (place & 63)) & 1)) return nullptr;
    return slots_.load(std::memory_order_relaxed) + place * kHandleSize;
  }
  // The typed handle of the row at `place`, made now where it was not.
  const void* Made(size_t place) const {
    if (const void* held = MadeAt(place)) return held;
    return Make(place);
  }
  // Each row's values decoded, and each row the engine made preloaded.
  void PreLoad() const;

  size_t PlaceOf(int64_t key) const override;
  StorageItemPtr RowAt(size_t place) const override { return handles_.Item(Made(place)); }
  int64_t KeyAt(size_t place) const override { return rows_[place].key; }

 private:
  static constexpr uint32_t kNoPlace = UINT32_MAX;
  struct DecodedValues;
  // A row's 64-bit key and the bytes the store lent for it; null bytes for a
  // row the engine made.
  struct Stored {
    int64_t key;
    const RowView* bytes;
  };
  struct KeyOfPlace {
    const std::vector<Stored>* rows;
    int64_t operator()(size_t place) const { return (*rows)[place].key; }
  };

  void Place(size_t keyPlace, const Stored& row);
  void KeepVersion(size_t place, int32_t version);
  int32_t VersionAt(size_t place) const { return versions_.empty() ? version_ : versions_[place]; }
  const void* Make(size_t place) const;
  // Under the making lock, or before publication: the handle of `row` made at `place`.
  const void* Keep(size_t place, StorageItemPtr row) const;

  const ITableRowKeys& rowKeys_;
  const Handles& handles_;
  const StorageTypeInfo& rowType_;
  const ClassColumns& columns_;
  const std::weak_ptr<IStorageItemInstance>& engine_;
  const StorageLoggerPtr& log_;
  size_t keyCount_ = 0;

  std::vector<Stored> rows_;
  // Place to key place and back; empty while every row's place is its key's.
  std::vector<uint32_t> keyPlaces_;
  std::vector<uint32_t> places_;
  PlaceIndex<int64_t> byKey_;
  std::vector<std::shared_ptr<const void>> holders_;
  // The stored rows' version: one for all of them, as the store file answers,
  // until one differs; then one a place.
  int32_t version_ = 0;
  bool versioned_ = false;
  std::vector<int32_t> versions_;
  // Kept by every row made from it, so it outlives the table if they do.
  std::shared_ptr<DecodedValues> values_;
  // A bit a place, set once its row's handle is made.
  std::unique_ptr<std::atomic<uint64_t>[]> made_;
  mutable std::atomic<unsigned char*> slots_{nullptr};
  mutable std::mutex makeMutex_;
};

}  // namespace Orvendal::BalanceStorage
