// The finish, the rewards and the reading of the state delta, wired as the
// game wires them: the real handler against a loopback server whose replies
// carry the deltas, the real holders and the real scores system.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/features/championship/championship_factory.h"
#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/network/championship_network_handler.h"
#include "game/features/championship/systems/championship_finish_system.h"
#include "game/features/championship/systems/championship_post_processing_system.h"
#include "game/features/championship/systems/championship_rewards_system.h"
#include "game/features/championship/systems/championship_scores_system.h"
#include "game/features/daily_challenge/data/daily_challenge_player_info_block.h"
#include "game/networking/local_user_data.h"
#include "game/networking/testing/game_network.h"
#include "game/services/balancing/championship/championship_balancing_storage_provider.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_date.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/request_and_response/timed_event_records.h"

namespace game::features::championship {
namespace {

namespace Records = ::Common::Protocol::RequestAndResponse;
namespace Data = ::Common::Protocol::Data;
namespace Balancing = services::balancing;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ChampionshipEventId;
using ::Common::Base::Types::Structs::ChampionshipIdPlace;
using ::Common::Protocol::CustomErrorCode;
using ::Common::Protocol::CustomOperationCode;
using Orvendal::Common::CustomDate;
using Orvendal::Logger::CapturingLogWriter;
using networking::testing::WithRequired;

// One event id ties the balancing rows, the built achievements and the running championship
// together, so a reward can be looked up for what the server reports. Tests put a championship
// into the shared data holder, queue a reply with a delta, send a request through the real handler
// and read the holder afterwards. The post-processing system has to be initialised before that,
// since it carries the deltas over to the finish, scores and rewards systems.
constexpr uint8_t kEvent = 3;

// Holds one player block that the factory and the scores system both read through the same
// instance.
class FixedInfo final : public daily_challenge::IDailyChallengePlayerInfoBlock {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<UserInfoBlock>& PlayerInfo() const override { return info; }
  platform::reactive::ReactiveProperty<UserInfoBlock> info{UserInfoBlock{"me", 1, 2, std::nullopt}};
};

// Only its finish event is raised, by hand.
class HandScheduler final : public IChampionshipSchedulingSystem {
 public:
  // Starts no timing of its own, so a finish comes only from a test that invokes the event,
  // whatever end time the championship has.
  void Initialise() override {}
};

// Rows by (event, place); an event without a row has no name.
class TableBalancing final : public Balancing::IChampionshipBalancingProvider {
 public:
  std::vector<ChampionshipEventId> GetConfiguredChampionships() const override { return {}; }
  Balancing::ChampionshipConfig GetChampionship(ChampionshipEventId id) const override {
    return Balancing::ChampionshipConfig(id.Id == kEvent ? "Lake Cup" : "", {});
  }
  Balancing::ChampionshipBotConfig GetLeaderboard(Balancing::ChampionshipLeaderboardIdBotId) const override {
    return Balancing::ChampionshipBotConfig(0);
  }
  std::vector<Balancing::ChampionshipBotConfig> GetLeaderboards(Balancing::ChampionshipLeaderboardId) const override { return {}; }
  Balancing::ChampionshipRewardConfig GetChampionshipReward(ChampionshipIdPlace key) const override {
    // A place without a row and a place whose row is empty both end up as an empty item list;
    // place 3 below takes the second way.
    const auto row = rows.find({key.ChampionshipEventId.Id, key.Place});
    return Balancing::ChampionshipRewardConfig(row == rows.end() ? std::vector<ItemValue>{} : row->second);
  }
  std::vector<Balancing::ChampionshipRewardConfig> GetChampionshipRewards(ChampionshipEventId) const override { return {}; }

