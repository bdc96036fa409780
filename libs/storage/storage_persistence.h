#pragma once
// The store as the engine sees it: row bytes and per-key versions by key, the
// store's changes key by key, and the write of the whole store.
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "libs/storage/row_bytes.h"
#include "libs/storage/storage_key.h"

namespace Orvendal::BalanceStorage {

// Ordered collections of keys: a set enumerates in insertion order, and a
// map from key to a value is the list of its entries in order.
using KeySet = std::vector<StorageKeyPtr>;
using KeyVersions = std::vector<std::pair<StorageKeyPtr, int32_t>>;
using KeyRows = std::vector<std::pair<StorageKeyPtr, RowBytes>>;
// Rows by 64-bit key, as a sync delta carries them.
using UpdatedRows = std::vector<std::pair<int64_t, RowBytes>>;
// Keys lent for one call: the answer to a call on them is by their places.
using KeyRefs = std::span<const IStorageKey<>* const>;

class IStoragePersistence {
 public:
  virtual ~IStoragePersistence() = default;
  virtual void SaveKeys(const UpdatedRows& updated, int32_t storageVersion) = 0;
  virtual void Store() = 0;
  virtual void Remove(int64_t key) = 0;
  virtual int32_t GetVersion(const IStorageKey<>& key, int32_t storageVersion) const = 0;
  virtual KeyVersions GetVersions(const KeySet& keys, int32_t storageVersion) const = 0;
  // The stored buffer itself (null when there is no such row).
  virtual RowBytes LoadKey(const IStorageKey<>& key, int32_t storageItemVersion) const = 0;
  virtual KeyRows LoadKeys(const KeyVersions& keyStorageItemVersions) const = 0;

  // GetVersions and LoadKeys by place, as the engine asks for a table's rows:
  // answer i is key i's, and no key changes hands, so none is counted up and
  // down for each request. A key the map form does not answer has kNoVersion,
  // or no row. By default they ask the map forms.
  static constexpr int32_t kNoVersion = std::numeric_limits<int32_t>::min();
  virtual std::vector<int32_t> GetVersionsAt(KeyRefs keys, int32_t storageVersion) const;
  virtual std::vector<RowBytes> LoadKeysAt(KeyRefs keys, std::span<const int32_t> storageItemVersions) const;
  // The same into the caller's lists, of keys.size() places each, which a
  // table's request reuses; by default they take the answers of the forms
  // above. A place with no version has kNoVersion; LoadKeysInto returns how
  // many places it answered, from the first.
  virtual void GetVersionsInto(KeyRefs keys, int32_t storageVersion, std::span<int32_t> versions) const;
  virtual size_t LoadKeysInto(KeyRefs keys, std::span<const int32_t> storageItemVersions, std::span<RowBytes> rows) const;
  // LoadKeysInto with the rows lent: each of `views` (null for no row) stays
  // valid for as long as what this puts into `holders` is kept, a few holders
  // for a whole request (the rows a store's buffer lends are held by that
  // buffer), so that no row is counted on its own. By default each row is
  // loaded and is its own holder.
  virtual size_t LendKeysInto(KeyRefs keys, std::span<const int32_t> storageItemVersions, std::span<const RowView*> views,
                              std::vector<std::shared_ptr<const void>>& holders) const;
};

}  // namespace Orvendal::BalanceStorage
