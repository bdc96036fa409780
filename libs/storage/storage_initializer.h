#pragma once
// Set-up of the storage for one environment and branch: the persistence
// (which loads the store before the constructor returns), the item cache, the
// engine and the context; the branch switch; and the facade's pointer to the
// newest initializer's engine.
#include <cstdint>
#include <memory>
#include <string>

#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/storage_instance.h"

namespace Orvendal::BalanceStorage {

class IStorageInitializer {
 public:
  virtual ~IStorageInitializer() = default;
  virtual void UpdateBranch(int32_t branchId) = 0;
};

class IStorageContext {
 public:
  virtual ~IStorageContext() = default;
  // The version of the store held right now; follows every load and delta.
  virtual int32_t BranchVersion() const = 0;
};

class StorageContext final : public IStorageContext {
 public:
  explicit StorageContext(std::shared_ptr<BinaryStoragePersistence> persistence) : persistence_(std::move(persistence)) {}
  int32_t BranchVersion() const override { return persistence_->GetVersion(); }
  int32_t BranchId = 0;

 private:
  std::shared_ptr<BinaryStoragePersistence> persistence_;
};

class StorageInitializer : public IStorageInitializer {
 public:
  StorageInitializer(std::string environment, int32_t defaultBranchId, StorageLoggerPtr logger);

  // Loads the branch's store and empties the item cache, unless it is the
  // branch already loaded. Items handed out before keep their rows.
  void UpdateBranch(int32_t branchId) override;
  // Points the facade at this engine with `language` as the default and the
  // calling flow's language; later calls on the same initializer do nothing.
  void Initialize(const std::string& language);

  std::string Environment;
  int32_t BranchId = 0;

  std::shared_ptr<IStoragePersistence> StoragePersistence() const { return storagePersistence_; }
  const std::shared_ptr<BinaryStoragePersistence>& BinaryPersistence() const { return storagePersistence_; }
  std::shared_ptr<IStorageInstanceCache> InstanceCache() const { return instanceCache_; }
  std::shared_ptr<IStorageItemInstance> StorageInstance() const { return storageInstance_; }
  std::shared_ptr<IStorageContext> StorageContext() const { return storageContext_; }

 private:
  const uint64_t id_;
  std::shared_ptr<BinaryStoragePersistence> storagePersistence_;
  std::shared_ptr<StorageInstanceCache> instanceCache_;
  std::shared_ptr<BalanceStorage::StorageInstance> storageInstance_;
  std::shared_ptr<BalanceStorage::StorageContext> storageContext_;
};

}  // namespace Orvendal::BalanceStorage
