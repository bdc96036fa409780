// The championship on the server over a small store: a fresh player has
// none; a created one runs on the event's schedule with the event's bots
// and target fishes; bot reports keep each bot's highest points; catches of
// target fishes count while it runs; the finish ranks the player against the
// bots where they end, once, also at a start-up after the player was away;
// the reward is claimed once, a resend after a lost reply included; the
// developer's finish and points only with developer operations on.
#include <algorithm>
#include <filesystem>
#include <set>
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

// Game times are whole seconds in an int32_t. kCreatedAt is 9000 days and 5 hours, 777,618,000,
// and the 72 hours of event 1 add 259,200, which stays well below the type's limit of
// 2,147,483,647.
constexpr int32_t kHour = 3600;
constexpr int32_t kCreatedAt = 9000 * 24 * kHour + 5 * kHour;
// Event 1: fishes 1 and 2, four bots, from its creation for 72 h. Event 2:
// fish 2, two bots, an hour and a half after its creation for half an hour.
constexpr int32_t kFinish = kCreatedAt + 72 * kHour;
// A quarter of a whole-lure catch of each target fish in area 1 (coefficient
// 2): Common fish 1 at 100 base points, Rare fish 2 at three times that.
constexpr int32_t kGoal = 50 + 150;
// Matches the second number of a leaderboard key: "1,1" is leaderboard 1, row 1. Bots carry it in
// BotStorageId.
constexpr int16_t kHunterRow = 1;
// One name more than event 1 has bots, so four bots can all be named differently. The set's sorted
// order also matters, because std::includes needs both its ranges sorted.
const std::set<std::string> kNames = {"Ada", "Bo", "Cy", "Di", "Ed"};

using LocalServerTesting::Rows;

// Leaderboard 1: a quarter of the bots are hunters of row 1 ending at the
// whole goal, the rest of row 2 ending at 40 to 60 % of it. Places 1 to 3
// have reward rows, the third's lists nothing.
json Tables(bool scripted = false) {
  // The championship tables are laid over the fishing tables, since catches in these tests go
  // through the same server and need fishes, rods and areas as well.
  json tables = LocalServerTesting::FishingTables(scripted);
  json names = json::array();
  int id = 0;
  for (const std::string& name : kNames) names.push_back({{"key", std::to_string(++id)}, {"values", {{"Name", {{"EN", name}}}}}});
  // A range with equal ends leaves nothing to chance: "10,10" and "100,100" fix the hunter's steps
  // so a test can compare them exactly. Row 2 has open ranges, so tests can only check its bounds.
  // Proportions 1 and 3 split event 1's four bots into one hunter and three others.
  const json more = {
      {"ChampionshipEventGSI",
       Rows({{"1", {{"Name", {{"EN", "Lake Cup"}}}, {"FishIds", {1, 2}}, {"BotAmount", 4}, {"DelayToStartInHours", 0.0},
                    {"DurationInHours", 72.0}, {"ChampionshipLeaderboardId", "1"}}},
             {"2", {{"Name", {{"EN", "Pond Sprint"}}}, {"FishIds", {2}}, {"BotAmount", 2}, {"DelayToStartInHours", 1.5},
                    {"DurationInHours", 0.5}, {"ChampionshipLeaderboardId", "2"}}}})},
      {"ChampionshipEventLeaderboardGSI",
       Rows({{"1,1", {{"BotProportionRange", "1,1"}, {"BotStepsRangeInPercent", {"10,10", "100,100"}},
                      {"BotStepsTimeRangeInPercent", {"50,50", "100,100"}}, {"BotHunterCoef", 5}}},
             {"1,2", {{"BotProportionRange", "3,3"}, {"BotStepsRangeInPercent", {"20,30", "40,60"}},
                      {"BotStepsTimeRangeInPercent", {"10,40", "100,100"}}, {"BotHunterCoef", 0}}},
             {"2,1", {{"BotProportionRange", "1,1"}, {"BotStepsRangeInPercent", {"100,100"}},
                      {"BotStepsTimeRangeInPercent", {"100,100"}}, {"BotHunterCoef", 0}}}})},
      {"ChampionshipEventRewardGSI",
       Rows({{"1,1", {{"Rewards", {"Currency,2,50", "Currency,1,100"}}}},
             {"1,2", {{"Rewards", {"Currency,1,60"}}}},
             {"1,3", {{"Rewards", json::array()}}}})},
      {"ChampionshipEventRodLimitGSI", Rows({{"1", {{"RodLimits", {"Common:1"}}}}, {"2", {{"RodLimits", {"Common:1"}}}}})},
      {"BotNamesGSI", {{"rows", names}}},
      {"AvatarConfigGSI", Rows({{"1", {{"BotAvatars", {7}}}}})},
      {"BotCountryGSI", Rows({{"1", {{"CountryId", 9}, {"Probability", 1}}}})},
  };
  // A table of the same name from the fishing set is replaced as a whole, not merged row by row.
  for (const auto& [name, table] : more.items()) tables[name] = table;
  return tables;
}

