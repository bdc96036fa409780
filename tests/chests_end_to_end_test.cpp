// The chests against the local server, the server's clock standing and the
// device's moved with it: a new player's starter chest counts down from the
// player's creation and opens at its second into the inventory; a chest put
// in a slot unlocks, opens and is doubled once; duel wins past the step open
// the accumulative chest; the free chest opens at its time and the next
// offer follows. Every opened chest is queued for the opening screen and
// claimed, and the inventory and the server's player file agree.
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
#include "game/stand_ins/recording_startup_services.h"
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
namespace {

namespace PS = game::player_state;
namespace FC = game::features::chests;
namespace si = game::stand_ins;
using Enums = ::Common::Base::Types::Enums::ItemType;
using OpCode = ::Common::Protocol::CustomOperationCode;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using Rewards = std::vector<ItemValue>;
using PS::ChestState;
using namespace LocalServerTesting::TestChests;

ItemValue Soft(int32_t value) { return ItemValue(Enums::Currency, 1, value); }
ItemValue Hard(int32_t value) { return ItemValue(Enums::Currency, 2, value); }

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
  // the chests service set up with the reply's slots.
  void Begin() {
    const json description = LocalServerTesting::StoreDescription(3, LocalServerTesting::ChestTables());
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

    StartServer();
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
        std::make_shared<si::RecordingAdvertisementLimitService>(calls_));
    // As the slot mechanics hand every opened chest of the service to the opening.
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
    const auto startup = Startup(*network_, 3);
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
  std::shared_ptr<FC::ChestsService> service_;
  std::shared_ptr<FC::ChestRewardData> rewardData_ = std::make_shared<FC::ChestRewardData>();
  std::shared_ptr<game::ui::ChestRewardViewEntryData> rewardEntry_ = std::make_shared<game::ui::ChestRewardViewEntryData>();
  std::shared_ptr<FC::ChestRewardModel> rewardModel_;
  std::shared_ptr<FC::FreeChestModel> freeChest_;
  int64_t user_ = 0;
  RAR::StartupResponse startup_;
  std::vector<ChestState> slotOneStates_;
  int claims_ = 0;
};

