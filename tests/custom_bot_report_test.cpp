// The custom duels' bot against the local server: the player's first Simple
// duel is custom, so the client generates the bot's throws after the
// server's scripted ones and reports each; the server stores those it
// receives before the duel's finish and refuses the rest, which the bot
// takes as done. A duel the server does not hold as custom refuses every
// report, and the bot goes on regardless.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/features/duels/bot/bot_opponent_controller.h"
#include "game/features/duels/bot/custom_bot_input_strategy.h"
#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/participants/player_duel_participant_model.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/local_user_data.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/foundation/numbers_extensions.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/storage/storage_initializer.h"
#include "platform/async/unobserved_task_exception.h"
#include "platform/engine/game_object.h"
#include "platform/system/device_clock.h"
#include "shared_model/protocol/request_and_response/duel_records.h"
#include "tests/end_to_end_fixture.h"
#include "tests/player_file.h"
#include "tests/player_inventory.h"

namespace EndToEnd {
namespace {

namespace PS = game::player_state;
namespace FD = game::features::duels;
namespace RR = Orvendal::Protocol::Http::Client::RequestRunner;
using Enums = ::Common::Base::Types::Enums::DuelType;
using OpCode = ::Common::Protocol::CustomOperationCode;
using Throw = ::Common::Protocol::Data::DuelRodThrowDTO;

// The bot throws the client sends, read back from the request bodies; called
// from the transport's threads.
class SentBotThrows final : public RR::IDiagnostics {
 public:
  void OnRequest(RR::Models::RequestInfo<>& info, const Orvendal::Protocol::Http::Operations::RequestData& data, int64_t) override {
    if (info.Operation().CodeName() != "DuelBotRodPull") return;
    const auto request = serializer_.Deserialize<RAR::DuelBotRodPullRequest>(
        std::span(reinterpret_cast<const uint8_t*>(data.DataBytes.data()), data.DataBytes.size()));
    std::lock_guard lock(mutex_);
    if (request && request->BotRodThrowDTO) throws_.push_back(*request->BotRodThrowDTO);
  }
  void OnResponse(RR::Models::RequestInfo<>&, const RR::Models::ResponseData&, int64_t) override {}
  void OnError(RR::Models::RequestInfo<>&, const RR::Models::Errors::ErrorBase&, int64_t) override {}
  std::vector<Throw> Throws() const {
    std::lock_guard lock(mutex_);
    return throws_;
  }

