/*
 * Wires one persistence and one item cache into an engine and a context. Both are shared, so a
 * branch switch reaches the existing engine without building a new one. Initialize then publishes
 * that engine through the static facade.
 */
#include "libs/storage/storage_initializer.h"

#include <atomic>

#include "libs/storage/storage.h"

namespace Orvendal::BalanceStorage {
namespace {

// The initializer whose Initialize ran last, by serial number: an address
// could be reused by a newer initializer after the old one is gone.
std::atomic<uint64_t> lastInitialized{0};

// Starts at 1, since 0 in lastInitialized stands for none yet.
uint64_t NextId() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

StorageInitializer::StorageInitializer(std::string environment, int32_t defaultBranchId, StorageLoggerPtr logger)
    : Environment(std::move(environment)), BranchId(defaultBranchId), id_(NextId()),
      storagePersistence_(std::make_shared<BinaryStoragePersistence>()) {
  storagePersistence_->SetEnvironmentAndBranch(Environment, BranchId);
  instanceCache_ = std::make_shared<StorageInstanceCache>();
  storageInstance_ = BalanceStorage::StorageInstance::Create(storagePersistence_, instanceCache_, std::move(logger));
  storageContext_ = std::make_shared<BalanceStorage::StorageContext>(storagePersistence_);
  storageContext_->BranchId = BranchId;
}

void StorageInitializer::UpdateBranch(int32_t branchId) {
  if (branchId == BranchId) return;
  storagePersistence_->SetEnvironmentAndBranch(Environment, branchId);
  BranchId = branchId;
  storageContext_->BranchId = branchId;
  // Cleared after the load: cleared before it, a read in between could cache the old branch's rows
  // again.
  instanceCache_->Clear();
}

void StorageInitializer::Initialize(const std::string& language) {
  // Only the latest id is kept: after initializers 1 and 2, a call on 1 runs in full again.
  if (lastInitialized.load(std::memory_order_acquire) == id_) return;
  Storage::Init(storageInstance_, language);
  Storage::SetLanguage(language);
  lastInitialized.store(id_, std::memory_order_release);
}

}  // namespace Orvendal::BalanceStorage
