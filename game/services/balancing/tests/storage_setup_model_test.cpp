// The storage set-up model over the shipped store and the real facade: the
// start-up's delta goes through the storage engine into the store file, every
// table is preloaded and the facade reads the synced rows; a store that cannot
// be written fails the game session and keeps the trusted version.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/networking/game_session_system.h"
#include "game/services/balancing/storage_setup_model.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/protocol_client/testing/frame_pump.h"
#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/storage_initializer.h"
#include "libs/storage/storage_preloader.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/frame_driver.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::services::balancing::testing {
namespace {

namespace fs = std::filesystem;
namespace BS = Orvendal::BalanceStorage;
namespace Grids = ::Common::Storage::GridStorageItems;
using ::Common::Base::Types::Enums::ChestTypeEnum;

// Only the failure is recorded; the other calls do nothing. The pointer stays null until the
// set-up invalidates the session, so null means that no failure was reported.
class RecordingSession final : public networking::IGameSessionSystem {
 public:
  void NewSession() override {}
  void SuspendSession() override {}
  void ResumeSession() override {}
  void InvalidateSession(std::exception_ptr exception) override { failure = exception; }
  std::exception_ptr failure;
};

class StorageSetupModelTest : public ::testing::Test {
 protected:
  // The preferences and both paths are process-wide and must be in place before the initializer is
  // built, because its constructor already picks up the store and its version. The facade is
  // resolved only after the initializer has run.
  void SetUp() override {
    ::Common::Logic::ByteParser::CustomLibrary::Init();
    BS::BinaryStoragePersistence::InitializeMainThreadId();
    // Fresh preferences for each test keep a version written by one test from being trusted by the
    // next.
    platform::storage::PreferencesHolder::Install(std::make_shared<platform::storage::MemoryPreferences>());
    platform::engine::ApplicationPaths::SetResourcesPath(ORV_BALANCE_STORE_ROOT);
    platform::engine::ApplicationPaths::SetPersistentDataPath(data_);
    initializer_ = std::make_shared<BS::StorageInitializer>("prod", 1, nullptr);
    initializer_->Initialize("EN");
    facade_ = ProjectContainer(std::make_shared<startup::AppEventsData>())->Resolve<GameBalancingProvider>();
    // The model shares the initializer's storage instance, so what the set-up writes is what the
    // facade and the tests read afterwards.
    model_ = std::make_shared<StorageSetupModel>(
        facade_, session_, initializer_->StorageInstance(),
        std::make_shared<BS::StoragePreloader>(initializer_->StorageContext(), initializer_->StorageInstance()));
  }
  void TearDown() override { platform::storage::PreferencesHolder::Install(nullptr); }

  // Runs the set-up to its end; its failure, if any.
  std::exception_ptr RunSetup(const OptionalList<int64_t>& deleted, const std::optional<UpdatedRows>& updated, int32_t version) {
    // The task only advances while frames are pumped on this thread. If it doesn't complete, the
    // expectation fails; a null result means success.
    auto task = model_->SetupAsync(deleted, updated, version);
    EXPECT_TRUE(TestNet::PumpFrames(engine_, [&] { return task.IsCompleted(); }));
    return task.Exception();
  }
  int32_t Version() const { return initializer_->StorageContext()->BranchVersion(); }
  // The store's bytes of a row.
  Orvendal::Types::Array<uint8_t> Bytes(const BS::IStorageKey<>& key) const {
    // The row is dereferenced without a check, so the key must exist in the store at the current
    // version; a deleted row loads as null. The bytes are copied, so they don't depend on the
    // store afterwards.
    const BS::RowBytes row = initializer_->BinaryPersistence()->LoadKey(key, Version());
    return Orvendal::Types::Array<uint8_t>(row->begin(), row->end());
  }
  fs::path StoreFile() const { return data_ / "Storage" / "prod_1.bytes"; }

