#pragma once
// The balance store the server serves, and the earlier stores it knows, as
// the store builder's entries: what a client at a given version needs to
// reach the current one. The files are only read.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "libs/storage_builder/store_builder.h"

namespace LocalServer {

class StoreCatalogue {
 public:
  // IOException when a file is missing or is not exactly one store record.
  StoreCatalogue(const std::filesystem::path& current, const std::vector<std::filesystem::path>& earlier);
  explicit StoreCatalogue(StorageBuilder::StoreEntries current, std::vector<StorageBuilder::StoreEntries> earlier = {});

  int32_t Version() const { return current_.Version; }
  const StorageBuilder::StoreEntries& Current() const { return current_; }

  // Nothing for a client at the current version. From a known version, the
  // difference; from any other (none, unknown, newer), every current entry
  // and, as deleted, every key a known version has that the current one has
  // not, so the client is whole after one reply and never asks again.
  std::optional<StorageBuilder::StoreDelta> DeltaFor(int32_t clientVersion) const;

  static StorageBuilder::StoreEntries ReadStore(const std::filesystem::path& file);

 private:
  StorageBuilder::StoreEntries current_;
  std::map<int32_t, StorageBuilder::StoreDelta> fromKnown_;
  StorageBuilder::StoreDelta complete_;
};

}  // namespace LocalServer