  // Place 2 has two items on purpose: the expected result carries only the first, 500 of the
  // currency, and leaves out the rod. Place 3 has a row with nothing in it.
  std::map<std::pair<uint8_t, uint8_t>, std::vector<ItemValue>> rows{
      {{kEvent, 1}, {{ItemType::Currency, 1, 900}}},
      {{kEvent, 2}, {{ItemType::Currency, 1, 500}, {ItemType::Rod, 4, 1}}},
      {{kEvent, 3}, {}},
  };
};

// The event is fixed to kEvent, so place alone picks the balancing row: Achievement(2, 450) leads
// to the row {3, 2}.
Data::ChampionshipAchievementDTO Achievement(uint8_t place, int32_t points) {
  Data::ChampionshipAchievementDTO achievement;
  achievement.ChampionshipIdPlace.ChampionshipEventId.Id = kEvent;
  achievement.ChampionshipIdPlace.Place = place;
  achievement.UserLeaderboardPoints = points;
  return achievement;
}

class ChampionshipFinishTest : public ::testing::Test {
 protected:
  ChampionshipFinishTest() {
    user->SetUserId(1000);
    // Runs once all members are built, since the constructor body follows their initialisers.
    post->Initialise();
  }
  ~ChampionshipFinishTest() override {
    // The destructor body runs before any member is destroyed, so the systems and the network
    // still exist while post lets go of them.
    post->Dispose();
    // Takes back the global writer that the log member installed, so it does not stay in place for
    // code that runs after this test.
    Orvendal::Logger::Log::SetLogger(nullptr);
  }

  // A championship of bots 3 and 5 that began an hour ago and ends
  // `finishIn` seconds from now.
  void Start(double finishIn) {
    // The start and end times are both offsets from this one reading. Start(-1) gives a
    // championship that ended a second ago, Start(3600) one with an hour left. The player's 100
    // points match the fish stats, 100 for fish 10 and 0 for fish 11.
    const platform::DateTime now = CustomDate::DateTimeFromSeconds(CustomDate::Now());
    data->SetCurrentChampionship(factory.CreateChampionship(kEvent, CustomDate::Now(), "Lake Cup", now.AddSeconds(-3600), now.AddSeconds(finishIn),
                                                            {10, 11}, {}, {{3, Bot("c")}, {5, Bot("e")}}, {{3, 10}, {5, 20}}, 100,
                                                            {{10, 100}, {11, 0}}));
  }
  static UserInfoBlock Bot(const std::string& name) { return UserInfoBlock{name, 0, 0, std::nullopt}; }

  // Any reply can carry championship parts: a bot upload's brings this one.
  void Deliver(const Data::ChangePropertiesDTO& delta) {
    net.AnswerWithDelta(CustomOperationCode::ChampionshipBotPointsUpdate, Records::ChampionshipBotPointsUpdateResponse{}, delta);
    auto upload = handler->UpdateChampionshipBotsAsync(kEvent, {});
    // A fatal assertion here ends only this helper, not the calling test, which goes on to its own
    // checks.
    ASSERT_TRUE(net.Pump(upload));
    ASSERT_TRUE(upload.IsCompletedSuccessfully());
  }
  // The finish runs unobserved: a request queued behind it at the handler's
  // gate completes only once the finish has seen its reply.
  void Settle() {
    net.Answer(CustomOperationCode::ChampionshipBotPointsUpdate, 0, std::optional(Records::ChampionshipBotPointsUpdateResponse{}));
    auto behind = handler->UpdateChampionshipBotsAsync(kEvent, {{3, 1}});
    ASSERT_TRUE(net.Pump(behind));
  }

