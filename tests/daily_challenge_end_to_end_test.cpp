// The daily challenge against the local server on the shipped balance data:
// the first load of a fresh player, the rivals a points change reports, the
// move to the next challenge when the clocks pass the finish, the place's
// reward claimed once, and a restarted server that keeps the challenge.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/daily_challenge/bots/daily_challenge_abstract_bot_factory.h"
#include "game/features/daily_challenge/config/storage_daily_challenge_config_provider.h"
#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/data/daily_challenge_player_info_block.h"
#include "game/features/daily_challenge/network/daily_challenge_loader.h"
#include "game/features/daily_challenge/network/daily_challenge_network_handler.h"
#include "game/features/daily_challenge/system/daily_challenge_score_reporter.h"
#include "game/features/daily_challenge/system/daily_challenge_system.h"
#include "game/features/daily_challenge/timers/daily_challenge_timer_scheduler.h"
#include "game/features/daily_challenge/trackers/daily_challenge_trackers.h"
#include "game/features/daily_challenge/trackers/inventory_player_daily_challenge_score_tracker.h"
#include "game/networking/local_user_data.h"
#include "libs/storage_builder/store_builder.h"
#include "platform/async/clock_timers.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "tests/chests_end_to_end_fixture.h"

namespace EndToEnd {
namespace {

namespace DC = game::features::daily_challenge;
using ScoreDTO = ::Common::Protocol::Data::DailyChallengeScoreDTO;
using PersonalItemType = ::Common::Base::Types::Enums::PersonalItemType;

// The real server calls, each points report's list kept as it went out.
class ReportsKept final : public DC::IDailyChallengeNetworkHandler {
 public:
  // Each call is forwarded to the wrapped handler, so requests still reach the server and their
  // results come back unchanged.
  explicit ReportsKept(std::shared_ptr<DC::IDailyChallengeNetworkHandler> real) : real_(std::move(real)) {}
  platform::async::Task<std::shared_ptr<::Common::Protocol::Data::DailyChallengeDTO>> FetchDailyChallengeAsync(bool raise) override {
    return real_->FetchDailyChallengeAsync(raise);
  }
  platform::async::Task<void> ForceDailyChallengeStateUpdateAsync() override { return real_->ForceDailyChallengeStateUpdateAsync(); }
  platform::async::Task<void> ReportScoreChangedAsync(std::vector<ScoreDTO> scores) override {
    // The list is copied before the next line moves it away; the other way round an empty or
    // unspecified list could be stored. It is stored at the call, so an entry here does not mean
    // the server has answered yet.
    reports.push_back(scores);
    return real_->ReportScoreChangedAsync(std::move(scores));
  }
  platform::async::Task<::Common::Protocol::RequestAndResponse::DailyChallengeRewardsReceiveResponse>
  ReceiveDailyChallengeRewardsAsync() override {
    return real_->ReceiveDailyChallengeRewardsAsync();
  }
  // One entry per report, in call order. The points change test relies on the positions: 0 is the
  // report made while initialising, 1 the one the opened screen causes, 2 the one that follows the
  // player's new points.
  std::vector<std::vector<ScoreDTO>> reports;

