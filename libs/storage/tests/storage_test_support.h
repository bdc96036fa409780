/*
 * Turns plain values into store files for a test and captures what gets logged while they are
 * used. StoreBytes and VersionBytes make the file images, Ship writes them under a temporary
 * resources folder, and the row classes open inherited getters to the tests by column index. SetUp
 * points process-wide paths, preferences and log writers at the current test's objects, so a
 * derived fixture has to run it before it ships a store or creates an engine.
 */
#pragma once
// Stand-in rows and tables, and a fixture with its own data and resources
// folders, preference store, application log and storage logger.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/serializer/enum_decl.h"
#include "libs/serializer/base_library.h"
#include "libs/storage/base_storage_item.h"
#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/localized_dictionary_data_type.h"
#include "platform/engine/application_paths.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"

namespace StorageTests {

ORV_ENUM(TestKind, uint8_t, "Tests.Enums", First = 0, Second = 1, Third = 2)
ORV_CODEC_FAMILY(StorageTestEnums);

using Orvendal::BalanceStorage::BaseStorageItem;
using Orvendal::BalanceStorage::BinaryStorageCodec;
using Orvendal::BalanceStorage::BinaryStorageDTO;
using Orvendal::BalanceStorage::BinaryStoragePersistence;
using Orvendal::BalanceStorage::GridRowStorageItem;
using Orvendal::BalanceStorage::GridStorageKey;
using Orvendal::BalanceStorage::IGridStorageItem;
using Orvendal::BalanceStorage::IGridStorageKey;
using Orvendal::BalanceStorage::LocalizedDictionaryDataType;
using Orvendal::BalanceStorage::MakeRowBytes;
using Orvendal::BalanceStorage::StorageLogger;
using Orvendal::BalanceStorage::StorageLoggerPtr;
using Orvendal::BalanceStorage::TextMap;

class ChestConfigGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(ChestConfigGRSI, "Tests.Grids", GridRowStorageItem,
    (MinChestOpenPrice, 0, "MinChestOpenPrice", int32_t),
    (NumberOfDropsOfNonRareCards, 1, "NumberOfDropsOfNonRareCards", uint8_t),
    (ProbabilityOfDroppingExceptionalOrLegendaryCard, 2, "ProbabilityOfDroppingExceptionalOrLegendaryCard", float))
  template <class T>
  T Read(uint8_t index) const { return Get<T>(index); }
  // The index is an int32_t here, so -1 or 300 reaches GetObject as it is, while the uint8_t of
  // Read would turn them into 255 and 44.
  const Orvendal::ByteParser::Object& ReadObject(int32_t index) const { return GetObject(index); }
};

// int, localised, int: the localised column takes no bytes.
class MixedGRSI : public GridRowStorageItem {
  // Since NameTranslate takes no bytes, Second starts at offset 4 in the row, right after First,
  // although its column index is 2.
  ORV_STORAGE_CLASS(MixedGRSI, "Tests.Grids", GridRowStorageItem,
    (First, 0, "First", int32_t),
    (NameTranslate, 1, "Name", TextMap),
    (Second, 2, "", int32_t))
  std::string Name() const { return GetLocalized(1); }
  template <class T>
  T Read(uint8_t index) const { return Get<T>(index); }
};

class TitleGRSI : public GridRowStorageItem {
  // GetLocalized takes the declared column index, not the place among the localised columns: Id
  // holds 0, so Name passes 1 and Title passes 2.
  ORV_STORAGE_CLASS(TitleGRSI, "Tests.Grids", GridRowStorageItem,
    (Id, 0, "Id", int32_t),
    (NameTranslate, 1, "Name", TextMap),
    (TitleTranslate, 2, "Title", TextMap))
  std::string Name() const { return GetLocalized(1); }
  std::string Title() const { return GetLocalized(2); }
};

class OnlyTextGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(OnlyTextGRSI, "Tests.Grids", GridRowStorageItem, (TextTranslate, 0, "Text", TextMap))
  std::string Text() const { return GetLocalized(0); }
};

class StorageConfigGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(StorageConfigGRSI, "Tests.Grids", GridRowStorageItem)
};

class KindGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(KindGRSI, "Tests.Grids", GridRowStorageItem, (Kind, 0, "Kind", TestKind))
  template <class T>
  T Read(uint8_t index) const { return Get<T>(index); }
  // The qualified call picks the binder's own Init past any that a class in between declares, so
  // the row is filled from ready values instead of row bytes.
  bool InitValues(std::vector<Orvendal::ByteParser::Object> values) { return DataTypesToBytesBinder::Init(std::move(values), nullptr); }
};

// A table with its own key and no columns.
class TestGridGSI : public BaseStorageItem, public IGridStorageItem {
  ORV_STORAGE_CLASS(TestGridGSI, "Tests.Grids", BaseStorageItem)
  std::shared_ptr<const IGridStorageKey> GridSK() const override { return std::make_shared<GridStorageKey>(10, 2); }
};

