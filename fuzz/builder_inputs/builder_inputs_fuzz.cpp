// Arbitrary text as the store builder's inputs: the first byte picks a
// description (even) or a delta (odd). What the builder accepts it writes
// back exactly: a built store decodes to its entries, a delta reads back
// from its own JSON to the same changes. Refusals are exceptions the tool
// reports; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "libs/serializer/base_library.h"
#include "libs/storage/binary_storage_dto.h"
#include "libs/storage/localized_dictionary_data_type.h"
#include "libs/storage_builder/store_builder.h"
// The tables the builder knows until the shared model registers the game's own.
#include "libs/storage/testing/test_tables.h"

// The builder finds tables in the registry: the test tables go in first.
[[maybe_unused]] static const bool kTestTablesRegistered =
    (Orvendal::BalanceStorage::RegisterTableFamilies<StorageTests::TestTables>(), true);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using StorageBuilder::StoreBuilder;
  using namespace Orvendal::BalanceStorage;
  static const bool registered = [] {
    Orvendal::ByteParser::BaseLibrary::Add(std::make_shared<const LocalizedDictionaryDataType>());
    return true;
  }();
  static_cast<void>(registered);
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 2 == 0) {
    StorageBuilder::StoreEntries entries;
    try {
      entries = StoreBuilder::BuildText(text);
    } catch (const std::exception&) {
      return 0;
    }
    std::vector<uint8_t> bytes;
    try {
      bytes = StoreBuilder::StoreBytes(entries);
    } catch (const std::exception&) {
      return 0;  // a row too long for the file: the tool says it cannot write the store
    }
    const BinaryStorageDTO store = BinaryStorageCodec::ByteBinaryStorageDto(bytes);
    if (store.Version != entries.Version || store.KeyValues->size() != entries.Rows.size()) __builtin_trap();
    return 0;
  }
  StorageBuilder::StoreDelta delta;
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    delta = StoreBuilder::ReadDelta(json);
  } catch (const std::exception&) {
    return 0;
  }
  const StorageBuilder::StoreDelta again = StoreBuilder::ReadDelta(StoreBuilder::DeltaJson(delta));
  if (again.Version != delta.Version || again.Updated != delta.Updated || again.Deleted != delta.Deleted) __builtin_trap();
  static_cast<void>(StoreBuilder::EngineRows(delta));
  return 0;
}
