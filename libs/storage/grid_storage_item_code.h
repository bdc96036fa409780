#pragma once
// The slow paths of the typed tables, compiled by the family sources only
// (table_family.h includes this): each is instantiated with the virtual
// table of the family's tables.
#include <algorithm>
#include <optional>

#include "libs/serializer/data_type_ext.h"
#include "libs/storage/grid_storage_item.h"
#include "libs/storage/recent_items.h"

namespace Orvendal::BalanceStorage {

template <class TKey>
KeyedGridStorageItem<TKey>::~KeyedGridStorageItem() = default;

template <class TKey, class TRow>
GridStorageItem<TKey, TRow>::~GridStorageItem() = default;

template <class TKey>
typename KeyedGridStorageItem<TKey>::RowKeyPtr KeyedGridStorageItem<TKey>::RowKeyBlock::SharedKeyAt(size_t place) const {
  if (!madeBefore.empty()) {
    const auto it = std::lower_bound(madeBefore.begin(), madeBefore.end(), place,
                                     [](const auto& entry, size_t at) { return entry.first < at; });
    if (it != madeBefore.end() && it->first == place) return it->second;
  }
  return RowKeyPtr(keys, &(*keys)[place]);
}

// Made once per inner key and kept, also for keys the table does not contain.
template <class TKey>
typename KeyedGridStorageItem<TKey>::RowKeyPtr KeyedGridStorageItem<TKey>::GetInnerStorageKey(const TKey& innerKey) const {
  // Published only once Keys is built, so Keys takes no lock here.
  const auto inBlock = [&]() -> RowKeyPtr {
    const RowKeyBlock* block = keyBlock_.Get();
    if (!block) return nullptr;
    const size_t place = Keys().PlaceOf(innerKey);
    return place < block->keys->size() ? block->SharedKeyAt(place) : nullptr;
  };
  if (RowKeyPtr key = inBlock()) return key;
  {
    std::shared_lock lock(innerStorageKeyCacheMutex_);
    if (auto it = innerStorageKeyCache_.find(innerKey); it != innerStorageKeyCache_.end()) return it->second;
  }
  RowKeyPtr built = CreateGridStorageKey(innerKey);
  std::unique_lock lock(innerStorageKeyCacheMutex_);
  // The block is published under this lock: a key it holds is the key.
  if (RowKeyPtr key = inBlock()) return key;
  // A key built meanwhile by another thread is equal; the first one stays.
  return innerStorageKeyCache_.try_emplace(innerKey, std::move(built)).first->second;
}

template <class TKey>
const typename KeyedGridStorageItem<TKey>::KeySetType& KeyedGridStorageItem<TKey>::BuildKeys() const {
  if (const KeySetType* keys = keys_.Get()) return *keys;
  std::lock_guard lock(lockObjForKeys_);
  if (const KeySetType* keys = keys_.Get()) return *keys;
  keys_.Make().Assign(InnerKeys());
  return keys_.Publish();
}

template <class TKey>
size_t KeyedGridStorageItem<TKey>::RequestRows(const RowKeyBlock& block, RowsTarget& rows, const StorageTypeInfo& rowType,
                                               IStorageItemInstance& engine) const {
  // The keys are lent by place and the rows come straight into the loaded
  // rows with their keys' places: no key is copied or cast, each is counted
  // by its row alone, and no list of the answer is made.
  struct Sink final : ITableRowsSink {
    const RowKeyBlock& block;
    RowsTarget& rows;
    // The rows the engine did not find cached, the last ones, are the
    // table's to hold: from the first of them, if any came.
    std::optional<size_t> heldFrom;
    Sink(const RowKeyBlock& keys, RowsTarget& target) : block(keys), rows(target) {}
    const IStorageKey<>& KeyRefAt(size_t i) const override { return block.KeyAt(block.PlaceAt(i)); }
    StorageKeyPtr KeyAt(size_t i) const override { return block.SharedKeyAt(block.PlaceAt(i)); }
    void Put(size_t i, StorageItemPtr row, bool cached) override {
      if (!cached && !heldFrom) heldFrom = rows.Count();
      rows.Add(block.KeyAt(block.PlaceAt(i)), std::move(row));
    }
  } sink(block, rows);
  engine.GetRowsAt(block.Count(), sink, rowType, Version());
  return sink.heldFrom.value_or(rows.Count());
}

template <class TKey, class TRow>
const std::shared_ptr<TRow>& GridStorageItem<TKey, TRow>::GetUnloaded(const TKey& key) const {
  return KeepRecent(FindUnloaded(key));
}

template <class TKey, class TRow>
std::shared_ptr<TRow> GridStorageItem<TKey, TRow>::FindUnloaded(const TKey& key) const {
  if (ContainsInnerKey(key)) {
    if (const ValuesType* values = LoadedValues()) {
      if (const auto* row = values->Find(key)) return *row;
      this->LogError("Strange situation. Grid '{0}' not found in values by key '{1}'.", ByteParser::ValueText(key));
    }
    return GetRow(this->GetInnerStorageKey(key));
  }
  this->LogError("Grid '{0}' not contains key '{1}', return default.", ByteParser::ValueText(key));
  return detail::CastItem<TRow>(
      this->StorageItemInstance()->GetDefault(this->GetInnerStorageKey(key), ValueType(), this->Version()));
}

template <class TKey, class TRow>
size_t GridStorageItem<TKey, TRow>::LoadedRows::PlaceOf(int64_t key) const {
  const size_t place = byKey.Find(key, KeyAtPlace{&values});
  return place == PlaceIndex<int64_t>::kNone ? kNone : place;
}

template <class TKey, class TRow>
StorageItemPtr GridStorageItem<TKey, TRow>::LoadedRows::RowAt(size_t place) const {
  return values[place].second;
}

template <class TKey, class TRow>
int64_t GridStorageItem<TKey, TRow>::LoadedRows::KeyAt(size_t place) const {
  return KeyAtPlace{&values}(place);
}

template <class TKey, class TRow>
const typename GridStorageItem<TKey, TRow>::ValuesType& GridStorageItem<TKey, TRow>::LoadValues() const {
  if (const ValuesType* values = LoadedValues()) return *values;
  std::lock_guard lock(lockObjForValues_);
  if (const ValuesType* values = LoadedValues()) return *values;
  const RowKeyBlock& block = this->KeyBlock();
  LoadedRows& loaded = loaded_.Make();
  loaded.values.reserve(block.Count());
  loaded.byKey.Reserve(block.Count(), typename LoadedRows::KeyAtPlace{&loaded.values});
  // The request itself is the key type's code; only the row's cast and its
  // place in the loaded rows are this table's.
  struct Target final : Keyed::RowsTarget {
    LoadedRows& loaded;
    explicit Target(LoadedRows& rows) : loaded(rows) {}
    bool Add(const RowKey& key, StorageItemPtr row) override {
      const size_t place = loaded.values.size();
      if (!loaded.values.Add(key.InnerKey(), detail::CastItem<TRow>(std::move(row)))) return false;
      loaded.byKey.Add(key.Key(), place, typename LoadedRows::KeyAtPlace{&loaded.values});
      return true;
    }
    size_t Count() const override { return loaded.values.size(); }
  } target(loaded);
  const std::shared_ptr<IStorageItemInstance> engine = this->StorageItemInstance();
  const size_t heldFrom = this->RequestRows(block, target, StorageTypeOf<TRow>(), *engine);
  const LoadedRows& published = loaded_.Publish();
  engine->HoldRows(*this, this->GridKey(), published, heldFrom, published.values.size());
  return published.values;
}

template <class TKey>
const typename KeyedGridStorageItem<TKey>::RowKeyBlock& KeyedGridStorageItem<TKey>::BuildKeyBlock() const {
  std::lock_guard lock(lockObjForInnerKeys_);
  if (const RowKeyBlock* block = keyBlock_.Get()) return *block;
  const KeySetType& keys = Keys();
  RowKeyBlock& block = keyBlock_.Make();
  auto rowKeys = std::make_shared<std::vector<RowKey>>();
  rowKeys->reserve(keys.size());
  const uint8_t length = InnerGridPrimaryKeyLength();
  const uint8_t gridKey = GridKey();
  std::unique_lock cacheLock(innerStorageKeyCacheMutex_);
  // Usually no key was made before: each is then not looked up.
  const bool anyMadeBefore = !innerStorageKeyCache_.empty();
  for (const TKey& key : keys) {
    if (anyMadeBefore)
      if (auto it = innerStorageKeyCache_.find(key); it != innerStorageKeyCache_.end())
        block.madeBefore.emplace_back(static_cast<uint32_t>(rowKeys->size()), it->second);
    WithKeyBytes(key, [&](KeyBytes bytes) { rowKeys->emplace_back(length, key, gridKey, bytes); });
  }
  // Inner keys whose row keys repeat one (the same bytes) are left out of
  // the table's requests.
  PlaceByKey seen(rowKeys->size());
  size_t unique = 0;
  while (unique < rowKeys->size() && seen.Add((*rowKeys)[unique].Key(), unique)) ++unique;
  if (unique < rowKeys->size()) {
    for (size_t i = 0; i < unique; ++i) block.unique.push_back(static_cast<uint32_t>(i));
    for (size_t i = unique + 1; i < rowKeys->size(); ++i)
      if (seen.Add((*rowKeys)[i].Key(), i)) block.unique.push_back(static_cast<uint32_t>(i));
  }
  block.keys = std::move(rowKeys);
  return keyBlock_.Publish();
}

template <class TKey>
const std::vector<typename KeyedGridStorageItem<TKey>::RowKeyPtr>& KeyedGridStorageItem<TKey>::BuildInnerSKeys() const {
  const RowKeyBlock& block = KeyBlock();
  std::lock_guard lock(lockObjForInnerKeys_);
  if (const std::vector<RowKeyPtr>* keys = innerSKeys_.Get()) return *keys;
  std::vector<RowKeyPtr>& rowKeys = innerSKeys_.Make();
  rowKeys.reserve(block.Count());
  for (size_t i = 0; i < block.Count(); ++i) rowKeys.push_back(block.SharedKeyAt(block.PlaceAt(i)));
  return innerSKeys_.Publish();
}

template <class TKey>
std::vector<StorageKeyPtr> KeyedGridStorageItem<TKey>::RowKeysOf(std::span<const std::string> keyTexts) const {
  std::vector<StorageKeyPtr> keys;
  keys.reserve(keyTexts.size());
  for (const std::string& text : keyTexts) keys.push_back(GetInnerStorageKey(Parse(std::string_view(text))));
  return keys;
}

template <class TKey>
std::vector<uint8_t> KeyedGridStorageItem<TKey>::OwnRecordOf(std::span<const std::string> keyTexts) const {
  std::vector<TKey> keys;
  keys.reserve(keyTexts.size());
  for (const std::string& text : keyTexts) keys.push_back(Parse(std::string_view(text)));
  return ByteParser::Methods::ToByteArray(BaseDataTypes(), OwnRecordValues(keys));
}

template <class TKey, class TRow>
bool GridStorageItem<TKey, TRow>::FindRow(const TKey& key, std::shared_ptr<TRow>& value) const {
  value = nullptr;
  if (!ContainsInnerKey(key)) return false;
  if (const ValuesType* values = LoadedValues()) {
    const auto* row = values->Find(key);
    if (!row) return false;
    value = *row;
    return true;
  }
  value = GetRow(this->GetInnerStorageKey(key));
  return true;
}

}  // namespace Orvendal::BalanceStorage
