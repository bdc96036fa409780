// Arbitrary bytes as the downloaded store file, loaded as the client loads
// it: read from the data folder, checked against the committed or pending
// digest, weighed against the shipped version, decoded from the file buffer;
// then every column of every row of the chosen store is decoded through the
// binder, as each row shape of the test tables and as a localised text.
//
// Input: one flags byte (bit 0: the digest is recorded, bit 1: as pending,
// bit 2: a shipped version asset of the next byte's value exists), then the
// file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "libs/serializer/base_library.h"
#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/localized_dictionary_data_type.h"
#include "libs/storage/testing/test_tables.h"
#include "platform/engine/application_paths.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace fs = std::filesystem;
using namespace Orvendal::BalanceStorage;

namespace {

constexpr size_t kMaxRows = 64;

void Plain(const fs::path& path, std::span<const uint8_t> bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

template <class T>
void DecodeRow(const StorageKeyPtr& key, const RowBytes& bytes) {
  auto row = std::dynamic_pointer_cast<T>(StorageTypeOf<T>().Create());
  if (!row->Init(key, bytes, 1, {}, nullptr)) return;
  row->PreLoad();
  // What was decoded encodes again.
  static_cast<void>(row->GetBytes());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path root = (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                               ("store_file_load_fuzz_" + std::to_string(::getpid()));
  static const auto preferences = std::make_shared<platform::storage::MemoryPreferences>();
  static const bool ready = [] {
    Orvendal::ByteParser::BaseLibrary::Add(std::make_shared<const LocalizedDictionaryDataType>());
    BinaryStoragePersistence::InitializeMainThreadId();
    platform::engine::ApplicationPaths::SetPersistentDataPath(root / "data");
    platform::engine::ApplicationPaths::SetResourcesPath(root / "resources");
    platform::storage::PreferencesHolder::Install(preferences);
    return true;
  }();
  static_cast<void>(ready);
  if (size < 2) return 0;
  const uint8_t flags = data[0];
  const uint8_t shippedVersion = data[1];
  const std::span<const uint8_t> file(data + 2, size - 2);

  static const bool shippedWritten = [] {
    const uint8_t shipped[] = {0x06, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00};  // version 3, no rows
    Plain(root / "resources" / "Storage" / "prod_1", shipped);
    return true;
  }();
  static_cast<void>(shippedWritten);
  Plain(root / "data" / "Storage" / "prod_1.bytes", file);
  const fs::path versionAsset = root / "resources" / "Storage" / "prod_1_version";
  if (flags & 4) {
    const uint8_t version[] = {shippedVersion, 0, 0, 0};
    Plain(versionAsset, version);
  } else {
    fs::remove(versionAsset);
  }
  preferences->DeleteAll();
  if (flags & 1) {
    const auto key = (flags & 2) ? BinaryStoragePersistence::kPendingVersionHashKey : BinaryStoragePersistence::kVersionHashKey;
    preferences->SetString(key, BinaryStoragePersistence::Md5Sum(file));
  }

  BinaryStoragePersistence persistence;
  persistence.SetEnvironmentAndBranch("prod", 1);
  // The file's keys, looked up in the store that was chosen.
  const BinaryStorageDTO chosen = BinaryStorageCodec::ByteBinaryStorageDto(file);
  size_t rows = 0;
  for (const auto& [key, bytes] : *chosen.KeyValues) {
    if (++rows > kMaxRows) break;
    const RowBytes stored = persistence.LoadKey(StorageKey<>(key), 1);
    if (!stored) continue;
    const auto storageKey = std::make_shared<StorageKey<>>(key);
    DecodeRow<StorageTests::ByteRowGRSI>(storageKey, stored);
    DecodeRow<StorageTests::NoteRowGRSI>(storageKey, stored);
    DecodeRow<LocalizedSI>(storageKey, stored);
  }
  return 0;
}
