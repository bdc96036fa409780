// The start-up against the local server with the real balancing: the
// reply's store reaches the facade, a newer server store arrives as a delta,
// and the rounds' families serve the shipped store. The real location load
// and the started player's cards are in
// startup_flow_locations_and_cards_end_to_end_test.cpp.
#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/balancing/fishing_process/fishing_process_balancing_storage_provider.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/startup/startup_flow_model.h"
#include "libs/storage_builder/store_builder.h"
#include "shared_model/storage/fish_tables_2.h"
#include "tests/startup_flow_fixture.h"

namespace EndToEnd {
namespace {

namespace net = game::networking;
namespace gs = game::startup;
namespace PS = game::player_state;

// Plays the start-up with the real balancing and compares what the facade then serves with the
// store on disk. Each test calls Start, pumps until the log shows that the game was entered, and
// reads the synced values after that; values read earlier are the old ones on purpose. The cases
// are a client without a store, the families that rounds read, and a client one version behind.
// The fixture's storage outlives a single Start, which is why a second start finds itself up to
// date.
TEST_F(StartupFlowEndToEnd, TheRealSetUpAppliesTheReplysStoreAndASecondStartGetsNoDelta) {
  Start(false, true);
  const auto facade = project_->facade;
  // Taken before the sync and read again after it, so the same config object has to show the new
  // values without being fetched again.
  const auto config = facade->GlobalConfig();
  // Read before the sync: the defaults.
  EXPECT_EQ(config->BadConnectionResponseTime(), 0);
  EXPECT_FALSE(facade->ABTestData->StorageBranchName().Value());
  PumpUntil([&] { return Called("OnGameEntered"); });
  // The client held no store: the reply carried the server's whole store.
  EXPECT_TRUE(Called("Real SetupAsync updated " + std::to_string(storage_->StorageContext()->BranchVersion())));
  // The set-up entry ends in a version number, so it is found by its prefix. The store must be
  // applied before the sync is announced.
  EXPECT_LT(AtPrefix("Real SetupAsync"), At("OnStorageSynced"));
  EXPECT_GT(config->BadConnectionResponseTime(), 0);
  EXPECT_EQ(config->SessionDuration(), 120);
  EXPECT_EQ(facade->ABTestData->StorageBranchName().Value(), std::optional<std::string>("Main"));
  EXPECT_FALSE(facade->GetAllAreas().empty());
  EXPECT_EQ(facade->GetPrivatePolicyLink(), "https://example.com/privacy");
  EXPECT_FALSE(project_->model->FailureLine());

  // The first start's entries would satisfy the wait below at once, so the log is emptied first.
  log_->Calls.clear();
  Start(false, true);
  PumpUntil([&] { return Called("OnGameEntered"); });
  EXPECT_TRUE(Called("Real SetupAsync no update " + std::to_string(storage_->StorageContext()->BranchVersion())));
  EXPECT_GT(project_->facade->GlobalConfig()->BadConnectionResponseTime(), 0);
  EXPECT_TRUE(unhandled_.empty());
}

TEST_F(StartupFlowEndToEnd, AfterPlayTheRoundsFamiliesServeTheShippedStore) {
  Start(false, true);
  const auto facade = project_->facade;
  PumpUntil([&] { return Called("OnGameEntered"); });
  EXPECT_EQ(facade->ChestsOpenMinPrice(), 1);
  EXPECT_EQ(facade->ChestDoublingLimit(), 3);
  EXPECT_EQ(facade->ChestSpeedUpLimit(), 3);
  EXPECT_EQ(facade->DailyLureUpdate(), 2);

  auto warnings = std::make_shared<CapturingLogWriter>();
  Orvendal::Logger::Log::SetLogger(std::make_shared<Orvendal::Logger::BasicLog>(Orvendal::Logger::LogLevel::All, warnings));
  EXPECT_NE(facade->GetRadarConfig(1), nullptr);
  // A config that is not null is not enough: the lookup must also leave no warning that mentions
  // the radar.
  for (const auto& text : warnings->Texts(CapturingLogWriter::Op::Warning)) EXPECT_EQ(text.find("radar"), std::string::npos) << text;
  Orvendal::Logger::Log::SetLogger(nullptr);

  // The drawn behaviour is one of the shipped ones, its steps in step order.
  std::map<int, std::vector<std::vector<float>>> shipped;
  const auto rows = nlohmann::json::parse(std::ifstream(fs::path(BALANCE_SOURCES) / "FishTensionBehaviourGSI.json"))["rows"];
  for (const auto& row : rows) {
    const auto key = row["key"].get<std::string>();
    const auto& v = row["values"];
    // A row's key is the behaviour's id, a comma and the rest, so "3,2" goes under 3. Steps are
    // appended in file order, which the comparison below relies on.
    shipped[std::stoi(key.substr(0, key.find(',')))].push_back(
        {v["TensionSpeedMin"].get<float>(), v["TensionSpeedMax"].get<float>(), v["TimeMin"].get<float>(), v["TimeMax"].get<float>()});
  }
  std::vector<std::vector<float>> drawn;
  const auto behaviour = facade->GetRandomFishTensionBehavioursConfig();
  for (const auto& step : behaviour->Steps())
    drawn.push_back({step->TensionSpeedMin(), step->TensionSpeedMax(), step->TimeMin(), step->TimeMax()});
  ASSERT_FALSE(drawn.empty());
  // The draw is random, so a match with any one shipped behaviour will do. The floats are compared
  // exactly, and the number and order of the steps count too.
  EXPECT_TRUE(std::any_of(shipped.begin(), shipped.end(), [&](const auto& behaviour) { return behaviour.second == drawn; }));
  EXPECT_TRUE(unhandled_.empty());
}

TEST_F(StartupFlowEndToEnd, AServerStoreNewerThanTheClientsReachesTheFacadeThroughTheDelta) {
  // The client holds the shipped store; the server one version on, with a
  // changed global value and a tension hint row gone.
  const int32_t shipped = ShippedVersion();
  fs::create_directories(ClientResources() / "Storage");
  // The data file and its version file go together, replacing what an earlier run may have left.
  for (const char* name : {"prod_1", "prod_1_version"})
    fs::copy_file(fs::path(BALANCE_STORE_DIR) / name, ClientResources() / "Storage" / name, fs::copy_options::overwrite_existing);
  auto sources = StorageBuilder::StoreBuilder::ReadFolder(BALANCE_SOURCES).Description;
  sources["version"] = shipped + 1;
  sources["tables"]["GlobalConfigGSI"]["rows"][0]["values"]["BadConnectionResponseTime"] = 9.5;
  auto& hints = sources["tables"]["WellDoneTextGSI"]["rows"];
  // Makes sure that the row erased next is the one that gone names further down.
  ASSERT_EQ(hints[0]["key"], "1,1");
  hints.erase(hints.begin());
  StorageBuilder::StoreBuilder::Write(StorageBuilder::StoreBuilder::Build(sources), ServerResources(), "prod", 1);
  // The set-up's server gives way first: a data folder serves one server.
  api_.reset();
  server_.reset();
  // Gives the new server the store the client still holds, so that it can work out the difference
  // between the two versions.
  StartServer({"--earlier-store", (fs::path(BALANCE_STORE_DIR) / "prod_1").string()});
  storage_ = std::make_shared<Storage::StorageInitializer>(
      "prod", 1, std::make_shared<Storage::StorageLogger>(Orvendal::Logger::LogLevel::None, nullptr));
  storage_->Initialize("EN");
  // Without this check, a client that had failed to load its store would get the server's whole
  // store and the later value checks would still pass.
  ASSERT_EQ(storage_->StorageContext()->BranchVersion(), shipped);
  const Common::Base::Types::Structs::WellDoneTextIdIndex gone{1, 1};
  // The row must be there beforehand, or its absence after the sync would prove nothing.
  ASSERT_TRUE(Common::Storage::GridStorageItems::WellDoneTextGSI::Instance()->ContainsInnerKey(gone));

  Start(false, true);
  const auto config = project_->facade->GlobalConfig();
  PumpUntil([&] { return Called("OnGameEntered"); });
  EXPECT_TRUE(Called("Real SetupAsync updated " + std::to_string(shipped + 1)));
  EXPECT_EQ(storage_->StorageContext()->BranchVersion(), shipped + 1);
  EXPECT_FLOAT_EQ(config->BadConnectionResponseTime(), 9.5f);
  std::shared_ptr<Common::Storage::GridStorageItems::WellDoneTextGRSI> row;
  EXPECT_FALSE(Common::Storage::GridStorageItems::WellDoneTextGSI::Instance()->TryGet(gone, row));
  // For an absent key, TryGet reports failure while Get still returns a row, here with a duration
  // of 0, so code that calls Get sees no error.
  EXPECT_FLOAT_EQ(Common::Storage::GridStorageItems::WellDoneTextGSI::Instance()->Get(gone)->Duration(), 0);
  EXPECT_EQ(project_->facade->ABTestData->StorageBranchName().Value(), std::optional<std::string>("Main"));
  EXPECT_FALSE(project_->model->FailureLine());
  EXPECT_TRUE(unhandled_.empty());
}

}  // namespace
}  // namespace EndToEnd
