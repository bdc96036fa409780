/*
 * Supplies the default by-place calls of the store on top of its two map-form calls, GetVersions
 * and LoadKeys. Keys are wrapped without ownership, the map form is asked, and ByPlace puts each
 * answer at the place of its key. The Into forms copy or move that result into the caller's lists,
 * and LendKeysInto builds on LoadKeysInto, so a store that overrides a lower form changes the ones
 * above it too.
 */
#include "libs/storage/storage_persistence.h"

#include <algorithm>

#include "libs/storage/key_places.h"

namespace Orvendal::BalanceStorage {
namespace {

// The lent keys as the map forms take them, owning nothing: they live only
// for the call.
KeySet Lent(KeyRefs keys) {
  KeySet lent;
  lent.reserve(keys.size());
  for (const IStorageKey<>* key : keys) lent.emplace_back(StorageKeyPtr(), key);
  return lent;
}

// Where each answer of a map form goes: at its key's place when the key is
// there, else at the first place of an equal key that has no answer yet.
template <class Entry, class Value>
void ByPlace(KeyRefs keys, const std::vector<Entry>& answers, std::vector<Value>& out) {
  constexpr size_t kNone = PlaceIndex<int64_t>::kNone;
  const auto keyAt = [&](size_t i) { return keys[i]->Key(); };
  PlaceIndex<int64_t> firstAt;
  firstAt.Reserve(keys.size(), keyAt);
  // Places with an equal 64-bit key are chained in ascending order through next; last is kept up
  // only at the first place of a chain. For keys A, B, A, next[0] is 2 and last[0] is 2.
  std::vector<size_t> next(keys.size(), kNone), last(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    const int64_t key = keys[i]->Key();
    if (firstAt.Add(key, i, keyAt)) {
      last[i] = i;
      continue;
    }
    const size_t first = firstAt.Find(key, keyAt);
    next[last[first]] = i;
    last[first] = i;
  }
  std::vector<bool> answered(keys.size(), false);
  for (size_t j = 0; j < answers.size(); ++j) {
    const IStorageKey<>* key = answers[j].first.get();
    size_t at = j;
    // The cheap case is an answer in the order of the keys, matched by pointer alone. Otherwise
    // the key's value is looked up: for keys A, B and answers B, A, the first answer goes to place
    // 1 and the second to place 0.
    if (at >= keys.size() || keys[at] != key || answered[at]) {
      const size_t first = key ? firstAt.Find(key->Key(), keyAt) : kNone;
      if (first == kNone) continue;
      for (at = first; at != kNone && answered[at];) at = next[at];
      // More answers than places for this key: the surplus is dropped and the earlier ones stay.
      if (at == kNone) continue;
    }
    out[at] = answers[j].second;
    answered[at] = true;
  }
}

}  // namespace

std::vector<int32_t> IStoragePersistence::GetVersionsAt(KeyRefs keys, int32_t storageVersion) const {
  // Filled beforehand, because ByPlace leaves a place without an answer as it was.
  std::vector<int32_t> versions(keys.size(), kNoVersion);
  ByPlace(keys, GetVersions(Lent(keys), storageVersion), versions);
  return versions;
}

std::vector<RowBytes> IStoragePersistence::LoadKeysAt(KeyRefs keys, std::span<const int32_t> storageItemVersions) const {
  KeyVersions asked;
  asked.reserve(keys.size());
  // Reads one version for each key, so storageItemVersions must be at least as long as keys.
  for (size_t i = 0; i < keys.size(); ++i) asked.emplace_back(StorageKeyPtr(StorageKeyPtr(), keys[i]), storageItemVersions[i]);
  std::vector<RowBytes> rows(keys.size());
  ByPlace(keys, LoadKeys(asked), rows);
  return rows;
}

void IStoragePersistence::GetVersionsInto(KeyRefs keys, int32_t storageVersion, std::span<int32_t> versions) const {
  const std::vector<int32_t> answer = GetVersionsAt(keys, storageVersion);
  const size_t answered = std::min(answer.size(), versions.size());
  std::copy_n(answer.begin(), answered, versions.begin());
  // The caller reuses the list, so places past a short answer must be overwritten or they would
  // show an earlier request's versions.
  std::fill(versions.begin() + static_cast<std::ptrdiff_t>(answered), versions.end(), kNoVersion);
}

size_t IStoragePersistence::LoadKeysInto(KeyRefs keys, std::span<const int32_t> storageItemVersions,
                                         std::span<RowBytes> rows) const {
  std::vector<RowBytes> answer = LoadKeysAt(keys, storageItemVersions);
  const size_t answered = std::min(answer.size(), rows.size());
  std::move(answer.begin(), answer.begin() + static_cast<std::ptrdiff_t>(answered), rows.begin());
  // Places from this count on are left untouched, so the caller must not read them as answers.
  return answered;
}

size_t IStoragePersistence::LendKeysInto(KeyRefs keys, std::span<const int32_t> storageItemVersions,
                                         std::span<const RowView*> views,
                                         std::vector<std::shared_ptr<const void>>& holders) const {
  std::vector<RowBytes> rows(std::min(keys.size(), views.size()));
  const size_t answered = std::min(rows.size(), LoadKeysInto(keys.first(rows.size()), storageItemVersions, rows));
  for (size_t i = 0; i < answered; ++i) {
    // The view is taken before the row moves into holders, as the moved-from pointer cannot be
    // relied on to give it. A missing row leaves a null view and adds no holder.
    views[i] = rows[i].get();
    if (rows[i]) holders.push_back(std::move(rows[i]));
  }
  return answered;
}

}  // namespace Orvendal::BalanceStorage