Data::ChampionshipBotPointsDTO BotPoints(uint8_t bot, int32_t points) {
  Data::ChampionshipBotPointsDTO entry;
  entry.BotNumber = bot;
  entry.Points = points;
  return entry;
}

// Requests go straight to the game's handler, with a clock the test sets by hand. Where a state
// would take many requests to reach, the helpers write it into the player's record directly.
class ChampionshipOperationsTest : public ServerTest {
 public:  // the tables' steps drive the fixture
  void SetUp() override {
    ServerTest::SetUp();
    Open();
  }
  // Callable again within a test: loops over cases call it so that no championship, points or
  // currency of one case reach the next. The server is let go before its data directory is
  // removed, and the store is written before Restart builds a server from it.
  void Open(bool developer = false, bool scripted = false) {
    // Each case plays a new player.
    server_ = {};
    std::filesystem::remove_all(Data());
    store_ = LocalServerTesting::WriteStore(Resources(), LocalServerTesting::StoreDescription(3, Tables(scripted)));
    Restart(developer);
    const auto signIn = SignIn();
    token_ = *signIn.AccessToken;
    user_ = signIn.UserId;
    // An earlier case may have left the clock at a finish, so it goes back before the new player's
    // first start-up.
    now_ = kCreatedAt;
    Startup();
  }
  // Keeps the data directory, the token and the clock, so the same player goes on against a new
  // server. Only Open wipes the data.
  void Restart(bool developer = false) {
    // Emptied first because the right side of the next assignment is built before the old value
    // goes. Without this, two servers would hold the same data directory for a moment.
    server_ = {};
    server_ = LocalServer::Server::Make({kAppKey, "1.0.0", "1.0.0", developer}, Resources(), {}, Data());
    // The clock is read at each call, so a test moves time just by setting now_. A new server does
    // not have this hook, so it is set again after each Make.
    server_.Game->GameNow = [this] { return now_; };
  }

  LocalServer::HttpReply Send(Op code, const auto& request) {
    return server_.Game->Handle(WithToken(Post(static_cast<int>(code), request), token_));
  }
  Records::StartupResponse Startup() { return Response<Records::StartupResponse>(Send(Op::Startup, Records::StartupRequest{})); }
  LocalServer::HttpReply Create(uint8_t id = 1) {
    Records::ChampionshipEventCreateRequest request;
    request.ChampionshipEventId = Structs::ChampionshipEventId(id);
    return Send(Op::ChampionshipEventCreate, request);
  }
  // EXPECT rather than ASSERT, as a fatal gtest assertion cannot be used in a function that
  // returns a value. The empty record lets the test go on to fail by its own checks instead of
  // reading an empty optional.
  Data::ChampionshipEventDataDTO Created(uint8_t id = 1) {
    const auto record = Response<Records::ChampionshipEventCreateResponse>(Create(id)).ChampionshipEventDTO;
    EXPECT_TRUE(record);
    return record ? *record : Data::ChampionshipEventDataDTO{};
  }
  LocalServer::HttpReply Report(const std::vector<Data::ChampionshipBotPointsDTO>& points, uint8_t id = 1) {
    Records::ChampionshipBotPointsUpdateRequest request;
    request.ChampionshipEventId = Structs::ChampionshipEventId(id);
    request.BotsPoints = points;
    return Send(Op::ChampionshipBotPointsUpdate, request);
  }
  // Names no event: the server completes whichever championship the player holds.
  LocalServer::HttpReply Complete() {
    return Send(Op::ChampionshipLeaderboardAchievementCreate, Records::ChampionshipLeaderboardAchievementCreateRequest{});
  }
  // Kept apart from Claim so that the lost-reply test can build one HTTP request and hand over
  // that same request several times.
  static Records::ChampionshipPointsRewardsReceiveRequest ClaimRequest(uint8_t id = 1) {
    Records::ChampionshipPointsRewardsReceiveRequest request;
    request.ChampionshipEventId = Structs::ChampionshipEventId(id);
    return request;
  }
  LocalServer::HttpReply Claim(uint8_t id = 1) { return Send(Op::ChampionshipPointsRewardsReceive, ClaimRequest(id)); }
  LocalServer::HttpReply CheatFinish(uint8_t id = 1) {
    Records::CheatChampionshipCompleteRequest request;
    request.ChampionshipEventId = Structs::ChampionshipEventId(id);
    return Send(Op::CheatChampionshipComplete, request);
  }
  LocalServer::HttpReply CheatPoints(int16_t fish, int32_t points, uint8_t id = 1) {
    Records::CheatChampionshipUserPointsSetRequest request;
    request.ChampionshipEventId = Structs::ChampionshipEventId(id);
    // The map must exist before a fish is put into it; without this the next line would reach into
    // an empty optional.
    request.UserTargetFishPoints.emplace();
    (*request.UserTargetFishPoints)[fish] = points;
    return Send(Op::CheatChampionshipUserPointsSet, request);
  }
  // Zero means the operation was accepted; refusals are compared through Code below, as the frame
  // carries the error as an int16_t.
  static int16_t ReturnCode(const LocalServer::HttpReply& reply) { return Frame(reply).ReturnCode; }
  static int16_t Code(CustomErrorCode code) { return static_cast<int16_t>(code); }

