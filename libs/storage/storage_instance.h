#pragma once
// The storage engine: items from the item cache, or created from the row
// bytes the persistence holds, initialised, cached and handed out. It takes
// no lock of its own; the cache and the grid-key cache are concurrent maps.
#include <memory>

#include "libs/storage/storage_item_instance.h"

namespace Orvendal::BalanceStorage {

// Lines of its own: the counts of the engine's shared pointer, which every
// item made changes, are allocated next to it, and the preload workers read
// its members for every row.
class alignas(64) StorageInstance final : public IStorageItemInstance {
 public:
  // Items hold the engine weakly, so it is always made shared.
  static std::shared_ptr<StorageInstance> Create(std::shared_ptr<IStoragePersistence> persistence,
                                                 std::shared_ptr<IStorageInstanceCache> instanceCache,
                                                 StorageLoggerPtr log);

  std::string Language() const override;
  std::shared_ptr<IGridStorageItem> GetGrid(const StorageTypeInfo& t, int32_t storageVersion,
                                            std::optional<int32_t> storageItemVersion = std::nullopt) override;
  StorageItemPtr Get(const StorageKeyPtr& key, const StorageTypeInfo& t, int32_t storageVersion,
                     std::optional<int32_t> storageItemVersion = std::nullopt) override;
  StorageItemPtr GetDefault(const StorageKeyPtr& key, const StorageTypeInfo& t, int32_t storageVersion) override;
  std::vector<std::pair<StorageKeyPtr, StorageItemPtr>> GetAllInner(const KeySet& keys, const StorageTypeInfo& t,
                                                                    int32_t storageVersion) override;
  void GetRowsAt(size_t count, ITableRowsSink& sink, const StorageTypeInfo& t, int32_t storageVersion) override;
  void HoldRows(const IBaseStorageItem& table, int64_t tableKey, const ICachedTableRows& rows, size_t first,
                size_t end) override;
  void Remove(std::span<const int64_t> keys) override;
  void Set(const UpdatedRows& updated, int32_t storageVersion) override;
  bool IsCached(const IStorageKey<>& key, const IBaseStorageItem* item) const override;

  using IStorageItemInstance::Get;
  using IStorageItemInstance::GetAllInner;
  using IStorageItemInstance::GetGrid;

 private:
  StorageInstance(std::shared_ptr<IStoragePersistence> persistence, std::shared_ptr<IStorageInstanceCache> instanceCache,
                  StorageLoggerPtr log)
      : persistence_(std::move(persistence)), instanceCache_(std::move(instanceCache)), log_(std::move(log)) {}

  static bool CheckType(const StorageTypeInfo& t);
  void DebugInstantiate(const IStorageKey<>& key, int32_t storageItemVersion, int32_t storageVersion) const;
  bool IsForeign(const IStorageKey<>& key, const StorageItemPtr& cached, const StorageTypeInfo& t) const;
  StorageItemPtr UncachedDefault(const StorageKeyPtr& key, const StorageTypeInfo& t, int32_t version);
  // GetAllInner's answer for `count` keys by place, each row given to
  // put(place, row, cached), caching nothing; keyRefAt(i) lends the key of
  // place i, keyAt(i) gives it shared. `distinct`: no key repeats another's
  // Key. A stored row goes to putStored(place, bytes, version), false where
  // refused; with MakeItems, it is made here and put. Returns the count of
  // the first ones put, which came from the cache.
  struct MakeItems {};
  // GetRowsAt's stored rows, lent to the table's sink.
  struct PutToSink {
    ITableRowsSink& sink;
    bool operator()(size_t place, const RowView* bytes, int32_t version) const { return sink.PutStored(place, bytes, version); }
    void Keep(std::vector<std::shared_ptr<const void>> holders) const { sink.KeepHolders(std::move(holders)); }
  };
  template <class KeyRefAt, class KeyAt, class Put, class PutStored>
  size_t AnswerRows(size_t count, const KeyRefAt& keyRefAt, bool distinct, const KeyAt& keyAt, const StorageTypeInfo& t,
                    int32_t storageVersion, const Put& put, const PutStored& putStored);
  void Register(const IStorageKey<>& key, int32_t storageItemVersion, int32_t storageVersion, const StorageItemPtr& item);

  const std::shared_ptr<IStoragePersistence> persistence_;
  const std::shared_ptr<IStorageInstanceCache> instanceCache_;
  const StorageLoggerPtr log_;
  // What every item is bound to, made once by Create. Making it for each
  // item from a shared pointer would take and drop a strong reference on the
  // engine's counts, which all preload workers share: a copy of this is one
  // change of the weak count.
  std::weak_ptr<IStorageItemInstance> self_;
};

}  // namespace Orvendal::BalanceStorage
