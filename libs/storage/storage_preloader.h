#pragma once
// The background preload of tables, and the map from row types to table types.
//
// A preload creates each listed table through the engine and has it decode
// its own record and every row, spread over the worker pool; the start-up
// flow waits for it once, and later reads find tables and rows built. A
// table that fails is logged to the application log and the others go on.
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "libs/storage/storage_initializer.h"
#include "platform/async/task.h"
#include "platform/async/thread_pool.h"
#include "platform/system/atomic_shared_ptr.h"

namespace Orvendal::BalanceStorage {


class StoragePreloader {
 public:
  StoragePreloader(std::shared_ptr<IStorageContext> storageContext, std::shared_ptr<IStorageItemInstance> storageInstance,
                   platform::async::ThreadPool& pool = platform::async::ThreadPool::Default());

  // Starts a preload of `types` unless one is running: then its handle is
  // returned and `types` is ignored. The handle never fails for a table.
  platform::async::Task<> PreloadAsync(StorageTypeList types);
  // The preload itself: returns when every table of the list was handled.
  void PreLoad(const StorageTypeList& types);

 private:
  const std::shared_ptr<IStorageContext> storageContext_;
  const std::shared_ptr<IStorageItemInstance> storageInstance_;
  platform::async::ThreadPool& pool_;
  // Set on the main thread, cleared by the worker that ends the run.
  platform::AtomicSharedPtr<const platform::async::Task<>> preloadingTask_;
};

class IGsiMappingService {
 public:
  virtual ~IGsiMappingService() = default;
};

class GsiMappingService final : public IGsiMappingService {
 public:
  using Map = std::unordered_map<const StorageTypeInfo*, const StorageTypeInfo*>;

  // Maps every registered table class (KnownStorageTypes) by its row type.
  GsiMappingService();
  // Throws ArgumentException when two table types have one row type.
  explicit GsiMappingService(std::span<const StorageTypeInfo* const> types);

  // The row type of a concrete table class: the first row-type argument of
  // the nearest base that is a template instance; null for anything else.
  static const StorageTypeInfo* GetGrsiType(const StorageTypeInfo& gsiType);
  static bool IsGridRowStorageItem(const StorageTypeInfo& baseType) { return baseType.IsGridRowStorageItem; }
  static bool IsGridStorageItem(const StorageTypeInfo& type) { return type.IsGridStorageItem; }

  // Row type to table type.
  const Map& GrsiToGsiMap() const { return grsiToGsiMap_; }

 private:
  Map grsiToGsiMap_;
};

// Holds the engine, the mapping and the context together for the composition root.
class GsiInstance {
 public:
  GsiInstance(std::shared_ptr<IStorageItemInstance> storageItemInstance, std::shared_ptr<IGsiMappingService> gsiMappingService,
              std::shared_ptr<IStorageContext> storageContext)
      : storageItemInstance_(std::move(storageItemInstance)),
        gsiMappingService_(std::move(gsiMappingService)),
        storageContext_(std::move(storageContext)) {}

 private:
  const std::shared_ptr<IStorageItemInstance> storageItemInstance_;
  const std::shared_ptr<IGsiMappingService> gsiMappingService_;
  const std::shared_ptr<IStorageContext> storageContext_;
};

}  // namespace Orvendal::BalanceStorage
