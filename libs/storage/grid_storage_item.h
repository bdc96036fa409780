#pragma once
// Typed balance tables. `GridStorageItem<>` is what every table is to the
// engine: a storage item with a one-byte table id and a table key made from
// it. `KeyedGridStorageItem<TKey>` adds what depends on the key type alone,
// shared by the tables of one: the inner keys the key variant declares, the
// row key of each inner key (table id, then the variant's key bytes) and the
// request of all rows. `GridStorageItem<TKey, TRow>` adds the rows: single
// rows on demand and all rows from that request, kept as the store answered
// them (table_rows.h), each row made the first time it is asked for.
//
// Tables are shared between the main thread and the preload workers. Each
// lazily built cache is tested without a lock, built under its own lock after
// a second test and published whole; after publication only the loaded rows
// change, each made once. Lock order, outer to inner: loaded rows, values,
// inner keys, keys, the item cache's shards, the loaded rows' making of a
// row, row-key map.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "libs/serializer/value_text.h"
#include "libs/storage/base_storage_item.h"
#include "libs/storage/key_places.h"
#include "libs/storage/storage_item_instance.h"
#include "libs/storage/table_rows.h"
#include "platform/system/atomic_shared_ptr.h"

namespace Orvendal::BalanceStorage {

// A set that enumerates in insertion order; a repeated element keeps its first place.
template <class T>
class InsertionOrderedSet {
 public:
  bool Add(const T& item) {
    if (!index_.Add(item, items_.size(), KeyAt())) return false;
    items_.push_back(item);
    return true;
  }
  bool Contains(const T& item) const { return index_.Find(item, KeyAt()) != PlaceIndex<T>::kNone; }
  // The item's place in the order, or PlaceIndex<T>::kNone.
  size_t PlaceOf(const T& item) const { return index_.Find(item, KeyAt()); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void reserve(size_t count) {
    items_.reserve(count);
    index_.Reserve(count, KeyAt());
  }
  // The set of `items`, empty before, in their order: it takes the list over
  // instead of copying it, and a repeated item keeps its first place.
  void Assign(std::vector<T> items) {
    items_ = std::move(items);
    index_.Reserve(items_.size(), KeyAt());
    size_t kept = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
      // Add compares the item with the places before `kept` alone.
      if (!index_.Add(items_[i], kept, KeyAt())) continue;
      if (kept != i) items_[kept] = std::move(items_[i]);
      ++kept;
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
  }
  // Plain pointers: a loop over a table's keys or rows then compiles no
  // iterator class's calls in its reader.
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + items_.size(); }
  const T& operator[](size_t i) const { return items_[i]; }

 private:
  struct KeyAtPlace {
    const std::vector<T>* items;
    const T& operator()(size_t place) const { return (*items)[place]; }
  };
  KeyAtPlace KeyAt() const { return {&items_}; }

  std::vector<T> items_;
  PlaceIndex<T> index_;
};

// A map that enumerates in insertion order; the first entry of a key stays.
template <class K, class V>
class InsertionOrderedMap {
 public:
  bool Add(K key, V value) {
    if (!index_.Add(key, entries_.size(), KeyAt())) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }
  const V* Find(const K& key) const {
    const size_t place = index_.Find(key, KeyAt());
    return place == PlaceIndex<K>::kNone ? nullptr : &entries_.data()[place].second;
  }
  bool Contains(const K& key) const { return index_.Find(key, KeyAt()) != PlaceIndex<K>::kNone; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::pair<K, V>* begin() const { return entries_.data(); }
  const std::pair<K, V>* end() const { return entries_.data() + entries_.size(); }
  const std::pair<K, V>& operator[](size_t i) const { return entries_[i]; }
  void reserve(size_t count) {
    entries_.reserve(count);
    index_.Reserve(count, KeyAt());
  }

 private:
  struct KeyAtPlace {
    const std::vector<std::pair<K, V>>* entries;
    const K& operator()(size_t place) const { return (*entries)[place].first; }
  };
  KeyAtPlace KeyAt() const { return {&entries_}; }

  std::vector<std::pair<K, V>> entries_;
  PlaceIndex<K> index_;
};

// A value built once under its owner's lock and then read without one. It is
// kept in place, in its owner: a table's keys and loaded rows then cost no
// allocation of their own.
template <class T>
class PublishedOnce {
 public:
  const T* Get() const { return published_.load(std::memory_order_acquire); }
  // Only under the owner's lock, and only while Get() is null: the value,
  // made anew, to be filled and then published.
  template <class... A>
  T& Make(A&&... args) {
    return value_.emplace(std::forward<A>(args)...);
  }
  // Only under the owner's lock, after Make.
  const T& Publish() {
    published_.store(&*value_, std::memory_order_release);
    return *value_;
  }

