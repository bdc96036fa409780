#pragma once
// A balance store written from a description of only the rows a test needs,
// in the order it gives them, and loaded the way start-up loads it; the
// balancing container over it as the composition root builds it, with the
// storage's error lines kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/balancing/game_balancing_provider.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/storage/storage_logger.h"

namespace platform::di {
class DiContainer;
}
namespace platform::test_data {
class TempFolder;
}
namespace Orvendal::BalanceStorage {
class StorageInitializer;
}
namespace game::startup {
class AppEventsData;
}

namespace game::services::balancing {
class RadarLocationConfigs;
class ScriptableObjectTargetSplashConfig;
struct LaterFamilyInstallers;
}  // namespace game::services::balancing

namespace game::services::balancing::testing {

using nlohmann::json;

// The families of later modules: present, never asked here.
LaterFamilyInstallers TestLaterFamilies();

// The radar's editor assets: location 1's layout alone.
std::shared_ptr<RadarLocationConfigs> LocationOneRadar();

// The application container's part that the balancing reads: the radar's
// editor assets (location 1's layout and an empty splash set unless given), a
// new claim-flow settings asset,
// and the facade and all its interfaces from one cached balancing container.
std::shared_ptr<platform::di::DiContainer> ProjectContainer(std::shared_ptr<startup::AppEventsData> appEvents,
                                                            std::shared_ptr<RadarLocationConfigs> radar = nullptr,
                                                            std::shared_ptr<ScriptableObjectTargetSplashConfig> splash = nullptr);

// {"key": k, "values": v} rows in the order given.
json Rows(std::initializer_list<std::pair<std::string, json>> rows);

// The shipped rows of an enumeration-keyed table (which holds a row per
// member), with the values of the rows named in `changes` replaced.
json ShippedRows(const std::string& table, std::initializer_list<std::pair<std::string, json>> changes);

class BalancingTest : public ::testing::Test {
 protected:
  using Op = Orvendal::Logger::CapturingLogWriter::Op;

  BalancingTest();
  ~BalancingTest() override;
  void SetUp() override;
  void TearDown() override;

  // Writes and loads a store of these tables ({"TableGSI": Rows(...)}).
  void Load(const json& tables, int32_t version = 1);
  // The facade of a balancing container built now.
  std::shared_ptr<GameBalancingProvider> Facade();
  std::vector<std::string> StorageErrors() const { return storageWriter_->Texts(Op::Error); }
  void ClearStorageErrors() { storageWriter_->Clear(); }

  std::unique_ptr<platform::test_data::TempFolder> folder_;
  std::filesystem::path root_;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> storageWriter_;
  Orvendal::BalanceStorage::StorageLoggerPtr log_;
  std::unique_ptr<Orvendal::BalanceStorage::StorageInitializer> initializer_;
  std::shared_ptr<startup::AppEventsData> appEvents_;
  std::shared_ptr<platform::di::DiContainer> container_;
};

}  // namespace game::services::balancing::testing
