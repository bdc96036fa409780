#pragma once
// The storage engine's contract: items by key and class, created from stored
// rows, cached by 64-bit key and handed out shared. The virtual operations take
// the class's descriptor; the typed forms below convert the result.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "libs/storage/base_storage_item.h"
#include "libs/storage/items_by_key.h"
#include "libs/storage/key_places.h"
#include "libs/storage/storage_persistence.h"
#include "platform/system/exceptions.h"

namespace Orvendal::BalanceStorage {

using StorageItemPtr = std::shared_ptr<IBaseStorageItem>;

namespace detail {
template <class T>
std::shared_ptr<T> CastItem(StorageItemPtr item) {
  // An item of exactly T, the usual case, is found without a search of the
  // class graph: the most derived object is the T.
  if constexpr (std::is_polymorphic_v<T> && !std::is_abstract_v<T>) {
    if (const IBaseStorageItem* object = item.get(); object && typeid(*object) == typeid(T)) {
      T* exact = static_cast<T*>(dynamic_cast<void*>(item.get()));
      return std::shared_ptr<T>(std::move(item), exact);
    }
  }
  auto typed = std::dynamic_pointer_cast<T>(std::move(item));
  if (!typed) throw platform::InvalidCastException();
  return typed;
}
}  // namespace detail

// Advances whenever an item cache drops or replaces an item and whenever the
// facade is pointed at an engine: a table that the item cache held at one
// value is the table the facade hands out for as long as the value stays.
class ItemCacheGeneration {
 public:
  static uint64_t Current() { return value_.load(std::memory_order_acquire); }
  static void Advance() { value_.fetch_add(1, std::memory_order_acq_rel); }

 private:
  // 0 is never current, so an empty slot never matches.
  static inline std::atomic<uint64_t> value_{1};
};

// The storage key of each table class, made once from a throwaway instance.
class GridKeyCache {
 public:
  static std::shared_ptr<const IGridStorageKey> GetGridSKFromCache(const StorageTypeInfo& t);
  // The same key, kept for the process: a read of the table passes it on
  // without a copy of its own.
  static const StorageKeyPtr& GridStorageKeyOf(const StorageTypeInfo& t);
  template <class T>
  static std::shared_ptr<const IGridStorageKey> GetGridSKFromCache() { return GetGridSKFromCache(StorageTypeOf<T>()); }
};

// A table's loaded rows as the item cache answers them while it holds the
// table: one entry for the table instead of one for each of its rows. Places
// are the rows' places among the table's loaded rows; a table that hands
// this out never changes it again, but for making a row the first time it
// is asked for (RowAt, which takes no lock of the engine's).
class ICachedTableRows {
 public:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  // The place of the row of `key`, or kNone.
  virtual size_t PlaceOf(int64_t key) const = 0;
  virtual StorageItemPtr RowAt(size_t place) const = 0;
  virtual int64_t KeyAt(size_t place) const = 0;

 protected:
  ~ICachedTableRows() = default;
};

// One table's request as the engine answers it: the table lends its keys by
// place, and the engine puts each row, in GetAllInner's order (the cached ones
// first), with its key's place, so the table keeps its loaded rows in place
// instead of from a list of the answer. A stored row comes as its bytes and
// version, for the table to make the row from when it is first asked for.
class ITableRowsSink {
 public:
  virtual const IStorageKey<>& KeyRefAt(size_t place) const = 0;
  // The shared key a row of place `place` is bound to.
  virtual StorageKeyPtr KeyAt(size_t place) const = 0;
  // `cached`: the row came from the item cache; the others are the table's to hold.
  virtual void Put(size_t place, StorageItemPtr row, bool cached) = 0;
  // The stored row of place `place`, not cached, lent (the persistence's
  // LendKeysInto): valid while the holders given to KeepHolders are kept.
  // False, with the Error line a row's Init gives, where a row refuses the
  // bytes: the key then gets a default row, as a row that failed its Init does.
  virtual bool PutStored(size_t place, const RowView* bytes, int32_t version) = 0;
  // What keeps the stored rows put valid; given once, after they were put.
  virtual void KeepHolders(std::vector<std::shared_ptr<const void>> holders) = 0;

 protected:
  ~ITableRowsSink() = default;
};

class IStorageItemInstance {
 public:
  virtual ~IStorageItemInstance() = default;