TEST_F(ChestsEndToEnd, TheStarterChestCountsDownFromCreationAndOpensAtItsSecondIntoTheInventory) {
  Begin();
  const int32_t created = Player().CreatedAt;
  EXPECT_EQ(Entry(1).StorageId, kStarter);
  EXPECT_EQ(Entry(1).State, ChestState::Waiting);
  EXPECT_EQ(Entry(1).AvailableAt, created + 60);
  EXPECT_EQ(Entry(0).State, ChestState::AccumulativeAvailable);
  for (int32_t id = 2; id <= 4; ++id) EXPECT_EQ(Entry(id).State, ChestState::Empty) << id;

  // A second early the server refuses the open, and the client still counts down.
  Advance(59);
  RAR::UserChestOpenRequest open;
  open.Index = 1;
  const auto early = Await(network_->SendRequestAsync([](const CO::Operations& o) { return o.UserChestOpenOp; }, open));
  ASSERT_FALSE(early.Success());
  EXPECT_EQ(early.Error()->ErrorCode, CustomErrorCode::ChestSlotIsNotAvailableYet);
  EXPECT_EQ(Entry(1).State, ChestState::Waiting);
  EXPECT_EQ(Entry(1).SecondsLeft(), 1);
  EXPECT_FALSE(service_->ChestCanBeOpened(1));

  Advance(1);
  ASSERT_TRUE(Until([&] { return Entry(1).State == ChestState::ReadyToOpen; }));
  const int32_t soft = inventory_->GetInventoryAmount(Enums::Currency, 1);
  Finish(service_->OpenChestAsync(1, true));
  EXPECT_EQ(Entry(1).State, ChestState::Empty);
  // The starter chest's one row: 10 soft currency, granted once.
  const Rewards rewards = ClaimQueued();
  EXPECT_EQ(Text(rewards), Text({Soft(10)}));
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 1), soft + 10);
  EXPECT_EQ(journal_->lines, std::vector<std::string>{"opened 1"});
  ExpectInventoryAgrees(rewards);
  ASSERT_TRUE(ServerSlot(1));
  EXPECT_EQ(ServerSlot(1)->ChestStorageId, 0);
  // Never a chest waiting for a tap: the first duel chest's lessons stay away.
  EXPECT_EQ(std::count(slotOneStates_.begin(), slotOneStates_.end(), ChestState::Available), 0);
  EXPECT_EQ(Api().ReceivedCount(OpCode::UserChestOpen), 2);
  EXPECT_TRUE(popups_.Log()->empty()) << popups_.Log()->front();
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ChestsEndToEnd, AChestPutInASlotUnlocksOpensAndIsDoubledOnceOnly) {
  Begin();
  Api().SetChest(user_, 1, std::nullopt);
  Api().SetChest(user_, 2, kSmall);
  StartUp();
  EXPECT_EQ(Entry(1).State, ChestState::Empty);
  EXPECT_EQ(Entry(2).State, ChestState::Available);
  EXPECT_FALSE(Entry(2).AvailableAt);
  EXPECT_FALSE(Entry(2).CanAcceleratedOnly);

  Finish(service_->UnlockChestAsync(2, true));
  EXPECT_EQ(Entry(2).State, ChestState::Waiting);
  EXPECT_EQ(Entry(2).AvailableAt, Now() + 7);
  ASSERT_TRUE(ServerSlot(2));
  EXPECT_EQ(ServerSlot(2)->AvailableAt, Entry(2).AvailableAt);

  const Rewards granted = {Soft(150), Hard(3)};
  Api().SetNextChestRewards(user_, granted);
  Advance(7);
  ASSERT_TRUE(Until([&] { return Entry(2).State == ChestState::ReadyToOpen; }));
  const int32_t soft = inventory_->GetInventoryAmount(Enums::Currency, 1);
  const int32_t hard = inventory_->GetInventoryAmount(Enums::Currency, 2);
  Finish(service_->OpenChestAsync(2, true));
  const auto queued = rewardData_->CurrentChestRewardData();
  ASSERT_TRUE(queued);
  EXPECT_TRUE(queued->HasDoubleFeature);
  EXPECT_EQ(queued->ChestSpriteID, "chest_small");

  // The ad watched: the doubled list is stored, each reward granted once more.
  Finish(rewardModel_->DoubleAndStoreReward());
  EXPECT_EQ(Text(queued->Rewards), Text({Soft(300), Hard(6)}));
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 1), soft + 300);
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 2), hard + 6);
  ExpectInventoryAgrees(granted);
  const std::string doubled = Player().LastOpenedChest ? Text(Player().LastOpenedChest->Rewards.value_or(Rewards{})) : "";
  EXPECT_EQ(doubled, Text(granted));
  ASSERT_TRUE(Player().LastOpenedChest);
  EXPECT_TRUE(Player().LastOpenedChest->Doubled);

  // Once a chest: the server refuses a second doubling through every resend,
  // the game ends in the white state, and the chest keeps what it was granted.
  auto again = rewardModel_->DoubleAndStoreReward();
  ASSERT_TRUE(Until([&] { return again.IsCompleted(); }));
  EXPECT_TRUE(again.IsCanceled());
  EXPECT_EQ(Text(queued->Rewards), Text({Soft(300), Hard(6)}));
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 1), soft + 300);
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 2), hard + 6);
  ExpectInventoryAgrees(granted);
  EXPECT_EQ(Api().ReceivedCount(OpCode::AddItemToUser), 1 + 4) << "the refusal sent again three times";
  const auto& log = *popups_.Log();
  const std::string refused = "popup Error Operation | Error Occured\r\nAddItemFailed: The items are not the last opened chest's "
                              "rewards doubled | Retry";
  EXPECT_EQ(std::count(log.begin(), log.end(), refused), 4) << ::testing::PrintToString(log);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.starts_with("white state "); }), 1)
      << ::testing::PrintToString(log);
  EXPECT_EQ(Text(ClaimQueued()), Text({Soft(300), Hard(6)}));
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "OperationException: The items are not the last opened chest's rewards doubled",
                          "White-State requested upon reaching an exception: OperationException: The items are not the last opened "
                          "chest's rewards doubled"}));
}

