#include "libs/storage/storage_instance.h"

#include <algorithm>
#include <bitset>
#include <mutex>
#include <shared_mutex>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "libs/storage/key_places.h"
#include "libs/storage/storage.h"

namespace Orvendal::BalanceStorage {
namespace {

using Logger::LogLevel;

std::string BytesText(const RowView* bytes) {
  std::string text;
  if (!bytes) return text;
  for (size_t i = 0; i < bytes->size(); ++i) {
    if (i) text += ", ";
    text += std::to_string((*bytes)[i]);
  }
  return text;
}

// `count` new items of `t` for one request, into `items`, from one block where the class allows it.
void CreateItems(const StorageTypeInfo& t, size_t count, std::vector<StorageItemPtr>& items) {
  if (count == 0) return;
  items.reserve(items.size() + count);
  if (t.CreateBlock) t.CreateBlock(count, items);
  else
    for (size_t i = 0; i < count; ++i) items.push_back(CreateItem(t));
}

const StorageTypeInfo* ClassOf(const IBaseStorageItem& item) {
  const auto* binder = dynamic_cast<const DataTypesToBytesBinder*>(&item);
  return binder ? &binder->StorageType() : nullptr;
}

}  // namespace

// ---- item cache ----

// A table's key is its id alone, the first byte of each of its rows' keys.
namespace {
int64_t TableKeyOf(int64_t key) { return key & 0xFF; }
}  // namespace

const StorageInstanceCache::HeldRows* StorageInstanceCache::Shard::HolderOf(int64_t key, size_t& place) const {
  const int64_t tableKey = TableKeyOf(key);
  if (key == tableKey) return nullptr;
  // The shard's one table key is its index, `tableKey`.
  if (!table.rows) return nullptr;
  place = table.rows->PlaceOf(key);
  return place != ICachedTableRows::kNone && table.held.Test(place) ? &table : nullptr;
}

bool StorageInstanceCache::Shard::Find(int64_t key, StorageItemPtr& item) const {
  if (const StorageItemPtr* found = EntryOf(key)) {
    item = *found;
    return true;
  }
  size_t place = 0;
  const HeldRows* holder = HolderOf(key, place);
  if (!holder) return false;
  item = holder->rows->RowAt(place);
  return true;
}

void StorageInstanceCache::Shard::Release(int64_t tableKey) {
  if (!table.rows || TableKeyOf(tableKey) != tableKey) return;
  const HeldRows holder = std::exchange(table, HeldRows{});
  holder.held.ForEachSet([&](size_t place) { Emplace(holder.rows->KeyAt(place)) = holder.rows->RowAt(place); });
}

bool StorageInstanceCache::Shard::Put(int64_t key, StorageItemPtr item, std::vector<StorageItemPtr>& released) {
  const IBaseStorageItem* const added = item.get();
  // An item put under a table's key in place of the table leaves the table's rows cached.
  if (const StorageItemPtr* present = EntryOf(key); present && present->get() != added) Release(key);
  StorageItemPtr old;
  size_t place = 0;
  if (const HeldRows* holder = HolderOf(key, place)) {
    old = holder->rows->RowAt(place);
    const_cast<HeldRows*>(holder)->held.Set(place, false);
  } else {
    old = std::move(Emplace(key));
  }
  Emplace(key) = std::move(item);
  if (!old) return false;
  const bool replaced = old.get() != added;
  released.push_back(std::move(old));
  return replaced;
}

bool StorageInstanceCache::Shard::Drop(int64_t key, std::vector<StorageItemPtr>& released) {
  if (EntryOf(key)) {
    Release(key);
    released.push_back(Erase(key));
    return true;
  }
  size_t place = 0;
  const HeldRows* holder = HolderOf(key, place);
  if (!holder) return false;
  released.push_back(holder->rows->RowAt(place));
  const_cast<HeldRows*>(holder)->held.Set(place, false);
  return true;
}

bool StorageInstanceCache::TryGetInstance(const IStorageKey<>& key, int32_t, StorageItemPtr& obj) const {
  const int64_t value = key.Key();
  const Shard& shard = ShardOf(value);
  std::lock_guard lock(shard.mutex);
  return shard.Find(value, obj);
}

StorageItemPtr StorageInstanceCache::Add(const IStorageKey<>& key, int32_t, StorageItemPtr item) {
  const int64_t value = key.Key();
  Shard& shard = ShardOf(value);
  std::vector<StorageItemPtr> released;  // freed after the lock
  std::unique_lock lock(shard.mutex);
  const bool replaced = shard.Put(value, item, released);
  lock.unlock();
  if (replaced) ItemCacheGeneration::Advance();
  return item;
}

template <class KeyAt>
size_t StorageInstanceCache::FindAll(size_t count, const KeyAt& keyAt, std::span<StorageItemPtr> items) const {
  size_t found = 0;
  for (size_t i = 0; i < count;) {
    const Shard& shard = ShardOf(keyAt(i).Key());
    std::lock_guard lock(shard.mutex);
    for (; i < count; ++i) {
      const int64_t value = keyAt(i).Key();
      if (&ShardOf(value) != &shard) break;
      if (shard.Find(value, items[i])) ++found;
    }
  }
  return found;
}

size_t StorageInstanceCache::TryGetInstances(std::span<const StorageKeyPtr> keys, std::span<StorageItemPtr> items) const {
  return FindAll(keys.size(), [&](size_t i) -> const IStorageKey<>& { return *keys[i]; }, items);
}

size_t StorageInstanceCache::TryGetInstancesAt(KeyRefs keys, std::span<StorageItemPtr> items) const {
  return FindAll(keys.size(), [&](size_t i) -> const IStorageKey<>& { return *keys[i]; }, items);
}

void StorageInstanceCache::AddAll(std::span<const std::pair<StorageKeyPtr, StorageItemPtr>> entries) {
  bool replacedAny = false;
  for (size_t i = 0; i < entries.size();) {
    Shard& shard = ShardOf(entries[i].first->Key());
    size_t run = i + 1;
    while (run < entries.size() && &ShardOf(entries[run].first->Key()) == &shard) ++run;
    std::vector<StorageItemPtr> released;  // freed after the lock
    std::unique_lock lock(shard.mutex);
    // The run grows the shard once instead of doubling it step by step.
    shard.data.Reserve(run - i);
    for (; i < run; ++i) replacedAny = shard.Put(entries[i].first->Key(), entries[i].second, released) || replacedAny;
    lock.unlock();
  }
  if (replacedAny) ItemCacheGeneration::Advance();
}

void StorageInstanceCache::HoldRows(const IBaseStorageItem& table, int64_t tableKey, const ICachedTableRows& rows,
                                    size_t first, size_t end) {
  if (first >= end) return;
  Shard& shard = ShardOf(tableKey);
  std::vector<StorageItemPtr> released;  // freed after the lock
  bool replaced = false;
  std::unique_lock lock(shard.mutex);
  const StorageItemPtr* held = shard.EntryOf(tableKey);
  if (!held || held->get() != &table) {
    // A table the cache does not hold (made twice at once, or an uncached
    // default): its rows are cached one by one.
    for (size_t place = first; place < end; ++place)
      replaced = shard.Put(rows.KeyAt(place), rows.RowAt(place), released) || replaced;
  } else {
    HeldRows& holder = shard.table;
    holder = HeldRows{&rows, PlaceBits(end)};
    // A shard that holds nothing but the table, as on a first preload, has no
    // row of it cached on its own: each row's key is not asked for.
    if (shard.data.size() == 0) {
      for (size_t place = first; place < end; ++place) holder.held.Set(place);
      // The table's own key holds the table: a row under it is never held.
      if (const size_t own = rows.PlaceOf(tableKey); own != ICachedTableRows::kNone && own >= first && own < end)
        holder.held.Set(own, false);
      lock.unlock();
      return;
    }
    for (size_t place = first; place < end; ++place) {
      const int64_t key = rows.KeyAt(place);
      if (key == tableKey) continue;  // the table's own key holds the table
      // A row cached meanwhile by a read of its own gives way, as it would to an Add.
      if (shard.EntryOf(key)) {
        StorageItemPtr old = shard.Erase(key);
        replaced = replaced || old != rows.RowAt(place);
        released.push_back(std::move(old));
      }
      holder.held.Set(place);
    }
  }
  lock.unlock();
  if (replaced) ItemCacheGeneration::Advance();
}

bool StorageInstanceCache::TryRemove(int64_t key) {
  Shard& shard = ShardOf(key);
  std::vector<StorageItemPtr> released;
  std::unique_lock lock(shard.mutex);
  if (!shard.Drop(key, released)) return false;
  lock.unlock();
  ItemCacheGeneration::Advance();
  return true;
}

void StorageInstanceCache::Clear() {
  for (Shard& shard : shards_) {
    ItemsByKey<StorageItemPtr> dropped;
    StorageItemPtr droppedOwn;
    std::unique_lock lock(shard.mutex);
    dropped.swap(shard.data);
    droppedOwn.swap(shard.own);
    shard.table = HeldRows{};
    lock.unlock();
  }
  ItemCacheGeneration::Advance();
}

// ---- grid keys ----

namespace {

// A table class's key, as the table hands it out and as the engine's reads take it.
struct GridKeys {
  std::shared_ptr<const IGridStorageKey> grid;
  StorageKeyPtr key;
};

// Kept for the process; an entry is never replaced or erased, so a reference
// to it stays valid. Each thread remembers the entries it found: a preload's
// workers then change no lock's count for every table they make.
const GridKeys& GridKeysOf(const StorageTypeInfo& t) {
  thread_local std::unordered_map<const StorageTypeInfo*, const GridKeys*> remembered;
  if (const auto it = remembered.find(&t); it != remembered.end()) return *it->second;
  static std::shared_mutex mutex;
  static auto* cache = new std::unordered_map<const StorageTypeInfo*, GridKeys>();
  const GridKeys* found = nullptr;
  {
    std::shared_lock lock(mutex);
    if (auto it = cache->find(&t); it != cache->end()) found = &it->second;
  }
  if (!found) {
    auto grid = std::dynamic_pointer_cast<IGridStorageItem>(CreateItem(t));
    if (!grid) throw platform::InvalidCastException();
    std::shared_ptr<const IGridStorageKey> key = grid->GridSK();
    StorageKeyPtr storageKey = key;
    std::unique_lock lock(mutex);
    // A key made meanwhile by another thread is equal; the first one stays.
    found = &cache->try_emplace(&t, GridKeys{std::move(key), std::move(storageKey)}).first->second;
  }
  remembered.emplace(&t, found);
  return *found;
}

}  // namespace

std::shared_ptr<const IGridStorageKey> GridKeyCache::GetGridSKFromCache(const StorageTypeInfo& t) { return GridKeysOf(t).grid; }

const StorageKeyPtr& GridKeyCache::GridStorageKeyOf(const StorageTypeInfo& t) { return GridKeysOf(t).key; }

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
  StorageItemPtr item = Get(GridKeyCache::GridStorageKeyOf(t), t, storageVersion, storageItemVersion);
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
                  key->ToStringFull(), version, BytesText(bytes.get()));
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

