// The quest event on the server over a small store: a fresh player has none;
// a created one runs on its row's schedule with every quest at 0 and the
// quest points back to 0; catches advance its quests while it runs, marking
// each quest once at its goal; the claims grant once, the quest points mark
// the point rewards they reach, a resend after a lost reply included; the
// start-up carries the kept event and markers; the developer's completion
// and finish only with developer operations on.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "shared_model/protocol/data/championship_quest_records.h"
#include "shared_model/protocol/data/fishing_duel_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"
#include "shared_model/protocol/request_and_response/timed_event_records.h"
#include "tools/local_server/fault_script.h"
#include "tools/local_server/game_server.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using Common::Protocol::CustomErrorCode;
using nlohmann::json;
namespace Data = Common::Protocol::Data;
namespace Enums = Common::Base::Types::Enums;
namespace Structs = Common::Base::Types::Structs;
using Enums::ItemType;
using Op = Common::Protocol::CustomOperationCode;
using Index = Structs::ChapterIndexQuestIndex;

constexpr int32_t kHour = 3600;
constexpr int32_t kCreatedAt = 9000 * 24 * kHour + 5 * kHour;
// Event 1 runs from its creation for 72 h and ends early once every quest is
// done; event 2 starts an hour and a half after its creation, for half an hour.
constexpr int32_t kFinish = kCreatedAt + 72 * kHour;
constexpr int16_t kPoints = static_cast<int16_t>(Enums::CurrencyItemType::QuestPoints);

using LocalServerTesting::Rows;

// Event 1: chapter 1 with quest 1 (catch 2 fish, 30 points and 50 gold) and
// quest 2 (catch fish 1 once, 40 points); chapter 2 with quest 3 (win a
// duel). Point rewards at 30, 60 and 500 points; event 2 has quest 4 alone.
json Tables() {
  json tables = LocalServerTesting::FishingTables(false);
  const json more = {
      {"QuestEventGSI",
       Rows({{"1", {{"Name", {{"EN", "Lake Days"}}}, {"DelayToStartInHours", 0.0}, {"DurationInHours", 72.0},
                    {"CompleteImmediatelyAfterAllCompletedQuests", true}}},
             {"2", {{"Name", {{"EN", "Pond Night"}}}, {"DelayToStartInHours", 1.5}, {"DurationInHours", 0.5},
                    {"CompleteImmediatelyAfterAllCompletedQuests", false}}},
             {"3", {{"Name", {{"EN", "River Week"}}}, {"DelayToStartInHours", 0.0}, {"DurationInHours", 72.0}}}})},
      {"QuestEventChapterGSI",
       Rows({{"1,1", {{"QuestPointsRequired", 0}, {"QuestIds", {1, 2}}}},
             {"1,2", {{"QuestPointsRequired", 30}, {"QuestIds", {3}}}},
             {"2,1", {{"QuestPointsRequired", 0}, {"QuestIds", {4}}}},
             {"3,1", {{"QuestPointsRequired", 0}, {"QuestIds", {5, 6, 7, 8, 9}}}}})},
      {"QuestGSI",
       Rows({{"1", {{"QuestCondition", "CatchXFishInPVE"}, {"QuestValueX", 2}, {"QuestValueY", 0},
                    {"Rewards", {"Currency,3,30", "Currency,1,50"}}}},
             {"2", {{"QuestCondition", "CatchXFishWithYId"}, {"QuestValueX", 1}, {"QuestValueY", 1}, {"Rewards", {"Currency,3,40"}}}},
             {"3", {{"QuestCondition", "WinXDuels"}, {"QuestValueX", 1}, {"QuestValueY", 0}, {"Rewards", {"Currency,3,10"}}}},
             {"4", {{"QuestCondition", "CatchXFishInPVE"}, {"QuestValueX", 1}, {"QuestValueY", 0}, {"Rewards", {"Currency,3,10"}}}},
             {"5", {{"QuestCondition", "CatchXFishWithYId"}, {"QuestValueX", 5}, {"QuestValueY", 2}, {"Rewards", {"Currency,3,1"}}}},
             {"6", {{"QuestCondition", "CatchXFishWithYOrMoreStars"}, {"QuestValueX", 5}, {"QuestValueY", 2}, {"Rewards", {"Currency,3,1"}}}},
             {"7", {{"QuestCondition", "CatchXFishWithYOrMorePoints"}, {"QuestValueX", 5}, {"QuestValueY", 15}, {"Rewards", {"Currency,3,1"}}}},
             {"8", {{"QuestCondition", "GetXComboCountOrMore"}, {"QuestValueX", 5}, {"QuestValueY", 3}, {"Rewards", {"Currency,3,1"}}}},
             {"9", {{"QuestCondition", "EarnXUnitsOfYCurrency"}, {"QuestValueX", 100000}, {"QuestValueY", 1}, {"Rewards", {"Currency,3,1"}}}}})},
      {"QuestEventRewardGSI",
       Rows({{"1", {{"EventId", 1}, {"QuestPointsRequired", 30}, {"Rewards", {"Currency,2,5"}}}},
             {"2", {{"EventId", 1}, {"QuestPointsRequired", 60}, {"Rewards", {"Currency,1,100"}}}},
             {"3", {{"EventId", 1}, {"QuestPointsRequired", 500}, {"Rewards", {"Currency,2,50"}}}},
             {"4", {{"EventId", 2}, {"QuestPointsRequired", 10}, {"Rewards", {"Currency,2,1"}}}}})},
  };
  for (const auto& [name, table] : more.items()) tables[name] = table;
  return tables;
}