TEST_F(ChestsEndToEnd, DuelWinsPastTheStepOpenTheAccumulativeChest) {
  Begin();
  EXPECT_EQ(Entry(0).State, ChestState::AccumulativeAvailable);
  Api().SetDuelWins(user_, 12, 0);
  StartUp();
  EXPECT_EQ(Entry(0).State, ChestState::AccumulativeReadyToOpen);
  EXPECT_EQ(service_->GetRealAccumulativeValue(), 12);

  const Rewards granted = {Soft(70), ItemValue(Enums::Card, 2, 5)};
  Api().SetNextChestRewards(user_, granted);
  const int32_t soft = inventory_->GetInventoryAmount(Enums::Currency, 1);
  Finish(service_->OpenAccumulativeChestAsync(service_->GetChest(0), true));
  // The reply's delta counts the ten wins rewarded: two short of the next step.
  EXPECT_EQ(Entry(0).State, ChestState::AccumulativeAvailable);
  EXPECT_EQ(service_->DuelsRewardedWins(), 10);
  EXPECT_EQ(service_->GetRealAccumulativeValue(), 2);
  EXPECT_EQ(Text(ClaimQueued()), Text(granted));
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 1), soft + 70);
  EXPECT_EQ(journal_->lines, std::vector<std::string>{"accumulative 2"});
  ExpectInventoryAgrees(granted);
  EXPECT_EQ(HeldCount(Player(), Enums::Personal, 18), 10);
  EXPECT_TRUE(popups_.Log()->empty()) << popups_.Log()->front();
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ChestsEndToEnd, TheFreeChestOpensAtItsTimeAndTheNextOfferFollows) {
  Begin();
  const int32_t created = Player().CreatedAt;
  freeChest_ = std::make_shared<FC::FreeChestModel>(
      std::make_shared<FC::FreeChestNetworkHandler>(provider_), inventory_, rewardModel_, std::make_shared<FC::FreeChestSettings>(),
      localisation_, facade_, session_, journal_,
      std::make_shared<si::RecordingAdsService>(calls_, si::AdAvailabilityState::Available, si::AdShowState::Completed),
      std::make_shared<platform::async::CancellationTokenSource>());
  ASSERT_EQ(startup_.FreeChestId, kPlain);
  EXPECT_EQ(startup_.FreeChestAvailableAt, created + 600);
  freeChest_->Setup(startup_.FreeChestId, startup_.FreeChestAvailableAt, startup_.FreeChestPrice);
  ASSERT_TRUE(Until([&] { return freeChest_->IsChestAvailable(); }));
  EXPECT_EQ(freeChest_->ChestId(), kPlain);

  Advance(600);
  EXPECT_EQ(freeChest_->GetFreeChestOpenType(), FC::FreeChestOpenType::ByTime);
  const int32_t soft = inventory_->GetInventoryAmount(Enums::Currency, 1);
  Finish(freeChest_->FreeChestOpenAsync(false));
  // The plain chest's one row: 40 soft currency.
  const Rewards rewards = ClaimQueued();
  EXPECT_EQ(Text(rewards), Text({Soft(40)}));
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 1), soft + 40);
  EXPECT_EQ(journal_->lines, std::vector<std::string>{"free 1"});
  EXPECT_EQ(freeChest_->OpensTotal(), 1);
  ExpectInventoryAgrees(rewards);

  // As the free chest's presenter asks after an opening: the schedule's
  // second row, the same chest for an ad after its 1200 s.
  Finish(freeChest_->FreeChestGetTimerAsync(true));
  ASSERT_TRUE(Until([&] { return freeChest_->IsChestAvailable(); }));
  EXPECT_EQ(freeChest_->ChestId(), kPlain);
  EXPECT_EQ(freeChest_->AvailableAt(), Now() + 1200);
  EXPECT_EQ(Text(freeChest_->Price().value_or(Rewards{})), Text({ItemValue(Enums::Currency, 5, 1)}));
  EXPECT_EQ(freeChest_->GetFreeChestOpenType(), FC::FreeChestOpenType::ByAds);
  EXPECT_EQ(Player().FreeChest->AvailableAt, Now() + 1200);
  EXPECT_TRUE(popups_.Log()->empty()) << popups_.Log()->front();
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace EndToEnd