namespace {

// A request's working lists, kept by each thread between its requests, so
// that a table's request makes none of its own. They hold nothing past the
// request: the rows and bytes in them are let go of at its end.
struct RequestLists {
  std::vector<const IStorageKey<>*> lent;
  std::vector<int32_t> versions;
  std::vector<uint32_t> first;
  std::vector<uint8_t> state;
  std::vector<StorageItemPtr> cached;
  std::vector<uint32_t> places;
  std::vector<const IStorageKey<>*> remaining;
  std::vector<int32_t> remainingVersions;
  std::vector<RowBytes> loaded;
  std::vector<const RowView*> views;
  std::vector<std::shared_ptr<const void>> holders;
  std::vector<StorageItemPtr> made;
  bool inUse = false;

  void Release() {
    lent.clear();
    cached.clear();
    loaded.clear();
    holders.clear();
    made.clear();
  }
};

// The calling thread's lists, or lists of the lease's own while the
// thread's are in use further up the call.
class RequestListsLease {
 public:
  RequestListsLease() {
    thread_local RequestLists threadLists;
    lists_ = threadLists.inUse ? &own_ : &threadLists;
    lists_->inUse = true;
  }
  ~RequestListsLease() {
    lists_->Release();
    lists_->inUse = false;
  }
  RequestListsLease(const RequestListsLease&) = delete;
  RequestListsLease& operator=(const RequestListsLease&) = delete;
  RequestLists& operator*() const { return *lists_; }

