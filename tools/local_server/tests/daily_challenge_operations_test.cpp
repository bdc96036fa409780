// The daily challenge on the server over a small store: a fresh player has
// none until the client asks for the next one, which holds the bots table's
// rivals and runs from the restart hour; the close ranks the player and
// keeps a waiting reward; reported rival scores are stored whole or not at
// all; the reward is claimed once, a resend after a lost reply included;
// a player file without the challenge still loads.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "shared_model/protocol/data/fishing_duel_records.h"
#include "shared_model/protocol/request_and_response/timed_event_records.h"
#include "tools/local_server/fault_script.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using Common::Protocol::CustomErrorCode;
using nlohmann::json;
namespace Data = Common::Protocol::Data;
namespace Enums = Common::Base::Types::Enums;
using Common::Base::Types::Structs::ItemTypeItemId;
using Enums::DailyChallengeBotType;
using Enums::ItemType;
using Op = Common::Protocol::CustomOperationCode;

// The game clock counts in seconds, so hours and days are multiples of these.
constexpr int32_t kHour = 3600;
constexpr int32_t kDay = 24 * kHour;
// A game-clock midnight (UTC) and the restart hour of the tables below.
constexpr int32_t kMidnight = 9000 * kDay;
// Must agree with the default `restartHour` of Tables, since the expected start times are built
// from it.
constexpr int32_t kRestart = 4 * kHour;
constexpr int16_t kRewardPlace = static_cast<int16_t>(Enums::PersonalItemType::DailyChallengeRewardAvailable);
constexpr int16_t kPoints = static_cast<int16_t>(Enums::PersonalItemType::DailyChallengePoints);
constexpr int16_t kRush = static_cast<int16_t>(Enums::PersonalItemType::DailyChallengeRushProgress);
constexpr int16_t kRewardsClaimed = static_cast<int16_t>(Enums::CounterItemType::DailyChallengeRewardsSum);
constexpr int16_t kTotalRewardsClaimed = static_cast<int16_t>(Enums::CounterItemType::DailyChallengeTotalRewardsSum);
constexpr int16_t kChallenges = static_cast<int16_t>(Enums::CounterItemType::DailyChallengesSum);
// Five names for four rivals, so names can be given without a repeat. The set's sorted order is
// also what std::includes needs further down.
const std::set<std::string> kNames = {"Ada", "Bo", "Cy", "Di", "Ed"};

using LocalServerTesting::Rows;

// One Outcast, one Lazy and two Rival bots, one of the Rivals an enemy two
// duels in; places 1 and 2 pay; three rush duels from 06:00.
json Tables(int restartHour = 4) {
  // The rows get the keys "1" to "5" in the set's order.
  json names = json::array();
  int id = 0;
  for (const std::string& name : kNames) names.push_back({{"key", std::to_string(++id)}, {"values", {{"Name", {{"EN", name}}}}}});
  // Nearly each choice has one possible outcome, so the tests can name exact results: the enemy
  // counts and duels have equal ends, there is one avatar and one country, and each rarity has a
  // single rod. Which names are used and which Rival is the enemy stay open, and the tests allow
  // for both.
  return {
      {"DailyChallengeConfigGSI",
       Rows({{"1", {{"RushDuelsCount", 3}, {"DailyChallengeRestartHour", restartHour}, {"DailyChallengeRushDelayInHours", 2},
                    {"WinPointsCoefficient", 2.0}}}})},
      {"DailyChallengeBotsConfigGSI", Rows({{"1", {{"BotPointsBase", 100}, {"BotCounts", {"Outcast:1", "Lazy:1", "Rival:2"}}}}})},
      {"DailyChallengeEnemyInfoGSI",
       Rows({{"1", {{"EnemiesMinCount", 1}, {"EnemiesMaxCount", 1}, {"EnemyTimeMinDuelsCount", 2}, {"EnemyTimeMaxDuelsCount", 2}}}})},
      {"DailyChallengeRewardGSI", Rows({{"1", {{"TierPrize", {"Currency,1,300"}}}}, {"2", {{"TierPrize", {"Currency,2,5"}}}}})},
      {"DailyChallengeBotRodLimitGSI",
       Rows({{"Outcast", {{"RodLimits", {"Common:1"}}}}, {"Lazy", {{"RodLimits", {"Common:1"}}}}, {"Rival", {{"RodLimits", {"Rare:2"}}}}})},
      {"RodGSI", Rows({{"1", {{"Rarity", "Common"}}}, {"2", {{"Rarity", "Rare"}}}})},
      {"BotNamesGSI", {{"rows", names}}},
      {"AvatarConfigGSI", Rows({{"1", {{"BotAvatars", {7}}}}})},
      {"BotCountryGSI", Rows({{"1", {{"CountryId", 9}, {"Probability", 1}}}})},
  };
}