 private:
  std::atomic<const T*> published_{nullptr};
  std::optional<T> value_;
};

template <class TKey = void, class TRow = void>
class GridStorageItem;

template <>
class GridStorageItem<void, void> : public BaseStorageItem, public IGridStorageItem {
  ORV_STORAGE_ABSTRACT_CLASS(GridStorageItem, "Orvendal.BalanceStorage", BaseStorageItem)

  // The table key; answered from the class alone, so it works on a table the
  // storage never initialised.
  std::shared_ptr<const IGridStorageKey> GridSK() const final;
  virtual uint8_t GridKey() const = 0;
  virtual int32_t Count() const = 0;
  virtual const StorageTypeInfo& ValueType() const = 0;
  // Carried by the table key and every row key; no part of the key bytes.
  virtual uint8_t InnerGridPrimaryKeyLength() const = 0;

  // For writers of store data. The row keys of key texts, in order, built as
  // the reader builds them; and the bytes of the table's own record that make
  // exactly those keys the table's keys (throws a message when no record of
  // this table can: a count its type cannot hold, an enum not fully covered).
  virtual std::vector<StorageKeyPtr> RowKeysOf(std::span<const std::string> keyTexts) const = 0;
  virtual std::vector<uint8_t> OwnRecordOf(std::span<const std::string> keyTexts) const = 0;

 protected:
  GridStorageItem() = default;
  // Error lines name the table by its class's simple name.
  template <class... A>
  void LogError(std::string_view format, const A&... args) const {
    if (Log() && Log()->IsEnabled(Logger::LogLevel::Error)) Log()->Error(format, StorageType().Name, args...);
  }

 private:
  mutable platform::AtomicSharedPtr<const IGridStorageKey> gridSK_;
};

// What a table does with its keys alone, shared by every table class of one
// key type: the key set, the row keys, the keys lent to the engine for a
// request of all rows. A preload meets each table class once, so the less of
// its path a class has of its own, the less of it runs cold.
template <class TKey>
class KeyedGridStorageItem : public GridStorageItem<>, protected ITableRowKeys {
 public:
  using KeySetType = InsertionOrderedSet<TKey>;
  using RowKey = GridRowStorageKey<TKey>;
  using RowKeyPtr = std::shared_ptr<const RowKey>;

  // Out of line (BuildKeys): Keys, read far less often than a row, costs a
  // reader more code in its inline test than in the call.
  const KeySetType& Keys() const { return BuildKeys(); }

  bool ContainsInnerKey(const TKey& innerKey) const { return Keys().Contains(innerKey); }

  // Made once per inner key and kept, also for keys the table does not contain.
  virtual RowKeyPtr GetInnerStorageKey(const TKey& innerKey) const;

  // The row keys of all inner keys, in the order of Keys, one per 64-bit key.
  // Made when first asked for; the table's own reads need none of them.
  const std::vector<RowKeyPtr>& InnerSKeys() const {
    if (const std::vector<RowKeyPtr>* keys = innerSKeys_.Get()) return *keys;
    return BuildInnerSKeys();
  }

  std::vector<StorageKeyPtr> RowKeysOf(std::span<const std::string> keyTexts) const override;
  std::vector<uint8_t> OwnRecordOf(std::span<const std::string> keyTexts) const override;