 private:
  RequestLists own_;
  RequestLists* lists_ = nullptr;
};

}  // namespace

template <class KeyRefAt, class KeyAt, class Put, class PutStored>
size_t StorageInstance::AnswerRows(size_t count, const KeyRefAt& keyRefAt, bool distinct, const KeyAt& keyAt,
                                   const StorageTypeInfo& t, int32_t storageVersion, const Put& put,
                                   const PutStored& putStored) {
  CheckType(t);
  if (count == 0) return 0;
  const RequestListsLease lease;
  RequestLists& lists = *lease;
  lists.lent.resize(count);
  for (size_t i = 0; i < count; ++i) lists.lent[i] = keyRefAt(i);
  const KeyRefs lent = lists.lent;

  // The keys go to the store lent and come back by place: a table's request
  // counts none of its keys up and down.
  std::vector<int32_t>& versions = lists.versions;
  versions.resize(lent.size());
  persistence_->GetVersionsInto(lent, storageVersion, versions);
  // Entries are matched by 64-bit Key, as every map of the storage is: a key
  // asked twice stands for itself at its first place.
  // A table's own keys never repeat one: each is its own first place.
  std::vector<uint32_t>& first = lists.first;
  if (!distinct) {
    first.resize(lent.size());
    const auto keyAt = [&](size_t i) { return lent[i]->Key(); };
    PlaceIndex<int64_t> firstAt;
    firstAt.Reserve(lent.size(), keyAt);
    for (size_t i = 0; i < lent.size(); ++i) {
      const int64_t key = lent[i]->Key();
      firstAt.Add(key, i, keyAt);
      first[i] = static_cast<uint32_t>(firstAt.Find(key, keyAt));
    }
  }
  const auto firstOf = [&](size_t i) -> size_t { return distinct ? i : first[i]; };
  const auto answered = [&](size_t at) { return versions[at] != IStoragePersistence::kNoVersion; };
  // By a key's first place. Taken: an item came for it from the cache;
  // found: the key has an item.
  constexpr uint8_t kTaken = 1, kFound = 2;
  std::vector<uint8_t>& state = lists.state;
  state.assign(lent.size(), 0);
  size_t found = 0;
  const auto markFound = [&](size_t at) {
    if (!(state[at] & kFound)) ++found;
    state[at] |= kFound;
  };

  // One request to the cache for all keys; a table's first load finds none.
  size_t cachedCount = 0;
  std::vector<StorageItemPtr>& cached = lists.cached;
  cached.resize(lent.size());
  if (instanceCache_->TryGetInstancesAt(lent, cached) != 0) {
    for (size_t i = 0; i < lent.size(); ++i) {
      const size_t at = firstOf(i);
      if (!answered(at) || (state[at] & kTaken) || !cached[i]) continue;
      StorageItemPtr item = std::move(cached[i]);
      // The stored bytes under a foreign item's key are that item's, not a row.
      if (IsForeign(*lent[i], item, t)) item = UncachedDefault(keyAt(i), t, storageVersion);
      put(i, std::move(item), true);
      ++cachedCount;
      state[at] |= kTaken;
      markFound(at);
    }
  }
  cached.clear();
  if (found == lent.size()) return cachedCount;

  // A table's first load finds nothing cached: its keys go to the store as they are.
  std::vector<uint32_t>& places = lists.places;
  std::vector<const IStorageKey<>*>& remaining = lists.remaining;
  std::vector<int32_t>& remainingVersions = lists.remainingVersions;
  bool all = found == 0;
  for (size_t i = 0; all && i < lent.size(); ++i) all = answered(i);
  if (!all) {
    places.clear();
    remaining.clear();
    remainingVersions.clear();
    for (size_t i = 0; i < lent.size(); ++i) {
      if (!answered(i) || (state[i] & kTaken)) continue;
      places.push_back(static_cast<uint32_t>(i));
      remaining.push_back(lent[i]);
      remainingVersions.push_back(versions[i]);
    }
  }
  const KeyRefs asked = all ? lent : KeyRefs(remaining);
  const std::span<const int32_t> askedVersions = all ? std::span<const int32_t>(versions) : std::span<const int32_t>(remainingVersions);
  constexpr bool kMakesItems = std::is_same_v<PutStored, MakeItems>;
  // Items made here take their rows counted; rows put stored are lent, held
  // by a few holders for the whole request instead of a count each.
  std::vector<RowBytes>& loaded = lists.loaded;
  std::vector<const RowView*>& views = lists.views;
  size_t answers = 0;
  if constexpr (kMakesItems) {
    loaded.resize(asked.size());
    answers = persistence_->LoadKeysInto(asked, askedVersions, loaded);
  } else {
    views.assign(asked.size(), nullptr);
    answers = persistence_->LendKeysInto(asked, askedVersions, views, lists.holders);
  }
  // Answers beyond the keys asked have no place.
  answers = std::min(asked.size(), answers);
  std::vector<StorageItemPtr>& made = lists.made;
  if constexpr (kMakesItems) CreateItems(t, answers, made);
  size_t nextMade = 0;
  for (size_t j = 0; j < answers; ++j) {
    const size_t place = all ? j : places[j];
    const size_t at = firstOf(place);
    if (!answered(at) || (state[at] & kTaken)) continue;
    const int32_t version = versions[at];
    if (version == 0) continue;
    const IStorageKey<>& key = *lent[place];
    DebugInstantiate(key, version, storageVersion);
    // The row takes the bytes over instead of counting them once more. An
    // item refuses only missing or empty bytes, whose text is empty either way.
    bool taken = false;
    if constexpr (kMakesItems) {
      StorageItemPtr item = std::move(made[nextMade++]);
      taken = item->Init(keyAt(place), std::move(loaded[j]), version, self_, log_);
      if (taken) put(place, std::move(item), false);
    } else {
      taken = putStored(place, views[j], version);
    }
    if (!taken) {
      if (log_ && log_->IsEnabled(LogLevel::Error))
        log_->Error("Storage.GetAll can't instantiate<{3}>: {0}, storageItemVersion = {1}, value = [{2}].",
                    key.ToStringFull(), version, BytesText(kMakesItems ? loaded[j].get() : views[j]), t.Name);
      continue;
    }
    markFound(at);
  }
  if constexpr (!kMakesItems) putStored.Keep(std::move(lists.holders));

  const auto isFound = [&](size_t i) { return answered(firstOf(i)) && (state[firstOf(i)] & kFound); };
  size_t missing = 0;
  for (size_t i = 0; i < lent.size(); ++i) missing += isFound(i) ? 0 : 1;
  if (missing == 0) return cachedCount;
  made.clear();
  CreateItems(t, missing, made);
  size_t nextDefault = 0;
  for (size_t i = 0; i < lent.size(); ++i) {
    if (isFound(i)) continue;
    DebugInstantiate(*lent[i], 0, storageVersion);
    StorageItemPtr item = std::move(made[nextDefault++]);
    item->Init(keyAt(i), storageVersion, self_, log_);
    put(i, std::move(item), false);
  }
  return cachedCount;
}