class QuestEventOperationsTest : public ServerTest {
 public:  // the tables' steps drive the fixture
  void SetUp() override {
    ServerTest::SetUp();
    Open();
  }
  void Open(bool developer = false) {
    // Each case plays a new player.
    server_ = {};
    std::filesystem::remove_all(Data());
    store_ = LocalServerTesting::WriteStore(Resources(), LocalServerTesting::StoreDescription(3, Tables()));
    Restart(developer);
    const auto signIn = SignIn();
    token_ = *signIn.AccessToken;
    user_ = signIn.UserId;
    now_ = kCreatedAt;
    Startup();
  }

  void Restart(bool developer = false) {
    server_ = {};
    server_ = LocalServer::Server::Make({kAppKey, "1.0.0", "1.0.0", developer}, Resources(), {}, Data());
    server_.Game->GameNow = [this] { return now_; };
  }

  LocalServer::HttpReply Send(Op code, const auto& request) {
    return server_.Game->Handle(WithToken(Post(static_cast<int>(code), request), token_));
  }
  std::shared_ptr<Data::QuestEventDTO> LastEvent() {
    const LocalServer::HttpRequest get{"GET", "/api/Operations/AGet/" + std::to_string(static_cast<int>(Op::LastQuestEventGet)), std::nullopt, {}, {}};
    return Response<Records::LastQuestEventGetResponse>(server_.Game->Handle(WithToken(get, token_))).QuestEvent;
  }
  Records::StartupResponse Startup() { return Response<Records::StartupResponse>(Send(Op::Startup, Records::StartupRequest{})); }
  static Records::QuestEventCreateRequest CreateRequest(uint8_t id) {
    Records::QuestEventCreateRequest request;
    request.QuestEventStorageId = id;
    return request;
  }
  LocalServer::HttpReply Create(uint8_t id = 1) { return Send(Op::QuestEventCreate, CreateRequest(id)); }
  LocalServer::HttpReply ClaimQuests(std::vector<Index> indexes) {
    return Send(Op::QuestCompletedRewardsReceive, Records::QuestCompletedRewardsReceiveRequest(std::move(indexes)));
  }
  LocalServer::HttpReply ClaimPoints(std::vector<int16_t> ids) {
    return Send(Op::QuestPointsRewardsReceive, Records::QuestPointsRewardsReceiveRequest(std::move(ids)));
  }
  LocalServer::HttpReply CompleteQuest(uint8_t chapter, uint8_t quest) {
    Records::QuestCompleteRequest request;
    request.ChapterIndex = chapter;
    request.QuestIndex = quest;
    return Send(Op::QuestComplete, request);
  }
  // A fish on the line, pulled.
  LocalServer::HttpReply Catch(int16_t fish = 1, double lurePercent = 0.5, double points = 10, double combo = 0) {
    server_.Players->Update(user_, [&](LocalServer::PlayerState& state) {
      auto stats = std::make_shared<Data::FishStatsDTO>();
      stats->FishId = fish;
      stats->Weight = 500;
      stats->HP = 20;
      stats->Points = points;
      stats->LurePercent = lurePercent;
      state.PendingThrow = stats;
      return true;
    });
    Records::RodPullRequest pull;
    pull.IsCompleted = true;
    pull.Combo = combo;
    return Send(Op::RodPull, pull);
  }
  static int16_t ReturnCode(const LocalServer::HttpReply& reply) { return Frame(reply).ReturnCode; }
  static int16_t Code(CustomErrorCode code) { return static_cast<int16_t>(code); }
  int32_t Held(ItemType type, int16_t id) const {
    for (const auto& item : State(user_).ResourcesItems.value_or(std::vector<Data::ResourcesItemDTO>{}))
      if (item.StorageItemId == Structs::ItemTypeItemId(type, id)) return item.Value;
    return 0;
  }
  void SetHeld(ItemType type, int16_t id, int32_t value) {
    server_.Players->Update(user_, [&](LocalServer::PlayerState& state) {
      LocalServer::ItemChanges(state).Set(type, id, value);
      return true;
    });
  }
  std::vector<int32_t> Progress() const {
    std::vector<int32_t> values;
    const auto event = State(user_).QuestEvent;
    if (event)
      for (const auto& entry : event->QuestEventProgresses.value_or(std::vector<Data::QuestEventProgressDTO>{}))
        values.push_back(entry.ProgressValue);
    return values;
  }
  std::vector<std::pair<int, int>> QuestMarkers() const {
    std::vector<std::pair<int, int>> markers;
    for (const auto& m : State(user_).QuestCompletedMarkers.value_or(std::vector<Data::QuestCompletedAchievementDTO>{}))
      markers.emplace_back(m.ChapterIndex, m.QuestIndex);
    return markers;
  }
  std::vector<int16_t> PointMarkers() const {
    std::vector<int16_t> markers;
    for (const auto& m : State(user_).QuestPointMarkers.value_or(std::vector<Data::QuestEventPointReachedAchievementDTO>{}))
      markers.push_back(m.QuestPointRewardsStorageId);
    return markers;
  }
  // Both quests of chapter 1 done: two catches of fish 1.
  void CompleteChapterOne() {
    ASSERT_EQ(ReturnCode(Catch()), 0);
    ASSERT_EQ(ReturnCode(Catch()), 0);
    ASSERT_EQ(QuestMarkers(), (std::vector<std::pair<int, int>>{{1, 1}, {1, 0}}));
  }

