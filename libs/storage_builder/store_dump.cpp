/*
 * Turns the bytes of a store file into text by decoding them with the registered store codec, then
 * listing the entries in sorted key order. Key recognisers added through AddKeyKind sit in one
 * list for the whole process, and Dump asks them for each key above 255 or below 1. A key nobody
 * recognises is still listed, by its number alone.
 */
#include "libs/storage_builder/store_dump.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "libs/serializer/data_type_ext.h"
#include "libs/storage/binary_storage_dto.h"
#include "platform/crypto/encoding.h"

namespace StorageBuilder {
namespace {

using namespace Orvendal::BalanceStorage;

struct Kinds {
  std::mutex mutex;
  std::vector<StoreDump::KeyKind> list;
};

// Allocated on first use and never deleted, so a kind can be added from a static initialiser and
// the list stays valid during shutdown.
Kinds& TheKinds() {
  static Kinds* kinds = new Kinds();
  return *kinds;
}

StorageKeyPtr KnownKey(int64_t key) {
  if (key > 0 && key <= 255) return std::make_shared<GridStorageKey>(static_cast<uint8_t>(key), 0);
  Kinds& kinds = TheKinds();
  // The lock is held while the kinds run, so a kind must not call AddKeyKind itself. The first
  // kind to return a key wins, in the order they were added.
  std::lock_guard lock(kinds.mutex);
  for (const auto& kind : kinds.list)
    if (StorageKeyPtr found = kind(key)) return found;
  return nullptr;
}

}  // namespace

void StoreDump::AddKeyKind(KeyKind kind) {
  Kinds& kinds = TheKinds();
  std::lock_guard lock(kinds.mutex);
  kinds.list.push_back(std::move(kind));
}

StoreDump::Result StoreDump::Dump(std::span<const uint8_t> bytes) {
  Result result;
  if (bytes.empty()) {
    result.Error = "The file is empty: it is not a store.";
    return result;
  }
  BinaryStorageCodec::EnsureRegistered();
  const auto codec = Orvendal::ByteParser::BaseLibrary::GetValue<BinaryStorageDTO>();
  Orvendal::ByteParser::BinaryReader reader(bytes);
  const BinaryStorageDTO store = codec->ReadData(reader);
  if (reader.Failures() != 0 || !store.KeyValues) {
    result.Error = "The file is not a store: its record could not be decoded.";
    return result;
  }
  if (reader.Position() != static_cast<int64_t>(bytes.size())) {
    result.Error = "The file is not a store: " + std::to_string(bytes.size()) + " bytes, but the store record takes " +
                   std::to_string(reader.Position()) + ".";
    return result;
  }

  std::vector<int64_t> keys;
  keys.reserve(store.KeyValues->size());
  for (const auto& entry : *store.KeyValues) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());

  result.Text = "version " + std::to_string(store.Version) + "\nentries " + std::to_string(keys.size()) + "\n";
  for (int64_t key : keys) {
    const StoredRow& row = store.KeyValues->at(key);
    result.Text += std::to_string(key);
    if (StorageKeyPtr known = KnownKey(key)) result.Text += " (" + known->ToStringFull() + ")";
    // A null row prints as length 0 with no hex, the same as an empty one.
    result.Text += " length " + std::to_string(row ? row->size() : 0) + ": " +
                   (row ? platform::crypto::ToHexLower(*row) : std::string()) +
                   "\n";
  }
  result.Ok = true;
  return result;
}

}  // namespace StorageBuilder
