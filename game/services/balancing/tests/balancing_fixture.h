#pragma once
// A balance store written from a description of only the rows a test needs,
// in the order it gives them, and loaded the way start-up loads it; the
// balancing container over it as the composition root builds it, with the
// storage's error lines kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/balancing/game_balancing_provider_installer.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/storage_initializer.h"
#include "platform/di/di_container.h"
#include "platform/engine/application_paths.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"
#include "shared_model/byte_parser/custom_library.h"
#include "tools/storage_builder/store_builder.h"

namespace game::services::balancing::testing {

using nlohmann::json;

// The families of later modules: present, never asked here.
class NoFlyingItems final : public IUiFlyingItemEffectProvider {
 public:
  std::shared_ptr<const IFlyingItemEffectConfig> GetTailedElementFlyConfig(int32_t) const override { return nullptr; }
  std::shared_ptr<const IFlyingItemEffectConfig> GetChestFlyToChestSlotConfig(int32_t) const override { return nullptr; }
  std::shared_ptr<const IFlyingItemEffectConfig> GetLureCardFlyToLureButtonConfig(int32_t) const override { return nullptr; }
};
class NoDailyChallengeRewards final : public IDailyChallengeRewardBalancingProvider {
 public:
  bool HasDailyChallengeReward(int32_t) const override { return false; }
  std::shared_ptr<const DailyChallengeRewardRow> GetDailyChallengeRewardChest(int32_t) const override { return nullptr; }
  std::vector<std::shared_ptr<const DailyChallengeRewardRow>> GetDailyChallengeRewards() const override { return {}; }
};
class NoRodLines final : public IRodLineConfigProvider {
 public:
  std::shared_ptr<const IRodLineConfig> GetRodLineConfig(int16_t) const override { return nullptr; }
};

inline LaterFamilyInstallers TestLaterFamilies() {
  LaterFamilyInstallers families;
  families.DailyChallengeReward = [](platform::di::DiContainer& c) {
    c.Bind<IDailyChallengeRewardBalancingProvider>().To<NoDailyChallengeRewards>().AsSingle();
  };
  families.UiFlyingItems = [](platform::di::DiContainer& c) { c.Bind<IUiFlyingItemEffectProvider>().To<NoFlyingItems>().AsSingle(); };
  families.RodLine = [](platform::di::DiContainer& c) { c.Bind<IRodLineConfigProvider>().To<NoRodLines>().AsSingle(); };
  return families;
}

// The radar's editor assets: location 1's layout alone, unless a test gives its own.
inline std::shared_ptr<RadarLocationConfigs> LocationOneRadar() {
  auto configs = std::make_shared<RadarLocationConfigs>();
  auto layout = std::make_shared<RadarConfig>();
  layout->_fieldSize = {-2, 2, 1, 0};
  configs->_configs.emplace_back(1, layout);
  return configs;
}

// The application container's part that the balancing reads: the radar's
// editor assets, and the facade and all its interfaces from one cached
// balancing container.
inline std::shared_ptr<platform::di::DiContainer> ProjectContainer(
    std::shared_ptr<startup::AppEventsData> appEvents,
    std::shared_ptr<RadarLocationConfigs> radar = LocationOneRadar(),
    std::shared_ptr<ScriptableObjectTargetSplashConfig> splash = std::make_shared<ScriptableObjectTargetSplashConfig>()) {
  auto container = std::make_shared<platform::di::DiContainer>("project");
  container->Bind<startup::AppEventsData>().FromInstance(std::move(appEvents));
  container->Bind<RadarLocationConfigs>().FromInstance(std::move(radar));
  container->Bind<ScriptableObjectTargetSplashConfig>().FromInstance(std::move(splash));
  container->BindInterfacesAndSelfTo<GameBalancingProvider>()
      .FromSubContainerResolve()
      .ByMethod([](platform::di::DiContainer& balancing) { GameBalancingProviderInstaller(TestLaterFamilies()).InstallBindings(balancing); })
      .AsCached();
  return container;
}

// {"key": k, "values": v} rows in the order given.
inline json Rows(std::initializer_list<std::pair<std::string, json>> rows) {
  json list = json::array();
  for (const auto& [key, values] : rows) list.push_back({{"key", key}, {"values", values}});
  return {{"rows", list}};
}

// The shipped rows of an enumeration-keyed table (which holds a row per
// member), with the values of the rows named in `changes` replaced.
inline json ShippedRows(const std::string& table, std::initializer_list<std::pair<std::string, json>> changes) {
  std::ifstream in(std::filesystem::path(ORV_BALANCE_SOURCES) / (table + ".json"));
  json rows = json::parse(in);
  for (const auto& [key, values] : changes) {
    bool found = false;
    for (auto& row : rows["rows"])
      if (row["key"] == key) row["values"] = values, found = true;
    EXPECT_TRUE(found) << table << " has no row " << key;
  }
  return rows;
}

class BalancingTest : public ::testing::Test {
 protected:
  using Op = Orvendal::Logger::CapturingLogWriter::Op;

  void SetUp() override {
    ::Common::Logic::ByteParser::CustomLibrary::Init();
    Orvendal::BalanceStorage::BinaryStoragePersistence::InitializeMainThreadId();
    folder_.emplace(std::string("balancing_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    root_ = folder_->Path();
    std::filesystem::create_directories(root_ / "data");
    std::filesystem::create_directories(root_ / "resources");
    platform::engine::ApplicationPaths::SetPersistentDataPath(root_ / "data");
    platform::engine::ApplicationPaths::SetResourcesPath(root_ / "resources");
    platform::storage::PreferencesHolder::Install(std::make_shared<platform::storage::MemoryPreferences>());
    log_ = std::make_shared<Orvendal::BalanceStorage::StorageLogger>(Orvendal::Logger::LogLevel::All, storageWriter_);
  }
  void TearDown() override {
    platform::storage::PreferencesHolder::Install(nullptr);
    folder_.reset();
  }

  // Writes and loads a store of these tables ({"TableGSI": Rows(...)}).
  void Load(const json& tables, int32_t version = 1) {
    auto entries = StorageBuilder::StoreBuilder::Build(json{{"version", version}, {"tables", tables}});
    StorageBuilder::StoreBuilder::Write(entries, root_ / "resources", "tables", 1);
    initializer_ = std::make_unique<Orvendal::BalanceStorage::StorageInitializer>("tables", 1, log_);
    initializer_->Initialize("EN");
  }
  // The facade of a balancing container built now.
  std::shared_ptr<GameBalancingProvider> Facade() {
    if (!container_) container_ = ProjectContainer(appEvents_);
    return container_->Resolve<GameBalancingProvider>();
  }
  std::vector<std::string> StorageErrors() const { return storageWriter_->Texts(Op::Error); }
  void ClearStorageErrors() { storageWriter_->Clear(); }

  std::optional<platform::test_data::TempFolder> folder_;
  std::filesystem::path root_;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> storageWriter_ = std::make_shared<Orvendal::Logger::CapturingLogWriter>();
  Orvendal::BalanceStorage::StorageLoggerPtr log_;
  std::unique_ptr<Orvendal::BalanceStorage::StorageInitializer> initializer_;
  std::shared_ptr<startup::AppEventsData> appEvents_ = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<platform::di::DiContainer> container_;
};

}  // namespace game::services::balancing::testing
