// The live events' lengths: the tables' unless a schedule file names them,
// the shipped short schedule, every way a schedule file is refused (the
// reader's answer, and the real program not starting on it), and the test
// clock moving the events' ends with the sign-in's time.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/system/device_clock.h"
#include "shared_model/protocol/request_and_response/timed_event_records.h"
#include "tools/local_server/event_schedule_file.h"
#include "tools/local_server/game_server.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using Common::Protocol::CustomErrorCode;
using LocalServer::EventSchedule;
using nlohmann::json;
namespace Data = Common::Protocol::Data;
namespace Structs = Common::Base::Types::Structs;
using Op = Common::Protocol::CustomOperationCode;

// Times in this test are whole seconds held in int32_t, so each length is built from these
// constants and stays integral.
constexpr int32_t kHour = 3600;
constexpr int32_t kDay = 24 * kHour;
constexpr int32_t kMidnight = 9000 * kDay;
// kMidnight is a whole number of days, so it falls on 00:00 and kNow is 10:00 that day. That is
// past the 04:00 restart, so a daily challenge asked for at kNow belongs to the day that began at
// 04:00 this morning and not to the one before.
constexpr int32_t kNow = kMidnight + 10 * kHour;

using LocalServerTesting::Rows;

// Championship 1 starts an hour and a half after its creation for 72 h;
// quest event 1 half an hour after it for 48 h; the daily challenge restarts
// at 04:00 for a day, its rush two hours in. No championship place pays, so a
// finished one gives way to the next.
json Tables() {
  // The fishing tables are the base, with the scripted pulls off; the event tables are laid over
  // them below.
  json tables = LocalServerTesting::FishingTables(false);
  const json more = {
      {"ChampionshipEventGSI",
       Rows({{"1", {{"Name", {{"EN", "Lake Cup"}}}, {"FishIds", {1}}, {"BotAmount", 1}, {"DelayToStartInHours", 1.5},
                    {"DurationInHours", 72.0}, {"ChampionshipLeaderboardId", "1"}}}})},
      {"ChampionshipEventLeaderboardGSI",
       Rows({{"1,1", {{"BotProportionRange", "1,1"}, {"BotStepsRangeInPercent", {"100,100"}},
                      {"BotStepsTimeRangeInPercent", {"100,100"}}, {"BotHunterCoef", 0}}}})},
      {"ChampionshipEventRodLimitGSI", Rows({{"1", {{"RodLimits", {"Common:1"}}}}})},
      {"QuestEventGSI",
       Rows({{"1", {{"Name", {{"EN", "Lake Days"}}}, {"DelayToStartInHours", 0.5}, {"DurationInHours", 48.0},
                    {"CompleteImmediatelyAfterAllCompletedQuests", false}}}})},
      {"QuestEventChapterGSI", Rows({{"1,1", {{"QuestPointsRequired", 0}, {"QuestIds", {1}}}}})},
      {"QuestGSI", Rows({{"1", {{"QuestCondition", "CatchXFishInPVE"}, {"QuestValueX", 2}, {"QuestValueY", 0},
                                {"Rewards", {"Currency,3,30"}}}}})},
      {"DailyChallengeConfigGSI",
       Rows({{"1", {{"RushDuelsCount", 3}, {"DailyChallengeRestartHour", 4}, {"DailyChallengeRushDelayInHours", 2},
                    {"WinPointsCoefficient", 2.0}}}})},
      {"DailyChallengeBotsConfigGSI", Rows({{"1", {{"BotPointsBase", 100}, {"BotCounts", {"Outcast:1"}}}}})},
      {"RodGSI", Rows({{"1", {{"Rarity", "Common"}}}})},
      {"BotNamesGSI", Rows({{"1", {{"Name", {{"EN", "Ada"}}}}}})},
      {"AvatarConfigGSI", Rows({{"1", {{"BotAvatars", {7}}}}})},
      {"BotCountryGSI", Rows({{"1", {{"CountryId", 9}, {"Probability", 1}}}})},
  };
  // Assignment replaces a whole table of the same name and does not merge rows, so a table listed
  // above must hold every row the events need from it.
  for (const auto& [name, table] : more.items()) tables[name] = table;
  return tables;
}

// What the server answers for one event, in game-clock seconds. Rush stays 0 for championships and
// quest events, so the defaulted comparison also holds for them. An answer without a record
// becomes all zeros, which matches no expected time here.
struct Times {
  int32_t Start = 0;
  int32_t Finish = 0;
  int32_t Rush = 0;  // the daily challenge's alone
  bool operator==(const Times&) const = default;
};

