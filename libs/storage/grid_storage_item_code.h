#pragma once
// The slow paths of the typed tables, compiled by the family sources only
// (table_family.h includes this): each is instantiated with the virtual
// table of the family's tables.
#include "libs/serializer/data_type_ext.h"
#include "libs/storage/grid_storage_item.h"
#include "libs/storage/recent_items.h"

namespace Orvendal::BalanceStorage {

template <class TKey, class TRow>
GridStorageItem<TKey, TRow>::~GridStorageItem() = default;

// Made once per inner key and kept, also for keys the table does not contain.
template <class TKey, class TRow>
typename GridStorageItem<TKey, TRow>::RowKeyPtr GridStorageItem<TKey, TRow>::GetInnerStorageKey(const TKey& innerKey) const {
  // Published only once Keys is built, so Keys takes no lock here.
  const auto inBlock = [&]() -> const RowKeyPtr* {
    const std::vector<RowKeyPtr>* byPlace = keysByPlace_.Get();
    if (!byPlace) return nullptr;
    const size_t place = Keys().PlaceOf(innerKey);
    return place < byPlace->size() ? &(*byPlace)[place] : nullptr;
  };
  if (const RowKeyPtr* key = inBlock()) return *key;
  {
    std::shared_lock lock(innerStorageKeyCacheMutex_);
    if (auto it = innerStorageKeyCache_.find(innerKey); it != innerStorageKeyCache_.end()) return it->second;
  }
  RowKeyPtr built = CreateGridStorageKey(innerKey);
  std::unique_lock lock(innerStorageKeyCacheMutex_);
  // The block is published under this lock: a key it holds is the key.
  if (const RowKeyPtr* key = inBlock()) return *key;
  // A key built meanwhile by another thread is equal; the first one stays.
  return innerStorageKeyCache_.try_emplace(innerKey, std::move(built)).first->second;
}

template <class TKey, class TRow>
const typename GridStorageItem<TKey, TRow>::KeySetType& GridStorageItem<TKey, TRow>::BuildKeys() const {
  if (const KeySetType* keys = keys_.Get()) return *keys;
  std::lock_guard lock(lockObjForKeys_);
  if (const KeySetType* keys = keys_.Get()) return *keys;
  auto keys = std::make_unique<KeySetType>();
  const std::vector<TKey> innerKeys = InnerKeys();
  keys->reserve(innerKeys.size());
  for (const TKey& key : innerKeys) keys->Add(key);
  return keys_.Publish(std::move(keys));
}

template <class TKey, class TRow>
const std::shared_ptr<TRow>& GridStorageItem<TKey, TRow>::GetUnloaded(const TKey& key) const {
  return KeepRecent(FindUnloaded(key));
}

template <class TKey, class TRow>
std::shared_ptr<TRow> GridStorageItem<TKey, TRow>::FindUnloaded(const TKey& key) const {
  if (ContainsInnerKey(key)) {
    if (const ValuesType* values = values_.Get()) {
      if (const auto* row = values->Find(key)) return *row;
      LogError("Strange situation. Grid '{0}' not found in values by key '{1}'.", ByteParser::ValueText(key));
    }
    return GetRow(GetInnerStorageKey(key));
  }
  LogError("Grid '{0}' not contains key '{1}', return default.", ByteParser::ValueText(key));
  return detail::CastItem<TRow>(StorageItemInstance()->GetDefault(GetInnerStorageKey(key), ValueType(), Version()));
}

template <class TKey, class TRow>
const typename GridStorageItem<TKey, TRow>::ValuesType& GridStorageItem<TKey, TRow>::LoadValues() const {
  if (const ValuesType* values = values_.Get()) return *values;
  std::lock_guard lock(lockObjForValues_);
  if (const ValuesType* values = values_.Get()) return *values;
  const std::vector<RowKeyPtr>& rowKeys = InnerSKeys();
  KeySet keys(rowKeys.begin(), rowKeys.end());
  // The engine answers with the very keys it was asked for: each finds its
  // typed key by its place, without a cast.
  PlaceByKey placeOf(rowKeys.size());
  for (size_t i = 0; i < rowKeys.size(); ++i) placeOf.Add(rowKeys[i]->Key(), i);
  auto rows = StorageItemInstance()->GetAllInner(keys, StorageTypeOf<TRow>(), Version());
  auto values = std::make_unique<ValuesType>();
  values->reserve(rows.size());
  for (auto& [key, row] : rows) {
    const size_t* at = placeOf.Find(key->Key());
    if (at && rowKeys[*at].get() == key.get()) {
      values->Add(rowKeys[*at]->InnerKey(), detail::CastItem<TRow>(std::move(row)));
      continue;
    }
    const auto* typedKey = dynamic_cast<const IStorageKey<TKey>*>(key.get());
    if (!typedKey) throw platform::InvalidCastException();
    values->Add(typedKey->InnerKey(), detail::CastItem<TRow>(std::move(row)));
  }
  return values_.Publish(std::move(values));
}

template <class TKey, class TRow>
const std::vector<typename GridStorageItem<TKey, TRow>::RowKeyPtr>& GridStorageItem<TKey, TRow>::BuildInnerSKeys() const {
  std::lock_guard lock(lockObjForInnerKeys_);
  if (const std::vector<RowKeyPtr>* keys = innerSKeys_.Get()) return *keys;
  const KeySetType& keys = Keys();
  const std::vector<RowKeyPtr>* byPlace = keysByPlace_.Get();
  if (!byPlace) {
    // The table's row keys in one block; a key made before (a row read
    // before the rows loaded) stays its inner key's key.
    auto block = std::make_shared<std::vector<RowKey>>();
    block->reserve(keys.size());
    auto made = std::make_unique<std::vector<RowKeyPtr>>();
    made->reserve(keys.size());
    const uint8_t length = InnerGridPrimaryKeyLength();
    const uint8_t gridKey = GridKey();
    std::unique_lock cacheLock(innerStorageKeyCacheMutex_);
    for (const TKey& key : keys) {
      if (auto it = innerStorageKeyCache_.find(key); it != innerStorageKeyCache_.end()) {
        made->push_back(it->second);
        continue;
      }
      WithKeyBytes(key, [&](KeyBytes bytes) { block->emplace_back(length, key, gridKey, bytes); });
      made->push_back(RowKeyPtr(block, &block->back()));
    }
    byPlace = &keysByPlace_.Publish(std::move(made));
  }
  PlaceByKey seen(keys.size());
  // Key() throws for a row key over eight bytes: the set stays unbuilt.
  // Inner keys whose row keys repeat one (the same bytes) are left out; a
  // table without them, every table of the store, shares the row-key list.
  size_t unique = 0;
  while (unique < byPlace->size() && seen.Add((*byPlace)[unique]->Key(), unique)) ++unique;
  if (unique == byPlace->size()) return innerSKeys_.PublishShared(*byPlace);
  auto rowKeys = std::make_unique<std::vector<RowKeyPtr>>(byPlace->begin(), byPlace->begin() + static_cast<std::ptrdiff_t>(unique));
  for (size_t i = unique + 1; i < byPlace->size(); ++i)
    if (seen.Add((*byPlace)[i]->Key(), rowKeys->size())) rowKeys->push_back((*byPlace)[i]);
  return innerSKeys_.Publish(std::move(rowKeys));
}

template <class TKey, class TRow>
std::vector<StorageKeyPtr> GridStorageItem<TKey, TRow>::RowKeysOf(std::span<const std::string> keyTexts) const {
  std::vector<StorageKeyPtr> keys;
  keys.reserve(keyTexts.size());
  for (const std::string& text : keyTexts) keys.push_back(GetInnerStorageKey(Parse(std::string_view(text))));
  return keys;
}

template <class TKey, class TRow>
std::vector<uint8_t> GridStorageItem<TKey, TRow>::OwnRecordOf(std::span<const std::string> keyTexts) const {
  std::vector<TKey> keys;
  keys.reserve(keyTexts.size());
  for (const std::string& text : keyTexts) keys.push_back(Parse(std::string_view(text)));
  return ByteParser::Methods::ToByteArray(BaseDataTypes(), OwnRecordValues(keys));
}

template <class TKey, class TRow>
bool GridStorageItem<TKey, TRow>::FindRow(const TKey& key, std::shared_ptr<TRow>& value) const {
  value = nullptr;
  if (!ContainsInnerKey(key)) return false;
  if (const ValuesType* values = values_.Get()) {
    const auto* row = values->Find(key);
    if (!row) return false;
    value = *row;
    return true;
  }
  value = GetRow(GetInnerStorageKey(key));
  return true;
}

}  // namespace Orvendal::BalanceStorage