  // The player's best points per target fish, as the catches would leave them.
  void SetPlayerPoints(int32_t fish1, int32_t fish2) {
    // The player must already hold a championship, as its record is dereferenced. A changed copy
    // replaces the shared record, so whoever still holds the old one sees no change. The whole
    // fish list is overwritten with fishes 1 and 2, which fits event 1 but not event 2.
    server_.Players->Update(user_, [&](LocalServer::PlayerState& state) {
      auto changed = std::make_shared<Data::ChampionshipEventDataDTO>(*state.Championship);
      changed->TargetFishes = {{1, fish1}, {2, fish2}};
      state.Championship = changed;
      return true;
    });
  }
  // A fish on the line, pulled.
  LocalServer::HttpReply Catch(int16_t fish, double points) {
    // Puts the hooked fish into the state without a throw request, so a test chooses the fish and
    // its points freely. Those points reach the championship without scaling by the lure share or
    // the combo; only the fraction is lost, 120.4 counting as 120.
    server_.Players->Update(user_, [&](LocalServer::PlayerState& state) {
      auto stats = std::make_shared<Data::FishStatsDTO>();
      stats->FishId = fish;
      stats->Weight = 500;
      stats->HP = 20;
      stats->Points = points;
      stats->LurePercent = 0.5;
      state.PendingThrow = stats;
      return true;
    });
    Records::RodPullRequest pull;
    pull.IsCompleted = true;
    pull.Combo = 0;
    return Send(Op::RodPull, pull);
  }
  // Tests look bots up by row instead of assuming which number got which row. The numbers come in
  // the record's order.
  std::vector<uint8_t> BotsOfRow(const Data::ChampionshipEventDataDTO& record, int16_t row) const {
    std::vector<uint8_t> bots;
    for (const auto& bot : record.Bots.value())
      if (bot.BotStorageId.Id == row) bots.push_back(bot.BotNumber);
    return bots;
  }
  // Gives 0 both for a player without a resource list and for an item not in it, so a balance can
  // be compared before and after the first grant.
  int32_t Held(ItemType type, int16_t id) const {
    for (const auto& item : State(user_).ResourcesItems.value_or(std::vector<Data::ResourcesItemDTO>{}))
      if (item.StorageItemId == Structs::ItemTypeItemId(type, id)) return item.Value;
    return 0;
  }
  // Hides the base method of the same name, hence the qualified call. Comparing the result before
  // and after a refused request shows that nothing was stored.
  std::string PlayerFile() const { return ServerTest::PlayerFile(user_); }

  // Seconds on the same scale as kCreatedAt; the server reads it through GameNow.
  int32_t now_ = kCreatedAt;
  std::string token_;
  int64_t user_ = 0;
};