// Without `progress` the score says nothing about enemy duels, which is how the reports for
// ordinary rivals are made.
Data::DailyChallengeScoreDTO Score(int64_t member, int32_t points, std::optional<int32_t> progress = std::nullopt) {
  Data::DailyChallengeScoreDTO score;
  score.MemberId = member;
  score.Points = points;
  score.EnemyBotProgress = progress;
  return score;
}

// Wraps the challenge's four requests for one signed-in player and lets a test move the game
// clock. A test starts a challenge with Next, changes the player's items with Give, and closes it
// with another Next.
class DailyChallengeOperationsTest : public ServerTest {
 public:  // the tables' steps drive the fixture
  void SetUp() override {
    ServerTest::SetUp();
    Open(Tables());
  }
  void Open(const json& tables) {
    // Restart makes its server from the store, so the store has to be written first. The sign-in
    // after it replaces the token and the player id used by the other methods.
    store_ = LocalServerTesting::WriteStore(Resources(), LocalServerTesting::StoreDescription(3, tables));
    Restart();
    const auto signIn = SignIn();
    token_ = *signIn.AccessToken;
    user_ = signIn.UserId;
    Send(Op::Startup, Records::StartupRequest{});
  }
  void Restart() {
    server_ = {};
    Start();
    // The clock reads `now_` at each call, so a test moves the time by assigning it, with no
    // restart. A restarted server needs the hook set again, which is why it is done here and not
    // in SetUp.
    server_.Game->GameNow = [this] { return now_; };
  }

  LocalServer::HttpReply Send(Op code, const auto& request) {
    return server_.Game->Handle(WithToken(Post(static_cast<int>(code), request), token_));
  }
  LocalServer::HttpReply Get() {
    return server_.Game->Handle(WithToken(
        LocalServer::HttpRequest{"GET", "/api/Operations/AGet/" + std::to_string(static_cast<int>(Op::DailyChallengeGet)), std::nullopt, {}, {}},
        token_));
  }
  // One request does two jobs: it closes the running challenge, if there is one, ranking the
  // player and resetting the points, and then starts the next.
  LocalServer::HttpReply Next() { return Send(Op::DailyChallengeStateUpdate, Records::DailyChallengeStateUpdateRequest{}); }
  LocalServer::HttpReply Report(const std::vector<Data::DailyChallengeScoreDTO>& scores) {
    Records::DailyChallengePointsUpdateRequest request;
    request.BotScores = scores;
    return Send(Op::DailyChallengePointsUpdate, request);
  }
  LocalServer::HttpReply Claim() { return Send(Op::DailyChallengeRewardsReceive, Records::DailyChallengeRewardsReceiveRequest{}); }
  static int16_t ReturnCode(const LocalServer::HttpReply& reply) { return Frame(reply).ReturnCode; }

  // Uses EXPECT and a fallback value because ASSERT cannot be used in a function that returns
  // something. The empty challenge has no Bots, so reading them from it with value() throws and
  // fails the test.
  Data::DailyChallengeDTO Current() {
    const auto challenge = Response<Records::DailyChallengeGetResponse>(Get()).DailyChallenge;
    EXPECT_TRUE(challenge);
    return challenge ? *challenge : Data::DailyChallengeDTO{};
  }
  std::vector<int64_t> RivalIds() {
    std::vector<int64_t> ids;
    // Kept in a variable on purpose: looping straight over Current().Bots.value() would refer into
    // a temporary that is gone before the first pass.
    const Data::DailyChallengeDTO challenge = Current();
    // The ids come in the stored order, which follows the bots table: Outcast, Lazy, then the two
    // Rivals.
    for (const auto& bot : challenge.Bots.value()) ids.push_back(bot.BotId);
    return ids;
  }

  // Sets the item to `value` and does not add to it, so giving 0 clears what an earlier case left.
  void Give(ItemType type, int16_t id, int32_t value) {
    server_.Players->Update(user_, [&](LocalServer::PlayerState& state) {
      LocalServer::ItemChanges(state).Set(type, id, value);
      return true;
    });
  }
  int32_t Held(ItemType type, int16_t id) const {
    for (const auto& item : State(user_).ResourcesItems.value_or(std::vector<Data::ResourcesItemDTO>{}))
      if (item.StorageItemId == ItemTypeItemId(type, id)) return item.Value;
    return 0;
  }
  // This name hides the fixture's own method that takes a player id, so the call has to be
  // qualified.
  std::string PlayerFile() const { return ServerTest::PlayerFile(user_); }

