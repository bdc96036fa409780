#pragma once
// The storage engine's contract: items by key and class, created from stored
// rows, cached by 64-bit key and handed out shared. The virtual operations take
// the class's descriptor; the typed forms below convert the result.
#include <array>
#include <atomic>
#include <cstdint>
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
  template <class T>
  static std::shared_ptr<const IGridStorageKey> GetGridSKFromCache() { return GetGridSKFromCache(StorageTypeOf<T>()); }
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

// Created items by 64-bit Key; the versions are accepted and not used.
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
  void AddAll(std::span<const std::pair<StorageKeyPtr, StorageItemPtr>> entries) override;

 private:
  // Plain mutexes: every operation is short, and a reader-writer lock wakes
  // all its waiters on each release.
  // A line of its own for each: neighbouring shards are neighbouring
  // tables, which the preload workers fill at the same time.
  struct alignas(64) Shard {
    mutable std::mutex mutex;
    ItemsByKey<StorageItemPtr> data;
  };
  static constexpr size_t kShards = 256;
  // By the key's first byte, its table: a table's rows, texts and the table
  // itself share one shard, so threads preloading different tables touch
  // different shards and their cache lines stay on their own cores.
  Shard& ShardOf(int64_t key) const { return shards_[static_cast<uint64_t>(key) & 0xFF]; }

  mutable std::array<Shard, kShards> shards_;
};

}  // namespace Orvendal::BalanceStorage