TEST_F(ChampionshipOperationsTest, AFreshPlayerHasNoneAndACreatedOneHoldsTheEventsBotsAndTargetFishes) {
  // The list is present but empty: value() would throw if the field were missing.
  EXPECT_TRUE(Startup().ChampionshipEvents.value().empty());

  const Data::ChampionshipEventDataDTO record = Created();
  EXPECT_EQ(record.ChampionshipEventId.Id, 1);
  // A quarter of 100 × 2 for fish 1 is 50, and a quarter of 300 × 2 for fish 2 is 150, so the
  // bots' curves are percentages of 200.
  EXPECT_EQ(record.BotPointsGoal, kGoal);
  EXPECT_FALSE(record.Achievement);
  const auto& fishes = record.TargetFishes.value();
  ASSERT_EQ(fishes.size(), 2u);
  EXPECT_EQ(fishes[0].TargetFishId, 1);
  EXPECT_EQ(fishes[1].TargetFishId, 2);
  for (const auto& fish : fishes) EXPECT_EQ(fish.UserMaxFishPoints, 0);

  const auto& bots = record.Bots.value();
  ASSERT_EQ(bots.size(), 4u);
  EXPECT_EQ(BotsOfRow(record, kHunterRow).size(), 1u) << "row proportions 1 : 3";
  std::set<uint8_t> numbers;
  std::set<std::string> names;
  for (const auto& bot : bots) {
    SCOPED_TRACE(static_cast<int>(bot.BotNumber));
    numbers.insert(bot.BotNumber);
    names.insert(bot.Name.value_or(""));
    EXPECT_EQ(bot.LeaderboardId.Id, 1);
    EXPECT_EQ(bot.Points, 0);
    // Before a first report a bot counts as changed at the start of the championship, not at its
    // creation. The two are the same moment here but differ for event 2.
    EXPECT_EQ(bot.ChangedAt, record.StartTime);
    EXPECT_EQ(bot.AvatarId, 7);
    EXPECT_EQ(bot.CountryId, 9);
    EXPECT_EQ(bot.RodId, 1);
    // Two steps, as each row of leaderboard 1 lists two ranges. The last value says where the bot
    // ends: 100 % of 200 is 200 points for the hunter, 40 to 60 % is 80 to 120 for the others.
    const auto& values = bot.BotStepPercentages.value();
    const auto& times = bot.BotStepTimePercentages.value();
    ASSERT_EQ(values.size(), 2u);
    ASSERT_EQ(times.size(), 2u);
    if (bot.BotStorageId.Id == kHunterRow) {
      EXPECT_EQ(values, (Orvendal::Types::Array<int16_t>{10, 100}));
      EXPECT_EQ(times, (Orvendal::Types::Array<uint8_t>{50, 100}));
    } else {
      // Drawn per bot from row 2's ranges, both ends included, so only the bounds hold for every
      // run.
      EXPECT_GE(values[0], 20);
      EXPECT_LE(values[0], 30);
      EXPECT_GE(values[1], 40);
      EXPECT_LE(values[1], 60);
      EXPECT_GE(times[0], 10);
      EXPECT_LE(times[0], 40);
      EXPECT_EQ(times[1], 100);
    }
  }
  EXPECT_EQ(numbers.size(), bots.size()) << "no bot number twice";
  EXPECT_EQ(names.size(), bots.size()) << "no name twice while the table has more";
  // A bot without a name was entered as an empty string, which is not in the table, so this check
  // catches that too.
  EXPECT_TRUE(std::includes(kNames.begin(), kNames.end(), names.begin(), names.end()));

  // The player is read back from the data directory. As bots and curves are partly drawn, a
  // championship made anew would hardly serialize to the same bytes.
  Restart();
  const auto listed = Startup().ChampionshipEvents.value();
  ASSERT_EQ(listed.size(), 1u) << "the running championship is kept, not made afresh";
  EXPECT_EQ(serializer_.Serialize(listed[0]), serializer_.Serialize(record));
}

TEST_F(ChampionshipOperationsTest, AChampionshipStartsTheEventsDelayAfterItsCreationAndRunsItsDuration) {
  const struct {
    const char* name;
    uint8_t id;
    int32_t start;
    int32_t finish;
  } cases[] = {
      {"at once for 72 h", 1, kCreatedAt, kCreatedAt + 72 * kHour},
      {"an hour and a half later for half an hour", 2, kCreatedAt + 3 * kHour / 2, kCreatedAt + 2 * kHour},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new player per case, since a second creation is refused while the first championship is
    // still running.
    Open();
    // For event 2 the delay of 1.5 hours is 5,400 seconds and the half hour adds 1,800, so it
    // finishes 7,200 seconds, two hours, after its creation.
    const Data::ChampionshipEventDataDTO record = Created(c.id);
    EXPECT_EQ(record.StartTime, c.start);
    EXPECT_EQ(record.FinishTime, c.finish);
    for (const auto& bot : record.Bots.value()) EXPECT_EQ(bot.ChangedAt, c.start);
  }
}

TEST_F(ChampionshipOperationsTest, ACreationIsRefusedForAnUnknownEventARunningOneOrAWaitingReward) {
  const struct {
    const char* name;
    bool create;        // a championship of event 1 first
    int32_t after;      // seconds after its finish to ask (negative: before)
    int32_t playerPoints;
    uint8_t asked;
    CustomErrorCode expected;
  } cases[] = {
      {"an event without a row", false, 0, 0, 9, CustomErrorCode::ChampionshipEventCannotBeFoundInStorage},
      {"the last one still running", true, -1, 0, 2, CustomErrorCode::LastChampionshipEventIsNotFinishedYet},
      {"its reward not claimed, ranked by the creation", true, 0, 1000, 2, CustomErrorCode::ExistUnclaimedChampionshipAchievement},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    if (c.create) {
      Created();
      SetPlayerPoints(c.playerPoints, 0);
      // The finish second itself already counts as finished: -1 still gives the "not finished"
      // refusal, while 0 moves on to the unclaimed reward. No completion is sent in between, so
      // the creation has to do the ranking. With 1000 points against a best bot at 200, the player
      // is first.
      now_ = kFinish + c.after;
    }
    EXPECT_EQ(ReturnCode(Create(c.asked)), Code(c.expected));
  }
  // Looks at the player of the last case, the only one that reached a ranking.
  EXPECT_TRUE(State(user_).Championship->Achievement) << "the refused creation kept the ranking";
}