  // 10:00, six hours after the restart hour, so the first challenge began that same day and has 18
  // hours left.
  int32_t now_ = kMidnight + 10 * kHour;
  std::string token_;
  int64_t user_ = 0;
};

TEST_F(DailyChallengeOperationsTest, AFreshPlayerHasNoneUntilTheNextIsStartedWithTheTablesRivals) {
  EXPECT_EQ(ReturnCode(Get()), static_cast<int16_t>(CustomErrorCode::DailyChallengeNotFound));
  const auto started = Next();
  EXPECT_EQ(ReturnCode(started), 0);
  EXPECT_EQ(ItemIn(Delta(started), ItemType::Counter, kChallenges), 1);

  const Data::DailyChallengeDTO challenge = Current();
  // From 04:00 to 04:00 the next day, with the rush from 06:00. The player asks at 10:00, so the
  // start is set by the restart hour and not by the time of the request.
  EXPECT_EQ(challenge.StartedAt, kMidnight + kRestart);
  EXPECT_EQ(challenge.FinishedAt, kMidnight + kRestart + kDay);
  EXPECT_EQ(challenge.RushActivatedAt, kMidnight + kRestart + 2 * kHour);
  EXPECT_EQ(challenge.RushCount, 3);
  EXPECT_EQ(challenge.BotPoints, 100);
  EXPECT_FALSE(challenge.UpdatedAt);

  const std::vector<Data::DailyChallengeBotDTO> bots = challenge.Bots.value();
  // The types are kept as a list, since their order is checked against the table. The ids and
  // names go into sets, where a duplicate would make the set smaller than the list of bots.
  std::vector<DailyChallengeBotType> types;
  std::set<int64_t> ids;
  std::set<std::string> names;
  int enemies = 0;
  for (const auto& bot : bots) {
    SCOPED_TRACE(bot.BotId);
    types.push_back(bot.BotType);
    ids.insert(bot.BotId);
    // A bot without a name adds an empty text, which is not in kNames, so the check of the names
    // below fails for it.
    names.insert(bot.Name.value_or(""));
    EXPECT_NE(bot.BotId, user_);
    EXPECT_EQ(bot.Points, 0);
    EXPECT_EQ(bot.AvatarId, 7);
    EXPECT_EQ(bot.CountryId, 9);
    EXPECT_EQ(bot.RodId, bot.BotType == DailyChallengeBotType::Rival ? 2 : 1) << "the rod within the type's limits";
    // The progress is present for the enemy and absent for the others, not 0.
    EXPECT_EQ(bot.EnemyDuelsProgress.has_value(), bot.IsEnemy);
    if (bot.IsEnemy) {
      ++enemies;
      EXPECT_EQ(bot.BotType, DailyChallengeBotType::Rival);
      EXPECT_EQ(bot.EnemyDuelsProgress, 2);
    }
  }
  EXPECT_EQ(types, (std::vector<DailyChallengeBotType>{DailyChallengeBotType::Outcast, DailyChallengeBotType::Lazy,
                                                        DailyChallengeBotType::Rival, DailyChallengeBotType::Rival}));
  EXPECT_EQ(ids.size(), bots.size());
  EXPECT_EQ(names.size(), bots.size()) << "no name twice while the table has more";
  EXPECT_TRUE(std::includes(kNames.begin(), kNames.end(), names.begin(), names.end()));
  EXPECT_EQ(enemies, 1);
}