  // Members are initialised in the order they are declared, and the later ones take the earlier
  // ones as arguments. Keep the log first, so the writer is installed before anything else is
  // built, and post last, as it needs all three systems.
  std::shared_ptr<CapturingLogWriter> log = CapturingLogWriter::InstallGlobal();
  networking::testing::LoopbackGameNetwork net;
  std::shared_ptr<networking::LocalUserData> user = std::make_shared<networking::LocalUserData>(std::make_shared<networking::LocalPreferences>(
      std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>()));
  std::shared_ptr<FixedInfo> info = std::make_shared<FixedInfo>();
  ChampionshipFactory factory{user, info};
  // The single store that the scores, finish and rewards systems share; the tests read every
  // outcome from here.
  std::shared_ptr<ChampionshipData> data = std::make_shared<ChampionshipData>();
  std::shared_ptr<TableBalancing> balancing = std::make_shared<TableBalancing>();
  std::shared_ptr<IChampionshipSchedulingSystem> scheduler = std::make_shared<HandScheduler>();
  // The finish, the claims and the helpers' bot uploads all go through this one handler, which is
  // what lets Settle queue behind the finish.
  std::shared_ptr<ChampionshipNetworkHandler> handler = std::make_shared<ChampionshipNetworkHandler>(net.network);
  std::shared_ptr<ChampionshipScoresSystem> scores = std::make_shared<ChampionshipScoresSystem>(data, info);
  std::shared_ptr<ChampionshipFinishSystem> finish = std::make_shared<ChampionshipFinishSystem>(data, scheduler, handler);
  std::shared_ptr<ChampionshipRewardsSystem> rewards = std::make_shared<ChampionshipRewardsSystem>(data, handler, balancing);
  std::shared_ptr<ChampionshipPostProcessingSystem> post =
      std::make_shared<ChampionshipPostProcessingSystem>(net.binding, finish, scores, rewards);
};

// An achievement in the delta keeps the championship as Completed and gives a result. A successful
// reply without one clears it to Empty. A refusal is not taken as "no place": the championship
// stays Completed, without a result, and one error is logged.
TEST_F(ChampionshipFinishTest, TheFinishAsksTheServerAndKeepsOnlyAChampionshipThatEarnedAReward) {
  const struct {
    std::string name;
    std::optional<std::vector<Data::ChampionshipAchievementDTO>> added;
    bool refused;
    std::optional<ChampionshipResult> result;
    ChampionshipStatus status;
  } cases[] = {
      {"place 2", std::vector{Achievement(2, 450)}, false, ChampionshipResult{kEvent, "Lake Cup", 2, 450, ItemValue{ItemType::Currency, 1, 500}},
       ChampionshipStatus::Completed},
      {"two added, the first counts", std::vector{Achievement(1, 900), Achievement(2, 450)}, false,
       ChampionshipResult{kEvent, "Lake Cup", 1, 900, ItemValue{ItemType::Currency, 1, 900}}, ChampionshipStatus::Completed},
      {"no place", std::nullopt, false, std::nullopt, ChampionshipStatus::Empty},
      {"refused", std::nullopt, true, std::nullopt, ChampionshipStatus::Completed},
  };
  size_t sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log->Clear();
    // The holder outlives the loop's cases, so the result of "two added" would otherwise still be
    // there when "no place" checks for none.
    data->SetChampionshipResult(std::nullopt);
    Start(-1);
    if (c.refused) {
      net.AnswerCode(CustomOperationCode::ChampionshipLeaderboardAchievementCreate,
                     static_cast<int16_t>(CustomErrorCode::ChampionshipLeaderboardAchievementCreateFailed), "late");
    } else {
      Data::ChangePropertiesDTO delta;
      // For "no place" the list stays absent, so the reply succeeds but its delta names no
      // achievement.
      delta.ChampionshipAchievementsAdded = c.added;
      net.AnswerWithDelta(CustomOperationCode::ChampionshipLeaderboardAchievementCreate,
                          Records::ChampionshipLeaderboardAchievementCreateResponse{}, delta);
    }
    // What the finish found when it checked: the result must already be there.
    std::optional<bool> resultWhenCleared;
    auto watch = data->CurrentChampionship().Subscribe([&](const OptionalChampionship& current) {
      // Three states are told apart: unset means never cleared, false means cleared with no result
      // present, true means cleared although a result was there. Only "no place" is expected to
      // clear, which gives false.
      if (!current) resultWhenCleared = data->ChampionshipResult().Value().has_value();
    });
    scheduler->ChampionshipFinishEvent.Invoke();
    Settle();
    // The callback writes to a local of this case, so it must be gone before the next case starts
    // a new championship.
    watch->Dispose();
    // Each case sends two requests, the finish and the one from Settle, so the finish requests sit
    // at 0, 2, 4 and 6.
    sent += 2;
    EXPECT_EQ(net.SentCode(sent - 2), static_cast<int>(CustomOperationCode::ChampionshipLeaderboardAchievementCreate));
    EXPECT_EQ(data->ChampionshipResult().Value(), c.result);
    EXPECT_EQ(data->CurrentChampionshipStatus().Value(), c.status);
    EXPECT_EQ(data->CurrentChampionship().Value().has_value(), c.status != ChampionshipStatus::Empty);
    EXPECT_NE(resultWhenCleared, std::optional<bool>(true)) << "a championship with a reward is never cleared";
    EXPECT_EQ(log->Texts(CapturingLogWriter::Op::Error).size(), c.refused ? 1u : 0u);
  }
}

TEST_F(ChampionshipFinishTest, ARewardRowWithoutItemsStillGivesAResultWithTheEmptyItem) {
  Start(-1);
  Data::ChangePropertiesDTO delta;
  delta.ChampionshipAchievementsAdded = std::vector{Achievement(3, 120)};
  // No finish event is raised here: the achievement in an upload's delta is enough to set the
  // result.
  Deliver(delta);
  const OptionalResult result = data->ChampionshipResult().Value();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Place, 3);
  EXPECT_EQ(result->Score, 120);
  EXPECT_EQ(result->Reward, std::optional(ItemValue{ItemType::None, 0, 0}));
  EXPECT_TRUE(data->RewardAvailable());
}