TEST_F(ChampionshipOperationsTest, AFinishedChampionshipWithoutARewardGivesWayToTheNext) {
  Created();
  // With no points the player is behind all four bots, which end at 80 or more. Fifth place has no
  // reward row, so nothing is left to claim and the creation may go ahead without a completion
  // request.
  now_ = kFinish;
  const Data::ChampionshipEventDataDTO next = Created(2);
  EXPECT_EQ(next.ChampionshipEventId.Id, 2);
  EXPECT_EQ(next.StartTime, kFinish + 3 * kHour / 2);
  // The mark belongs to one championship. If it carried over, the new one would pass for already
  // ranked.
  EXPECT_FALSE(State(user_).ChampionshipRanked);
}

TEST_F(ChampionshipOperationsTest, EachBotKeepsItsHighestReportedPointsAndABadReportKeepsNothing) {
  const Data::ChampionshipEventDataDTO record = Created();
  now_ += 600;
  // Sent at 600 seconds, and the second report at 1,200. Bot 3 must keep both its 700 points and
  // the time they came in, while bot 2 takes the later time.
  ASSERT_EQ(ReturnCode(Report({BotPoints(3, 700)})), 0);
  now_ += 600;
  ASSERT_EQ(ReturnCode(Report({BotPoints(3, 650), BotPoints(2, 40)})), 0);
  const auto bots = State(user_).Championship->Bots.value();
  const auto bot = [&](uint8_t number) {
    return *std::find_if(bots.begin(), bots.end(), [&](const auto& b) { return b.BotNumber == number; });
  };
  EXPECT_EQ(bot(3).Points, 700);
  EXPECT_EQ(bot(3).ChangedAt, kCreatedAt + 600) << "a lower report changes nothing";
  EXPECT_EQ(bot(2).Points, 40);
  EXPECT_EQ(bot(2).ChangedAt, kCreatedAt + 1200);
  EXPECT_EQ(bot(1).Points, 0);
  EXPECT_EQ(bot(1).ChangedAt, record.StartTime);

  const std::string file = PlayerFile();
  const struct {
    const char* name;
    std::vector<Data::ChampionshipBotPointsDTO> points;
    uint8_t id;
  } refused[] = {
      {"another event", {BotPoints(1, 900)}, 2},
      {"an unknown bot beside a known one", {BotPoints(1, 900), BotPoints(5, 900)}, 1},
  };
  // The known bot stands first in the mixed report, so a server that stored entries while still
  // checking them would leave its 900 points behind. The whole report has to be checked before
  // anything is written.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReturnCode(Report(c.points, c.id)), Code(CustomErrorCode::ChampionshipBotPointsUpdateFailed));
    EXPECT_EQ(PlayerFile(), file) << "nothing stored, not even the known bot's points";
  }
}

TEST_F(ChampionshipOperationsTest, AReportWithoutAChampionshipIsRefused) {
  // The report is empty, so no bot number can be the cause of the refusal; the missing
  // championship is.
  EXPECT_EQ(ReturnCode(Report({})), Code(CustomErrorCode::ChampionshipBotPointsUpdateFailed));
}