  // The storage facade's language of the calling flow.
  virtual std::string Language() const = 0;
  virtual std::shared_ptr<IGridStorageItem> GetGrid(const StorageTypeInfo& t, int32_t storageVersion,
                                                    std::optional<int32_t> storageItemVersion = std::nullopt) = 0;
  virtual StorageItemPtr Get(const StorageKeyPtr& key, const StorageTypeInfo& t, int32_t storageVersion,
                             std::optional<int32_t> storageItemVersion = std::nullopt) = 0;
  virtual StorageItemPtr GetDefault(const StorageKeyPtr& key, const StorageTypeInfo& t, int32_t storageVersion) = 0;
  // One item per key, in insertion order: cached rows, rows made from stored
  // bytes, default rows, each group in the order of `keys`.
  virtual std::vector<std::pair<StorageKeyPtr, StorageItemPtr>> GetAllInner(const KeySet& keys, const StorageTypeInfo& t,
                                                                            int32_t storageVersion) = 0;
  // GetAllInner for a table's `count` own keys, lent by place through
  // `sink`, each row put to it, the stored ones as bytes. Nothing is cached
  // until the table, having kept its loaded rows, hands the rows it is to
  // hold to HoldRows.
  virtual void GetRowsAt(size_t count, ITableRowsSink& sink, const StorageTypeInfo& t, int32_t storageVersion) = 0;
  // The item cache answers the rows at places [first, end) from `rows` for
  // as long as it holds `table` under `tableKey`; a table it does not hold
  // has them cached one by one, as GetAllInner does.
  virtual void HoldRows(const IBaseStorageItem& table, int64_t tableKey, const ICachedTableRows& rows, size_t first,
                        size_t end) = 0;
  // A delta: the keys it changes leave the item cache, and so does the
  // table of each row among them, to be made anew with the new rows.
  virtual void Remove(std::span<const int64_t> keys) = 0;
  virtual void Set(const UpdatedRows& updated, int32_t storageVersion) = 0;
  // Whether the item cache holds exactly `item` under `key`.
  virtual bool IsCached(const IStorageKey<>& key, const IBaseStorageItem* item) const = 0;

  template <class T>
  std::shared_ptr<T> GetGrid(int32_t storageVersion) {
    return Get<T>(GridKeyCache::GetGridSKFromCache<T>(), storageVersion);
  }
  template <class T>
  std::shared_ptr<T> Get(const StorageKeyPtr& key, int32_t storageVersion,
                         std::optional<int32_t> storageItemVersion = std::nullopt) {
    return detail::CastItem<T>(Get(key, StorageTypeOf<T>(), storageVersion, storageItemVersion));
  }
  // Keyed by each key's InnerKey; every key must be an IStorageKey<TKey>.
  template <class TKey, class T>
  std::vector<std::pair<TKey, std::shared_ptr<T>>> GetAllInner(const KeySet& keys, int32_t storageVersion) {
    std::vector<std::pair<TKey, std::shared_ptr<T>>> result;
    auto items = GetAllInner(keys, StorageTypeOf<T>(), storageVersion);
    result.reserve(items.size());
    for (auto& [key, item] : items) {
      const auto* typedKey = dynamic_cast<const IStorageKey<TKey>*>(key.get());
      if (!typedKey) throw platform::InvalidCastException();
      result.emplace_back(typedKey->InnerKey(), detail::CastItem<T>(std::move(item)));
    }
    return result;
  }
};

// Created items by 64-bit Key; the versions are accepted and not used. A
// table's rows may be held as one entry with the table (HoldRows): they are
// answered, dropped and replaced one by one all the same, and dropping or
// replacing the table leaves them cached.
class IStorageInstanceCache {
 public:
  virtual ~IStorageInstanceCache() = default;
  virtual bool TryGetInstance(const IStorageKey<>& key, int32_t version, StorageItemPtr& obj) const = 0;
  virtual StorageItemPtr Add(const IStorageKey<>& key, int32_t version, StorageItemPtr item) = 0;
  virtual bool TryRemove(int64_t key) = 0;
  virtual void Clear() = 0;

