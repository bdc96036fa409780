#include "game/services/balancing/testing/balancing_fixture.h"

#include <fstream>

#include "game/services/balancing/game_balancing_provider_installer.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/services/balancing/rewards_claim/rewards_claim_flow_settings.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/storage_initializer.h"
#include "libs/storage_builder/store_builder.h"
#include "platform/di/di_container.h"
#include "platform/engine/application_paths.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_paths.h"
#include "shared_model/byte_parser/custom_library.h"

namespace game::services::balancing::testing {

namespace {

// Satisfies the binding with no configurations: every lookup returns null, so a test that uses a
// fly effect must bind its own provider.
class NoFlyingItems final : public IUiFlyingItemEffectProvider {
 public:
  std::shared_ptr<const ITailedElementFlyMechanicsBalancingConfig> GetTailedElementFlyConfig(
      FlyToResourceGroupEffectVariant) const override {
    return nullptr;
  }
  std::shared_ptr<const IChestToChestSlotFlyMechanicsBalancingConfig> GetChestFlyToChestSlotConfig(
      ChestFlyToChestSlotEffectVariant) const override {
    return nullptr;
  }
  std::shared_ptr<const ILureCardToLureButtonFlyMechanicsBalancingConfig> GetLureCardFlyToLureButtonConfig(
      LureCardFlyToLureButtonEffectVariant) const override {
    return nullptr;
  }
};
// The three answers agree with each other: no reward exists, the lookup is null and the list is
// empty.
class NoDailyChallengeRewards final : public IDailyChallengeRewardBalancingProvider {
 public:
  bool HasDailyChallengeReward(int32_t) const override { return false; }
  std::shared_ptr<const DailyChallengeRewardRow> GetDailyChallengeRewardChest(int32_t) const override { return nullptr; }
  std::vector<std::shared_ptr<const DailyChallengeRewardRow>> GetDailyChallengeRewards() const override { return {}; }
};
// Returns null for any location, so code under test must not dereference a line configuration from
// it.
class NoRodLines final : public IRodLineConfigProvider {
 public:
  std::shared_ptr<const IRodLineConfig> GetRodLineConfig(int16_t) const override { return nullptr; }
};

}  // namespace

// Nothing is bound here. Each function runs later, when the balancing installer hands it the
// container to fill.
LaterFamilyInstallers TestLaterFamilies() {
  LaterFamilyInstallers families;
  families.DailyChallengeReward = [](platform::di::DiContainer& c) {
    c.Bind<IDailyChallengeRewardBalancingProvider>().To<NoDailyChallengeRewards>().AsSingle();
  };
  families.UiFlyingItems = [](platform::di::DiContainer& c) { c.Bind<IUiFlyingItemEffectProvider>().To<NoFlyingItems>().AsSingle(); };
  families.RodLine = [](platform::di::DiContainer& c) { c.Bind<IRodLineConfigProvider>().To<NoRodLines>().AsSingle(); };
  return families;
}

// Builds a radar set with a single entry, keyed 1, so a lookup for another location has no layout
// to find.
std::shared_ptr<RadarLocationConfigs> LocationOneRadar() {
  auto configs = std::make_shared<RadarLocationConfigs>();
  auto layout = std::make_shared<RadarConfig>();
  layout->_fieldSize = {-2, 2, 1, 0};
  configs->_configs.emplace_back(1, layout);
  return configs;
}

// Radar and splash may be null and then get defaults, but appEvents has no fallback and must be
// supplied. The instance is shared, so events the test raises on its own copy of the pointer reach
// the families in the container.
std::shared_ptr<platform::di::DiContainer> ProjectContainer(std::shared_ptr<startup::AppEventsData> appEvents,
                                                            std::shared_ptr<RadarLocationConfigs> radar,
                                                            std::shared_ptr<ScriptableObjectTargetSplashConfig> splash) {
  if (!radar) radar = LocationOneRadar();
  if (!splash) splash = std::make_shared<ScriptableObjectTargetSplashConfig>();
  auto container = std::make_shared<platform::di::DiContainer>("project");
  container->Bind<startup::AppEventsData>().FromInstance(std::move(appEvents));
  container->Bind<RadarLocationConfigs>().FromInstance(std::move(radar));
  container->Bind<ScriptableObjectTargetSplashConfig>().FromInstance(std::move(splash));
  container->Bind<RewardsClaimFlowSettings>().FromInstance(std::make_shared<RewardsClaimFlowSettings>());
  // The provider and its interfaces resolve from a sub-container that the lambda fills, which
  // keeps the family bindings out of the project container.
  container->BindInterfacesAndSelfTo<GameBalancingProvider>()
      .FromSubContainerResolve()
      .ByMethod([](platform::di::DiContainer& balancing) { GameBalancingProviderInstaller(TestLaterFamilies()).InstallBindings(balancing); })
      .AsCached();
  return container;
}

// Wraps key and value pairs in the builder's table form: one pair with key "7" gives a "rows" list
// holding one object with "key" and "values". Starting from json::array() makes an empty input
// produce an empty list, not null.
json Rows(std::initializer_list<std::pair<std::string, json>> rows) {
  json list = json::array();
  for (const auto& [key, values] : rows) list.push_back({{"key", key}, {"values", values}});
  return {{"rows", list}};
}

// Starts from a full source table and replaces the whole "values" of the named rows, with no
// merging, so a change must list every column it needs. An unreadable file makes the parse throw.
json ShippedRows(const std::string& table, std::initializer_list<std::pair<std::string, json>> changes) {
  std::ifstream in(std::filesystem::path(platform::test_data::TestPath("ORV_BALANCE_SOURCES")) / (table + ".json"));
  json rows = json::parse(in);
  for (const auto& [key, values] : changes) {
    bool found = false;
    for (auto& row : rows["rows"])
      if (row["key"] == key) row["values"] = values, found = true;
    // A mistyped key fails the test here instead of leaving the table silently unchanged. EXPECT
    // does not stop the test, so the remaining changes are still applied.
    EXPECT_TRUE(found) << table << " has no row " << key;
  }
  return rows;
}

BalancingTest::BalancingTest()
    : storageWriter_(std::make_shared<Orvendal::Logger::CapturingLogWriter>()), appEvents_(std::make_shared<startup::AppEventsData>()) {}

// Defaulted here, where the types held by the unique_ptr members are complete, as destroying them
// requires.
BalancingTest::~BalancingTest() = default;

void BalancingTest::SetUp() {
  ::Common::Logic::ByteParser::CustomLibrary::Init();
  Orvendal::BalanceStorage::BinaryStoragePersistence::InitializeMainThreadId();
  // The folder carries the running test's name, and its data and resources directories are created
  // before the global paths point to them.
  folder_ = std::make_unique<platform::test_data::TempFolder>(std::string("balancing_") +
                                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  root_ = folder_->Path();
  std::filesystem::create_directories(root_ / "data");
  std::filesystem::create_directories(root_ / "resources");
  platform::engine::ApplicationPaths::SetPersistentDataPath(root_ / "data");
  platform::engine::ApplicationPaths::SetResourcesPath(root_ / "resources");
  // The holder is process-wide, so each test installs a fresh store and TearDown removes it,
  // keeping one test's preferences from reaching the next.
  platform::storage::PreferencesHolder::Install(std::make_shared<platform::storage::MemoryPreferences>());
  log_ = std::make_shared<Orvendal::BalanceStorage::StorageLogger>(Orvendal::Logger::LogLevel::All, storageWriter_);
}

void BalancingTest::TearDown() {
  platform::storage::PreferencesHolder::Install(nullptr);
  folder_.reset();
}

// The name "tables" and the number 1 must be the same in Write and in the initializer, or the
// initializer would look for a different store from the one just written. Calling Load again
// replaces the initializer.
void BalancingTest::Load(const json& tables, int32_t version) {
  auto entries = StorageBuilder::StoreBuilder::Build(json{{"version", version}, {"tables", tables}});
  StorageBuilder::StoreBuilder::Write(entries, root_ / "resources", "tables", 1);
  initializer_ = std::make_unique<Orvendal::BalanceStorage::StorageInitializer>("tables", 1, log_);
  initializer_->Initialize("EN");
}

// The container is created once per fixture, so repeated calls within a test share its bindings
// and the fixture's appEvents_.
std::shared_ptr<GameBalancingProvider> BalancingTest::Facade() {
  if (!container_) container_ = ProjectContainer(appEvents_);
  return container_->Resolve<GameBalancingProvider>();
}

}  // namespace game::services::balancing::testing