TEST_F(ChampionshipOperationsTest, CatchesOfTargetFishesCountTheBestPointsWhileTheChampionshipRuns) {
  Created();
  // The cases share one championship and build on each other, so their order matters: the 80 only
  // counts as lower because 120 came before it.
  const struct {
    const char* name;
    int32_t at;
    int16_t fish;
    double points;
    std::optional<int32_t> best;  // in the delta; none: not counted
  } cases[] = {
      {"a target fish", kCreatedAt + 10, 2, 120.4, 120},
      {"a lower catch of it", kCreatedAt + 20, 2, 80, 120},
      {"a better catch of it", kCreatedAt + 30, 2, 130.5, 130},
      {"another target fish", kCreatedAt + 40, 1, 30, 30},
      {"at the finish", kFinish, 1, 90, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    now_ = c.at;
    // A lower catch still sends its fish, with the standing best: after 120, a catch of 80 reports
    // 120 again. Only a catch that does not count at all leaves the field out.
    const Data::ChangePropertiesDTO delta = Delta(Catch(c.fish, c.points));
    if (!c.best) {
      EXPECT_FALSE(delta.ChampionshipTargetFishesChanged);
      continue;
    }
    ASSERT_TRUE(delta.ChampionshipTargetFishesChanged);
    // Only the fish just caught is sent, though the event has two targets.
    ASSERT_EQ(delta.ChampionshipTargetFishesChanged->size(), 1u);
    EXPECT_EQ(delta.ChampionshipTargetFishesChanged->front().TargetFishId, c.fish);
    EXPECT_EQ(delta.ChampionshipTargetFishesChanged->front().UserMaxFishPoints, *c.best);
  }
  const auto fishes = State(user_).Championship->TargetFishes.value();
  // Still 30 and not 90: the catch in the finish second was left out of the stored points too, not
  // only out of the delta.
  EXPECT_EQ(fishes[0].UserMaxFishPoints, 30);
  EXPECT_EQ(fishes[1].UserMaxFishPoints, 130);
}

TEST_F(ChampionshipOperationsTest, ACatchOutsideTheTargetsOrBeforeTheStartDoesNotCount) {
  Created(2);  // fish 2 only, from an hour and a half on
  EXPECT_FALSE(Delta(Catch(2, 50)).ChampionshipTargetFishesChanged) << "before the start";
  // Exactly the start second, which already counts, as the last catch shows. Together with the
  // finish case above, the championship runs from its start up to but not including its finish.
  now_ = kCreatedAt + 3 * kHour / 2;
  EXPECT_FALSE(Delta(Catch(1, 50)).ChampionshipTargetFishesChanged) << "not a target fish";
  EXPECT_TRUE(Delta(Catch(2, 50)).ChampionshipTargetFishesChanged);
}

TEST_F(ChampionshipOperationsTest, AScriptedPullOfATargetFishCounts) {
  // Replaces the store that SetUp wrote with one that has the scripted fishing steps; the
  // championship is created afterwards, as Open starts a new player.
  Open(false, true);
  Created();
  Records::HardcodeRodPullRequest pull;
  pull.IsCompleted = true;
  pull.LureProbability = 0.5f;
  const Data::ChangePropertiesDTO delta = Delta(Send(Op::HardcodeRodPull, pull));
  ASSERT_TRUE(delta.ChampionshipTargetFishesChanged);
  EXPECT_EQ(delta.ChampionshipTargetFishesChanged->front().TargetFishId, 1);
  EXPECT_EQ(delta.ChampionshipTargetFishesChanged->front().UserMaxFishPoints, 50);
}

TEST_F(ChampionshipOperationsTest, TheCompletionIsRefusedWithoutAChampionshipOrBeforeItsFinish) {
  EXPECT_EQ(ReturnCode(Complete()), Code(CustomErrorCode::ChampionshipEventDoesNotExist));
  Created();
  // One second early, the latest moment at which a completion must still be refused.
  now_ = kFinish - 1;
  EXPECT_EQ(ReturnCode(Complete()), Code(CustomErrorCode::ChampionshipEventHasNotBeenFinishedYet));
  EXPECT_FALSE(State(user_).ChampionshipRanked);
}

// Each bot stands at the higher of its reported points and its curve's end;
// on equal points a bot comes before the player.
TEST_F(ChampionshipOperationsTest, TheFinishRanksThePlayerWhereTheBotsEndOnce) {
  // The hunter ends at 200 and the others at 80 to 120, so the totals avoid that drawn range. 201
  // beats the hunter; 200 ties and comes second; 130 beats every other bot and is second, until a
  // report of 131 pushes it to third; 10 is fifth, which has no reward row.
  const struct {
    const char* name;
    int32_t fish1, fish2;
    int32_t packReport;  // reported for one bot of row 2
    int place;           // 0: no reward row, no achievement
  } cases[] = {
      {"above the hunter's whole goal", 1, kGoal, 0, 1},
      {"equal to the hunter's goal", 0, kGoal, 0, 2},
      {"above the pack's curves", 50, 80, 0, 2},
      {"below one pack bot's report", 50, 80, 131, 3},
      {"below every bot", 0, 10, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    const Data::ChampionshipEventDataDTO record = Created();
    if (c.packReport) {
      // Sent while the championship runs. Any bot of row 2 will do, as 131 is above the end of
      // every curve in that row.
      ASSERT_EQ(ReturnCode(Report({BotPoints(BotsOfRow(record, 2).front(), c.packReport)})), 0);
    }
    SetPlayerPoints(c.fish1, c.fish2);
    now_ = kFinish;
    const LocalServer::HttpReply completed = Complete();
    ASSERT_EQ(ReturnCode(completed), 0);
    const Data::ChangePropertiesDTO delta = Delta(completed);
    if (c.place == 0) {
      EXPECT_FALSE(delta.ChampionshipAchievementsAdded);
      EXPECT_TRUE(Startup().ChampionshipEvents.value().empty()) << "nothing left to show";
    } else {
      ASSERT_TRUE(delta.ChampionshipAchievementsAdded);
      ASSERT_EQ(delta.ChampionshipAchievementsAdded->size(), 1u);
      const Data::ChampionshipAchievementDTO& added = delta.ChampionshipAchievementsAdded->front();
      EXPECT_EQ(added.ChampionshipIdPlace.ChampionshipEventId.Id, 1);
      EXPECT_EQ(added.ChampionshipIdPlace.Place, c.place);
      EXPECT_EQ(added.UserLeaderboardPoints, c.fish1 + c.fish2);
    }
    now_ += 60;
    // Sent at a later time, yet accepted with nothing added. This holds for the unrewarded place
    // too: the start-up no longer lists that championship, but the completion is not refused as if
    // there were none.
    const LocalServer::HttpReply again = Complete();
    EXPECT_EQ(ReturnCode(again), 0);
    EXPECT_FALSE(Delta(again).ChampionshipAchievementsAdded) << "ranked once";
  }
}

TEST_F(ChampionshipOperationsTest, AFinishWhileThePlayerWasAwayIsRankedAtTheStartup) {
  Created();
  // 300 points against the hunter's 200, so first place. No completion is sent before the
  // start-up, which leaves the ranking to the start-up itself.
  SetPlayerPoints(100, kGoal);
  now_ = kFinish + 24 * kHour;
  const auto listed = Startup().ChampionshipEvents.value();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].ChampionshipEventId.Id, 1);
  ASSERT_TRUE(listed[0].Achievement);
  EXPECT_EQ(listed[0].Achievement->ChampionshipIdPlace.Place, 1);
  EXPECT_EQ(listed[0].Achievement->UserLeaderboardPoints, 100 + kGoal);
  EXPECT_TRUE(State(user_).ChampionshipRanked) << "kept";
  // A completion arriving after the start-up's ranking must not announce the achievement a second
  // time.
  EXPECT_FALSE(Delta(Complete()).ChampionshipAchievementsAdded);
}