std::vector<std::pair<StorageKeyPtr, StorageItemPtr>> StorageInstance::GetAllInner(const KeySet& keys,
                                                                                   const StorageTypeInfo& t,
                                                                                   int32_t storageVersion) {
  std::vector<std::pair<StorageKeyPtr, StorageItemPtr>> result;
  result.reserve(keys.size());
  const size_t cached = AnswerRows(
      keys.size(), [&](size_t i) { return keys[i].get(); }, false,
      [&](size_t i) -> const StorageKeyPtr& { return keys[i]; }, t, storageVersion,
      [&](size_t place, StorageItemPtr item, bool) { result.emplace_back(keys[place], std::move(item)); }, MakeItems{});
  instanceCache_->AddAll(std::span(result).subspan(cached));
  return result;
}

// A table's own keys: its key block leaves out a key whose Key repeats one.
void StorageInstance::GetRowsAt(size_t count, ITableRowsSink& sink, const StorageTypeInfo& t, int32_t storageVersion) {
  AnswerRows(
      count, [&](size_t i) { return &sink.KeyRefAt(i); }, true, [&](size_t i) { return sink.KeyAt(i); }, t,
      storageVersion, [&](size_t place, StorageItemPtr item, bool cached) { sink.Put(place, std::move(item), cached); },
      PutToSink{sink});
}