 private:
  std::shared_ptr<DC::IDailyChallengeNetworkHandler> real_;
};

// One type serves both tracker interfaces through the same value. The client makes two separate
// objects of it, so raising the screen flag leaves the duel flag down.
struct SettableFlag final : DC::IDuelTracker, DC::IScreenTracker {
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsInDuel() const override { return value; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsScreenRequested() const override { return value; }
  platform::reactive::ReactiveProperty<bool> value{false};
};

struct NamedPlayer final : DC::IDailyChallengePlayerInfoBlock {
  const platform::reactive::IReadOnlyReactiveProperty<DC::UserInfoBlock>& PlayerInfo() const override { return info; }
  platform::reactive::ReactiveProperty<DC::UserInfoBlock> info{DC::UserInfoBlock{"Player", 1, 1, std::nullopt}};
};

// The feature as its installer composes it, on this test's network.
struct DailyChallengeClient {
  // The members with initialisers below already exist when this body runs; the others are built
  // here in dependency order, each needing those above it.
  DailyChallengeClient(int64_t user, const std::shared_ptr<game::networking::CustomRequestResultHandlerProvider>& provider,
                       const std::shared_ptr<game::services::balancing::GameBalancingProvider>& facade,
                       const std::shared_ptr<PS::UserInventory>& inventory,
                       const std::shared_ptr<game::networking::IGameSessionSystem>& session) {
    userData->SetUserId(user);
    // The loader and the score reporter both get this one wrapper, so fetches and reports share a
    // handler and no report from the system bypasses the record.
    network = std::make_shared<ReportsKept>(std::make_shared<DC::DailyChallengeNetworkHandler>(provider));
    scheduler = std::make_shared<DC::DailyChallengeTimerScheduler>(configs, data, timers);
    completed = std::make_shared<DC::DailyChallengeCompletedTracker>(scheduler, data);
    scores = std::make_shared<DC::InventoryPlayerDailyChallengeScoreTracker>(inventory);
    system = std::make_shared<DC::DailyChallengeSystem>(
        data, std::make_shared<DC::DailyChallengeAbstractBotFactory>(configs, 11), scores, duel, screen, completed, scheduler,
        userData, inventory, info, session, std::make_shared<DC::DailyChallengeScoreReporter>(userData, network),
        std::make_shared<DC::DailyChallengeLoader>(facade, configs, network));
  }
  // The system goes first because it was built on the scheduler and on the completed tracker that
  // uses the scheduler. Disposing in this order keeps the scheduler usable while the system shuts
  // down.
  ~DailyChallengeClient() {
    system->Dispose();
    scheduler->Dispose();
  }
  // Returns a copy, so a test can hold on to one challenge and compare it with the one that
  // replaces it in the data.
  DC::DailyChallenge Challenge() const { return data->DailyChallenge().Value(); }

  // Preferences live in memory and belong to one client, so a rebuilt client finds nothing saved
  // by the one before it.
  std::shared_ptr<game::networking::LocalUserData> userData = std::make_shared<game::networking::LocalUserData>(
      std::make_shared<game::networking::LocalPreferences>(std::make_shared<platform::storage::MemoryPreferences>(),
                                                           std::make_shared<platform::storage::MemoryProtectedStore>()));
  std::shared_ptr<DC::StorageDailyChallengeConfigProvider> configs = std::make_shared<DC::StorageDailyChallengeConfigProvider>();
  std::shared_ptr<DC::DailyChallengeData> data = std::make_shared<DC::DailyChallengeData>();
  std::shared_ptr<platform::async::ManualClockTimers> timers = std::make_shared<platform::async::ManualClockTimers>();
  std::shared_ptr<SettableFlag> duel = std::make_shared<SettableFlag>();
  std::shared_ptr<SettableFlag> screen = std::make_shared<SettableFlag>();
  std::shared_ptr<NamedPlayer> info = std::make_shared<NamedPlayer>();
  std::shared_ptr<ReportsKept> network;
  std::shared_ptr<DC::DailyChallengeTimerScheduler> scheduler;
  std::shared_ptr<DC::DailyChallengeCompletedTracker> completed;
  std::shared_ptr<DC::InventoryPlayerDailyChallengeScoreTracker> scores;
  std::shared_ptr<DC::DailyChallengeSystem> system;
};

class DailyChallengeEndToEnd : public ChestsEndToEnd {
 protected:
  void TearDown() override {
    // The client shares the base fixture's inventory, session and request provider, so its
    // destructor has to run before the base takes those down.
    client_.reset();
    ChestsEndToEnd::TearDown();
  }
  void Begin() {
    // The store comes first: the client copies the user id and the shared services once, in its
    // constructor, and would not notice later changes to them.
    BeginWithStore(StorageBuilder::StoreBuilder::ReadFolder(BALANCE_SOURCES).Description);
    client_ = std::make_unique<DailyChallengeClient>(user_, provider_, facade_, inventory_, session_);
  }
  // Kept apart from Begin so that a test can initialise a second client without setting up the
  // store again.
  void Initialise() { Finish(client_->system->Initialise()); }
  // The rivals' points as the server's file keeps them, by id.
  std::map<int64_t, int32_t> ServerRivals() {
    std::map<int64_t, int32_t> points;
    const LocalServer::PlayerState player = Player();
    EXPECT_TRUE(player.DailyChallenge);
    // The expectation above records a failure but does not stop the function, so this guard is
    // still needed. Without a challenge the result is an empty map.
    if (player.DailyChallenge)
      for (const auto& bot : player.DailyChallenge->Bots.value_or(std::vector<::Common::Protocol::Data::DailyChallengeBotDTO>{}))
        points[bot.BotId] = bot.Points;
    return points;
  }
  // The player's own entry is left out, because the server's list it is compared with holds bots
  // alone.
  std::map<int64_t, int32_t> ClientRivals() const {
    std::map<int64_t, int32_t> points;
    for (const auto& [id, score] : client_->Challenge().PlayerScoresMap())
      if (id != user_) points[id] = score.Score;
    return points;
  }
  std::vector<OpCode> DailyChallengeRequests() {
    std::vector<OpCode> requests;
    // Keeps the order of arrival and drops the other operations, such as those of signing in, so a
    // test can compare the exact sequence.
    for (const OpCode code : Api().Received())
      if (code == OpCode::DailyChallengeGet || code == OpCode::DailyChallengeStateUpdate || code == OpCode::DailyChallengePointsUpdate ||
          code == OpCode::DailyChallengeRewardsReceive)
        requests.push_back(code);
    return requests;
  }
  int32_t Personal(PersonalItemType item) { return inventory_->GetInventoryAmount(Enums::Personal, static_cast<int16_t>(item)); }