  // The key bytes that follow the table id in a row key.
  virtual std::vector<uint8_t> Parse(const TKey& innerKey) const = 0;
  // The same bytes written into `out` (room for kParsedInPlace), their count;
  // kNotInPlace where the table has them from Parse alone. Every row key is
  // made from them, and a key of a few bytes needs no list of its own.
  static constexpr size_t kParsedInPlace = 8;
  static constexpr size_t kNotInPlace = static_cast<size_t>(-1);
  virtual size_t ParseInto(const TKey&, std::span<uint8_t>) const { return kNotInPlace; }
  // An inner key from its text; throws when the text is no key of this table.
  virtual TKey Parse(std::string_view innerKey) const = 0;

 protected:
  KeyedGridStorageItem() = default;
  // Defined with the families' storage code, as the table's own.
  ~KeyedGridStorageItem() override;

  // The keys the table declares, in order; asked while Keys is first built.
  virtual std::vector<TKey> InnerKeys() const = 0;
  // The values of the table's own columns that declare exactly `keys`.
  virtual std::vector<ByteParser::Object> OwnRecordValues(const std::vector<TKey>& keys) const = 0;

  // The key set once it is built, else null.
  const KeySetType* BuiltKeys() const { return keys_.Get(); }

  // Every row of Keys put to `rows`, under the lock of the loaded rows, but
  // a key whose 64-bit Key repeats an earlier key's; the place of the first
  // row the engine did not find cached (the table's to hold), or the count
  // when none came. Of the request, only `rows`' handles are the row type's.
  virtual size_t RequestRows(TableRows& rows, const StorageTypeInfo& rowType, IStorageItemInstance& engine) const;
  // The row key of the key at `keyPlace` of Keys, for a row made from `rows`.
  StorageKeyPtr RowKeyAt(size_t keyPlace) const override;

  RowKeyPtr CreateGridStorageKey(const TKey& innerKey) const {
    const uint8_t length = InnerGridPrimaryKeyLength();
    const uint8_t gridKey = GridKey();
    return WithKeyBytes(innerKey, [&](KeyBytes bytes) { return std::make_shared<const RowKey>(length, innerKey, gridKey, bytes); });
  }
  // `make` called with the key bytes of `innerKey`.
  template <class Make>
  decltype(auto) WithKeyBytes(const TKey& innerKey, const Make& make) const {
    std::array<uint8_t, kParsedInPlace> inPlace{};
    const size_t count = ParseInto(innerKey, inPlace);
    if (count <= inPlace.size()) return make(KeyBytes(inPlace.data(), count));
    const std::vector<uint8_t> bytes = Parse(innerKey);
    return make(KeyBytes(bytes));
  }

 private:
  // A key lent to the engine for a request: its 64-bit Key alone, with its
  // text made only for a log line. No row key is made for a row until the
  // row is.
  class LentKey final : public IStorageKey<> {
   public:
    LentKey(const KeyedGridStorageItem& table, int64_t key, size_t keyPlace)
        : table_(&table), key_(key), keyPlace_(keyPlace) {}
    int64_t Key() const override { return key_; }
    std::string ToStringFull() const override;
    size_t KeyPlace() const { return keyPlace_; }

   private:
    const KeyedGridStorageItem* table_;
    int64_t key_;
    size_t keyPlace_;
  };

  // The keys of Keys lent, at their places, but a key whose 64-bit Key
  // repeats an earlier key's. Throws for a row key over eight bytes, as its
  // Key does.
  std::vector<LentKey> LendKeys() const;

  // The built key set, built on first use.
  virtual const KeySetType& BuildKeys() const;
  virtual const std::vector<RowKeyPtr>& BuildInnerSKeys() const;

  mutable std::mutex lockObjForKeys_;
  mutable PublishedOnce<KeySetType> keys_;
  mutable std::mutex lockObjForInnerKeys_;
  mutable PublishedOnce<std::vector<RowKeyPtr>> innerSKeys_;
  mutable std::shared_mutex innerStorageKeyCacheMutex_;
  mutable std::unordered_map<TKey, RowKeyPtr> innerStorageKeyCache_;
};

template <class TKey, class TRow>
class GridStorageItem : public KeyedGridStorageItem<TKey> {
  using Keyed = KeyedGridStorageItem<TKey>;
  ORV_STORAGE_ABSTRACT_CLASS(GridStorageItem, "Orvendal.BalanceStorage", GridStorageItem<>)