TEST_F(ChampionshipOperationsTest, TheRewardIsGrantedOnceAndTheClaimedChampionshipIsDoneWith) {
  EXPECT_EQ(ReturnCode(Claim()), Code(CustomErrorCode::ChampionshipPointsRewardsReceiveFailed));
  Created();
  SetPlayerPoints(1, kGoal);
  now_ = kFinish;
  ASSERT_EQ(ReturnCode(Complete()), 0);
  // Refused without using up the reward, as the claim with the right event id below still
  // succeeds.
  EXPECT_EQ(ReturnCode(Claim(2)), Code(CustomErrorCode::ChampionshipPointsRewardsReceiveFailed)) << "another event's";
  // Read after the refused claim, so the sums below also show that it granted nothing beyond these
  // balances.
  const int32_t soft = Held(ItemType::Currency, 1);
  const int32_t hard = Held(ItemType::Currency, 2);

  const LocalServer::HttpReply claimed = Claim();
  const auto response = Response<Records::ChampionshipRewardsReceiveResponse>(claimed);
  ASSERT_TRUE(response.Rewards);
  // The rewards come in the order of the row for first place.
  EXPECT_EQ(LocalServer::ItemsText(*response.Rewards), "Currency,2,50;Currency,1,100");
  const Data::ChangePropertiesDTO delta = Delta(claimed);
  // The delta carries the new balance, not the amount added, so the earlier balance is part of the
  // expected value.
  EXPECT_EQ(ItemIn(delta, ItemType::Currency, 2), hard + 50);
  EXPECT_EQ(ItemIn(delta, ItemType::Currency, 1), soft + 100);
  ASSERT_TRUE(delta.ChampionshipAchievementDeleted);
  ASSERT_EQ(delta.ChampionshipAchievementDeleted->size(), 1u);
  EXPECT_EQ(delta.ChampionshipAchievementDeleted->front().ChampionshipIdPlace.Place, 1);

  // Claiming ends the championship, so a new request finds nothing to claim and the balance stays
  // as it was.
  EXPECT_EQ(ReturnCode(Claim()), Code(CustomErrorCode::ChampionshipPointsRewardsReceiveFailed));
  EXPECT_EQ(Held(ItemType::Currency, 2), hard + 50);
  EXPECT_TRUE(Startup().ChampionshipEvents.value().empty());
  EXPECT_EQ(Created(2).ChampionshipEventId.Id, 2) << "the next event may start";
}

