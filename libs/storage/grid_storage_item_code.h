/*
 * Fills a table's caches on first use and then serves reads from them: the key set, the row keys,
 * the loaded rows and a map from keys to rows, each under a mutex of its own. Loading rows and
 * listing row keys both start from LendKeys, which pairs each distinct 64-bit key with its place
 * in Keys(). RequestRows passes these to the engine, and BuildRows publishes what comes back.
 * Reads of a single row look in the loaded rows first and otherwise ask for that row alone by its
 * kept row key.
 */
#pragma once
// The slow paths of the typed tables, compiled by the family sources only
// (table_family.h includes this): each is instantiated with the virtual
// table of the family's tables.
#include <optional>

#include "libs/serializer/data_type_ext.h"
#include "libs/storage/grid_storage_item.h"
#include "libs/storage/recent_items.h"

namespace Orvendal::BalanceStorage {

template <class TKey>
KeyedGridStorageItem<TKey>::~KeyedGridStorageItem() = default;

template <class TKey, class TRow>
GridStorageItem<TKey, TRow>::~GridStorageItem() = default;

// Made once per inner key and kept, also for keys the table does not contain.
template <class TKey>
typename KeyedGridStorageItem<TKey>::RowKeyPtr KeyedGridStorageItem<TKey>::GetInnerStorageKey(const TKey& innerKey) const {
  {
    std::shared_lock lock(innerStorageKeyCacheMutex_);
    if (auto it = innerStorageKeyCache_.find(innerKey); it != innerStorageKeyCache_.end()) return it->second;
  }
  // Built with no lock held, so readers of other keys do not wait for it; two threads may both
  // build the same key.
  RowKeyPtr built = CreateGridStorageKey(innerKey);
  std::unique_lock lock(innerStorageKeyCacheMutex_);
  // A key built meanwhile by another thread is equal; the first one stays.
  return innerStorageKeyCache_.try_emplace(innerKey, std::move(built)).first->second;
}

template <class TKey>
const typename KeyedGridStorageItem<TKey>::KeySetType& KeyedGridStorageItem<TKey>::BuildKeys() const {
  if (const KeySetType* keys = keys_.Get()) return *keys;
  std::lock_guard lock(lockObjForKeys_);
  // Looked up again under the lock: another thread may have published the set while this one
  // waited, and it is to be built once.
  if (const KeySetType* keys = keys_.Get()) return *keys;
  keys_.Make().Assign(InnerKeys());
  return keys_.Publish();
}

template <class TKey>
std::string KeyedGridStorageItem<TKey>::LentKey::ToStringFull() const {
  // A lent key has only its number and place, so its text needs a real row key; this one is made
  // for the call and not added to the cache.
  return table_->CreateGridStorageKey(table_->Keys()[keyPlace_])->ToStringFull();
}

template <class TKey>
StorageKeyPtr KeyedGridStorageItem<TKey>::RowKeyAt(size_t keyPlace) const {
  // `keyPlace` counts in Keys(), not in the lent list; the two differ after a dropped duplicate.
  return GetInnerStorageKey(Keys()[keyPlace]);
}

namespace detail {
// The 64-bit Key of the row key of table `gridKey` and `bytes`, as the row key
// itself reads it; too many bytes throw as its Key does.
inline int64_t RowKeyValue(uint8_t gridKey, KeyBytes bytes) {
  // Up to seven key bytes fit above the table's byte, lowest first: table 5 with bytes 2, 1 gives
  // 5 + 2 * 256 + 1 * 65536 = 66053.
  if (bytes.size() >= 8) return StorageKey<>(gridKey, bytes).Key();
  uint64_t key = gridKey;
  for (size_t i = 0; i < bytes.size(); ++i) key |= static_cast<uint64_t>(bytes[i]) << (8 * (i + 1));
  return static_cast<int64_t>(key);
}
}  // namespace detail

// Keeps the order of Keys() and lends only the first of keys with equal 64-bit values: values 10,
// 20, 10 give two entries, with places 0 and 1.
template <class TKey>
std::vector<typename KeyedGridStorageItem<TKey>::LentKey> KeyedGridStorageItem<TKey>::LendKeys() const {
  const KeySetType& keys = Keys();
  const uint8_t gridKey = GridKey();
  std::vector<LentKey> lent;
  lent.reserve(keys.size());
  const auto lentKeyAt = [&](size_t i) { return lent[i].Key(); };
  PlaceIndex<int64_t> seen;
  seen.Reserve(keys.size(), lentKeyAt);
  for (size_t place = 0; place < keys.size(); ++place) {
    const int64_t key = WithKeyBytes(keys[place], [&](KeyBytes bytes) { return detail::RowKeyValue(gridKey, bytes); });
    // The index is given the place the entry is about to take in `lent`. It compares with earlier
    // entries only, so the entry may be appended after Add has accepted it.
    if (seen.Add(key, lent.size(), lentKeyAt)) lent.emplace_back(*this, key, place);
  }
  return lent;
}

// Returns the place in `rows` of the first row that did not come from the cache, which BuildRows
// hands on to HoldRows.
template <class TKey>
size_t KeyedGridStorageItem<TKey>::RequestRows(TableRows& rows, const StorageTypeInfo& rowType,
                                               IStorageItemInstance& engine) const {
  // The keys are lent as their 64-bit Keys and the rows come straight into
  // the loaded rows with their keys' places: no row key is made, and no
  // list of the answer.
  const std::vector<LentKey> lent = LendKeys();
  rows.Reserve(lent.size(), Keys().size());
  // The engine's `i` counts in the lent list; each method turns it into a place in Keys() before
  // the row is stored.
  struct Sink final : ITableRowsSink {
    const KeyedGridStorageItem& table;
    const std::vector<LentKey>& lent;
    TableRows& rows;
    // The rows the engine did not find cached, the last ones, are the
    // table's to hold: from the first of them, if any came.
    std::optional<size_t> heldFrom;
    Sink(const KeyedGridStorageItem& owner, const std::vector<LentKey>& keys, TableRows& target)
        : table(owner), lent(keys), rows(target) {}
    const IStorageKey<>& KeyRefAt(size_t i) const override { return lent[i]; }
    StorageKeyPtr KeyAt(size_t i) const override { return table.RowKeyAt(lent[i].KeyPlace()); }
    void Put(size_t i, StorageItemPtr row, bool cached) override {
      if (!cached && !heldFrom) heldFrom = rows.Count();
      rows.AddMade(lent[i].KeyPlace(), lent[i].Key(), std::move(row));
    }
    // Stored bytes carry no cached flag and count as not cached, but only once AddStored has
    // accepted them: a refusal leaves `heldFrom` alone.
    bool PutStored(size_t i, const RowView* bytes, int32_t version) override {
      const size_t count = rows.Count();
      if (!rows.AddStored(lent[i].KeyPlace(), lent[i].Key(), bytes, version)) return false;
      if (!heldFrom) heldFrom = count;
      return true;
    }
    void KeepHolders(std::vector<std::shared_ptr<const void>> holders) override { rows.KeepHolders(std::move(holders)); }
  } sink(*this, lent, rows);
  engine.GetRowsAt(lent.size(), sink, rowType, Version());
  // With no uncached row this is the row count, so the range to hold is empty.
  return sink.heldFrom.value_or(rows.Count());
}

namespace detail {
// A table's typed handle of a made row: the shared pointer it hands out by reference.
template <class TRow>
inline constexpr TableRows::Handles kRowHandles{
    // Constructs the pointer in raw storage, which is why the next function has to call the
    // destructor by hand.
    [](void* at, StorageItemPtr row) { ::new (at) std::shared_ptr<TRow>(CastItem<TRow>(std::move(row))); },
    [](void* at) { static_cast<std::shared_ptr<TRow>*>(at)->~shared_ptr(); },
    [](const void* at) -> StorageItemPtr { return *static_cast<const std::shared_ptr<TRow>*>(at); },
};
}  // namespace detail

// The reference points into the loaded rows when the key is found there; otherwise it lasts only
// as long as KeepRecent keeps the item.
template <class TKey, class TRow>
const std::shared_ptr<TRow>& GridStorageItem<TKey, TRow>::GetUnloaded(const TKey& key) const {
  if (const TableRows* rows = loaded_.Get())
    if (const size_t place = PlaceOfLoaded(*rows, key); place != TableRows::kNone) return RowOf(rows->Made(place));
  return KeepRecent(FindUnloaded(key));
}

template <class TKey, class TRow>
std::shared_ptr<TRow> GridStorageItem<TKey, TRow>::FindUnloaded(const TKey& key) const {
  if (ContainsInnerKey(key)) {
    if (const TableRows* rows = loaded_.Get()) {
      if (const size_t place = PlaceOfLoaded(*rows, key); place != TableRows::kNone) return RowOf(rows->Made(place));
      // Logged, but not the end: the row is still requested on its own below.
      this->LogError("Strange situation. Grid '{0}' not found in values by key '{1}'.", ByteParser::ValueText(key));
    }
    return GetRow(this->GetInnerStorageKey(key));
  }
  this->LogError("Grid '{0}' not contains key '{1}', return default.", ByteParser::ValueText(key));
  return detail::CastItem<TRow>(
      this->StorageItemInstance()->GetDefault(this->GetInnerStorageKey(key), ValueType(), this->Version()));
}

template <class TKey, class TRow>
const TableRows& GridStorageItem<TKey, TRow>::BuildRows() const {
  // kRowHandles builds a shared_ptr<TRow> in each handle's storage, so size and alignment must
  // match for every row class.
  static_assert(sizeof(std::shared_ptr<TRow>) == TableRows::kHandleSize &&
                alignof(std::shared_ptr<TRow>) == alignof(std::shared_ptr<IBaseStorageItem>));
  std::lock_guard lock(lockObjForRows_);
  if (const TableRows* rows = loaded_.Get()) return *rows;
  const std::shared_ptr<IStorageItemInstance> engine = this->StorageItemInstance();
  // Keys first: Get reads the key set once the rows are published.
  static_cast<void>(Keys());
  TableRows& rows = loaded_.Make(static_cast<const ITableRowKeys&>(*this), detail::kRowHandles<TRow>,
                                 StorageTypeOf<TRow>(), this->Engine(), this->Log());
  const size_t heldFrom = this->RequestRows(rows, StorageTypeOf<TRow>(), *engine);
  rows.Finish();
  const TableRows& published = loaded_.Publish();
  // Runs after Publish because it passes on the published rows. With 10 rows and `heldFrom` 7, the
  // range covers places 7 to 9.
  engine->HoldRows(*this, this->GridKey(), published, heldFrom, published.Count());
  return published;
}

template <class TKey, class TRow>
const typename GridStorageItem<TKey, TRow>::ValuesType& GridStorageItem<TKey, TRow>::LoadValues() const {
  if (const ValuesType* values = allValues_.Get()) return *values;
  // Fetched before the lock below is taken, so loading does not run under it.
  const TableRows& rows = LoadRows();
  std::lock_guard lock(lockObjForValues_);
  if (const ValuesType* values = allValues_.Get()) return *values;
  const KeySetType& keys = Keys();
  ValuesType& values = allValues_.Make();
  values.reserve(rows.Count());
  // A key may have no row, so row places and key places can differ: if the second of three keys
  // has none, row 1 belongs to key 2.
  for (size_t place = 0; place < rows.Count(); ++place) values.Add(keys[rows.KeyPlaceAt(place)], RowOf(rows.Made(place)));
  return allValues_.Publish();
}

template <class TKey>
const std::vector<typename KeyedGridStorageItem<TKey>::RowKeyPtr>& KeyedGridStorageItem<TKey>::BuildInnerSKeys() const {
  std::lock_guard lock(lockObjForInnerKeys_);
  if (const std::vector<RowKeyPtr>* keys = innerSKeys_.Get()) return *keys;
  const std::vector<LentKey> lent = LendKeys();
  const KeySetType& keys = Keys();
  std::vector<RowKeyPtr>& rowKeys = innerSKeys_.Make();
  rowKeys.reserve(lent.size());
  // Goes through the cache, so the list shares its pointers with single-row reads.
  for (const LentKey& key : lent) rowKeys.push_back(GetInnerStorageKey(keys[key.KeyPlace()]));
  return innerSKeys_.Publish();
}

// Gives one row key per text, in order and with repeats, without checking that the table contains
// the key.
template <class TKey>
std::vector<StorageKeyPtr> KeyedGridStorageItem<TKey>::RowKeysOf(std::span<const std::string> keyTexts) const {
  std::vector<StorageKeyPtr> keys;
  keys.reserve(keyTexts.size());
  for (const std::string& text : keyTexts) keys.push_back(GetInnerStorageKey(Parse(std::string_view(text))));
  return keys;
}

// Encodes the table's own record for just the given keys; the present key set is not merged in.
template <class TKey>
std::vector<uint8_t> KeyedGridStorageItem<TKey>::OwnRecordOf(std::span<const std::string> keyTexts) const {
  std::vector<TKey> keys;
  keys.reserve(keyTexts.size());
  for (const std::string& text : keyTexts) keys.push_back(Parse(std::string_view(text)));
  return ByteParser::Methods::ToByteArray(BaseDataTypes(), OwnRecordValues(keys));
}

// Unlike FindUnloaded, logs nothing and gives no default row: a missing key leaves `value` null
// and returns false. Before the rows are loaded, the key set alone decides the result.
template <class TKey, class TRow>
bool GridStorageItem<TKey, TRow>::FindRow(const TKey& key, std::shared_ptr<TRow>& value) const {
  value = nullptr;
  if (!ContainsInnerKey(key)) return false;
  if (const TableRows* rows = loaded_.Get()) {
    const size_t place = PlaceOfLoaded(*rows, key);
    if (place == TableRows::kNone) return false;
    value = RowOf(rows->Made(place));
    return true;
  }
  value = GetRow(this->GetInnerStorageKey(key));
  return true;
}

}  // namespace Orvendal::BalanceStorage