// The challenge runs a day from the restart hour; one ending within the
// hour is skipped for the following one.
TEST_F(DailyChallengeOperationsTest, TheNextChallengeRunsFromTheRestartHourUnlessTheRunningOneEndsWithinTheHour) {
  const struct {
    const char* name;
    int restartHour;
    int32_t now;  // after kMidnight
    // Also counted from kMidnight, so a negative value is a challenge that began the day before.
    int32_t start;
  } cases[] = {
      {"mid-morning", 4, 10 * kHour, kRestart},
      {"at the restart hour", 4, kRestart, kRestart},
      {"after midnight, hours left", 4, kHour / 2, kRestart - kDay},
      {"an hour left", 4, kRestart - kHour, kRestart - kDay},
      {"under an hour left", 4, kRestart - kHour + 1, kRestart},
      {"midnight restart, late evening", 0, 23 * kHour + 30 * 60, kDay},
      {"midnight restart, early evening", 0, 22 * kHour, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The restart hour is part of the store, so each case needs its own. At 03:00 yesterday's
    // challenge has exactly an hour left and is still given; one second later it has 59:59 left,
    // and the player gets the one that starts at 04:00, still ahead.
    Open(Tables(c.restartHour));
    now_ = kMidnight + c.now;
    ASSERT_EQ(ReturnCode(Next()), 0);
    const Data::DailyChallengeDTO challenge = Current();
    EXPECT_EQ(challenge.StartedAt, kMidnight + c.start);
    EXPECT_EQ(challenge.FinishedAt, kMidnight + c.start + kDay);
    EXPECT_EQ(challenge.RushActivatedAt, kMidnight + c.start + 2 * kHour);
  }
}

TEST_F(DailyChallengeOperationsTest, AChallengeIsOverOnceItsFinishPassedOrItsRushIsComplete) {
  constexpr int32_t kStarted = kMidnight + 10 * kHour;
  // The finish follows from the restart hour: a challenge asked for at 10:00 started at 04:00 and
  // ends at 04:00 the next day.
  constexpr int32_t kFinish = kMidnight + kRestart + kDay;
  const struct {
    const char* name;
    int32_t at;
    int32_t rush;
    bool over;
  } cases[] = {
      {"running, rush under way", kStarted, 2, false},
      {"a second before the finish", kFinish - 1, 0, false},
      {"at the finish", kFinish, 0, true},
      {"rush complete", kStarted, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets the clock back, since the case before may have left it at the finish. Next then closes
    // what is left of that case and starts a fresh challenge.
    now_ = kStarted;
    ASSERT_EQ(ReturnCode(Next()), 0);
    now_ = c.at;
    // Has to come after Next, which sets the rush progress back to 0. Three is the tables'
    // RushDuelsCount, so 2 is still under way and 3 completes it.
    Give(ItemType::Personal, kRush, c.rush);
    EXPECT_EQ(ReturnCode(Get()), c.over ? static_cast<int16_t>(CustomErrorCode::DailyChallengeNotFound) : 0);
  }
}

// The player's place among the stored rival scores (ties take the lowest
// place) earns the reward of its row, unless a reward already waits.
TEST_F(DailyChallengeOperationsTest, TheCloseRanksThePlayerAndNeverReplacesAWaitingReward) {
  const struct {
    const char* name;
    int32_t points;
    int32_t waiting;
    int32_t expected;
  } cases[] = {
      {"first", 121, 0, 1},
      {"second", 90, 0, 2},
      {"tied for second and third: third, which pays nothing", 80, 0, 0},
      {"last", 0, 0, 0},
      {"first while the second place's reward waits", 121, 2, 2},
  };
  // The cases share one player, and the first Next of each closes the challenge the case before
  // left open. There the player and all four rivals have 0 points; the tie puts the player fifth,
  // which pays nothing, so the waiting value set just before stays as given.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Give(ItemType::Personal, kRewardPlace, c.waiting);
    ASSERT_EQ(ReturnCode(Next()), 0);
    const Data::DailyChallengeDTO closing = Current();
    const std::vector<int64_t> rivals = RivalIds();
    // Against 120, 80, 40 and 10, a player with 121 is first and one with 90 second. With 80 the
    // player shares places 2 and 3 and takes 3, for which the reward table has no row, so nothing
    // waits.
    ASSERT_EQ(ReturnCode(Report({Score(rivals[0], 120), Score(rivals[1], 80), Score(rivals[2], 40), Score(rivals[3], 10)})), 0);
    Give(ItemType::Personal, kPoints, c.points);
    // Not 0, so that the reset by the close shows as a change in the delta.
    Give(ItemType::Personal, kRush, 1);
    const int32_t challenges = Held(ItemType::Counter, kChallenges);

    const auto closed = Next();
    ASSERT_EQ(ReturnCode(closed), 0);
    const Data::ChangePropertiesDTO delta = Delta(closed);
    EXPECT_EQ(Held(ItemType::Personal, kRewardPlace), c.expected);
    // The delta names the place only if it changed. With the second place's reward waiting, a
    // first place changes nothing and the 2 stays.
    EXPECT_EQ(ItemIn(delta, ItemType::Personal, kRewardPlace), c.expected == c.waiting ? std::nullopt : std::optional(c.expected));
    EXPECT_EQ(ItemIn(delta, ItemType::Personal, kPoints), c.points == 0 ? std::nullopt : std::optional(0));
    EXPECT_EQ(ItemIn(delta, ItemType::Personal, kRush), 0);
    EXPECT_EQ(ItemIn(delta, ItemType::Counter, kChallenges), challenges + 1);
    if (c.expected != c.waiting) {
      // The stored start is that of the challenge which earned the reward, not of the one just
      // begun. It is checked only where the close has written a new reward.
      EXPECT_EQ(State(user_).DailyChallengeRewardStartedAt, closing.StartedAt);
    }

    const Data::DailyChallengeDTO next = Current();
    for (const auto& bot : next.Bots.value()) {
      EXPECT_EQ(bot.Points, 0);
      EXPECT_EQ(std::count(rivals.begin(), rivals.end(), bot.BotId), 0) << "a new challenge's rivals are new";
    }
  }
}

TEST_F(DailyChallengeOperationsTest, ReportedScoresAreStoredWithTheReportsTimeOrNotAtAll) {
  ASSERT_EQ(ReturnCode(Next()), 0);
  const std::vector<int64_t> rivals = RivalIds();
  // Moves the clock away from the time the challenge was made, so that the report's own time can
  // be told apart in UpdatedAt.
  now_ += 60;
  // Either of the two Rivals may be the enemy, and the reported progress of the last one is stored
  // whichever was picked. The first score has no progress, and its rival must end up with none.
  ASSERT_EQ(ReturnCode(Report({Score(rivals[0], 15), Score(rivals[3], 30, 1)})), 0);
  Data::DailyChallengeDTO stored = Current();
  EXPECT_EQ(stored.UpdatedAt, now_);
  EXPECT_EQ(stored.Bots->at(0).Points, 15);
  EXPECT_FALSE(stored.Bots->at(0).EnemyDuelsProgress);
  EXPECT_EQ(stored.Bots->at(3).Points, 30);
  EXPECT_EQ(stored.Bots->at(3).EnemyDuelsProgress, 1);
  EXPECT_EQ(stored.Bots->at(1).Points, 0) << "a rival not listed keeps its score";

  now_ += 60;
  ASSERT_EQ(ReturnCode(Report({})), 0);
  EXPECT_EQ(Current().UpdatedAt, now_) << "an empty report is a report";

  // Taken once, before the loop: each refused report must leave this same text, so a trace left by
  // the first would fail the second as well.
  const std::string file = PlayerFile();
  const struct {
    const char* name;
    std::vector<Data::DailyChallengeScoreDTO> scores;
  } refused[] = {
      {"unknown member", {Score(rivals[0], 99), Score(rivals[3] + 100, 99)}},
      {"the player's own id", {Score(rivals[1], 99), Score(user_, 99)}},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    // With the clock moved on, a refused report that still stored its time would show in the file
    // too. In both cases a known rival's score stands first, so a server that stored scores one by
    // one would have changed the file before it met the bad id.
    now_ += 60;
    EXPECT_EQ(ReturnCode(Report(c.scores)), static_cast<int16_t>(CustomErrorCode::DailyChallengeBotsNotFound));
    EXPECT_EQ(PlayerFile(), file) << "nothing stored, not even the known rival's score";
  }
}

TEST_F(DailyChallengeOperationsTest, AReportWithoutAChallengeIsRefused) {
  // Even an empty report, which is accepted while a challenge runs, needs a challenge to belong
  // to, and must not create one.
  EXPECT_EQ(ReturnCode(Report({})), static_cast<int16_t>(CustomErrorCode::DailyChallengeBotsNotFound));
  EXPECT_FALSE(State(user_).DailyChallenge);
}

TEST_F(DailyChallengeOperationsTest, TheWaitingRewardIsGrantedOnceWithTheClosedChallengesStart) {
  EXPECT_EQ(ReturnCode(Claim()), static_cast<int16_t>(CustomErrorCode::DailyChallengeRewardIsNotAvailable));
  ASSERT_EQ(ReturnCode(Next()), 0);
  // Read before the second Next, after which Current gives the new challenge and the closed one
  // can no longer be asked for.
  const int32_t closedStart = Current().StartedAt;
  // The four rivals still have 0 points, as nothing was reported, so 500 puts the player first and
  // the close leaves place 1 waiting.
  Give(ItemType::Personal, kPoints, 500);
  ASSERT_EQ(ReturnCode(Next()), 0);
  ASSERT_EQ(Held(ItemType::Personal, kRewardPlace), 1);
  const int32_t soft = Held(ItemType::Currency, 1);

  const auto claimed = Claim();
  const auto response = Response<Records::DailyChallengeRewardsReceiveResponse>(claimed);
  EXPECT_EQ(LocalServer::ItemsText(response.Rewards.value()), "Currency,1,300");
  EXPECT_EQ(response.DailyChallengeStartedAt, closedStart);
  const Data::ChangePropertiesDTO delta = Delta(claimed);
  EXPECT_EQ(ItemIn(delta, ItemType::Currency, 1), soft + 300);
  // The place goes back to 0, which means no reward waits, and that makes the second claim below
  // fail.
  EXPECT_EQ(ItemIn(delta, ItemType::Personal, kRewardPlace), 0);
  EXPECT_EQ(ItemIn(delta, ItemType::Counter, kRewardsClaimed), 1);
  EXPECT_EQ(ItemIn(delta, ItemType::Counter, kTotalRewardsClaimed), 1);

  EXPECT_EQ(ReturnCode(Claim()), static_cast<int16_t>(CustomErrorCode::DailyChallengeRewardIsNotAvailable));
  EXPECT_EQ(Held(ItemType::Currency, 1), soft + 300);
}

TEST_F(DailyChallengeOperationsTest, AClaimWhoseReplyWasLostIsAnsweredFromTheKeptReplyAndGrantedOnce) {
  ASSERT_EQ(ReturnCode(Next()), 0);
  Give(ItemType::Personal, kPoints, 500);
  ASSERT_EQ(ReturnCode(Next()), 0);
  const int32_t soft = Held(ItemType::Currency, 1);

  // The next claim is carried out but its reply is dropped, so the server has granted the reward
  // and the client doesn't know it.
  ASSERT_EQ(server_.Game->Faults().Command("cut 69 1"), "ok");
  // The same object is sent three times, so the server sees a resend and not a new claim.
  const LocalServer::HttpRequest claim =
      WithToken(Post(static_cast<int>(Op::DailyChallengeRewardsReceive), Records::DailyChallengeRewardsReceiveRequest{}), token_);
  const LocalServer::HttpReply lost = server_.Game->Handle(claim);
  EXPECT_TRUE(lost.Drop);
  EXPECT_EQ(Held(ItemType::Currency, 1), soft + 300);

  const LocalServer::HttpReply resent = server_.Game->Handle(claim);
  EXPECT_FALSE(resent.Drop);
  EXPECT_EQ(resent.Body, lost.Body) << "the kept reply";
  // The kept reply still gives the total after the grant, the same soft + 300 that the player
  // holds; a second grant would make it soft + 600.
  EXPECT_EQ(ItemIn(Delta(resent), ItemType::Currency, 1), soft + 300);
  EXPECT_EQ(Held(ItemType::Currency, 1), soft + 300);

  EXPECT_EQ(ReturnCode(server_.Game->Handle(claim)), static_cast<int16_t>(CustomErrorCode::DailyChallengeRewardIsNotAvailable))
      << "a delivered claim is never replayed";
  EXPECT_EQ(Held(ItemType::Currency, 1), soft + 300);
}

// A file written before the challenge's members existed holds none of them:
// it loads, and the player starts a challenge as a fresh one does.
TEST_F(DailyChallengeOperationsTest, APlayerFileWithoutTheChallengeStillLoads) {
  const LocalServer::PlayerState before = State(user_);
  // Makes sure that the state about to be reloaded really lacks both members; otherwise the
  // restart would prove nothing about such files.
  ASSERT_FALSE(before.DailyChallenge);
  ASSERT_FALSE(before.DailyChallengeRewardStartedAt);
  Restart();
  // The rest of the player has to come through the load whole, not be replaced by a fresh state.
  EXPECT_EQ(State(user_).ResourcesItems.value().size(), before.ResourcesItems.value().size());
  EXPECT_EQ(ReturnCode(Get()), static_cast<int16_t>(CustomErrorCode::DailyChallengeNotFound));
  ASSERT_EQ(ReturnCode(Next()), 0);
  const Data::DailyChallengeDTO started = Current();

  Restart();
  // Compares the whole challenge as text, rivals with their names and ids included, so a challenge
  // drawn anew after the restart would not pass.
  EXPECT_EQ(serializer_.Serialize(Current()), serializer_.Serialize(started)) << "the challenge is kept in the player's file";
}

}  // namespace
}  // namespace LocalServerTests