void StorageInstance::HoldRows(const IBaseStorageItem& table, int64_t tableKey, const ICachedTableRows& rows, size_t first,
                               size_t end) {
  instanceCache_->HoldRows(table, tableKey, rows, first, end);
}

bool StorageInstance::IsCached(const IStorageKey<>& key, const IBaseStorageItem* item) const {
  StorageItemPtr cached;
  return instanceCache_->TryGetInstance(key, 0, cached) && cached.get() == item;
}

namespace {

// The tables of the rows a delta changed. A table keeps the rows it loaded,
// so it leaves the item cache after them and the facade's next read makes it
// anew from the store; its other rows stay cached for the new table, and a
// row handed out keeps its values. After the rows: a table that goes caches
// the rows it still holds, which must not be the changed ones.
class ChangedTables {
 public:
  void Add(int64_t key) {
    if (key != TableKeyOf(key)) tables_.set(static_cast<size_t>(TableKeyOf(key)));
  }
  void Evict(IStorageInstanceCache& cache) const {
    if (tables_.none()) return;
    for (size_t table = 0; table < tables_.size(); ++table)
      if (tables_.test(table)) cache.TryRemove(static_cast<int64_t>(table));
  }

 private:
  std::bitset<256> tables_;
};

}  // namespace

void StorageInstance::Remove(std::span<const int64_t> keys) {
  ChangedTables tables;
  for (int64_t key : keys) {
    instanceCache_->TryRemove(key);
    persistence_->Remove(key);
    tables.Add(key);
  }
  tables.Evict(*instanceCache_);
}

void StorageInstance::Set(const UpdatedRows& updated, int32_t storageVersion) {
  persistence_->SaveKeys(updated, storageVersion);
  // The rows in memory changed whether or not the file could be written: the
  // cache must not keep the old items either way.
  const auto invalidate = [&] {
    ChangedTables tables;
    for (const auto& entry : updated) {
      instanceCache_->TryRemove(entry.first);
      tables.Add(entry.first);
    }
    tables.Evict(*instanceCache_);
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
