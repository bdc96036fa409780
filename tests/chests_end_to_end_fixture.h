#pragma once
// The chests against the local server as their end-to-end tests set them
// up: the chest tables on both sides, the server's clock standing and the
// device's moved with it, a new player signed in and started up, the chests
// service over the real request pipeline and the real opening model.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/chests_network_handler.h"
#include "game/features/chests/chests_service.h"
#include "game/features/chests/free_chest/free_chest_model.h"
#include "game/features/chests/free_chest/free_chest_network_handler.h"
#include "game/features/chests/free_chest/free_chest_settings.h"
#include "game/features/chests/opening/chest_reward_model.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/recording_chests_journal.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/stand_ins/call_log.h"
#include "game/startup/testing/recording_ads.h"
#include "game/ui/screens_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/protocol_client/operation_exception.h"
#include "libs/storage/storage_initializer.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/system/device_clock.h"
#include "shared_model/protocol/operations/chest_shop_operations.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"
#include "tests/end_to_end_fixture.h"
#include "tests/player_file.h"
#include "tests/player_inventory.h"
#include "tests/popup_stack.h"

namespace EndToEnd {

namespace PS = game::player_state;
namespace FC = game::features::chests;
namespace si = game::stand_ins;
using Enums = ::Common::Base::Types::Enums::ItemType;
using OpCode = ::Common::Protocol::CustomOperationCode;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using Rewards = std::vector<ItemValue>;
using PS::ChestState;
using namespace LocalServerTesting::TestChests;

inline ItemValue Soft(int32_t value) { return ItemValue(Enums::Currency, 1, value); }
inline ItemValue Hard(int32_t value) { return ItemValue(Enums::Currency, 2, value); }

class ChestsEndToEnd : public EndToEndTest {
 protected:
  void TearDown() override {
    freeChest_.reset();
    rewardModel_.reset();
    service_.reset();
    inventory_.reset();
    EndToEndTest::TearDown();
  }

  // The chest tables on both sides, the server's clock standing and the
  // device's at the same second, a new player signed in and started up, and
  // the chests service set up with the reply's slots. Without
  // `handOnOpenedChests` opened chests reach the opening only through what
  // the test adds (the slot mechanics).
  void Begin(const json& chestTables = LocalServerTesting::ChestTables(), bool handOnOpenedChests = true) {
    BeginWithStore(LocalServerTesting::StoreDescription(3, chestTables), handOnOpenedChests);
  }
  // As Begin, over the whole store `description`.
  void BeginWithStore(const json& description, bool handOnOpenedChests = true) {
    storeVersion_ = description.at("version").get<int32_t>();
    LocalServerTesting::WriteStore(ServerResources(), description);
    LocalServerTesting::WriteStore(ClientResources(), description);
    platform::engine::ApplicationPaths::SetResourcesPath(ClientResources());
    platform::engine::ApplicationPaths::SetPersistentDataPath(ClientData());
    storage_ = std::make_unique<Storage::StorageInitializer>(
        "prod", 1, std::make_shared<Storage::StorageLogger>(Orvendal::Logger::LogLevel::All, storageLog_));
    storage_->Initialize("EN");
    appEvents_->OnStorageSynced.Trigger();
    facade_ = game::services::balancing::testing::ProjectContainer(appEvents_)->Resolve<game::services::balancing::GameBalancingProvider>();
    inventory_ = MakeInventory(binding_, facade_, appEvents_, engine_);
    gameLog_ = CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::Error);

    StartServer(serverArguments_);
    // A second ahead of the running clock, so the set never goes back.
    const int64_t second = Api().ClockNow() + 10;
    Api().SetClock(second);
    clock_->Set(platform::DateTime(1970, 1, 1).AddSeconds(static_cast<double>(second)));
    network_ = Network();
    const auto signIn = SignIn(*network_);
    ASSERT_TRUE(signIn.Success());
    user_ = signIn.Response()->UserId;
    network_->RequestErrorHandler = popups_.Handler();
    provider_ = std::make_shared<game::networking::CustomRequestResultHandlerProvider>(network_, popups_.Popups(), session_);

    auto itemConsts = std::make_shared<PS::ItemConsts>(appEvents_, facade_);
    localisation_ = std::make_shared<game::services::localisation::LocalisationDataProvider>(
        itemConsts, std::make_shared<game::services::localisation::StorageLocalisationProvider>(), facade_,
        std::make_shared<game::services::localisation::MeasurementProvider>(), facade_);
    service_ = std::make_shared<FC::ChestsService>(inventory_, host_, localisation_, std::make_shared<FC::ChestsNetworkHandler>(provider_),
                                                   facade_, journal_, facade_);
    rewardModel_ = std::make_shared<FC::ChestRewardModel>(
        rewardData_, std::make_shared<FC::ChestRewardAnalyticsData>(), std::make_shared<game::ui::ScreensData>(rewardEntry_), facade_,
        facade_, facade_, std::make_shared<game::services::collection_rewards::CollectionRewardsNetworkHandler>(provider_, network_),
        adLimits_);
    // As the slot mechanics hand every opened chest of the service to the opening.
    if (handOnOpenedChests)
      service_->OnChestOpened.Add([this](const PS::ChestDataPtr& chest, const PS::ChestRewards& rewards, PS::ChestSource source) {
        rewardModel_->ChestReceived(*chest, rewards, source);
      });
    rewardModel_->OnRewardClaimed.Add([this] { ++claims_; });
    service_->OnChestUpdated.Add([this](const PS::ChestData& chest) {
      if (chest.Id == 1) slotOneStates_.push_back(chest.State);
    });
    StartUp();
  }