 private:
  Orvendal::Protocol::BinaryProtocolSerializer serializer_;
  mutable std::mutex mutex_;
  std::vector<Throw> throws_;
};

class CustomBotReports : public EndToEndTest {
 protected:
  void SetUp() override {
    EndToEndTest::SetUp();
    const auto description = StorageBuilder::StoreBuilder::ReadFolder(BALANCE_SOURCES).Description;
    LocalServerTesting::WriteStore(ClientResources(), description);
    platform::engine::ApplicationPaths::SetResourcesPath(ClientResources());
    platform::engine::ApplicationPaths::SetPersistentDataPath(ClientData());
    storage_ = std::make_unique<Storage::StorageInitializer>(
        "prod", 1, std::make_shared<Storage::StorageLogger>(Orvendal::Logger::LogLevel::All, storageLog_));
    storage_->Initialize("EN");
    appEvents_->OnStorageSynced.Trigger();
    unobservedSubscription_ = platform::async::UnobservedTaskException().Add(
        [this](const std::string&, platform::async::UnobservedTaskExceptionEventArgs& args) {
          ++unobserved_;
          args.SetObserved();
        });

    StartServer({"--seed", "7"}, false);
    network_ = Network(sent_);
    ASSERT_TRUE(SignIn(*network_).Success());
    const auto startup = Startup(*network_, ShippedVersion());
    ASSERT_TRUE(startup.Success());
    static_cast<game::networking::IUserInventorySync&>(*inventory_).UserResourcesItemsGot(&*startup.Response()->ResourcesItems);

    facade_ = game::services::balancing::testing::ProjectContainer(appEvents_)->Resolve<game::services::balancing::GameBalancingProvider>();
    auto userData = std::make_shared<game::networking::LocalUserData>(std::make_shared<game::networking::LocalPreferences>(
        std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>()));
    player_ = std::make_shared<FD::PlayerDuelParticipantModel>(userData, inventory_, facade_, nullptr);
    bot_ = std::make_shared<FD::BotDuelParticipantModel>(inventory_, facade_);
    rules_->duelDurations.try_emplace(Enums::Simple, kProjectedSeconds);
    duel_ = std::make_shared<PS::DuelStateModel>(player_, bot_, rules_);
    manager_ = std::make_shared<FD::DuelManager>(duel_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    host_ = platform::engine::GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
    strategy_ = std::make_shared<FD::CustomBotInputStrategy>(bot_, player_, duel_, manager_, inventory_, network_, appEvents_,
                                                             itemConsts_, host_);
    appEvents_->TriggerInitialStateEntered();
  }
  void TearDown() override {
    strategy_.reset();
    unobservedSubscription_->Dispose();
    EndToEndTest::TearDown();
  }

  // A Simple duel found, its lure chosen and started on the server for
  // `seconds`, the client's clock at the server's start; the server's bot throws.
  std::vector<Throw> StartDuel(int32_t seconds) {
    game::networking::MatchmakingNetworkHandler matchmaking(network_);
    game::networking::DuelLureNetworkHandler lures(network_);
    game::networking::DuelControlNetworkHandler control(network_);
    duel_->DuelType = Enums::Simple;
    duel_->FindOpponent(Await(matchmaking.DuelFindOpponentAsync(Enums::Simple)));
    duel_->AddLure(Await(lures.DuelSelectLure(duel_->DuelId, 0)).BotLureId, 0);
    duel_->UpdateAvailableLures();
    EXPECT_EQ(Command("duel seconds " + std::to_string(seconds)), "ok");
    const auto started = Await(control.DuelStartAsync(duel_->DuelId));
    const std::vector<Throw> throws = started.BotRodThrows.value_or(std::vector<Throw>{});
    const int32_t serverStart = throws.empty() ? Orvendal::Common::CustomDate::Now() : throws.front().StartTime;
    now_ = serverStart;
    SetGameClock(now_);
    EXPECT_EQ(Orvendal::Common::CustomDate::Now(), serverStart);
    duel_->StartDuel(started);
    return throws;
  }
  // The device clock set so that the game clock reads `seconds` exactly. The
  // sign-in's shift is added back by the game clock, so it comes off here;
  // DateTimeFromSeconds would add it a second time and, once the shift passes
  // half a second, put the client a second ahead of the server.
  void SetGameClock(double seconds) {
    using Orvendal::Common::CustomDate;
    clock_->Set(CustomDate::StartDateTime.AddMilliseconds(-static_cast<double>(CustomDate::timeShift.load()))
                    .AddSeconds(seconds)
                    .WithKind(platform::DateTimeKind::Utc));
  }
  // Frames of half a second on the client's clock, the bot's replay ticked
  // in each, until `until`; `onSecond` runs as the clock passes each whole second.
  void Play(int32_t until, const std::function<void(int32_t)>& onSecond = {}) {
    while (now_ < until) {
      const int32_t before = static_cast<int32_t>(now_);
      now_ += 0.5;
      SetGameClock(now_);
      if (onSecond && static_cast<int32_t>(now_) != before) onSecond(static_cast<int32_t>(now_));
      controller_->Tick();
      engine_.Step(1, 0.5f);
      // Each report is answered before the clock moves on.
      ASSERT_TRUE(TestNet::PumpFrames(engine_, [&] { return !strategy_->IsReporting(); }));
    }
  }
  // What the server holds of the player's duel.
  LocalServer::PlayerDuel ServerDuel() const {
    const auto player = OnlyPlayer(ServerData());
    EXPECT_TRUE(player && player->Duel);
    return player && player->Duel ? *player->Duel : LocalServer::PlayerDuel{};
  }

  static constexpr int32_t kProjectedSeconds = 120;

  std::shared_ptr<SentBotThrows> sent_ = std::make_shared<SentBotThrows>();
  std::shared_ptr<CapturingLogWriter> storageLog_ = std::make_shared<CapturingLogWriter>();
  std::unique_ptr<Storage::StorageInitializer> storage_;
  std::shared_ptr<PS::testing::FakeGameBalancingProvider> balancing_ = std::make_shared<PS::testing::FakeGameBalancingProvider>();
  std::shared_ptr<PS::testing::FakeGameRulesBalancing> rules_ = std::make_shared<PS::testing::FakeGameRulesBalancing>();
  std::shared_ptr<game::startup::AppEventsData> appEvents_ = std::make_shared<game::startup::AppEventsData>();
  std::shared_ptr<PS::UserInventory> inventory_ = MakeInventory(binding_, balancing_, appEvents_, engine_);
  std::shared_ptr<PS::ItemConsts> itemConsts_ = std::make_shared<PS::ItemConsts>(appEvents_, balancing_);
  std::shared_ptr<platform::FakeDeviceClock> clock_ = std::make_shared<platform::FakeDeviceClock>(platform::DeviceClock::UtcNow());
  platform::ScopedDeviceClock clockScope_{clock_};
  std::shared_ptr<CustomNetwork> network_;
  std::shared_ptr<game::services::balancing::GameBalancingProvider> facade_;
  std::shared_ptr<FD::PlayerDuelParticipantModel> player_;
  std::shared_ptr<FD::BotDuelParticipantModel> bot_;
  std::shared_ptr<PS::DuelStateModel> duel_;
  std::shared_ptr<FD::DuelManager> manager_;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host_;
  std::shared_ptr<FD::CustomBotInputStrategy> strategy_;
  std::unique_ptr<FD::BotOpponentController> controller_ = std::make_unique<FD::BotOpponentController>(nullptr);
  platform::DisposablePtr unobservedSubscription_;
  double now_ = 0;
  int unobserved_ = 0;
};

int32_t LandedPoints(const std::vector<Throw>& throws, int16_t lure) {
  int32_t total = 0;
  for (const Throw& t : throws)
    if (t.IsCompleted && t.FishId == lure) total += Quellbay::Utils::NumbersExtensions::RoundToInt(t.Points);
  return total;
}

TEST_F(CustomBotReports, TheServerStoresTheThrowsReportedBeforeItsFinishAndTheBotTakesTheLaterRefusalsAsDone) {
  // The server's duel ends at 70 s; the client's projected finish is at 120 s.
  const auto started = StartDuel(70);
  ASSERT_EQ(duel_->CustomDuelId, 1) << "the first Simple duel is custom";
  const int32_t start = static_cast<int32_t>(now_);
  controller_ = std::make_unique<FD::BotOpponentController>(bot_);
  manager_->OnDuelStarted();
  ASSERT_TRUE(strategy_->IsCycling());
  Play(start + kProjectedSeconds, [&](int32_t second) {
    // The server's clock reaches the duel's finish with the client's.
    if (second == start + 70) {
      EXPECT_EQ(Command("clock advance 70"), "ok");
    }
  });
  EXPECT_FALSE(strategy_->IsCycling());

  const auto reported = sent_->Throws();
  ASSERT_GE(reported.size(), 3u);
  const int32_t serverEnd = started.back().EndTime;
  EXPECT_EQ(reported.front().StartTime, serverEnd + 2) << "the first generated throw follows the server's by the default pause";
  size_t beforeFinish = 0;
  for (const Throw& t : reported) {
    EXPECT_EQ(t.DuelId, duel_->DuelId);
    EXPECT_EQ(t.UserId, bot_->Id());
    EXPECT_LT(t.StartTime, start + kProjectedSeconds - 3);
    if (t.EndTime < start + 70) ++beforeFinish;
  }
  ASSERT_GE(beforeFinish, 1u);
  ASSERT_LT(beforeFinish, reported.size()) << "some reports came after the server's finish";

  const auto stored = ServerDuel().BotThrows.value_or(std::vector<Throw>{});
  ASSERT_EQ(stored.size(), started.size() + beforeFinish) << "the refused ones are not stored";
  for (size_t i = 0; i < beforeFinish; ++i) {
    const Throw& kept = stored[started.size() + i];
    EXPECT_EQ(kept.StartTime, reported[i].StartTime) << i;
    EXPECT_EQ(kept.EndTime, reported[i].EndTime) << i;
    EXPECT_EQ(kept.IsCompleted, reported[i].IsCompleted) << i;
    EXPECT_EQ(kept.FishId, reported[i].FishId) << i;
  }
  EXPECT_EQ(unobserved_, 0) << "a report after the finish counts as done";

  // The replay scored each finished throw once, the server's and the generated.
  std::vector<Throw> all = started;
  all.insert(all.end(), reported.begin(), reported.end());
  EXPECT_EQ(bot_->TotalPoints(), LandedPoints(all, duel_->AvailableLures->front()));
}

TEST_F(CustomBotReports, ADuelTheServerDoesNotHoldAsCustomRefusesEveryReportAndTheBotGoesOn) {
  // The first duel played out and finished, so the next is the schedule's second, not custom.
  StartDuel(1);
  ASSERT_EQ(duel_->CustomDuelId, 1);
  ASSERT_EQ(Command("clock advance 5"), "ok");
  game::networking::DuelControlNetworkHandler control(network_);
  Await(control.DuelFinishAsync(duel_->DuelId));
  duel_->ResetDuel();

  StartDuel(60);
  ASSERT_EQ(duel_->CustomDuelId, 0);
  duel_->CustomDuelId = 1;  // the client takes it for custom
  const int32_t start = static_cast<int32_t>(now_);
  controller_ = std::make_unique<FD::BotOpponentController>(bot_);
  manager_->OnDuelStarted();
  Play(start + 60);
  const auto reported = sent_->Throws();
  ASSERT_GE(reported.size(), 2u) << "a refused report does not stop the bot";
  EXPECT_EQ(Api().ReceivedCount(OpCode::DuelBotRodPull), static_cast<int>(reported.size()));
  EXPECT_EQ(unobserved_, static_cast<int>(reported.size())) << "each refusal goes to the unobserved-failure sink";
  EXPECT_TRUE(ServerDuel().BotThrows.value_or(std::vector<Throw>{}).empty()) << "nothing stored";
}

}  // namespace
}  // namespace EndToEnd