  const platform::test_data::TempFolder temp_{"storage_setup"};
  // It is taken from temp_, which therefore has to be declared first.
  const fs::path data_ = temp_.Path();
  platform::engine::FrameDriver engine_;
  std::shared_ptr<RecordingSession> session_ = std::make_shared<RecordingSession>();
  std::shared_ptr<BS::StorageInitializer> initializer_;
  std::shared_ptr<GameBalancingProvider> facade_;
  std::shared_ptr<StorageSetupModel> model_;
};

TEST_F(StorageSetupModelTest, TheDeltaReachesTheStoreFileAndTheFacadeReadsTheSyncedTables) {
  // An area's reward chest row is deleted; a fish row is written again under the next version.
  const auto chests = Grids::Chest::ChestGSI::Instance();
  std::optional<::Common::Base::Types::Structs::ItemTypeItemId> areaChest;
  // The first chest of the location type is taken; once one is found the short-circuit skips the
  // table read for the rest.
  for (const auto& key : chests->Keys())
    if (!areaChest && chests->Get(key)->Type() == ChestTypeEnum::Location) areaChest = key;
  ASSERT_TRUE(areaChest);
  const int16_t area = chests->Get(*areaChest)->LocationId();
  // The area and the storage key are read now, while the row still exists; after the set-up they
  // could no longer be had from it.
  const auto chestKey = chests->GetInnerStorageKey(*areaChest);
  const auto fishes = Grids::FishGSI::Instance();
  const auto fishKey = fishes->GetInnerStorageKey(*fishes->Keys().begin());
  const int32_t shipped = Version();
  UpdatedRows updated;
  // The fish is written back with its own bytes, so its values stay the same and only the version
  // and the store file show the write.
  updated.try_emplace(fishKey->Key(), Bytes(*fishKey));

  // The next version is passed with the delta, and the store must report it once the rows are
  // written.
  ASSERT_EQ(RunSetup(std::vector<int64_t>{chestKey->Key()}, updated, shipped + 1), nullptr);
  EXPECT_EQ(session_->failure, nullptr);
  EXPECT_EQ(Version(), shipped + 1);
  EXPECT_TRUE(fs::exists(StoreFile()));
  EXPECT_EQ(facade_->GetAllFishes().size(), Grids::FishGSI::Instance()->Keys().size());
  EXPECT_EQ(facade_->GetFishBalancing(fishes->Keys().begin()->ItemId)->LocationId(), fishes->Get(*fishes->Keys().begin())->LocationId());
  // The deleted row is gone from the store; the facade reads the tables at each call.
  EXPECT_EQ(initializer_->BinaryPersistence()->LoadKey(*chestKey, Version()), nullptr);
  // Another chest may belong to the same area, so both null and a chest of the location type are
  // right; a chest of another type is not.
  const auto reward = facade_->GetAreaRewardChest(area);
  EXPECT_TRUE(!reward || reward->Type() == ChestTypeEnum::Location);
  // The deleted key can still be asked for, but it must no longer answer with the old location
  // row, which a cached table would do.
  EXPECT_NE(Grids::Chest::ChestGSI::Instance()->Get(*areaChest)->Type(), ChestTypeEnum::Location);

  // A store that was synced again restarts on the written file.
  auto restarted = std::make_shared<BS::StorageInitializer>("prod", 1, nullptr);
  EXPECT_EQ(restarted->StorageContext()->BranchVersion(), shipped + 1);
}

// The same key is in both lists, so the outcome depends on their order: the deletion must not wipe
// out the update. Applied the other way round, the fish would lose its row.
TEST_F(StorageSetupModelTest, AKeyBothDeletedAndUpdatedEndsWithItsNewBytes) {
  const auto fishes = Grids::FishGSI::Instance();
  auto it = fishes->Keys().begin();
  const auto first = *it;
  const auto second = *++it;
  const auto firstKey = fishes->GetInnerStorageKey(first);
  // The sprite is copied into a string before the set-up changes the store, and the test needs at
  // least two fishes for the second key.
  const std::string secondSprite = fishes->Get(second)->SpriteId();
  // With equal sprites the last check would pass even if the update had been dropped.
  ASSERT_NE(fishes->Get(first)->SpriteId(), secondSprite);
  UpdatedRows updated;
  // The second fish's bytes go under the first one's key, so the new content can be told from the
  // old.
  updated.try_emplace(firstKey->Key(), Bytes(*fishes->GetInnerStorageKey(second)));
  ASSERT_EQ(RunSetup(std::vector<int64_t>{firstKey->Key()}, updated, Version() + 1), nullptr);
  EXPECT_EQ(Grids::FishGSI::Instance()->Get(first)->SpriteId(), secondSprite);
}

TEST_F(StorageSetupModelTest, WithoutADeltaTheTablesArePreloadedAndNothingIsWritten) {
  const int32_t shipped = Version();
  // A version five ahead is passed with no rows, and it must not be taken over: the version
  // belongs to written data, so it stays at the shipped one and no file appears.
  ASSERT_EQ(RunSetup(std::nullopt, std::nullopt, shipped + 5), nullptr);
  EXPECT_EQ(session_->failure, nullptr);
  EXPECT_EQ(Version(), shipped);
  EXPECT_FALSE(fs::exists(StoreFile()));
  EXPECT_FALSE(facade_->GetAllFishes().empty());
}

// A plain file in the place of the folder makes the write fail. The stream is a temporary, so the
// file is closed before the set-up runs.
TEST_F(StorageSetupModelTest, AStoreThatCannotBeWrittenFailsTheSessionAndKeepsTheTrustedVersion) {
  // The store's folder is taken by a file.
  std::ofstream(data_ / "Storage") << "not a folder";
  const auto fishes = Grids::FishGSI::Instance();
  const auto fishKey = fishes->GetInnerStorageKey(*fishes->Keys().begin());
  const int32_t shipped = Version();
  UpdatedRows updated;
  updated.try_emplace(fishKey->Key(), Bytes(*fishKey));
  const std::exception_ptr failure = RunSetup(std::nullopt, updated, shipped + 1);
  ASSERT_NE(failure, nullptr);
  // Equal exception pointers refer to the same exception object, so the session gets the very
  // failure the task ends with and not a new one.
  EXPECT_EQ(session_->failure, failure);
  // The next start reads the version it trusted before.
  fs::remove(data_ / "Storage");
  auto restarted = std::make_shared<BS::StorageInitializer>("prod", 1, nullptr);
  EXPECT_EQ(restarted->StorageContext()->BranchVersion(), shipped);
}

TEST_F(StorageSetupModelTest, TheBranchNameNotifiesOncePerNewValue) {
  std::vector<std::optional<std::string>> seen;
  // Subscribing delivers the current value at once, which is the nullopt at the front of the list.
  // The second "summer" equals the value already held and adds nothing.
  auto subscription = facade_->ABTestData->StorageBranchName().Subscribe([&](const std::optional<std::string>& name) { seen.push_back(name); });
  model_->SetupAbTestData("summer");
  model_->SetupAbTestData("summer");
  EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{std::nullopt, "summer"}));
  // The callback writes to a local vector by reference, so the subscription has to end before the
  // test returns, as the facade outlives the test body.
  subscription->Dispose();
}

}  // namespace
}  // namespace game::services::balancing::testing
