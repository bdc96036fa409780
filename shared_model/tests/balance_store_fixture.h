/*
 * Gives each test a fresh folder, in-memory preferences and two separate log captures, then turns
 * a JSON table description into a loaded store. SetUp points the process-wide paths, preferences
 * and logger at the test's own objects, and TearDown takes the preferences and logger out again.
 * Load needs the folder and the storage logger from SetUp, so it must run inside a test body or
 * after the base SetUp. RowsOf builds the JSON for one table that Load expects.
 */
#pragma once
// Balance stores written by the store builder from a description and loaded
// the way start-up loads them, with the storage's and the application's
// error lines kept.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/storage_initializer.h"
#include "libs/storage_builder/store_builder.h"
#include "platform/engine/application_paths.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"
#include "shared_model/byte_parser/custom_library.h"

namespace BalanceTablesTests {

class BalanceStoreTest : public ::testing::Test {
 protected:
  using Op = Orvendal::Logger::CapturingLogWriter::Op;

  void SetUp() override {
    Common::Logic::ByteParser::CustomLibrary::Init();
    Orvendal::BalanceStorage::BinaryStoragePersistence::InitializeMainThreadId();
    // current_test_info() is null outside a running test, so the folder is named here and not in
    // suite-wide setup. The test name keeps folders apart, as in
    // "balance_tables_RowsPrintTheirDescriptionsAsDeclared".
    folder_.emplace(std::string("balance_tables_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    root_ = folder_->Path();
    std::filesystem::create_directories(root_ / "data");
    std::filesystem::create_directories(root_ / "resources");
    platform::engine::ApplicationPaths::SetPersistentDataPath(root_ / "data");
    platform::engine::ApplicationPaths::SetResourcesPath(root_ / "resources");
    platform::storage::PreferencesHolder::Install(preferences_);
    appLog_ = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
    // The storage logger gets its own writer, separate from the global one, which is why
    // StorageErrors and AppErrors can be checked independently.
    log_ = std::make_shared<Orvendal::BalanceStorage::StorageLogger>(Orvendal::Logger::LogLevel::All, storageWriter_);
  }
  void TearDown() override {
    // These are global and would otherwise carry this test's objects into the next one.
    platform::storage::PreferencesHolder::Install(nullptr);
    Orvendal::Logger::Log::SetLogger(nullptr);
    folder_.reset();
  }

  // `tables` is the description's "tables" object.
  StorageBuilder::StoreEntries Load(const nlohmann::json& tables) {
    // Name "tables" and version 1 recur in the build, write and initialize steps; change them
    // together, or the initializer is asked for a different store than the one written.
    auto entries = StorageBuilder::StoreBuilder::Build(nlohmann::json{{"version", 1}, {"tables", tables}});
    StorageBuilder::StoreBuilder::Write(entries, root_ / "resources", "tables", 1);
    // A second Load in one test replaces the initializer; the new one is constructed before the
    // old one is destroyed.
    initializer_ = std::make_unique<Orvendal::BalanceStorage::StorageInitializer>("tables", 1, log_);
    initializer_->Initialize("EN");
    return entries;
  }
  std::vector<std::string> StorageErrors() const { return storageWriter_->Texts(Op::Error); }
  std::vector<std::string> AppErrors() const { return appLog_->Texts(Op::Error); }

  // Optional because the folder's name is known only in SetUp, after the fixture has been
  // constructed.
  std::optional<platform::test_data::TempFolder> folder_;
  std::filesystem::path root_;
  std::shared_ptr<platform::storage::MemoryPreferences> preferences_ =
      std::make_shared<platform::storage::MemoryPreferences>();
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> appLog_;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> storageWriter_ =
      std::make_shared<Orvendal::Logger::CapturingLogWriter>();
  Orvendal::BalanceStorage::StorageLoggerPtr log_;
  // Declared last, so it is destroyed first, while the logger it was given is still held by log_.
  std::unique_ptr<Orvendal::BalanceStorage::StorageInitializer> initializer_;
};

// Every member name as the builder's rows, each with the same values.
inline nlohmann::json RowsOf(const std::vector<std::string>& keys, const nlohmann::json& values = nlohmann::json::object()) {
  // Starts as an explicit array so that an empty key list gives "rows": [] and not null.
  // RowsOf({"1", "2"}) gives two row objects, each with an empty "values" object.
  nlohmann::json rows = nlohmann::json::array();
  for (const std::string& key : keys) rows.push_back({{"key", key}, {"values", values}});
  return {{"rows", rows}};
}

}  // namespace BalanceTablesTests