  int32_t now_ = kCreatedAt;
  std::string token_;
  int64_t user_ = 0;
};

TEST_F(QuestEventOperationsTest, AFreshPlayerHasNoEventAndTheStartupCarriesTheKeptOneWithItsMarkers) {
  const Records::StartupResponse fresh = Startup();
  EXPECT_FALSE(fresh.QuestEvent);
  EXPECT_TRUE(fresh.QuestCompletedAchievementDTOs.value().empty());
  EXPECT_TRUE(fresh.QuestEventPointReachedAchievementDTOs.value().empty());
  EXPECT_FALSE(LastEvent());

  ASSERT_EQ(ReturnCode(Create()), 0);
  ASSERT_EQ(ReturnCode(Catch()), 0);
  now_ += kHour;
  const Records::StartupResponse later = Startup();
  ASSERT_TRUE(later.QuestEvent);
  EXPECT_EQ(later.QuestEvent->StartDate, kCreatedAt) << "kept, not made afresh";
  ASSERT_EQ(later.QuestEvent->QuestEventProgresses.value().size(), 3u);
  EXPECT_EQ(later.QuestEvent->QuestEventProgresses->at(1).ProgressValue, 1);
  ASSERT_EQ(later.QuestCompletedAchievementDTOs.value().size(), 1u);
  EXPECT_EQ(later.QuestCompletedAchievementDTOs->front().QuestStorageId, 2);
  EXPECT_TRUE(later.QuestEventPointReachedAchievementDTOs.value().empty());
  const auto last = LastEvent();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->QuestEventProgresses.value().at(1).ProgressValue, 1);
}