  // The cached item of each key at its place in `items` (left empty where
  // none); the count found. One request for a table's keys.
  virtual size_t TryGetInstances(std::span<const StorageKeyPtr> keys, std::span<StorageItemPtr> items) const {
    size_t found = 0;
    for (size_t i = 0; i < keys.size(); ++i) found += TryGetInstance(*keys[i], 0, items[i]) ? 1 : 0;
    return found;
  }
  // Add for each entry, in order.
  virtual void AddAll(std::span<const std::pair<StorageKeyPtr, StorageItemPtr>> entries) {
    for (const auto& [key, item] : entries) Add(*key, 0, item);
  }
  // TryGetInstances for keys lent by place.
  virtual size_t TryGetInstancesAt(KeyRefs keys, std::span<StorageItemPtr> items) const {
    size_t found = 0;
    for (size_t i = 0; i < keys.size(); ++i) found += TryGetInstance(*keys[i], 0, items[i]) ? 1 : 0;
    return found;
  }
  // The rows at places [first, end) of `rows` answered while `table` is the
  // item under `tableKey`. By default each is added by its key.
  virtual void HoldRows(const IBaseStorageItem& table, int64_t tableKey, const ICachedTableRows& rows, size_t first,
                        size_t end) {
    static_cast<void>(table);
    static_cast<void>(tableKey);
    for (size_t place = first; place < end; ++place) Add(StorageKey<>(rows.KeyAt(place)), 0, rows.RowAt(place));
  }
};

// Sharded by key, so that the preload workers filling it do not queue on one lock.
class StorageInstanceCache final : public IStorageInstanceCache {
 public:
  bool TryGetInstance(const IStorageKey<>& key, int32_t version, StorageItemPtr& obj) const override;
  StorageItemPtr Add(const IStorageKey<>& key, int32_t version, StorageItemPtr item) override;
  bool TryRemove(int64_t key) override;
  void Clear() override;
  // A table's keys share a shard: each run of keys of one shard takes its lock once.
  size_t TryGetInstances(std::span<const StorageKeyPtr> keys, std::span<StorageItemPtr> items) const override;
  size_t TryGetInstancesAt(KeyRefs keys, std::span<StorageItemPtr> items) const override;
  void AddAll(std::span<const std::pair<StorageKeyPtr, StorageItemPtr>> entries) override;
  // One entry for the table and a bit for each of its rows instead of an
  // entry for each row.
  void HoldRows(const IBaseStorageItem& table, int64_t tableKey, const ICachedTableRows& rows, size_t first,
                size_t end) override;

 private:
  // The rows a held table answers for, a bit for each of its places; the
  // first 64 need no allocation, which covers most tables.
  struct HeldRows {
    const ICachedTableRows* rows = nullptr;
    PlaceBits held;
  };
  // Plain mutexes: every operation is short, and a reader-writer lock wakes
  // all its waiters on each release.
  // A line of its own for each: neighbouring shards are neighbouring
  // tables, which the preload workers fill at the same time.
  // A key other than a table's is either in `data` or held by its table in
  // `table` (the shard's one table key is its index, and while a table's
  // rows are held, its item in `data` is that table), never both; only the
  // shard's lock reads or changes either.
  struct alignas(64) Shard {
    mutable std::mutex mutex;
    ItemsByKey<StorageItemPtr> data;
    HeldRows table;
    // The item of the shard's own table key, its index (a key below 256),
    // beside `data`: every table has one, and a shard that holds only its
    // table and the table's rows then needs no block of slots.
    StorageItemPtr own;

    bool Find(int64_t key, StorageItemPtr& item) const;
    // Each returns the items it let go of into `released`, to be freed after the lock.
    // True when `item` replaced another item.
    bool Put(int64_t key, StorageItemPtr item, std::vector<StorageItemPtr>& released);
    bool Drop(int64_t key, std::vector<StorageItemPtr>& released);

    static bool IsOwn(int64_t key) { return (key & 0xFF) == key; }
    // The entry of `key` in `own` or `data`, or null.
    const StorageItemPtr* EntryOf(int64_t key) const { return IsOwn(key) ? (own ? &own : nullptr) : data.Find(key); }
    StorageItemPtr& Emplace(int64_t key) { return IsOwn(key) ? own : *data.TryEmplace(key).first; }
    StorageItemPtr Erase(int64_t key) { return IsOwn(key) ? std::exchange(own, nullptr) : data.Erase(key); }

   private:
    // The held record of the table of `key`'s first byte and the key's place in it, if held.
    const HeldRows* HolderOf(int64_t key, size_t& place) const;
    // A table's held rows become entries of their own, as they were before the table held them.
    void Release(int64_t tableKey);
  };
  template <class KeyAt>
  size_t FindAll(size_t count, const KeyAt& keyAt, std::span<StorageItemPtr> items) const;
  // One for each table id: a shard holds one table's rows at the most.
  static constexpr size_t kShards = 256;
  // By the key's first byte, its table: a table's rows, texts and the table
  // itself share one shard, so threads preloading different tables touch
  // different shards and their cache lines stay on their own cores.
  Shard& ShardOf(int64_t key) const { return shards_[static_cast<uint64_t>(key) & 0xFF]; }

  mutable std::array<Shard, kShards> shards_;
};

}  // namespace Orvendal::BalanceStorage