TEST_F(ChampionshipFinishTest, OneDeltaAppliesFinishTimeBotPointsFishPointsThenTheResult) {
  Start(3600);
  // One minute ahead, unlike the hour given to Start, so applying it shows up as a changed finish
  // time.
  const int32_t finishAt = CustomDate::Now() + 60;
  Data::ChangePropertiesDTO delta;
  Data::ChampionshipEventChangedDataDTO changed;
  changed.ChampionshipEventStorageId = 7;  // only logged: not compared with the current one
  changed.FinishTime = finishAt;
  // The second notice carries the current event's id and a time 500 seconds later. It must still
  // lose to the first one, whose id is 7.
  delta.ChampionshipEventChanged = std::vector{changed, Data::ChampionshipEventChangedDataDTO{kEvent, finishAt + 500}};
  // Bot 9 is not part of the championship, which has bots 3 and 5; its entry must not keep bot 5's
  // points from being applied.
  delta.ChampionshipBotPointsChanged = std::vector{Data::ChampionshipBotPointsDTO{5, 300}, Data::ChampionshipBotPointsDTO{9, 1}};
  delta.ChampionshipTargetFishesChanged = std::vector{Data::ChampionshipTargetFishDTO{11, 40}};
  delta.ChampionshipAchievementsAdded = std::vector{Achievement(1, 140)};

  std::vector<std::string> order;
  // Copied before subscribing, because the subscription reports the current value at once; that
  // first report then equals the copy and adds nothing to the order.
  Championship previous = *data->CurrentChampionship().Value();
  auto championshipWatch = data->CurrentChampionship().Subscribe([&](const OptionalChampionship& current) {
    if (!current) return order.push_back("cleared");
    if (current->ChampionshipInfo.FinishedAt != previous.ChampionshipInfo.FinishedAt) order.push_back("finish time");
    if (current->Scores != previous.Scores) order.push_back("bot points");
    if (current->PlayerFishStats != previous.PlayerFishStats) order.push_back("fish points");
    // Moves the comparison on to the latest publication; otherwise the finish time would be noted
    // again at the bot points and at the fish points.
    previous = *current;
  });
  auto resultWatch = data->ChampionshipResult().Subscribe([&](const OptionalResult& result) {
    if (result) order.push_back("result");
  });
  Deliver(delta);
  championshipWatch->Dispose();
  resultWatch->Dispose();

  EXPECT_EQ(order, (std::vector<std::string>{"finish time", "bot points", "fish points", "result"}));
  const Championship current = *data->CurrentChampionship().Value();
  EXPECT_EQ(current.ChampionshipInfo.FinishedAt, CustomDate::DateTimeFromSeconds(finishAt)) << "the first notice counts";
  // The delta's points are totals that replace the old value: bot 5 goes from 20 to 300, not to
  // 320.
  EXPECT_EQ(current.Scores->at(5).Score, 300);
  // Fish 11 rises from 0 to 40 while fish 10 keeps its 100, which makes 140.
  EXPECT_EQ(current.PlayerScore.Score, 140);
  const auto debug = log->Texts(CapturingLogWriter::Op::Debug);
  EXPECT_NE(std::find(debug.begin(), debug.end(), "ProcessChampionshipEvent id: 7, finish time: " + std::to_string(finishAt)), debug.end());
}