TEST_F(QuestEventOperationsTest, TheEventItsProgressAndItsMarkersAreKeptInThePlayersFile) {
  ASSERT_EQ(ReturnCode(Create()), 0);
  CompleteChapterOne();
  ASSERT_EQ(ReturnCode(ClaimQuests({{1, 0}})), 0);
  Restart();
  EXPECT_EQ(Progress(), (std::vector<int32_t>{2, 1, 0}));
  EXPECT_EQ(QuestMarkers(), (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_EQ(PointMarkers(), (std::vector<int16_t>{1}));
  EXPECT_EQ(State(user_).QuestEventsCreated, (std::vector<uint8_t>{1}));
  EXPECT_EQ(ReturnCode(Create(2)), Code(CustomErrorCode::LastQuestEventIsNotFinishedYet));
}

TEST_F(QuestEventOperationsTest, ACreationIsRefusedWhileTheLastEventRunsOrLeavesRewardsToClaim) {
  const struct {
    const char* name;
    std::function<void(QuestEventOperationsTest&)> before;
    uint8_t id;
    CustomErrorCode expected;
  } cases[] = {
      {"no such event", [](QuestEventOperationsTest&) {}, 9, CustomErrorCode::QuestEventWasNotFoundInStorage},
      {"the last one runs", [](QuestEventOperationsTest& t) { ASSERT_EQ(ReturnCode(t.Create()), 0); }, 2,
       CustomErrorCode::LastQuestEventIsNotFinishedYet},
      {"the last one has not started",
       [](QuestEventOperationsTest& t) { ASSERT_EQ(ReturnCode(t.Create(2)), 0); }, 1, CustomErrorCode::LastQuestEventIsNotFinishedYet},
      {"the last one finished with a quest whose points reach a point reward",
       [](QuestEventOperationsTest& t) {
         ASSERT_EQ(ReturnCode(t.Create()), 0);
         ASSERT_EQ(ReturnCode(t.Catch()), 0);
         t.now_ = kFinish;
       },
       2, CustomErrorCode::LastQuestEventRewardsWasNotReceived},
      {"the last one finished with a point reward to claim",
       [](QuestEventOperationsTest& t) {
         ASSERT_EQ(ReturnCode(t.Create()), 0);
         t.CompleteChapterOne();
         ASSERT_EQ(ReturnCode(t.ClaimQuests({{1, 0}, {1, 1}})), 0);
         t.now_ = kFinish;
       },
       2, CustomErrorCode::LastQuestEventRewardsWasNotReceived},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    c.before(*this);
    const auto before = State(user_).QuestEvent;
    EXPECT_EQ(ReturnCode(Create(c.id)), Code(c.expected));
    const auto after = State(user_).QuestEvent;
    EXPECT_EQ(after ? std::optional(after->QuestEventId) : std::nullopt, before ? std::optional(before->QuestEventId) : std::nullopt);
  }
}

// A finished quest whose points would reach no point reward owes nothing:
// the next event replaces its event, and its marker goes with it.
TEST_F(QuestEventOperationsTest, AFinishedQuestThatReachesNoPointRewardMakesWayForTheNextEvent) {
  ASSERT_EQ(ReturnCode(Create()), 0);
  SetHeld(ItemType::Currency, kPoints, 600);
  ASSERT_EQ(ReturnCode(Catch()), 0);
  ASSERT_EQ(QuestMarkers(), (std::vector<std::pair<int, int>>{{1, 1}}));
  now_ = kFinish;
  const LocalServer::HttpReply reply = Create(2);
  ASSERT_EQ(ReturnCode(reply), 0);
  const auto deleted = Delta(reply).QuestCompletedAchievementsDeleted.value_or(std::vector<Data::QuestCompletedAchievementDTO>{});
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(std::pair(int{deleted[0].ChapterIndex}, int{deleted[0].QuestIndex}), std::pair(1, 1));
  EXPECT_TRUE(QuestMarkers().empty());
  EXPECT_EQ(State(user_).QuestEvent->QuestEventId, 2);
}

TEST_F(QuestEventOperationsTest, ANewEventRunsOnItsScheduleWithEveryQuestAtZeroAndNoQuestPoints) {
  SetHeld(ItemType::Currency, kPoints, 80);
  const LocalServer::HttpReply reply = Create(2);
  const auto event = Response<Records::QuestEventCreateResponse>(reply).QuestEvent;
  ASSERT_TRUE(event);
  EXPECT_EQ(event->QuestEventId, 2);
  EXPECT_EQ(event->StartDate, kCreatedAt + 3 * kHour / 2);
  EXPECT_EQ(event->FinishDate, kCreatedAt + 2 * kHour);
  ASSERT_EQ(event->QuestEventProgresses.value().size(), 1u);
  const Data::QuestEventProgressDTO& entry = event->QuestEventProgresses->front();
  EXPECT_EQ(std::tuple(entry.ChapterIndex, entry.QuestIndex, entry.QuestId, entry.ProgressValue), std::tuple(1, 0, 4, 0));
  const Data::ChangePropertiesDTO delta = Delta(reply);
  EXPECT_EQ(ItemIn(delta, ItemType::Currency, kPoints), 0);
  EXPECT_EQ(delta.QuestEventProgressesAdded.value().size(), 1u);
  EXPECT_EQ(Held(ItemType::Currency, kPoints), 0);

  // A finished event without rewards to claim makes way for the next.
  now_ = kCreatedAt + 2 * kHour;
  const auto next = Response<Records::QuestEventCreateResponse>(Create(1)).QuestEvent;
  ASSERT_TRUE(next);
  EXPECT_EQ(std::tuple(next->StartDate, next->FinishDate), std::tuple(now_, now_ + 72 * kHour));
  EXPECT_EQ(next->QuestEventProgresses.value().size(), 3u);
  EXPECT_EQ(State(user_).QuestEventsCreated, (std::vector<uint8_t>{2, 1}));
}

TEST_F(QuestEventOperationsTest, CatchesAdvanceTheRunningEventsQuestsAndMarkEachOnceAtItsGoal) {
  // Before any event, and before event 2's start, a catch counts for nothing.
  EXPECT_FALSE(Delta(Catch()).QuestEventProgressesChanged);
  ASSERT_EQ(ReturnCode(Create(2)), 0);
  EXPECT_FALSE(Delta(Catch()).QuestEventProgressesChanged);
  EXPECT_EQ(Progress(), (std::vector<int32_t>{0}));

  now_ = kCreatedAt + 2 * kHour;
  ASSERT_EQ(ReturnCode(Create(1)), 0);
  const struct {
    const char* name;
    int16_t fish;
    std::vector<int32_t> progress;
    std::vector<int16_t> marked;
  } steps[] = {
      {"fish 1: both quests of chapter 1, quest 2 at its goal", 1, {1, 1, 0}, {2}},
      {"another fish: quest 1 at its goal", 2, {2, 1, 0}, {1}},
      {"past the goals: nothing changes", 1, {2, 1, 0}, {}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    const Data::ChangePropertiesDTO delta = Delta(Catch(step.fish));
    EXPECT_EQ(Progress(), step.progress);
    std::vector<int16_t> marked;
    for (const auto& m : delta.QuestCompletedAchievementsAdded.value_or(std::vector<Data::QuestCompletedAchievementDTO>{}))
      marked.push_back(m.QuestStorageId);
    EXPECT_EQ(marked, step.marked);
    EXPECT_EQ(delta.QuestEventProgressesChanged.has_value(), !step.marked.empty());
  }
  EXPECT_EQ(QuestMarkers(), (std::vector<std::pair<int, int>>{{1, 1}, {1, 0}}));

  now_ = kFinish;
  EXPECT_FALSE(Delta(Catch()).QuestEventProgressesChanged) << "a finished event counts nothing";
}

TEST_F(QuestEventOperationsTest, ACatchCountsForTheQuestsWhoseSecondValueItMeets) {
  ASSERT_EQ(ReturnCode(Create(3)), 0);
  const struct {
    const char* name;
    int16_t fish;
    double lurePercent;
    double points;
    double combo;
    // Fish 2, two stars or more, 15 points or more, a combo of 3 or more.
    std::vector<int32_t> counted;
  } pulls[] = {
      {"fish 1, two stars, 10 points, no combo", 1, 0.5, 10, 0, {0, 1, 0, 0}},
      {"fish 2, one star, 20 points, combo 3", 2, 0.2, 20, 3, {1, 1, 1, 1}},
      {"fish 1, three stars, 15 points, combo 2", 1, 0.8, 15, 2, {1, 2, 2, 1}},
  };
  int32_t gold = 0;
  for (const auto& pull : pulls) {
    SCOPED_TRACE(pull.name);
    const int32_t before = Held(ItemType::Currency, 1);
    ASSERT_EQ(ReturnCode(Catch(pull.fish, pull.lurePercent, pull.points, pull.combo)), 0);
    gold += Held(ItemType::Currency, 1) - before;
    std::vector<int32_t> expected = pull.counted;
    expected.push_back(gold);
    EXPECT_EQ(Progress(), expected) << "the last: the coins earned";
  }
  EXPECT_GT(gold, 0);
}

TEST_F(QuestEventOperationsTest, AClaimedQuestGrantsItsRewardsOnceAndMarksThePointRewardsItsPointsReach) {
  ASSERT_EQ(ReturnCode(Create()), 0);
  CompleteChapterOne();
  const int32_t soft = Held(ItemType::Currency, 1);

  const LocalServer::HttpReply first = ClaimQuests({{1, 0}});
  const auto rewards = Response<Records::QuestCompletedRewardsReceiveResponse>(first).Rewards.value();
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(Held(ItemType::Currency, kPoints), 30);
  EXPECT_EQ(Held(ItemType::Currency, 1), soft + 50);
  const Data::ChangePropertiesDTO delta = Delta(first);
  EXPECT_EQ(delta.QuestCompletedAchievementsDeleted.value().size(), 1u);
  ASSERT_EQ(delta.QuestPointReachedAchievementsAdded.value().size(), 1u) << "30 points reach the first reward exactly";
  EXPECT_EQ(delta.QuestPointReachedAchievementsAdded->front().QuestPointRewardsStorageId, 1);

  const Data::ChangePropertiesDTO second = Delta(ClaimQuests({{1, 1}}));
  EXPECT_EQ(Held(ItemType::Currency, kPoints), 70);
  ASSERT_EQ(second.QuestPointReachedAchievementsAdded.value().size(), 1u) << "the first reward is not marked again";
  EXPECT_EQ(second.QuestPointReachedAchievementsAdded->front().QuestPointRewardsStorageId, 2);
  EXPECT_EQ(PointMarkers(), (std::vector<int16_t>{1, 2}));
  EXPECT_TRUE(QuestMarkers().empty());

  EXPECT_EQ(ReturnCode(ClaimQuests({})), 0) << "an empty list succeeds";
}

TEST_F(QuestEventOperationsTest, AQuestClaimWithAnUnknownOrUnmarkedQuestGrantsNothing) {
  ASSERT_EQ(ReturnCode(Create()), 0);
  ASSERT_EQ(ReturnCode(Catch()), 0);  // quest (1,1) marked, (1,0) halfway
  const struct {
    const char* name;
    std::vector<Index> indexes;
    CustomErrorCode expected;
  } cases[] = {
      {"a quest the event lacks", {{1, 1}, {3, 0}}, CustomErrorCode::QuestWasNotFound},
      {"a quest index past its chapter", {{1, 2}}, CustomErrorCode::QuestWasNotFound},
      {"a quest not done", {{1, 1}, {1, 0}}, CustomErrorCode::QuestIsAlreadyCompleted},
      {"a quest listed twice", {{1, 1}, {1, 1}}, CustomErrorCode::QuestIsAlreadyCompleted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReturnCode(ClaimQuests(c.indexes)), Code(c.expected));
    EXPECT_EQ(Held(ItemType::Currency, kPoints), 0);
    EXPECT_EQ(QuestMarkers(), (std::vector<std::pair<int, int>>{{1, 1}}));
  }
}

TEST_F(QuestEventOperationsTest, APointRewardIsGrantedOnceAndOnlyWithItsMarker) {
  ASSERT_EQ(ReturnCode(Create()), 0);
  CompleteChapterOne();
  ASSERT_EQ(ReturnCode(ClaimQuests({{1, 0}, {1, 1}})), 0);
  const int32_t hard = Held(ItemType::Currency, 2);

  EXPECT_EQ(ReturnCode(ClaimPoints({1, 3})), Code(CustomErrorCode::AchievementWasNotFound)) << "500 points not reached";
  EXPECT_EQ(Held(ItemType::Currency, 2), hard);
  EXPECT_EQ(PointMarkers(), (std::vector<int16_t>{1, 2}));

  const LocalServer::HttpReply claimed = ClaimPoints({1});
  EXPECT_EQ(Response<Records::QuestPointsRewardsReceiveResponse>(claimed).Rewards.value().size(), 1u);
  EXPECT_EQ(Held(ItemType::Currency, 2), hard + 5);
  EXPECT_EQ(Delta(claimed).QuestPointReachedAchievementsDeleted.value().size(), 1u);
  EXPECT_EQ(PointMarkers(), (std::vector<int16_t>{2}));
  EXPECT_EQ(ReturnCode(ClaimPoints({1})), Code(CustomErrorCode::AchievementWasNotFound));
  EXPECT_EQ(Held(ItemType::Currency, 2), hard + 5);
}

TEST_F(QuestEventOperationsTest, APointClaimWhoseReplyWasLostIsAnsweredFromTheKeptReplyAndGrantedOnce) {
  ASSERT_EQ(ReturnCode(Create()), 0);
  CompleteChapterOne();
  ASSERT_EQ(ReturnCode(ClaimQuests({{1, 0}, {1, 1}})), 0);
  const int32_t soft = Held(ItemType::Currency, 1);

  ASSERT_EQ(server_.Game->Faults().Command("cut 81 1"), "ok");
  const LocalServer::HttpRequest claim =
      WithToken(Post(static_cast<int>(Op::QuestPointsRewardsReceive), Records::QuestPointsRewardsReceiveRequest(int16_t{2})), token_);
  const LocalServer::HttpReply lost = server_.Game->Handle(claim);
  EXPECT_TRUE(lost.Drop);
  EXPECT_EQ(Held(ItemType::Currency, 1), soft + 100);

  const LocalServer::HttpReply resent = server_.Game->Handle(claim);
  EXPECT_FALSE(resent.Drop);
  EXPECT_EQ(resent.Body, lost.Body) << "the kept reply";
  EXPECT_EQ(Held(ItemType::Currency, 1), soft + 100);

  EXPECT_EQ(ReturnCode(server_.Game->Handle(claim)), Code(CustomErrorCode::AchievementWasNotFound))
      << "a delivered claim is never replayed";
  EXPECT_EQ(Held(ItemType::Currency, 1), soft + 100);
}

TEST_F(QuestEventOperationsTest, TheDevelopersCompletionAndFinishNeedDeveloperOperations) {
  const struct {
    const char* name;
    bool developer;
    CustomErrorCode complete;
    CustomErrorCode finish;
  } cases[] = {
      {"off", false, CustomErrorCode::QuestCompleteFailed, CustomErrorCode::QuestEventForceCompleteFailed},
      {"on", true, CustomErrorCode::Ok, CustomErrorCode::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.developer);
    ASSERT_EQ(ReturnCode(Create()), 0);
    const LocalServer::HttpReply completed = CompleteQuest(2, 0);
    EXPECT_EQ(ReturnCode(completed), Code(c.complete));
    EXPECT_EQ(Progress(), (std::vector<int32_t>{0, 0, c.developer ? 1 : 0}));
    EXPECT_EQ(Delta(completed).QuestCompletedAchievementsAdded.has_value(), c.developer);
    EXPECT_EQ(ReturnCode(Send(Op::QuestEventForceComplete, Records::QuestEventForceCompleteRequest{})), Code(c.finish));
    EXPECT_EQ(State(user_).QuestEvent->FinishDate, c.developer ? kCreatedAt : kFinish);
  }
  EXPECT_EQ(ReturnCode(CompleteQuest(3, 0)), Code(CustomErrorCode::QuestWasNotFound));
}

}  // namespace
}  // namespace LocalServerTests