TEST_F(ChampionshipOperationsTest, AClaimOfAPlaceWhoseRowListsNothingGivesAnEmptyListAndWithdrawsTheAchievement) {
  const Data::ChampionshipEventDataDTO record = Created();
  const std::vector<uint8_t> pack = BotsOfRow(record, 2);
  // Two bots at 500 stand ahead of the player's 400, while the hunter ends at 200 and the
  // remaining bot at 120 or less. That makes the player third, the place whose reward row is there
  // but empty.
  ASSERT_EQ(ReturnCode(Report({BotPoints(pack[0], 500), BotPoints(pack[1], 500)})), 0);
  SetPlayerPoints(0, 400);
  now_ = kFinish;
  const auto added = Delta(Complete()).ChampionshipAchievementsAdded;
  ASSERT_TRUE(added);
  ASSERT_EQ(added->front().ChampionshipIdPlace.Place, 3) << "behind two reported bots";

  const LocalServer::HttpReply claimed = Claim();
  const auto response = Response<Records::ChampionshipRewardsReceiveResponse>(claimed);
  ASSERT_TRUE(response.Rewards) << "present though empty";
  EXPECT_TRUE(response.Rewards->empty());
  EXPECT_TRUE(Delta(claimed).ChampionshipAchievementDeleted);
  // An empty reward still closes the championship; otherwise it would stand in the way of the next
  // creation.
  EXPECT_FALSE(State(user_).Championship);
}

TEST_F(ChampionshipOperationsTest, AClaimWhoseReplyWasLostIsAnsweredFromTheKeptReplyAndGrantedOnce) {
  Created();
  SetPlayerPoints(1, kGoal);
  now_ = kFinish;
  ASSERT_EQ(ReturnCode(Complete()), 0);
  const int32_t hard = Held(ItemType::Currency, 2);

  // Makes the server do the claim but mark its reply as dropped, so the grant is stored while the
  // client hears nothing.
  ASSERT_EQ(server_.Game->Faults().Command("cut 88 1"), "ok");
  // Built once and handled three times, so each resend is the very same request and not a new
  // claim.
  const LocalServer::HttpRequest claim = WithToken(Post(static_cast<int>(Op::ChampionshipPointsRewardsReceive), ClaimRequest()), token_);
  const LocalServer::HttpReply lost = server_.Game->Handle(claim);
  EXPECT_TRUE(lost.Drop);
  EXPECT_EQ(Held(ItemType::Currency, 2), hard + 50);

  const LocalServer::HttpReply resent = server_.Game->Handle(claim);
  EXPECT_FALSE(resent.Drop);
  // The second pass returns the first reply unchanged, and the balance stays at 50 more instead of
  // 100.
  EXPECT_EQ(resent.Body, lost.Body) << "the kept reply";
  EXPECT_TRUE(Delta(resent).ChampionshipAchievementDeleted);
  EXPECT_EQ(Held(ItemType::Currency, 2), hard + 50);

  // Once the kept reply has gone out, the same request is handled as a claim of its own and finds
  // no championship left.
  EXPECT_EQ(ReturnCode(server_.Game->Handle(claim)), Code(CustomErrorCode::ChampionshipPointsRewardsReceiveFailed))
      << "a delivered claim is never replayed";
  EXPECT_EQ(Held(ItemType::Currency, 2), hard + 50);
}

TEST_F(ChampionshipOperationsTest, TheDevelopersFinishAndPointsNeedDeveloperOperations) {
  const struct {
    const char* name;
    bool developer;
    int16_t finish;
    int16_t points;
  } cases[] = {
      {"off", false, Code(CustomErrorCode::CheatChampionshipCompleteFailed), Code(CustomErrorCode::CheatChampionshipUserPointsSetFailed)},
      {"on", true, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.developer);
    Created();
    now_ += 600;
    // Taken after the creation and before both developer requests, so with developer operations
    // off one comparison covers the two refusals.
    const std::string file = PlayerFile();
    const LocalServer::HttpReply points = CheatPoints(2, 77);
    const LocalServer::HttpReply finished = CheatFinish();
    EXPECT_EQ(ReturnCode(points), c.points);
    EXPECT_EQ(ReturnCode(finished), c.finish);
    if (!c.developer) {
      EXPECT_EQ(PlayerFile(), file);
      continue;
    }
    const Data::ChangePropertiesDTO pointsDelta = Delta(points);
    ASSERT_TRUE(pointsDelta.ChampionshipTargetFishesChanged);
    EXPECT_EQ(pointsDelta.ChampionshipTargetFishesChanged->front().UserMaxFishPoints, 77);
    const Data::ChangePropertiesDTO finishDelta = Delta(finished);
    ASSERT_TRUE(finishDelta.ChampionshipEventChanged);
    EXPECT_EQ(finishDelta.ChampionshipEventChanged->front().ChampionshipEventStorageId, 1);
    // The finish moves to the current moment, 600 seconds after the creation instead of 72 hours.
    EXPECT_EQ(finishDelta.ChampionshipEventChanged->front().FinishTime, now_);
    // The clock has not moved since, so without the changed finish time this would be refused as
    // not finished yet.
    EXPECT_EQ(ReturnCode(Complete()), 0) << "finished now";
  }
}

}  // namespace
}  // namespace LocalServerTests