  using RowType = TRow;
  using typename Keyed::KeySetType;
  using typename Keyed::RowKey;
  using typename Keyed::RowKeyPtr;
  using ValuesType = InsertionOrderedMap<TKey, std::shared_ptr<TRow>>;
  using Keyed::Keys;
  using Keyed::ContainsInnerKey;

  int32_t Count() const override { return static_cast<int32_t>(Keys().size()); }
  const StorageTypeInfo& ValueType() const final { return StorageTypeOf<TRow>(); }
  uint8_t InnerGridPrimaryKeyLength() const override { return 1; }

  // Get takes its fast path inline. What builds a cache or asks the engine
  // is virtual and defined in grid_storage_item_code.h, which only the family
  // sources include: it is compiled once, with the table's virtual table, not
  // in every reader. Values, read far less often than a row, goes there at
  // once: its inline test costs a reader more code than the call. Its first
  // call makes every row the loaded rows have not made yet.
  const ValuesType& Values() const { return LoadValues(); }

  // Never fails for a missing key: an Error line and a new default row. A
  // row of the loaded rows is handed out by reference for the table's life;
  // any other for the calling statement (recent_items.h).
  const std::shared_ptr<TRow>& Get(const TKey& key) const {
    // Once the map of all rows is made, its entries are the rows handed out.
    if (const ValuesType* values = allValues_.Get()) {
      if (const auto* row = values->Find(key)) return *row;
      return GetUnloaded(key);
    }
    // The key set is built before the rows load; a row not made yet is made
    // the long way.
    if (const TableRows* rows = loaded_.Get()) {
      const size_t place = rows->PlaceOfKeyPlace(this->BuiltKeys()->PlaceOf(key));
      if (place != TableRows::kNone)
        if (const void* held = rows->MadeAt(place)) return RowOf(held);
    }
    return GetUnloaded(key);
  }

  // Out of line (FindRow), as a slow path: its copy of the row costs a
  // reader more code than the read itself.
  bool TryGet(const TKey& key, std::shared_ptr<TRow>& value) const { return FindRow(key, value); }

  // The table's rows loaded and their values decoded; the rows are made
  // when they are first asked for.
  void PreLoad() override {
    GridStorageItem<>::PreLoad();
    LoadRows().PreLoad();
  }

 protected:
  GridStorageItem() = default;
  // Defined with the families' storage code (table_family.h): an inline
  // destructor would have every reader compile the whole virtual table.
  ~GridStorageItem() override;

 private:
  // The row of a key the loaded rows do not answer, the long way: a row not
  // made yet, or before the rows are loaded, or for a key the table does
  // not contain; the last two are kept among the calling thread's recent
  // rows of the class (recent_items.h).
  virtual const std::shared_ptr<TRow>& GetUnloaded(const TKey& key) const;
  std::shared_ptr<TRow> FindUnloaded(const TKey& key) const;

  // The loaded rows, loaded on first use.
  const TableRows& LoadRows() const {
    if (const TableRows* rows = loaded_.Get()) return *rows;
    return BuildRows();
  }
  virtual const TableRows& BuildRows() const;
  // All rows, made on first use.
  virtual const ValuesType& LoadValues() const;
  // The place of `key`'s row among the loaded rows, or kNone.
  size_t PlaceOfLoaded(const TableRows& rows, const TKey& key) const {
    return rows.PlaceOfKeyPlace(Keys().PlaceOf(key));
  }
  static const std::shared_ptr<TRow>& RowOf(const void* held) { return *static_cast<const std::shared_ptr<TRow>*>(held); }

  std::shared_ptr<TRow> GetRow(const StorageKeyPtr& key) const {
    return this->StorageItemInstance()->template Get<TRow>(key, this->Version());
  }
  virtual bool FindRow(const TKey& key, std::shared_ptr<TRow>& value) const;

  // The loaded rows, from which the item cache answers them while it holds
  // the table: one structure for the table's rows instead of an entry of
  // the cache for each.
  mutable std::mutex lockObjForRows_;
  mutable PublishedOnce<TableRows> loaded_;
  mutable std::mutex lockObjForValues_;
  mutable PublishedOnce<ValuesType> allValues_;
};

}  // namespace Orvendal::BalanceStorage