// Lets a failed EXPECT_EQ print the three times as numbers. It has to stay in the namespace of
// Times, where the test library finds it by argument lookup.
std::ostream& operator<<(std::ostream& out, const Times& times) {
  return out << "{" << times.Start << ", " << times.Finish << ", " << times.Rush << "}";
}

EventSchedule Parsed(const std::string& text) {
  const LocalServer::ScheduleReading reading = LocalServer::ParseEventSchedule(text);
  // The streamed message is evaluated only when the expectation fails, so Fault is dereferenced
  // only when there is one. EXPECT is used because ASSERT cannot stand in a function that returns
  // a value.
  EXPECT_FALSE(reading.Fault) << text << ": " << reading.Fault->Member << ": " << reading.Fault->Reason;
  return reading.Schedule;
}

// Fixture that writes one store per test and can open several servers over it in turn, each with
// its own schedule and an empty data folder. Open must run before any of the request helpers,
// since they need both server_ and token_.
class EventScheduleTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    store_ = LocalServerTesting::WriteStore(Resources(), LocalServerTesting::StoreDescription(3, Tables()));
  }

  // A new player on a server with the schedule; `now` stands the game clock
  // there, none leaves it on the server's own clock.
  void Open(const EventSchedule& schedule, std::optional<int32_t> now) {
    // The old server is let go before its data folder is deleted, so nothing live is left over the
    // removed files. The empty folder matters when a test loops over cases: a championship left by
    // the last case would still be running and the next creation would be refused.
    server_ = {};
    std::filesystem::remove_all(Data());
    server_ = LocalServer::Server::Make({kAppKey, "1.0.0", "1.0.0", false, schedule}, Resources(), {}, Data());
    // The clock is replaced before the sign-in, so the player's first request already sees the
    // fixed time. The lambda holds its own copy of the value, because it outlives this call and
    // the parameter does not.
    if (now) server_.Game->GameNow = [now = *now] { return now; };
    const auto signIn = SignIn();
    token_ = *signIn.AccessToken;
    Send(Op::Startup, Records::StartupRequest{});
  }

  LocalServer::HttpReply Send(Op code, const auto& request) {
    // The token is added here, so requests made before Open would go out with an empty one.
    return server_.Game->Handle(WithToken(Post(static_cast<int>(code), request), token_));
  }
  LocalServer::HttpReply Get(Op code) {
    // A GET names its operation by the number at the end of the path; the nullopt says that no
    // serialized request goes with it.
    const LocalServer::HttpRequest get{"GET", "/api/Operations/AGet/" + std::to_string(static_cast<int>(code)), std::nullopt, {}, {}};
    return server_.Game->Handle(WithToken(get, token_));
  }
  static int16_t ReturnCode(const LocalServer::HttpReply& reply) { return Frame(reply).ReturnCode; }
  static int16_t Code(CustomErrorCode code) { return static_cast<int16_t>(code); }

  // The creation helpers give back the raw reply, so a test can read a refusal's code from it or,
  // through Championship and QuestEvent, the record of a success.
  LocalServer::HttpReply CreateChampionship() {
    Records::ChampionshipEventCreateRequest request;
    request.ChampionshipEventId = Structs::ChampionshipEventId(1);
    return Send(Op::ChampionshipEventCreate, request);
  }
  LocalServer::HttpReply CreateQuestEvent() {
    Records::QuestEventCreateRequest request;
    request.QuestEventStorageId = 1;
    return Send(Op::QuestEventCreate, request);
  }
  LocalServer::HttpReply NextDailyChallenge() {
    return Send(Op::DailyChallengeStateUpdate, Records::DailyChallengeStateUpdateRequest{});
  }

  // This creates an event and is no mere read: a second call while the first championship runs is
  // refused, and only after its end does it start the next one.
  Times Championship() {
    const auto record = Response<Records::ChampionshipEventCreateResponse>(CreateChampionship()).ChampionshipEventDTO;
    return record ? Times{record->StartTime, record->FinishTime} : Times{};
  }
  Times QuestEvent() {
    const auto record = Response<Records::QuestEventCreateResponse>(CreateQuestEvent()).QuestEvent;
    return record ? Times{record->StartDate, record->FinishDate} : Times{};
  }
  // Takes two requests: the state update brings in the current challenge, and the GET then reads
  // its times. The update's own code is checked first, so a refusal there is not mistaken for a
  // missing record.
  Times DailyChallenge() {
    EXPECT_EQ(ReturnCode(NextDailyChallenge()), 0);
    const auto record = Response<Records::DailyChallengeGetResponse>(Get(Op::DailyChallengeGet)).DailyChallenge;
    return record ? Times{record->StartedAt, record->FinishedAt, record->RushActivatedAt} : Times{};
  }

  // The server program's exit code, with what it printed.
  int RunProgram(const std::filesystem::path& scheduleFile, std::string& printed) {
    const std::filesystem::path out = folder_->Path() / "printed";
    // The paths are in single quotes because one case has a space in its name; a path holding a
    // single quote would break the command. Standard error is joined to standard output, so the
    // printed text holds all that the program says, and the key is set for this one command alone.
    const std::string command = std::string("LOCAL_SERVER_APP_KEY=k '") + std::string(LOCAL_SERVER_PATH) + "' --child --resources '" +
                                Resources().string() + "' --data-dir '" + Data().string() + "' --event-schedule '" +
                                scheduleFile.string() + "' </dev/null >'" + out.string() + "' 2>&1";
    // system blocks until the program has ended, so the output file is complete when it is read.
    const int status = std::system(command.c_str());
    std::stringstream text;
    // An empty output file adds nothing and only sets the stream's fail bit; str() still returns
    // the empty string.
    text << std::ifstream(out).rdbuf();
    printed = text.str();
    // A program ended by a signal has no exit code. It gives -1, which cannot be taken for the 1
    // of a refused schedule.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string token_;
};

