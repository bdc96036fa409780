#pragma once
// A balance store of only the tables a test gives, written into a temporary
// folder and loaded the way start-up loads it, with the storage's lines kept.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/storage_initializer.h"
#include "libs/storage_builder/store_builder.h"
#include "platform/engine/application_paths.h"
#include "platform/testing/temp_folder.h"
#include "shared_model/byte_parser/custom_library.h"

namespace game::fishing::testing {

// {"key": key, "values": values}: one row of a table.
inline nlohmann::json Row(const std::string& key, nlohmann::json values) {
  return {{"key", key}, {"values", std::move(values)}};
}

class SmallBalanceStore {
 public:
  explicit SmallBalanceStore(std::string_view name) : folder(name) {
    ::Common::Logic::ByteParser::CustomLibrary::Init();
    Orvendal::BalanceStorage::BinaryStoragePersistence::InitializeMainThreadId();
    std::filesystem::create_directories(folder.Path() / "data");
    std::filesystem::create_directories(folder.Path() / "resources");
    platform::engine::ApplicationPaths::SetPersistentDataPath(folder.Path() / "data");
    platform::engine::ApplicationPaths::SetResourcesPath(folder.Path() / "resources");
  }

  // {"TableGSI": {"rows": [...]}, ...}; replaces the store loaded before.
  void Load(const nlohmann::json& tables) {
    auto entries = StorageBuilder::StoreBuilder::Build(nlohmann::json{{"version", 1}, {"tables", tables}});
    StorageBuilder::StoreBuilder::Write(entries, folder.Path() / "resources", "tables", 1);
    storage = std::make_unique<Orvendal::BalanceStorage::StorageInitializer>(
        "tables", 1, std::make_shared<Orvendal::BalanceStorage::StorageLogger>(Orvendal::Logger::LogLevel::All, writer));
    storage->Initialize("EN");
  }

  platform::test_data::TempFolder folder;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> writer = std::make_shared<Orvendal::Logger::CapturingLogWriter>();
  std::unique_ptr<Orvendal::BalanceStorage::StorageInitializer> storage;
};

}  // namespace game::fishing::testing