TEST_F(ChampionshipFinishTest, DeltasWithoutChampionshipPartsOrWithoutAChampionshipChangeNothing) {
  Data::ChangePropertiesDTO emptyLists;
  // Emplacing makes a list that is present but empty, a different input from the absent lists of
  // the first case.
  emptyLists.ChampionshipEventChanged.emplace();
  emptyLists.ChampionshipBotPointsChanged.emplace();
  emptyLists.ChampionshipTargetFishesChanged.emplace();
  emptyLists.ChampionshipAchievementsAdded.emplace();
  emptyLists.ChampionshipAchievementDeleted.emplace();
  Data::ChangePropertiesDTO notices;
  notices.ChampionshipEventChanged = std::vector{Data::ChampionshipEventChangedDataDTO{kEvent, CustomDate::Now() + 10}};
  notices.ChampionshipBotPointsChanged = std::vector{Data::ChampionshipBotPointsDTO{5, 300}};
  notices.ChampionshipTargetFishesChanged = std::vector{Data::ChampionshipTargetFishDTO{11, 40}};
  const struct {
    std::string name;
    bool running;
    Data::ChangePropertiesDTO delta;
  } cases[] = {
      {"no change at all", true, Data::ChangePropertiesDTO{}},
      {"empty lists", true, emptyLists},
      {"notices without a championship", false, notices},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.running) Start(3600);
    else data->SetCurrentChampionship(std::nullopt);
    // Subscribing reports the current value once, which brings the count from -1 to 0. Each later
    // publication adds one, so 0 at the end means the delta published nothing, not even an equal
    // value.
    int publications = -1;
    auto watch = data->CurrentChampionship().Subscribe([&](const OptionalChampionship&) { ++publications; });
    Deliver(c.delta);
    watch->Dispose();
    EXPECT_EQ(publications, 0);
    EXPECT_FALSE(data->ChampionshipResult().Value());
    EXPECT_EQ(data->CurrentChampionship().Value().has_value(), c.running);
  }
}

