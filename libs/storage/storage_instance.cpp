#include "libs/storage/storage_instance.h"

#include <algorithm>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

#include "libs/storage/key_places.h"
#include "libs/storage/storage.h"

namespace Orvendal::BalanceStorage {
namespace {

using Logger::LogLevel;

StorageItemPtr CreateItem(const StorageTypeInfo& t) {
  if (!t.Create) throw platform::InvalidOperationException("Type - " + t.Name + " has no storage declaration.");
  return t.Create();
}

std::string BytesText(const RowBytes& bytes) {
  std::string text;
  if (!bytes) return text;
  for (size_t i = 0; i < bytes->size(); ++i) {
    if (i) text += ", ";
    text += std::to_string((*bytes)[i]);
  }
  return text;
}

// `count` new items of `t` for one request, from one block where the class allows it.
std::vector<StorageItemPtr> CreateItems(const StorageTypeInfo& t, size_t count) {
  std::vector<StorageItemPtr> items;
  if (count == 0) return items;
  items.reserve(count);
  if (t.CreateBlock) t.CreateBlock(count, items);
  else
    for (size_t i = 0; i < count; ++i) items.push_back(CreateItem(t));
  return items;
}

const StorageTypeInfo* ClassOf(const IBaseStorageItem& item) {
  const auto* binder = dynamic_cast<const DataTypesToBytesBinder*>(&item);
  return binder ? &binder->StorageType() : nullptr;
}

}  // namespace

// ---- item cache ----

bool StorageInstanceCache::TryGetInstance(const IStorageKey<>& key, int32_t, StorageItemPtr& obj) const {
  const int64_t value = key.Key();
  const Shard& shard = ShardOf(value);
  std::lock_guard lock(shard.mutex);
  const StorageItemPtr* found = shard.data.Find(value);
  if (!found) return false;
  obj = *found;
  return true;
}

StorageItemPtr StorageInstanceCache::Add(const IStorageKey<>& key, int32_t, StorageItemPtr item) {
  const int64_t value = key.Key();
  Shard& shard = ShardOf(value);
  StorageItemPtr replaced;  // released after the lock
  std::unique_lock lock(shard.mutex);
  replaced = std::exchange(*shard.data.TryEmplace(value).first, item);
  lock.unlock();
  if (replaced && replaced != item) ItemCacheGeneration::Advance();
  return item;
}

size_t StorageInstanceCache::TryGetInstances(std::span<const StorageKeyPtr> keys, std::span<StorageItemPtr> items) const {
  size_t found = 0;
  for (size_t i = 0; i < keys.size();) {
    const Shard& shard = ShardOf(keys[i]->Key());
    std::lock_guard lock(shard.mutex);
    for (; i < keys.size(); ++i) {
      const int64_t value = keys[i]->Key();
      if (&ShardOf(value) != &shard) break;
      if (const StorageItemPtr* item = shard.data.Find(value)) {
        items[i] = *item;
        ++found;
      }
    }
  }
  return found;
}

void StorageInstanceCache::AddAll(std::span<const std::pair<StorageKeyPtr, StorageItemPtr>> entries) {
  bool replacedAny = false;
  for (size_t i = 0; i < entries.size();) {
    Shard& shard = ShardOf(entries[i].first->Key());
    size_t run = i + 1;
    while (run < entries.size() && &ShardOf(entries[run].first->Key()) == &shard) ++run;
    std::vector<StorageItemPtr> replaced;  // released after the lock
    std::unique_lock lock(shard.mutex);
    // The run grows the shard once instead of doubling it step by step.
    shard.data.Reserve(run - i);
    for (; i < run; ++i) {
      const int64_t value = entries[i].first->Key();
      const StorageItemPtr& item = entries[i].second;
      StorageItemPtr old = std::exchange(*shard.data.TryEmplace(value).first, item);
      if (old && old != item) {
        replaced.push_back(std::move(old));
        replacedAny = true;
      }
    }
    lock.unlock();
  }
  if (replacedAny) ItemCacheGeneration::Advance();
}

bool StorageInstanceCache::TryRemove(int64_t key) {
  Shard& shard = ShardOf(key);
  StorageItemPtr removed;
  std::unique_lock lock(shard.mutex);
  if (!shard.data.Contains(key)) return false;
  removed = shard.data.Erase(key);
  lock.unlock();
  ItemCacheGeneration::Advance();
  return true;
}

void StorageInstanceCache::Clear() {
  for (Shard& shard : shards_) {
    ItemsByKey<StorageItemPtr> dropped;
    std::unique_lock lock(shard.mutex);
    dropped.swap(shard.data);
    lock.unlock();
  }
  ItemCacheGeneration::Advance();
}

// ---- grid keys ----

std::shared_ptr<const IGridStorageKey> GridKeyCache::GetGridSKFromCache(const StorageTypeInfo& t) {
  static std::shared_mutex mutex;
  static auto* cache = new std::unordered_map<const StorageTypeInfo*, std::shared_ptr<const IGridStorageKey>>();
  {
    std::shared_lock lock(mutex);
    if (auto it = cache->find(&t); it != cache->end()) return it->second;
  }
  auto grid = std::dynamic_pointer_cast<IGridStorageItem>(CreateItem(t));
  if (!grid) throw platform::InvalidCastException();
  auto key = grid->GridSK();
  std::unique_lock lock(mutex);
  (*cache)[&t] = key;
  return key;
}

// ---- engine ----

std::shared_ptr<StorageInstance> StorageInstance::Create(std::shared_ptr<IStoragePersistence> persistence,
                                                         std::shared_ptr<IStorageInstanceCache> instanceCache,
                                                         StorageLoggerPtr log) {
  std::shared_ptr<StorageInstance> engine(new StorageInstance(std::move(persistence), std::move(instanceCache), std::move(log)));
  engine->self_ = std::static_pointer_cast<IStorageItemInstance>(engine);
  return engine;
}

std::string StorageInstance::Language() const { return Storage::Language(); }

bool StorageInstance::CheckType(const StorageTypeInfo& t) {
  if (!t.IsBaseStorageItem)
    throw platform::ArgumentException("Type - " + t.Name + " must inherit from 'IBaseStorageItem'.", "t");
  if (t.IsAbstract) throw platform::ArgumentException("Type - " + t.Name + " can't be abstract.", "t");
  return true;
}

void StorageInstance::DebugInstantiate(const IStorageKey<>& key, int32_t storageItemVersion, int32_t storageVersion) const {
  if (!log_ || !log_->IsEnabled(LogLevel::Debug)) return;
  log_->Debug("Storage Get instantiate: {0}, storageItemVersion = {1}, storageVersion = {2}", key.ToStringFull(),
              storageItemVersion, storageVersion);
}

// The cache keeps one item a key whatever the version: one entry serves both.
void StorageInstance::Register(const IStorageKey<>& key, int32_t storageItemVersion, int32_t storageVersion,
                               const StorageItemPtr& item) {
  instanceCache_->Add(key, storageItemVersion, item);
  static_cast<void>(storageVersion);
}

std::shared_ptr<IGridStorageItem> StorageInstance::GetGrid(const StorageTypeInfo& t, int32_t storageVersion,
                                                           std::optional<int32_t> storageItemVersion) {
  StorageKeyPtr key = GridKeyCache::GetGridSKFromCache(t);
  StorageItemPtr item = Get(key, t, storageVersion, storageItemVersion);
  IGridStorageItem* grid = item ? item->AsGridItem() : nullptr;
  if (!grid) throw platform::InvalidCastException();
  return std::shared_ptr<IGridStorageItem>(std::move(item), grid);
}

bool StorageInstance::IsForeign(const IStorageKey<>& key, const StorageItemPtr& cached, const StorageTypeInfo& t) const {
  // The usual case, an item of the very class asked for, needs no cast.
  const IBaseStorageItem& object = *cached;
  if (t.CppType && typeid(object) == *t.CppType) return false;
  const StorageTypeInfo* held = ClassOf(object);
  if (held == &t) return false;
  if (log_ && log_->IsEnabled(LogLevel::Error))
    log_->Error("Storage key {0} holds a {1}, not a {2}: a default {2} is returned and the cached item stays.",
                key.ToStringFull(), held ? held->Name : std::string("?"), t.Name);
  return true;
}

StorageItemPtr StorageInstance::UncachedDefault(const StorageKeyPtr& key, const StorageTypeInfo& t, int32_t version) {
  StorageItemPtr item = CreateItem(t);
  item->Init(key, version, self_, log_);
  return item;
}

// A row key whose key bytes are all zero has its table's 64-bit key, and one
// key holds one item: an item of another class under the key is neither
// handed out as this class nor replaced.
StorageItemPtr StorageInstance::Get(const StorageKeyPtr& key, const StorageTypeInfo& t, int32_t storageVersion,
                                    std::optional<int32_t> storageItemVersion) {
  CheckType(t);
  StorageItemPtr item;
  if (instanceCache_->TryGetInstance(*key, storageVersion, item))
    return IsForeign(*key, item, t) ? UncachedDefault(key, t, storageVersion) : item;
  // The cache answers a key alike for every version, so the miss above
  // stands for the item's own version too.
  int32_t version = storageItemVersion.value_or(0);
  if (version == 0) version = persistence_->GetVersion(*key, storageVersion);

  DebugInstantiate(*key, version, storageVersion);
  item = CreateItem(t);
  if (version != 0) {
    RowBytes bytes = persistence_->LoadKey(*key, version);
    if (item->Init(key, bytes, version, self_, log_)) {
      Register(*key, version, storageVersion, item);
      return item;
    }
    if (log_ && log_->IsEnabled(LogLevel::Error))
      log_->Error("Storage.Get can't instantiate<{0}>: key = '{1}', storageItemVersion = {2}, value = [{3}].", t.Name,
                  key->ToStringFull(), version, BytesText(bytes));
  }
  item->Init(key, version, self_, log_);
  // A row that failed to initialise from its bytes is not cached: the next
  // read tries the store again.
  if (version == 0) Register(*key, version, storageVersion, item);
  return item;
}

StorageItemPtr StorageInstance::GetDefault(const StorageKeyPtr& key, const StorageTypeInfo& t, int32_t storageVersion) {
  StorageItemPtr item = UncachedDefault(key, t, storageVersion);
  StorageItemPtr cached;
  if (instanceCache_->TryGetInstance(*key, storageVersion, cached) && IsForeign(*key, cached, t)) return item;
  return instanceCache_->Add(*key, storageVersion, item);
}

std::vector<std::pair<StorageKeyPtr, StorageItemPtr>> StorageInstance::GetAllInner(const KeySet& keys,
                                                                                   const StorageTypeInfo& t,
                                                                                   int32_t storageVersion) {
  CheckType(t);
  std::vector<std::pair<StorageKeyPtr, StorageItemPtr>> result;
  if (keys.empty()) return result;
  result.reserve(keys.size());

  // The keys go to the store lent and come back by place: a table's request
  // counts none of its keys up and down.
  std::vector<const IStorageKey<>*> lent(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) lent[i] = keys[i].get();
  const std::vector<int32_t> versions = persistence_->GetVersionsAt(lent, storageVersion);
  // Entries are matched by 64-bit Key, as every map of the storage is: a key
  // asked twice stands for itself at its first place.
  std::vector<uint32_t> first(keys.size());
  {
    PlaceByKey firstAt(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
      firstAt.Add(keys[i]->Key(), i);
      first[i] = static_cast<uint32_t>(*firstAt.Find(keys[i]->Key()));
    }
  }
  const auto answered = [&](size_t at) { return versions[at] != IStoragePersistence::kNoVersion; };
  // By a key's first place. Taken: an item came for it from the cache;
  // found: the key has an item.
  constexpr uint8_t kTaken = 1, kFound = 2;
  std::vector<uint8_t> state(keys.size(), 0);
  size_t found = 0;
  const auto markFound = [&](size_t at) {
    if (!(state[at] & kFound)) ++found;
    state[at] |= kFound;
  };

  // One request to the cache for all keys; a table's first load finds none.
  std::vector<StorageItemPtr> cached(keys.size());
  if (instanceCache_->TryGetInstances(keys, cached) != 0) {
    for (size_t i = 0; i < keys.size(); ++i) {
      const size_t at = first[i];
      if (!answered(at) || (state[at] & kTaken) || !cached[i]) continue;
      const StorageKeyPtr& key = keys[i];
      StorageItemPtr item = std::move(cached[i]);
      // The stored bytes under a foreign item's key are that item's, not a row.
      if (IsForeign(*key, item, t)) item = UncachedDefault(key, t, storageVersion);
      result.emplace_back(key, std::move(item));
      state[at] |= kTaken;
      markFound(at);
    }
  }
  cached = {};
  if (found == keys.size()) return result;

  // A table's first load finds nothing cached: its keys go to the store as they are.
  std::vector<uint32_t> places;
  std::vector<const IStorageKey<>*> remaining;
  std::vector<int32_t> remainingVersions;
  bool all = found == 0;
  for (size_t i = 0; all && i < keys.size(); ++i) all = answered(i);
  if (!all) {
    for (size_t i = 0; i < keys.size(); ++i) {
      if (!answered(i) || (state[i] & kTaken)) continue;
      places.push_back(static_cast<uint32_t>(i));
      remaining.push_back(lent[i]);
      remainingVersions.push_back(versions[i]);
    }
  }
  const std::vector<RowBytes> loaded =
      all ? persistence_->LoadKeysAt(lent, versions) : persistence_->LoadKeysAt(remaining, remainingVersions);
  std::vector<StorageItemPtr> made = CreateItems(t, loaded.size());
  size_t nextMade = 0;
  const size_t firstLoaded = result.size();
  // Answers beyond the keys asked have no place.
  const size_t answers = std::min(loaded.size(), all ? keys.size() : places.size());
  for (size_t j = 0; j < answers; ++j) {
    const size_t place = all ? j : places[j];
    const size_t at = first[place];
    if (!answered(at) || (state[at] & kTaken)) continue;
    const int32_t version = versions[at];
    if (version == 0) continue;
    const StorageKeyPtr& key = keys[place];
    const RowBytes& bytes = loaded[j];
    DebugInstantiate(*key, version, storageVersion);
    StorageItemPtr item = std::move(made[nextMade++]);
    if (!item->Init(key, bytes, version, self_, log_)) {
      if (log_ && log_->IsEnabled(LogLevel::Error))
        log_->Error("Storage.GetAll can't instantiate<{3}>: {0}, storageItemVersion = {1}, value = [{2}].",
                    key->ToStringFull(), version, BytesText(bytes), t.Name);
      continue;
    }
    result.emplace_back(key, std::move(item));
    markFound(at);
  }
  instanceCache_->AddAll(std::span(result).subspan(firstLoaded));

  const auto isFound = [&](size_t i) { return answered(first[i]) && (state[first[i]] & kFound); };
  size_t missing = 0;
  for (size_t i = 0; i < keys.size(); ++i) missing += isFound(i) ? 0 : 1;
  if (missing == 0) return result;
  std::vector<StorageItemPtr> defaults = CreateItems(t, missing);
  size_t nextDefault = 0;
  const size_t firstDefault = result.size();
  for (size_t i = 0; i < keys.size(); ++i) {
    if (isFound(i)) continue;
    const StorageKeyPtr& key = keys[i];
    DebugInstantiate(*key, 0, storageVersion);
    StorageItemPtr item = std::move(defaults[nextDefault++]);
    item->Init(key, storageVersion, self_, log_);
    result.emplace_back(key, std::move(item));
  }
  instanceCache_->AddAll(std::span(result).subspan(firstDefault));
  return result;
}

bool StorageInstance::IsCached(const IStorageKey<>& key, const IBaseStorageItem* item) const {
  StorageItemPtr cached;
  return instanceCache_->TryGetInstance(key, 0, cached) && cached.get() == item;
}

void StorageInstance::Remove(std::span<const int64_t> keys) {
  for (int64_t key : keys) {
    instanceCache_->TryRemove(key);
    persistence_->Remove(key);
  }
}

void StorageInstance::Set(const UpdatedRows& updated, int32_t storageVersion) {
  persistence_->SaveKeys(updated, storageVersion);
  // The rows in memory changed whether or not the file could be written: the
  // cache must not keep the old items either way.
  const auto invalidate = [&] {
    for (const auto& entry : updated) instanceCache_->TryRemove(entry.first);
  };
  try {
    persistence_->Store();
  } catch (...) {
    invalidate();
    throw;
  }
  invalidate();
}

}  // namespace Orvendal::BalanceStorage
