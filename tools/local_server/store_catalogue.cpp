/*
 * Loads balance stores and answers which changes bring a client to the current one. The
 * constructor works out a delta for each earlier version and a complete one for the rest, so
 * DeltaFor merely looks up and copies.
 */
#include "tools/local_server/store_catalogue.h"

#include <algorithm>
#include <set>

#include "libs/serializer/data_type_ext.h"
#include "libs/storage/binary_storage_dto.h"
#include "libs/storage/binary_storage_persistence.h"
#include "platform/storage/atomic_file.h"
#include "platform/system/exceptions.h"

namespace LocalServer {

using StorageBuilder::StoreDelta;
using StorageBuilder::StoreEntries;

// Throws IOException when the file is absent or cannot be parsed, so a catalogue is never built
// from a partial store.
StoreEntries StoreCatalogue::ReadStore(const std::filesystem::path& file) {
  const auto text = platform::storage::ReadFileIfExists(file, Orvendal::BalanceStorage::BinaryStoragePersistence::kMaxStoreBytes);
  if (!text) throw platform::IOException("No balance store at '" + file.string() + "'");
  Orvendal::ByteParser::ReadStatus status;
  const auto shared = std::make_shared<const std::string>(*text);
  const Orvendal::BalanceStorage::BinaryStorageDTO store =
      Orvendal::BalanceStorage::BinaryStorageCodec::ByteBinaryStorageDto(shared, &status);
  if (!status.Ok() || !store.KeyValues) throw platform::IOException("The balance store '" + file.string() + "' is damaged");
  StoreEntries entries;
  entries.Version = store.Version;
  // A null row keeps its key with empty bytes; dropping it would make the key look deleted when
  // stores are compared.
  for (const auto& [key, row] : *store.KeyValues) entries.Rows.emplace(key, row ? row->ToVector() : std::vector<uint8_t>{});
  return entries;
}

StoreCatalogue::StoreCatalogue(const std::filesystem::path& current, const std::vector<std::filesystem::path>& earlier)
    : StoreCatalogue(ReadStore(current), [&] {
        std::vector<StoreEntries> stores;
        for (const auto& file : earlier) stores.push_back(ReadStore(file));
        return stores;
      }()) {}

StoreCatalogue::StoreCatalogue(StoreEntries current, std::vector<StoreEntries> earlier) : current_(std::move(current)) {
  complete_ = StorageBuilder::StoreBuilder::Complete(current_);
  std::set<int64_t> gone;
  for (const StoreEntries& known : earlier) {
    // DeltaFor answers the current version before it looks in the map, so an entry for it would go
    // unused.
    if (known.Version == current_.Version) continue;
    fromKnown_[known.Version] = StorageBuilder::StoreBuilder::Difference(known, current_);
    for (const auto& [key, row] : known.Rows)
      if (!current_.Rows.count(key)) gone.insert(key);
  }
  // A client of unknown version may hold any key an earlier store had, so the complete delta
  // deletes all those now gone. The set lists a key missing from two stores once.
  complete_.Deleted.assign(gone.begin(), gone.end());
}

// With current version 7 and known version 5: 7 gets nothing, 5 its own difference, and 4 or 9 the
// complete delta.
std::optional<StoreDelta> StoreCatalogue::DeltaFor(int32_t clientVersion) const {
  if (clientVersion == current_.Version) return std::nullopt;
  if (auto it = fromKnown_.find(clientVersion); it != fromKnown_.end()) return it->second;
  return complete_;
}

}  // namespace LocalServer