struct NotAnItem {};

inline std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  // Truncating replaces an older file whole, so a shorter image leaves no tail of it behind.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Stream buffer iterators skip no whitespace, so bytes such as 0x20 and 0x0A stay in the result.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A table's own record goes in as a row like the others, under the table's key. A row key packs
// its key bytes low byte first: table 53 with key 3 is 53 + 3 * 256 = 821.
inline std::vector<uint8_t> StoreBytes(int32_t version, const std::vector<std::pair<int64_t, std::vector<uint8_t>>>& rows) {
  BinaryStorageDTO store = BinaryStorageDTO::Default();
  store.Version = version;
  for (const auto& [key, row] : rows) store.KeyValues->emplace(key, MakeRowBytes(row));
  return BinaryStorageCodec::Encode(store);
}

inline std::vector<uint8_t> VersionBytes(int32_t version) {
  std::vector<uint8_t> out(4);
  std::memcpy(out.data(), &version, 4);
  return out;
}

// One string in the binary format: 7-bit length, then UTF-8.
inline std::vector<uint8_t> TextRow(const std::string& text) {
  std::vector<uint8_t> out(text.size() + 1);
  // A single length byte holds at most 127, since the high bit marks a further length byte, so the
  // text must not exceed 127 bytes of UTF-8. "fine" gives 04 66 69 6E 65.
  out[0] = static_cast<uint8_t>(text.size());
  std::copy(text.begin(), text.end(), out.begin() + 1);
  return out;
}

class StorageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    BinaryStoragePersistence::InitializeMainThreadId();
    Orvendal::ByteParser::BaseLibrary::Add(std::make_shared<const LocalizedDictionaryDataType>());
    folder_.emplace(std::string("storage_tests_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Data and Resources build on root_, so it has to be set before the first call of either.
    root_ = folder_->Path();
    std::filesystem::create_directories(Data());
    std::filesystem::create_directories(Resources());
    platform::engine::ApplicationPaths::SetPersistentDataPath(Data());
    platform::engine::ApplicationPaths::SetResourcesPath(Resources());
    platform::storage::PreferencesHolder::Install(preferences_);
    appLog_ = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
    serializerLog_ = Orvendal::Logger::CapturingLogWriter::InstallChannel("Orvendal.ByteParser");
    // This writer is not installed globally: it gets only what is logged through log_, which a
    // test hands to the engine it creates.
    storageWriter_ = std::make_shared<Orvendal::Logger::CapturingLogWriter>();
    log_ = std::make_shared<StorageLogger>(Orvendal::Logger::LogLevel::All, storageWriter_);
  }
  void TearDown() override {
    // The holder and the loggers outlive the fixture object, so they are detached here, or later
    // code would still reach this test's preferences and writers.
    platform::storage::PreferencesHolder::Install(nullptr);
    Orvendal::Logger::Log::SetLogger(nullptr);
    Orvendal::Logger::InternalLog::Channel("Orvendal.ByteParser").Init(nullptr);
    folder_.reset();
  }

  std::filesystem::path Data() const { return root_ / "data"; }
  std::filesystem::path Resources() const { return root_ / "resources"; }
  std::filesystem::path StoreFile(const std::string& name) const { return Data() / "Storage" / (name + ".bytes"); }
  // The version beside the store is given apart from the one encoded in it, so a test can make
  // them differ or, with nullopt, write no version file.
  void Ship(const std::string& name, const std::vector<uint8_t>& store, std::optional<int32_t> version) const {
    WriteFile(Resources() / "Storage" / name, store);
    // This tests for presence, not for the number, so version 0 still gets its file.
    if (version) WriteFile(Resources() / "Storage" / (name + "_version"), VersionBytes(*version));
  }
  std::string Digest() const { return preferences_->GetString(BinaryStoragePersistence::kVersionHashKey); }

  // The fixture does not clear the writer between steps, so the list grows from SetUp on; compare
  // sizes to see what one step logged.
  std::vector<std::string> StorageErrors() const { return storageWriter_->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error); }
  std::vector<std::string> StorageWarnings() const {
    return storageWriter_->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning);
  }
  std::vector<std::string> AppErrors() const { return appLog_->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error); }

  std::optional<platform::test_data::TempFolder> folder_;
  std::filesystem::path root_;
  // gtest builds a new fixture object for each test, so each one starts with a preference store of
  // its own.
  std::shared_ptr<platform::storage::MemoryPreferences> preferences_ = std::make_shared<platform::storage::MemoryPreferences>();
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> appLog_;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> serializerLog_;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> storageWriter_;
  StorageLoggerPtr log_;
};

}  // namespace StorageTests