TEST_F(EventScheduleTest, EachEventRunsForTheTablesLengthsUnlessTheScheduleNamesItsOwn) {
  // One and a half hours is written 3 * kHour / 2 = 5400 s to stay in integers. The 72 h run from
  // that start and not from the creation.
  const Times tablesChampionship{kNow + 3 * kHour / 2, kNow + 3 * kHour / 2 + 72 * kHour};
  // The daily challenge hangs on the restart hour and not on the request: asked for at 10:00, it
  // began at 04:00, its rush at 06:00, and it ends at 04:00 the next day, 28 h after midnight.
  const Times tablesDaily{kMidnight + 4 * kHour, kMidnight + 28 * kHour, kMidnight + 6 * kHour};
  const Times tablesQuest{kNow + kHour / 2, kNow + kHour / 2 + 48 * kHour};
  // The shipped file is read from disk, so changing its lengths means changing the expected 45, 60
  // and 20 s in the cases below.
  const LocalServer::ScheduleReading shipped = LocalServer::ReadEventSchedule(std::filesystem::path(LOCAL_SERVER_SCHEDULES) / "short_events.json");
  ASSERT_FALSE(shipped.Fault) << shipped.Fault->Member << ": " << shipped.Fault->Reason;
  // Each row gives the expected times of all three events, so a schedule naming one event also
  // shows that the other two keep the tables' lengths. The quest event's 2592000 s are exactly 30
  // days, the longest duration accepted; a rush after 0 s falls on the start itself.
  const struct {
    const char* name;
    EventSchedule schedule;
    Times championship;
    Times daily;
    Times quest;
  } cases[] = {
      {"no schedule: the tables'", {}, tablesChampionship, tablesDaily, tablesQuest},
      {"an empty schedule: the tables'", Parsed("{}"), tablesChampionship, tablesDaily, tablesQuest},
      {"the shipped short schedule: all from now, within a minute", shipped.Schedule, {kNow, kNow + 45},
       {kNow, kNow + 60, kNow + 20}, {kNow, kNow + 45}},
      {"only the championship named", Parsed(R"({"Championship": {"DelaySeconds": 5, "DurationSeconds": 20}})"),
       {kNow + 5, kNow + 25}, tablesDaily, tablesQuest},
      {"only the daily challenge named, starting at its request whatever the restart hour",
       Parsed(R"({"DailyChallenge": {"DurationSeconds": 30, "RushAfterSeconds": 0}})"), tablesChampionship,
       {kNow, kNow + 30, kNow}, tablesQuest},
      {"only the quest event named", Parsed(R"({"QuestEvent": {"DelaySeconds": 10, "DurationSeconds": 2592000}})"),
       tablesChampionship, tablesDaily, {kNow + 10, kNow + 10 + 30 * kDay}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets a new server and a new player, so no event of an earlier case is still
    // running.
    Open(c.schedule, kNow);
    EXPECT_EQ(Championship(), c.championship);
    EXPECT_EQ(DailyChallenge(), c.daily);
    EXPECT_EQ(QuestEvent(), c.quest);
  }
}

TEST_F(EventScheduleTest, ABadScheduleIsRefusedNamingItsMemberAndWhy) {
  // The member is a dotted path such as "Championship.Bots", and is empty when the text as a whole
  // is refused. The durations 0 and 2592001 lie one second outside the range on either side, and
  // 18446744073709551615, the largest unsigned 64-bit number, must not wrap into it. A negative
  // delay is "negative", but a negative duration is out of range. A rush at 60 of 60 s is already
  // too late.
  const struct {
    const char* text;
    const char* member;
    const char* reason;
  } cases[] = {
      {"", "", "not JSON"},
      {R"({"Championship": {"DelaySeconds": 0, "DurationSeconds": 45})", "", "not JSON"},
      {R"([{"Championship": {"DelaySeconds": 0, "DurationSeconds": 45}}])", "", "not a JSON object"},
      {R"({"Tournament": {"DelaySeconds": 0, "DurationSeconds": 45}})", "Tournament", "unknown member"},
      {R"({"Championship": 45})", "Championship", "not an object"},
      {R"({"Championship": {"DelaySeconds": 0, "DurationSeconds": 45, "Bots": 3}})", "Championship.Bots", "unknown member"},
      {R"({"DailyChallenge": {"DelaySeconds": 0, "DurationSeconds": 60, "RushAfterSeconds": 20}})", "DailyChallenge.DelaySeconds",
       "unknown member"},
      {R"({"QuestEvent": {"DurationSeconds": 45}})", "QuestEvent.DelaySeconds", "missing"},
      {R"({"DailyChallenge": {"DurationSeconds": 60}})", "DailyChallenge.RushAfterSeconds", "missing"},
      {R"({"QuestEvent": {"DelaySeconds": -1, "DurationSeconds": 45}})", "QuestEvent.DelaySeconds", "negative"},
      {R"({"Championship": {"DelaySeconds": 0.5, "DurationSeconds": 45}})", "Championship.DelaySeconds", "not a whole number of seconds"},
      {R"({"Championship": {"DelaySeconds": 0, "DurationSeconds": "45"}})", "Championship.DurationSeconds",
       "not a whole number of seconds"},
      {R"({"Championship": {"DelaySeconds": 0, "DurationSeconds": 0}})", "Championship.DurationSeconds", "outside 1 s to 30 days"},
      {R"({"QuestEvent": {"DelaySeconds": 0, "DurationSeconds": 2592001}})", "QuestEvent.DurationSeconds", "outside 1 s to 30 days"},
      {R"({"QuestEvent": {"DelaySeconds": 0, "DurationSeconds": 18446744073709551615}})", "QuestEvent.DurationSeconds",
       "outside 1 s to 30 days"},
      {R"({"DailyChallenge": {"DurationSeconds": -60, "RushAfterSeconds": 20}})", "DailyChallenge.DurationSeconds",
       "outside 1 s to 30 days"},
      {R"({"DailyChallenge": {"DurationSeconds": 60, "RushAfterSeconds": 60}})", "DailyChallenge.RushAfterSeconds", "at or after the end"},
      {R"({"DailyChallenge": {"DurationSeconds": 60, "RushAfterSeconds": 61}})", "DailyChallenge.RushAfterSeconds", "at or after the end"},
      {R"({"DailyChallenge": {"DurationSeconds": 60, "RushAfterSeconds": -1}})", "DailyChallenge.RushAfterSeconds", "negative"},
      // A good member does not carry a bad one.
      {R"({"Championship": {"DelaySeconds": 0, "DurationSeconds": 45}, "QuestEvent": {"DelaySeconds": 0, "DurationSeconds": 0}})",
       "QuestEvent.DurationSeconds", "outside 1 s to 30 days"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const LocalServer::ScheduleReading reading = LocalServer::ParseEventSchedule(c.text);
    // ASSERT, since the next lines dereference the fault.
    ASSERT_TRUE(reading.Fault);
    EXPECT_EQ(reading.Fault->Member, c.member);
    EXPECT_EQ(reading.Fault->Reason, c.reason);
    // A refused text yields no event at all, even where one of its members was well formed, so a
    // caller cannot run on half a schedule.
    EXPECT_FALSE(reading.Schedule.Championship || reading.Schedule.DailyChallenge || reading.Schedule.QuestEvent);
  }
}

TEST_F(EventScheduleTest, TheProgramDoesNotStartOnABadScheduleAndWritesNothing) {
  const std::filesystem::path folder = folder_->Path() / "schedules";
  // This makes a directory under the name of the second case, so that the program is given a path
  // that exists but cannot be read as a file.
  std::filesystem::create_directories(folder / "a folder");
  // The name serves twice, as the trace and as the file's name in the folder, so the names must
  // differ from each other.
  const struct {
    const char* name;
    const char* text;  // null: no such file
    const char* line;
  } cases[] = {
      {"missing", nullptr, ": cannot be read"},
      {"a folder", nullptr, ": cannot be read"},
      {"not json", "{\"Championship\":", ": not JSON"},
      {"unknown", R"({"Championship": {"DelaySeconds": 0, "DurationSeconds": 45, "Bots": 3}})", ": Championship.Bots: unknown member"},
      {"negative delay", R"({"QuestEvent": {"DelaySeconds": -5, "DurationSeconds": 45}})", ": QuestEvent.DelaySeconds: negative"},
      {"long", R"({"Championship": {"DelaySeconds": 0, "DurationSeconds": 2592001}})",
       ": Championship.DurationSeconds: outside 1 s to 30 days"},
      {"late rush", R"({"DailyChallenge": {"DurationSeconds": 60, "RushAfterSeconds": 60}})",
       ": DailyChallenge.RushAfterSeconds: at or after the end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = folder / c.name;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // program starts.
    if (c.text) std::ofstream(file) << c.text;
    std::string printed;
    EXPECT_EQ(RunProgram(file, printed), 1);
    // The whole output is compared, so one extra line, such as a start message before the refusal,
    // fails the case.
    EXPECT_EQ(printed, "local_server: " + file.string() + c.line + "\n");
    // No server is opened in this test, so a data folder could come only from the program. The
    // schedule must therefore be checked before the program makes any folder.
    EXPECT_FALSE(std::filesystem::exists(Data())) << "the data folder was made";
  }
}

// The events' times are the game clock's, so the test clock moves every
// event's end past, as it moves the time the sign-in reports.
TEST_F(EventScheduleTest, TheTestClockMovesEveryEventsEndAndTheSignInTime) {
  auto machine = std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2024, 1, 1));
  // The fake clock is in place before the server is opened. The exact times expected below need a
  // clock that stands still between the requests.
  const platform::ScopedDeviceClock scoped(machine);
  Open(Parsed(R"({"Championship": {"DelaySeconds": 0, "DurationSeconds": 20},
                  "DailyChallenge": {"DurationSeconds": 30, "RushAfterSeconds": 10},
                  "QuestEvent": {"DelaySeconds": 0, "DurationSeconds": 20}})"),
       std::nullopt);
  // A sign-in that reports the machine's own time. Ticks are 100 ns, so dividing by 10'000 gives
  // milliseconds.
  const auto signIn = [&] {
    Records::AuthenticateRequest request = SignInRequest();
    request.ClientTime = machine->UtcNowTicks() / 10'000;
    return Response<Records::AuthenticateResponse>(server_.Game->Handle(Post(1, request, "Post")));
  };
  const int32_t started = server_.Game->GameNow();
  // The reply's ClientTime is the server's clock less the client's, in milliseconds: 0 while both
  // read the machine's clock.
  EXPECT_EQ(signIn().ClientTime, 0);
  EXPECT_EQ(Championship(), (Times{started, started + 20}));
  EXPECT_EQ(DailyChallenge(), (Times{started, started + 30, started + 10}));
  EXPECT_EQ(QuestEvent(), (Times{started, started + 20}));
  // Both events still have their 20 s to run, so a second creation is refused.
  EXPECT_EQ(ReturnCode(CreateChampionship()), Code(CustomErrorCode::LastChampionshipEventIsNotFinishedYet));
  EXPECT_EQ(ReturnCode(CreateQuestEvent()), Code(CustomErrorCode::LastQuestEventIsNotFinishedYet));

  // The command moves the server's clock and leaves the machine's, which is why the next sign-in
  // sees a gap. Thirty seconds pass the two 20 s events and land exactly on the daily challenge's
  // end, so that challenge must be gone at its finish second and not one later.
  ASSERT_EQ(server_.Game->Faults().Command("clock advance 30"), "ok");
  const auto later = signIn();
  EXPECT_EQ(later.ClientTime, 30'000) << "the client's clock 30 s on";
  // The expiry is an absolute time on the moved clock: 30 s on, plus 30 days.
  EXPECT_EQ(later.ExpiresSeconds, started + 30 + 30 * kDay);
  EXPECT_EQ(ReturnCode(Get(Op::DailyChallengeGet)), Code(CustomErrorCode::DailyChallengeNotFound)) << "its end passed";
  EXPECT_EQ(Championship(), (Times{started + 30, started + 50})) << "the last one ended, so the next starts";
  EXPECT_EQ(QuestEvent(), (Times{started + 30, started + 50})) << "the last one ended, so the next starts";
}

}  // namespace
}  // namespace LocalServerTests
