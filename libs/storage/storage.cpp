/*
 * Keeps one process-wide state behind the static facade: the engine, the default language and the
 * flow-local values. A table read takes the cache generation, then the engine, then the class's
 * grid key, and notes whether the item cache holds the result. An engine must be set before the
 * first table read.
 */
#include "libs/storage/storage.h"

#include <mutex>
#include <optional>

#include "platform/async/flow_local.h"
#include "platform/system/atomic_shared_ptr.h"
#include "platform/system/exceptions.h"

namespace Orvendal::BalanceStorage {
namespace {

struct FacadeState {
  platform::AtomicSharedPtr<IStorageItemInstance> storageInstance;
  std::mutex mutex;
  std::optional<std::string> defaultLanguage;
  platform::async::FlowLocal<int32_t> version;
  platform::async::FlowLocal<std::optional<std::string>> language;
};

// Never deleted, so code running during process exit can still reach it.
FacadeState& State() {
  static FacadeState* state = new FacadeState();
  return *state;
}

}  // namespace

std::shared_ptr<IStorageItemInstance> Storage::StorageInstance() {
  auto instance = State().storageInstance.load();
  if (!instance) throw platform::InvalidOperationException("Storage: StorageInstance not set.");
  return instance;
}

void Storage::SetStorageInstance(std::shared_ptr<IStorageItemInstance> storageInstance) {
  State().storageInstance.store(std::move(storageInstance));
  // Advanced after the store: the other way round, a thread could fetch from the old engine under
  // the new generation and keep that table as current.
  ItemCacheGeneration::Advance();
}

int32_t Storage::Version() { return State().version.Value(); }

std::string Storage::Language() {
  FacadeState& state = State();
  if (std::optional<std::string> language = state.language.Value()) return *language;
  std::optional<std::string> fallback;
  {
    std::lock_guard lock(state.mutex);
    fallback = state.defaultLanguage;
  }
  if (!fallback) throw platform::InvalidOperationException("Default Language not set");
  // Pins the default to this flow: a later Init alone no longer changes its language.
  state.language.SetValue(fallback);
  return *fallback;
}

Storage::Fetched Storage::FetchGrid(const StorageTypeInfo& t) {
  Fetched fetched;
  // Read first: a change after this makes the slot stale at once.
  fetched.generation = ItemCacheGeneration::Current();
  const std::shared_ptr<IStorageItemInstance> engine = StorageInstance();
  const StorageKeyPtr& key = GridKeyCache::GridStorageKeyOf(t);
  fetched.table = engine->Get(key, t, Version());
  // Compares the object itself: a default made because another class's item sits under the key
  // counts as uncached.
  fetched.cached = engine->IsCached(*key, fetched.table.get());
  return fetched;
}

void Storage::SetLanguage(std::string language) { State().language.SetValue(std::move(language)); }

void Storage::Init(std::shared_ptr<IStorageItemInstance> storageInstance, std::string defaultLanguage) {
  SetStorageInstance(std::move(storageInstance));
  FacadeState& state = State();
  std::lock_guard lock(state.mutex);
  state.defaultLanguage = std::move(defaultLanguage);
}

}  // namespace Orvendal::BalanceStorage
