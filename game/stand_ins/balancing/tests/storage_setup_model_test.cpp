// The storage set-up model over the shipped store: the start-up's delta goes
// through the storage engine into the store file, every table is preloaded
// and the balance lookups read the synced rows; a store that cannot be
// written fails the game session.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/networking/game_session_system.h"
#include "game/stand_ins/balancing/storage_setup_model.h"
#include "libs/protocol_client/testing/frame_pump.h"
#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/storage_initializer.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/frame_driver.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/storage_helper.h"

namespace game::stand_ins {
namespace {

namespace fs = std::filesystem;
namespace BS = Orvendal::BalanceStorage;
namespace Grids = ::Common::Storage::GridStorageItems;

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
  void SetUp() override {
    ::Common::Logic::ByteParser::CustomLibrary::Init();
    BS::BinaryStoragePersistence::InitializeMainThreadId();
    platform::storage::PreferencesHolder::Install(std::make_shared<platform::storage::MemoryPreferences>());
    platform::engine::ApplicationPaths::SetResourcesPath(ORV_BALANCE_STORE_ROOT);
    platform::engine::ApplicationPaths::SetPersistentDataPath(data_);
    initializer_ = std::make_shared<BS::StorageInitializer>("prod", 1, nullptr);
    initializer_->Initialize("EN");
    model_ = std::make_shared<StorageSetupModel>(
        provider_, session_, initializer_->StorageInstance(),
        std::make_shared<BS::StoragePreloader>(initializer_->StorageContext(), initializer_->StorageInstance()));
  }
  void TearDown() override { platform::storage::PreferencesHolder::Install(nullptr); }

  // Runs the set-up to its end; its failure, if any.
  std::exception_ptr Setup(const OptionalList<int64_t>& deleted, const std::optional<UpdatedRows>& updated, int32_t version) {
    auto task = model_->SetupAsync(deleted, updated, version);
    EXPECT_TRUE(TestNet::PumpFrames(engine_, [&] { return task.IsCompleted(); }));
    return task.Exception();
  }
  int32_t Version() const { return initializer_->StorageContext()->BranchVersion(); }
  // The store's bytes of a row.
  Orvendal::Types::Array<uint8_t> Bytes(const BS::IStorageKey<>& key) const {
    const BS::RowBytes row = initializer_->BinaryPersistence()->LoadKey(key, Version());
    return Orvendal::Types::Array<uint8_t>(row->begin(), row->end());
  }

  const platform::test_data::TempFolder temp_{"storage_setup"};
  const fs::path data_ = temp_.Path();
  platform::engine::FrameDriver engine_;
  std::shared_ptr<GameBalancingProvider> provider_ = std::make_shared<GameBalancingProvider>();
  std::shared_ptr<RecordingSession> session_ = std::make_shared<RecordingSession>();
  std::shared_ptr<BS::StorageInitializer> initializer_;
  std::shared_ptr<StorageSetupModel> model_;
};

TEST_F(StorageSetupModelTest, TheDeltaReachesTheStoreFileAndTheLookupsReadTheSyncedTables) {
  EXPECT_TRUE(provider_->Tables->GetAllFishes().empty());
  // An area's reward chest row is deleted; another row is written again under the next version.
  const auto chests = Grids::Chest::ChestGSI::Instance();
  std::optional<::Common::Base::Types::Structs::ItemTypeItemId> areaChest;
  for (const auto& key : chests->Keys())
    if (!areaChest && chests->Get(key)->Type() == ::Common::Base::Types::Enums::ChestTypeEnum::Location) areaChest = key;
  ASSERT_TRUE(areaChest);
  const auto chestKey = chests->GetInnerStorageKey(*areaChest);
  const auto fishes = Grids::FishGSI::Instance();
  const auto fishKey = fishes->GetInnerStorageKey(*fishes->Keys().begin());
  const int32_t shipped = Version();
  UpdatedRows updated;
  updated.try_emplace(fishKey->Key(), Bytes(*fishKey));

  ASSERT_EQ(Setup(std::vector<int64_t>{chestKey->Key()}, updated, shipped + 1), nullptr);
  EXPECT_EQ(session_->failure, nullptr);
  EXPECT_EQ(Version(), shipped + 1);
  EXPECT_TRUE(fs::exists(data_ / "Storage" / "prod_1.bytes"));
  const auto& tables = *provider_->Tables;
  EXPECT_EQ(tables.GetAllFishes().size(), Grids::FishGSI::Instance()->Keys().size());
  EXPECT_FALSE(tables.GetAllRods().empty());
  EXPECT_FALSE(tables.GetAllAreas().empty());
  ASSERT_NE(tables.GetFishBalancing(fishes->Keys().begin()->ItemId), nullptr);
  EXPECT_EQ(tables.GetFishBalancing(fishes->Keys().begin()->ItemId)->LocationId, fishes->Get(*fishes->Keys().begin())->LocationId());
  // The deleted row is gone from the store and its table; every area chest left is its area's lookup.
  EXPECT_EQ(initializer_->BinaryPersistence()->LoadKey(*chestKey, Version()), nullptr);
  const auto synced = Grids::Chest::ChestGSI::Instance();
  EXPECT_NE(synced->Get(*areaChest)->Type(), ::Common::Base::Types::Enums::ChestTypeEnum::Location);
  for (const auto& key : synced->Keys()) {
    if (synced->Get(key)->Type() == ::Common::Base::Types::Enums::ChestTypeEnum::Location) {
      EXPECT_NE(tables.GetAreaRewardChest(synced->Get(key)->LocationId()), nullptr);
    }
  }

  // A store that was synced again restarts on the written file.
  auto restarted = std::make_shared<BS::StorageInitializer>("prod", 1, nullptr);
  EXPECT_EQ(restarted->StorageContext()->BranchVersion(), shipped + 1);
}

TEST_F(StorageSetupModelTest, AStoreThatCannotBeWrittenFailsTheSessionAndTheSetUp) {
  // The store's folder is taken by a file.
  std::ofstream(data_ / "Storage") << "not a folder";
  const auto fishes = Grids::FishGSI::Instance();
  const auto fishKey = fishes->GetInnerStorageKey(*fishes->Keys().begin());
  UpdatedRows updated;
  updated.try_emplace(fishKey->Key(), Bytes(*fishKey));
  const std::exception_ptr failure = Setup(std::nullopt, updated, Version() + 1);
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(session_->failure, failure);
  EXPECT_TRUE(provider_->Tables->GetAllFishes().empty());
}

}  // namespace
}  // namespace game::stand_ins
