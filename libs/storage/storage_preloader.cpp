/*
 * Runs the table preload on a worker pool, and separately builds the map from row type to table
 * type. PreloadAsync hands out the handle of a run in progress or starts PreLoad on the pool;
 * PreLoad clears that handle at its end so that a later call can start again. The mapping is
 * filled once, in its constructor, and only read afterwards.
 */
#include "libs/storage/storage_preloader.h"

#include <exception>
#include <string>

#include "libs/foundation/log.h"
#include "platform/async/parallel.h"

namespace Orvendal::BalanceStorage {

StoragePreloader::StoragePreloader(std::shared_ptr<IStorageContext> storageContext,
                                   std::shared_ptr<IStorageItemInstance> storageInstance, platform::async::ThreadPool& pool)
    : storageContext_(std::move(storageContext)), storageInstance_(std::move(storageInstance)), pool_(pool) {}

platform::async::Task<> StoragePreloader::PreloadAsync(StorageTypeList types) {
  if (auto running = preloadingTask_.load(); running && !running->IsCompleted()) return *running;
  // The lambda owns the type list but holds only a bare pointer to this object, so the preloader
  // must outlive the run.
  auto task = std::make_shared<const platform::async::Task<>>(pool_.Run([this, types = std::move(types)] { PreLoad(types); }));
  // A run that ended before this store leaves a completed handle, which counts as idle.
  preloadingTask_.store(task);
  return *task;
}

void StoragePreloader::PreLoad(const StorageTypeList& types) {
  platform::async::Parallel::ForEach(
      types,
      [this](const StorageTypeInfo* type) {
        // Failures are caught for each table, so that none reaches ForEach; the second handler
        // takes exceptions not derived from std::exception.
        try {
          const int32_t version = storageContext_->BranchVersion();
          storageInstance_->GetGrid(*type, version)->PreLoad();
        } catch (const std::exception& e) {
          Logger::Log::Error("Exception while preloading {0}: {1}", type->FullName, std::string(e.what()));
        } catch (...) {
          Logger::Log::Error("Exception while preloading {0}: {1}", type->FullName, std::string("unknown failure"));
        }
      },
      pool_);
  // Cleared only after ForEach has returned.
  preloadingTask_.store(nullptr);
}

GsiMappingService::GsiMappingService() : GsiMappingService(KnownStorageTypes()) {}

GsiMappingService::GsiMappingService(std::span<const StorageTypeInfo* const> types) {
  for (const StorageTypeInfo* type : types) {
    if (!IsGridStorageItem(*type)) continue;
    const StorageTypeInfo* row = GetGrsiType(*type);
    if (!row) continue;
    // A row type can lead to one table only; emplace would silently keep the first, so a second
    // one throws out of the constructor.
    if (!grsiToGsiMap_.emplace(row, type).second)
      throw platform::ArgumentException("An item with the same key has already been added. Key: " + row->FullName);
  }
}

const StorageTypeInfo* GsiMappingService::GetGrsiType(const StorageTypeInfo& gsiType) {
  if (!gsiType.IsBaseStorageItem || gsiType.IsAbstract || gsiType.IsTemplateInstance) return nullptr;
  // The walk starts at the base, not at the class itself, and passes over template instances that
  // carry no row type until one does.
  for (const StorageTypeInfo* type = gsiType.Base; type; type = type->Base)
    if (type->IsTemplateInstance && type->RowTypeArgument) return type->RowTypeArgument;
  return nullptr;
}

}  // namespace Orvendal::BalanceStorage