  std::unique_ptr<DailyChallengeClient> client_;
};

TEST_F(DailyChallengeEndToEnd, AFreshPlayerStartsAChallengeAndThePublishedRivalsAreTheServers) {
  Begin();
  Initialise();
  // The first get finds no challenge, the state update starts one, the second get reads it, and
  // the points update reports its opening scores.
  EXPECT_EQ(DailyChallengeRequests(), (std::vector<OpCode>{OpCode::DailyChallengeGet, OpCode::DailyChallengeStateUpdate,
                                                         OpCode::DailyChallengeGet, OpCode::DailyChallengePointsUpdate}));
  EXPECT_TRUE(popups_.Log()->empty()) << "a missing challenge shows nothing";
  const DC::DailyChallenge challenge = client_->Challenge();
  EXPECT_GT(challenge.ChallengeId, 0);
  // Guards the comparison below, which two empty maps would pass.
  ASSERT_GT(ClientRivals().size(), 1u);
  EXPECT_EQ(ClientRivals(), ServerRivals()) << "the first state's scores were reported before they were shown";
  EXPECT_EQ(challenge.PlayerScoresMap().at(user_).Score, 0);
  EXPECT_EQ(challenge.RushDuelsStreak, challenge.RushCount);
}

TEST_F(DailyChallengeEndToEnd, APointsChangeReportsOnlyTheRivalsItMoved) {
  Begin();
  Initialise();
  // Taken before the flag is raised, so it holds the scores of the first report.
  const std::map<int64_t, int32_t> before = ClientRivals();
  // The next report's reply gives the player points, as a finished duel would.
  ::Common::Protocol::Data::ChangePropertiesDTO delta;
  delta.ResourcesItemsChanged = std::vector<::Common::Protocol::Data::ResourcesItemDTO>{
      {Enums::Personal, static_cast<int16_t>(PersonalItemType::DailyChallengePoints), 500}};
  // Has to be attached before the flag is raised, since raising it sends the report whose reply
  // must carry the 500 points.
  Api().AttachDelta(OpCode::DailyChallengePointsUpdate, delta);
  // This starts a chain: the screen's update sends the second report, its reply adds 500 points to
  // the inventory, the score tracker passes them on, and the rivals' response goes out as the
  // third report.
  client_->screen->value.SetValue(true);
  ASSERT_TRUE(Until([&] { return client_->Challenge().PlayerScoresMap().at(user_).Score == 500; }));
  // A separate wait, since the player's new score being visible does not prove that the report
  // following it has been sent.
  ASSERT_TRUE(Until([&] { return client_->network->reports.size() == 3; }));
  const std::vector<ScoreDTO>& report = client_->network->reports.back();
  // Starts as the difference from the first snapshot, which spans two reports. If the second
  // report moved rival A and the third moved B and C, it holds A, B and C until A is erased below,
  // leaving what the third should list.
  std::map<int64_t, int32_t> changed;
  for (const auto& [id, points] : ClientRivals())
    if (points != before.at(id)) changed[id] = points;
  std::map<int64_t, int32_t> listed;
  for (const ScoreDTO& score : report) listed[score.MemberId] = score.Points;
  // The one rival the screen's update moved went out in the report before.
  for (const ScoreDTO& score : client_->network->reports[1]) changed.erase(score.MemberId);
  EXPECT_EQ(listed, changed) << "only the rivals that followed the player";
  EXPECT_FALSE(listed.contains(user_));
  EXPECT_EQ(ClientRivals(), ServerRivals());
}

TEST_F(DailyChallengeEndToEnd, PastTheFinishTheNextChallengeIsLoadedAndItsPlacePaysOnce) {
  Begin();
  Initialise();
  const DC::DailyChallenge first = client_->Challenge();
  // The cast drops any fraction, so one second is added to land past the finish: 89.6 seconds left
  // becomes 89, then 90.
  Advance(static_cast<int32_t>((first.FinishedAt - Orvendal::Common::CustomDate::DateTimeFromSeconds(Now())).TotalSeconds()) + 1);
  ASSERT_TRUE(Until([&] { return client_->Challenge().ChallengeId != first.ChallengeId; }));
  ASSERT_TRUE(client_->data->FinishedDailyChallenge().Value());
  EXPECT_EQ(client_->data->FinishedDailyChallenge().Value()->Challenge.ChallengeId, first.ChallengeId);
  EXPECT_EQ(Api().ReceivedCount(OpCode::DailyChallengeStateUpdate), 2) << "the fresh player's start and the finish";
  EXPECT_GT(client_->Challenge().FinishedAt, first.FinishedAt);

  // The item's amount is the finished place itself, and it stays held until the reward is claimed.
  const int32_t place = Personal(PersonalItemType::DailyChallengeRewardAvailable);
  ASSERT_GT(place, 0) << "every place has a prize";
  const auto claim = client_->network->ReceiveDailyChallengeRewardsAsync();
  Finish(claim);
  const Rewards rewards = claim.Result().Rewards.value_or(Rewards{});
  ASSERT_FALSE(rewards.empty());
  ExpectInventoryAgrees(rewards);
  EXPECT_EQ(Personal(PersonalItemType::DailyChallengeRewardAvailable), 0);
  const auto again = client_->network->ReceiveDailyChallengeRewardsAsync();
  // Waits for completion alone, because this claim is expected to end in failure.
  ASSERT_TRUE(Until([&] { return again.IsCompleted(); }));
  EXPECT_FALSE(again.IsCompletedSuccessfully()) << "a second claim is refused";
  // Both claims arrived, so the refusal came from the server and not from a check in the client.
  EXPECT_EQ(Api().ReceivedCount(OpCode::DailyChallengeRewardsReceive), 2);
  ExpectInventoryAgrees(rewards);
}

TEST_F(DailyChallengeEndToEnd, ARestartedServerKeepsTheChallengeAndItsReportedScores) {
  Begin();
  Initialise();
  const DC::DailyChallenge first = client_->Challenge();
  const std::map<int64_t, int32_t> rivals = ClientRivals();
  // Drops the old client while its server still runs; the challenge seen later must then come from
  // the server's kept state.
  client_.reset();
  // On the same port: the client keeps the address it was configured with.
  const std::string url = server_->Url();
  // The last colon is used because the scheme has one too. In "a:5000/b" the colon is at 1 and the
  // slash at 6, giving 6 - 1 - 1 = 4 characters from position 2. With no slash, the length runs
  // past the end and substr stops at the end of the text.
  const std::string port = url.substr(url.rfind(':') + 1, url.find('/', url.rfind(':')) - url.rfind(':') - 1);
  api_.reset();
  // The old server must be gone before the next one starts, or the port it is asked to use would
  // still be taken.
  server_.reset();
  StartServer({"--port", port});
  ASSERT_EQ(server_->Url(), url);
  client_ = std::make_unique<DailyChallengeClient>(user_, provider_, facade_, inventory_, session_);
  Initialise();
  EXPECT_EQ(Api().ReceivedCount(OpCode::DailyChallengeStateUpdate), 0) << "the kept challenge needs no start";
  EXPECT_EQ(client_->Challenge().ChallengeId, first.ChallengeId);
  // Rivals may have gained points since, so equality would be too strict. The lookup throws for an
  // id that was not there before, so a changed set of rivals fails as well.
  for (const auto& [id, points] : ClientRivals()) EXPECT_GE(points, rivals.at(id)) << "from the reported score on";
}

}  // namespace
}  // namespace EndToEnd