TEST_F(ChampionshipFinishTest, AClaimWithdrawnByTheServerClearsResultAndChampionshipBeforeTheClaimIsAnnounced) {
  Start(-1);
  // Sets the result directly, without a finish or a reply, so the claim below is the first request
  // of this test.
  rewards->SetAvailableReward(Achievement(2, 450).ChampionshipIdPlace, 450);
  Records::ChampionshipRewardsReceiveResponse reply;
  reply.Rewards = std::vector<ItemValue>{{ItemType::Currency, 1, 500}};
  Data::ChangePropertiesDTO delta;
  // The withdrawal travels in the delta of the claim's own reply, so it can be applied before the
  // claim is announced.
  delta.ChampionshipAchievementDeleted = std::vector{Achievement(2, 450)};
  net.AnswerWithDelta(CustomOperationCode::ChampionshipPointsRewardsReceive, reply, delta);

  std::vector<std::string> seen;
  auto status = data->CurrentChampionshipStatus().Subscribe([&](ChampionshipStatus s) { seen.push_back("status " + ToString(s)); });
  auto result = data->ChampionshipResult().Subscribe([&](const OptionalResult& r) { seen.push_back(r ? "result" : "no result"); });
  // Checks the holder inside the callback, since a check after the claim would not show whether
  // listeners already find it cleared.
  auto claimed = rewards->ChampionshipRewardsClaimed.Add([&] {
    seen.push_back("claimed");
    EXPECT_FALSE(data->ChampionshipResult().Value());
    EXPECT_FALSE(data->CurrentChampionship().Value());
  });
  // Drops the values that both subscriptions reported when they were made, leaving only what the
  // claim causes.
  seen.clear();
  auto claim = rewards->ReceiveRewardsAsync();
  ASSERT_TRUE(net.Pump(claim));
  ASSERT_TRUE(claim.IsCompletedSuccessfully());
  EXPECT_EQ(claim.Result(), *reply.Rewards);
  EXPECT_EQ(net.Sent<Records::ChampionshipPointsRewardsReceiveRequest>(0).ChampionshipEventId.Id, kEvent);
  EXPECT_EQ(seen, (std::vector<std::string>{"no result", "status " + ToString(ChampionshipStatus::Empty), "claimed"}));
  status->Dispose();
  result->Dispose();
  claimed->Dispose();
}

TEST_F(ChampionshipFinishTest, AClaimWithoutAResultOrRefusedLeavesEverythingAsItWas) {
  // Fails without the network being pumped, and the request count below confirms that nothing was
  // sent.
  auto none = rewards->ReceiveRewardsAsync();
  ASSERT_TRUE(none.IsFaulted());
  try {
    std::rethrow_exception(none.Exception());
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Can not receive reward, no results available");
  }
  EXPECT_EQ(net.server.Requests().size(), 0u);

  Start(-1);
  rewards->SetAvailableReward(Achievement(1, 900).ChampionshipIdPlace, 900);
  // Keeps a copy to compare with, so a refusal that changed the place, score or reward would be
  // noticed as well as one that cleared the result.
  const OptionalResult before = data->ChampionshipResult().Value();
  net.AnswerCode(CustomOperationCode::ChampionshipPointsRewardsReceive,
                 static_cast<int16_t>(CustomErrorCode::ChampionshipPointsRewardsReceiveFailed));
  int claims = 0;
  auto claimed = rewards->ChampionshipRewardsClaimed.Add([&] { ++claims; });
  auto refused = rewards->ReceiveRewardsAsync();
  ASSERT_TRUE(net.Pump(refused));
  EXPECT_TRUE(refused.IsFaulted());
  (void)refused.Exception();
  EXPECT_EQ(claims, 0);
  EXPECT_EQ(data->ChampionshipResult().Value(), before);
  EXPECT_TRUE(data->CurrentChampionship().Value());

  // This success brings neither rewards nor a delta, yet the claim must complete and be announced.
  net.Answer(CustomOperationCode::ChampionshipPointsRewardsReceive, 0, std::optional(Records::ChampionshipRewardsReceiveResponse{}));
  auto again = rewards->ReceiveRewardsAsync();
  ASSERT_TRUE(net.Pump(again));
  EXPECT_TRUE(again.IsCompletedSuccessfully()) << "a refused claim may be repeated";
  // Counts across both attempts: the refused one added nothing, the repeated one added 1.
  EXPECT_EQ(claims, 1);
  claimed->Dispose();
}

}  // namespace
}  // namespace game::features::championship