  // What start-up hands the inventory and the chests from its reply.
  void StartUp() {
    const auto startup = Startup(*network_, storeVersion_);
    ASSERT_TRUE(startup.Success());
    startup_ = *startup.Response();
    inventory_->UserResourcesItemsGot(startup_.ResourcesItems);
    service_->Setup(startup_.Slots);
  }

  // Both clocks, by whole seconds.
  void Advance(int32_t seconds) {
    Api().AdvanceClock(seconds);
    clock_->Advance(platform::TimeSpan::FromSeconds(seconds));
  }
  // Frames until `done`, the player pressing whatever popup is up.
  bool Until(const std::function<bool()>& done) {
    return TestNet::PumpFrames(engine_, [&] {
      popups_.View().Press();
      return done();
    });
  }
  template <class T>
  void Finish(const platform::async::Task<T>& task) {
    ASSERT_TRUE(Until([&] { return task.IsCompleted(); }));
    ASSERT_FALSE(task.IsFaulted()) << platform::ExceptionToString(task.Exception());
  }

  PS::ChestData Entry(int32_t id) const { return *service_->GetChest(id); }
  int32_t Now() const { return Orvendal::Common::CustomDate::Now(); }
  LocalServer::PlayerState Player() const {
    const auto player = OnlyPlayer(ServerData());
    EXPECT_TRUE(player.has_value());
    return player.value_or(LocalServer::PlayerState{});
  }
  // The server's record of the slot; none when the file has no such slot.
  std::optional<::Common::Protocol::Data::ChestSlotDTO> ServerSlot(int index) const {
    const LocalServer::PlayerState player = Player();
    if (player.Slots)
      for (const auto& slot : *player.Slots)
        if (slot.Index == index) return slot;
    return std::nullopt;
  }
  // The queued chest's rewards, as the opening screen shows them; claimed.
  Rewards ClaimQueued() {
    const auto current = rewardData_->CurrentChestRewardData();
    if (!current) {
      ADD_FAILURE() << "no chest waits for the opening";
      return {};
    }
    const int before = claims_;
    const Rewards rewards = current->Rewards;
    rewardModel_->RewardClaimed();
    EXPECT_EQ(claims_, before + 1);
    EXPECT_FALSE(rewardData_->IsChestRewardAvailable());
    return rewards;
  }
  // Each reward's item as the client holds it and as the server's file has it.
  void ExpectInventoryAgrees(const Rewards& rewards) {
    const LocalServer::PlayerState player = Player();
    for (const ItemValue& reward : rewards)
      EXPECT_EQ(inventory_->GetInventoryAmount(reward.Type, reward.Id), HeldCount(player, reward.Type, reward.Id))
          << Orvendal::EnumToString(reward.Type) << " " << reward.Id;
  }
  // The game's error lines after the opening counters' first-run line.
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors = gameLog_->Texts(CapturingLogWriter::Op::Error);
    EXPECT_FALSE(errors.empty());
    if (!errors.empty()) {
      EXPECT_EQ(errors.front(), "No data was saved at key [ChestRewardCounters]");
      errors.erase(errors.begin());
    }
    return errors;
  }
  static std::string Text(const Rewards& rewards) {
    std::string text;
    for (const ItemValue& reward : rewards)
      text += (text.empty() ? "" : ";") + Orvendal::EnumToString(reward.Type) + "," + std::to_string(reward.Id) + "," +
              std::to_string(reward.Value);
    return text;
  }

  std::shared_ptr<platform::FakeDeviceClock> clock_ = std::make_shared<platform::FakeDeviceClock>();
  platform::ScopedDeviceClock clockScope_{clock_};
  PopupStack popups_{engine_};
  std::shared_ptr<game::networking::testing::LoggingGameSession> session_ =
      std::make_shared<game::networking::testing::LoggingGameSession>(popups_.Log());
  std::shared_ptr<CapturingLogWriter> gameLog_;
  std::shared_ptr<CapturingLogWriter> storageLog_ = std::make_shared<CapturingLogWriter>();
  std::unique_ptr<Storage::StorageInitializer> storage_;
  std::shared_ptr<game::startup::AppEventsData> appEvents_ = std::make_shared<game::startup::AppEventsData>();
  std::shared_ptr<game::services::balancing::GameBalancingProvider> facade_;
  std::shared_ptr<PS::UserInventory> inventory_;
  std::shared_ptr<CustomNetwork> network_;
  std::shared_ptr<game::networking::CustomRequestResultHandlerProvider> provider_;
  std::shared_ptr<game::services::localisation::LocalisationDataProvider> localisation_;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host_ =
      platform::engine::GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<PS::testing::RecordingChestsJournal> journal_ = std::make_shared<PS::testing::RecordingChestsJournal>();
  si::CallLogPtr calls_ = std::make_shared<si::CallLog>();
  // The watches the doubling replies report, which the opening screen reads.
  std::shared_ptr<game::startup::testing::RecordedAdvertisementLimitService> adLimits_ =
      std::make_shared<game::startup::testing::RecordedAdvertisementLimitService>(calls_);
  std::shared_ptr<FC::ChestsService> service_;
  std::shared_ptr<FC::ChestRewardData> rewardData_ = std::make_shared<FC::ChestRewardData>();
  std::shared_ptr<game::ui::ChestRewardViewEntryData> rewardEntry_ = std::make_shared<game::ui::ChestRewardViewEntryData>();
  std::shared_ptr<FC::ChestRewardModel> rewardModel_;
  std::shared_ptr<FC::FreeChestModel> freeChest_;
  // What the server starts with, `--developer` say.
  std::vector<std::string> serverArguments_;
  int64_t user_ = 0;
  int32_t storeVersion_ = 0;
  RAR::StartupResponse startup_;
  std::vector<ChestState> slotOneStates_;
  int claims_ = 0;
};

}  // namespace EndToEnd
