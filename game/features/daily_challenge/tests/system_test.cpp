// The daily challenge system over scripted server calls and scripted rivals:
// the first state and its catch-up, what each trigger reports and publishes,
// updates that overlap, and the move to the next challenge.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/daily_challenge/bots/daily_challenge_bot_faces.h"
#include "game/features/daily_challenge/config/daily_challenge_configs_provider_face.h"
#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/data/daily_challenge_player_info_block.h"
#include "game/features/daily_challenge/network/daily_challenge_loader.h"
#include "game/features/daily_challenge/network/daily_challenge_network_handler_face.h"
#include "game/features/daily_challenge/system/daily_challenge_score_reporter.h"
#include "game/features/daily_challenge/system/daily_challenge_system.h"
#include "game/features/daily_challenge/timers/daily_challenge_scheduler_face.h"
#include "game/features/daily_challenge/trackers/daily_challenge_tracker_faces.h"
#include "game/networking/api_protocol.h"
#include "game/networking/local_user_data.h"
#include "game/networking/testing/counting_game_session.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/testing/no_rods.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/cancellation.h"
#include "platform/async/error_sink.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/system/device_clock.h"

namespace game::features::daily_challenge {
namespace {

using Orvendal::Common::CustomDate;
using platform::async::Task;
using platform::async::TaskCompletionSource;
using BotDTO = ::Common::Protocol::Data::DailyChallengeBotDTO;
using ChallengeDTO = ::Common::Protocol::Data::DailyChallengeDTO;
using ScoreDTO = ::Common::Protocol::Data::DailyChallengeScoreDTO;
using Strings = std::vector<std::string>;

// The player and the rivals share one score map keyed by id, so this must differ from the rival
// ids 1, 2 and 3 used below.
constexpr int64_t kUser = 500;

// A rival whose every step is written down: a fresh start gives 100, a
// catch-up one point per hour, a periodic gain one per minute, and an enemy
// follows the player at +1.
class ScriptedBot final : public IDailyChallengeBot {
 public:
  // Takes up the stored score and progress, with 0 when no score is stored, so later steps add to
  // what the server handed out. The log is held by reference and has to outlive the bot.
  ScriptedBot(const DailyChallengeBotConfiguration& c, Strings& log)
      : _score{c.Id, c.UserInfo, c.StoredScore.value_or(0), c.StoredProgress}, _enemy(c.IsEnemy), _log(log) {}
  const PlayerScore& Score() const override { return _score; }
  // The call is logged for ordinary rivals too, although only an enemy's score moves: a player at
  // 40 puts an enemy at 41 whatever it had before.
  void Evaluate(int32_t playerScore) override {
    _log.push_back(Name() + " player " + std::to_string(playerScore));
    if (_enemy) _score.Score = playerScore + 1;
  }
  // Whole minutes count both in the log and in the score, and a started minute is dropped.
  void Evaluate(platform::TimeSpan time) override {
    _log.push_back(Name() + " gains " + std::to_string(static_cast<int64_t>(time.TotalMinutes())) + " min");
    _score.Score += static_cast<int32_t>(time.TotalMinutes());
  }
  // The hours are cut to whole ones, so the logged span and the points gained are the same number:
  // 19:00 to 23:00 logs 4 h and adds 4.
  void Simulate(platform::DateTime from, platform::DateTime to) override {
    _log.push_back(Name() + " catches up " + std::to_string(static_cast<int64_t>((to - from).TotalHours())) + " h");
    _score.Score += static_cast<int32_t>((to - from).TotalHours());
  }
  // Logs the exact start moment in game seconds, which lets a test compare it with the clock. The
  // 100 is added to the stored score, and does not replace it.
  void SimulateInitial(platform::DateTime time) override {
    _log.push_back(Name() + " starts at " + std::to_string(CustomDate::SecondsSinceReferenceDate(time)));
    _score.Score += 100;
  }

 private:
  std::string Name() const { return "bot " + std::to_string(_score.PlayerId); }
  PlayerScore _score;
  bool _enemy;
  Strings& _log;
};

// Bots made here write to one shared log, so a test sees the order of steps across rivals as well
// as within one. The log lives in the factory, which therefore has to outlive its bots.
class ScriptedBots final : public IDailyChallengeBotFactory {
 public:
  std::unique_ptr<IDailyChallengeBot> CreateFromConfiguration(const DailyChallengeBotConfiguration& c) override {
    return std::make_unique<ScriptedBot>(c, log);
  }
  Strings log;
};

// Settled values for the loader's configuration. The scripted rivals read none of these ranges, so
// the scores in the tests come from the rules in ScriptedBot alone.
class FixedConfigs final : public IDailyChallengeConfigsProvider {
 public:
  double GetBotPointVariation() const override { return 0.1; }
  double GetEnemyBotScoreVariation() const override { return 1; }
  platform::TimeSpan GetBotScoreGainPeriod() const override { return platform::TimeSpan::FromMinutes(15); }
  platform::TimeSpan GetBotSimulationGranularity() const override { return platform::TimeSpan::FromHours(1); }
  Quellbay::Utils::ValueRange<int32_t> GetBotInitialScoreRange(DailyChallengeBotType) const override { return {1, 2}; }
  Quellbay::Utils::ValueRange<int32_t> GetBotSimulatedScoreRange(DailyChallengeBotType) const override { return {1, 2}; }
  Quellbay::Utils::ValueRange<int32_t> GetBotGainedScoreRange(DailyChallengeBotType) const override { return {1, 1}; }
  Quellbay::Utils::ValueRange<platform::TimeSpan> GetBotSlackTimeRange() const override {
    return {platform::TimeSpan::FromHours(2), platform::TimeSpan::FromHours(20)};
  }
  int32_t GetRushMechanicThreshold() const override { return 3; }
};

// The server's side as the handler sees it: challenges handed out in turn,
// every call written down, and reports that can be held open.
class ScriptedServer final : public IDailyChallengeNetworkHandler {
 public:
  // Fetching does not move on to the next challenge, so a repeated load gets the same one again.
  // The result is a fresh copy, which keeps the script unchanged by whatever the caller does to
  // it. Asking beyond the scripted list throws from at().
  Task<std::shared_ptr<ChallengeDTO>> FetchDailyChallengeAsync(bool) override {
    calls.push_back("get");
    return Task<std::shared_ptr<ChallengeDTO>>::FromResult(std::make_shared<ChallengeDTO>(challenges.at(next)));
  }
  // This is the one step that moves the script forward, so a fetch gives the next challenge only
  // after a state update.
  Task<void> ForceDailyChallengeStateUpdateAsync() override {
    calls.push_back("state update");
    ++next;
    return Task<void>::CompletedTask();
  }
  // Writes the scores in the order received as id:points, followed by |progress where there is
  // one: rival 2 at 41 points with progress 2 becomes "report 2:41|2". An empty list still leaves
  // a bare "report", so a call without scores can be told from no call.
  Task<void> ReportScoreChangedAsync(std::vector<ScoreDTO> scores) override {
    std::string line = "report";
    for (const ScoreDTO& score : scores)
      line += " " + std::to_string(score.MemberId) + ":" + std::to_string(score.Points) +
              (score.EnemyBotProgress ? "|" + std::to_string(*score.EnemyBotProgress) : "");
    calls.push_back(line);
    // The line is already written by now, so a refused report still shows among the calls. Refusal
    // is tested before holding and wins when both flags are set. The error comes back in the task
    // and is not thrown at the caller.
    if (failReports) return Task<void>::FromException(std::make_exception_ptr(std::runtime_error("refused")));
    if (!holdReports) return Task<void>::CompletedTask();
    // Leaves the report pending until a test completes its source. Sources stay in the deque after
    // completion, so held.size() counts the reports held so far, not those still open.
    held.emplace_back();
    return held.back().Task();
  }
  Task<::Common::Protocol::RequestAndResponse::DailyChallengeRewardsReceiveResponse> ReceiveDailyChallengeRewardsAsync() override {
    calls.push_back("rewards");
    return Task<::Common::Protocol::RequestAndResponse::DailyChallengeRewardsReceiveResponse>::FromResult(
        ::Common::Protocol::RequestAndResponse::DailyChallengeRewardsReceiveResponse{});
  }

  std::vector<ChallengeDTO> challenges;
  size_t next = 0;
  Strings calls;
  bool holdReports = false;
  bool failReports = false;
  std::deque<TaskCompletionSource<void>> held;
};

// A sequential value: every write is passed on, repeats included.
struct NeverSame {
  // With no two values taken as equal, setting true over true still notifies. The finish test
  // depends on that to raise the same trigger twice.
  bool operator()(bool, bool) const { return false; }
};

// One class can stand in for any of the three trackers, since all three getters return the same
// property. The fixture makes a separate instance for each role, so raising one trigger leaves the
// others alone.
template <class T>
class Settable final : public IDuelTracker, public IScreenTracker, public IDailyChallengeCompletedTracker {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsInDuel() const override { return value; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsScreenRequested() const override { return value; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsCompleted() const override { return value; }
  platform::reactive::ReactiveProperty<bool, NeverSame> value{false};
};

// Values set before Initialise feed the first state; values set after it act as triggers. The
// properties keep the default comparison, unlike the sequential flags above.
class SettableScores final : public IPlayerDailyChallengeScoreTracker {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& PlayerScore() const override { return score; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& PlayerRushStreak() const override { return rush; }
  Task<void> Initialise() override { return Task<void>::CompletedTask(); }
  platform::reactive::ReactiveProperty<int32_t> score{0};
  platform::reactive::ReactiveProperty<int32_t> rush{0};
};

class FixedInfo final : public IDailyChallengePlayerInfoBlock {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<UserInfoBlock>& PlayerInfo() const override { return info; }
  platform::reactive::ReactiveProperty<UserInfoBlock> info{UserInfoBlock{"me", 1, 2, std::nullopt}};
};

// Has no timer of its own. A test raises the periodic trigger by calling ScheduleEvent, at exactly
// the moment it chooses.
class Clocks final : public IDailyChallengeScheduler {
 public:
  void Dispose() override {}
};

// Game seconds of 2026-03-04 at that time of day.
int32_t At(int hour, int minute = 0) { return CustomDate::SecondsSinceReferenceDate(platform::DateTime(2026, 3, 4, hour, minute, 0)); }

// The type is the same for all rivals because ScriptedBot does not look at it. Behaviour differs
// by the enemy flag alone, and progress stays empty unless a test gives one.
BotDTO Bot(int64_t id, int32_t points, bool enemy = false, std::optional<int32_t> progress = std::nullopt) {
  BotDTO bot;
  bot.BotId = id;
  bot.BotType = DailyChallengeBotType::Lazy;
  bot.Points = points;
  bot.IsEnemy = enemy;
  bot.EnemyDuelsProgress = progress;
  bot.Name = "r" + std::to_string(id);
  return bot;
}

// The whole timetable hangs on the start: a challenge from 05:00 has its rush at 17:00 and
// finishes at 05:00 the next day. An empty updatedAt makes the load start the rivals afresh; a set
// one makes them catch up from that time.
ChallengeDTO Challenge(int32_t startedAt, std::optional<int32_t> updatedAt, std::vector<BotDTO> bots, uint8_t rushCount = 5) {
  ChallengeDTO dto;
  dto.BotPoints = 10;
  dto.StartedAt = startedAt;
  dto.UpdatedAt = updatedAt;
  dto.FinishedAt = startedAt + 24 * 3600;
  dto.RushActivatedAt = startedAt + 12 * 3600;
  dto.RushCount = rushCount;
  dto.Bots = std::move(bots);
  return dto;
}

// A test scripts server->challenges, builds the system, raises a trigger through one of the
// settable doubles, steps some frames and then reads the server's calls, the bots' log and the
// published data. The clock begins at 09:00, so a challenge from At(5) is four hours old at the
// load.
class DailyChallengeSystemTest : public ::testing::Test {
 protected:
  DailyChallengeSystemTest() {
    // Catches errors from work that no test holds a task for, such as an update set off by a
    // trigger. The user id is set here as well, before any system exists, because the player's
    // score is published under it.
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
    user->SetUserId(kUser);
  }
  // The order matters: the system goes while the sink is still in place, so errors during its
  // teardown are still collected. The sink captures this fixture and must be removed before the
  // members are destroyed.
  ~DailyChallengeSystemTest() override {
    system.reset();
    platform::async::SetErrorSink({});
    Orvendal::Logger::Log::SetLogger(nullptr);
  }

  // Makes the system without initialising it, which lets a test raise triggers ahead of the first
  // load. The loader and the score reporter share one server, so fetches and reports land in a
  // single ordered list of calls.
  void Build() {
    auto loader = std::make_shared<DailyChallengeLoader>(std::make_shared<services::balancing::testing::NoRods>(),
                                                         std::make_shared<FixedConfigs>(), server);
    system = std::make_shared<DailyChallengeSystem>(data, bots, scores, duel, screen, completed, clocks, user, inventory, info,
                                                    session, std::make_shared<DailyChallengeScoreReporter>(user, server), loader);
  }
  // For tasks expected to succeed: one still pending after 100 frames, or one that faulted, fails
  // the test. The assertions leave this helper only, and the calling test goes on.
  void Run(const Task<void>& task) {
    ASSERT_TRUE(engine.StepUntil([&] { return task.IsCompleted(); }, 100));
    ASSERT_FALSE(task.IsFaulted());
  }
  // Triggers hand back no task to wait for, so tests give the resulting update a few frames to run
  // before they look.
  void Frames(int count = 3) { engine.Step(count); }
  // Clears the traces of the load but keeps its effects. A challenge last updated at 08:00 and
  // loaded at 09:00 has already given each rival one point, which the later sums include.
  void Start() {
    Build();
    Run(system->Initialise());
    server->calls.clear();
    bots->log.clear();
  }
  // Reads the published score, not the bot's own; an id missing from the published challenge
  // throws.
  int32_t ScoreOf(int64_t id) const { return data->DailyChallenge().Value().PlayerScoresMap().at(id).Score; }
  // Moves the clock without stepping a frame, so the new time shows up when the next trigger is
  // raised.
  void AdvanceMinutes(int minutes) { clock->Advance(platform::TimeSpan::FromMinutes(minutes)); }

  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> log =
      Orvendal::Logger::CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 3, 4, 9, 0, 0));
  platform::ScopedDeviceClock scopedClock{clock};
  platform::engine::FrameDriver engine;
  std::vector<std::exception_ptr> unhandled;
  std::shared_ptr<networking::LocalUserData> user = std::make_shared<networking::LocalUserData>(std::make_shared<networking::LocalPreferences>(
      std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>()));
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> balancing =
      std::make_shared<player_state::testing::FakeGameBalancingProvider>();
  // The main thread runner is passed as a shared pointer with no owner behind it, so it does not
  // keep the engine alive. The engine is declared earlier for that reason and is destroyed after
  // the inventory.
  std::shared_ptr<player_state::UserInventory> inventory = std::make_shared<player_state::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), balancing,
      std::make_shared<player_state::CustomFishValidator>(std::make_shared<player_state::ItemConsts>(appEvents, balancing)), appEvents,
      std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
  std::shared_ptr<DailyChallengeData> data = std::make_shared<DailyChallengeData>();
  std::shared_ptr<ScriptedBots> bots = std::make_shared<ScriptedBots>();
  std::shared_ptr<SettableScores> scores = std::make_shared<SettableScores>();
  std::shared_ptr<Settable<bool>> duel = std::make_shared<Settable<bool>>();
  std::shared_ptr<Settable<bool>> screen = std::make_shared<Settable<bool>>();
  std::shared_ptr<Settable<bool>> completed = std::make_shared<Settable<bool>>();
  std::shared_ptr<Clocks> clocks = std::make_shared<Clocks>();
  std::shared_ptr<FixedInfo> info = std::make_shared<FixedInfo>();
  std::shared_ptr<networking::testing::CountingGameSession> session = std::make_shared<networking::testing::CountingGameSession>();
  std::shared_ptr<ScriptedServer> server = std::make_shared<ScriptedServer>();
  std::shared_ptr<DailyChallengeSystem> system;
};

// The parts are day of year, hour, minute and second in decimal places: 14 February is day 45, and
// 10:30:00 gives 45103000. The last second of a leap year is the largest id, 366235959, which
// still fits 32 bits. The year is not part of the id.
TEST_F(DailyChallengeSystemTest, AnIdIsTheStartsDayOfYearAndTimeOfDay) {
  EXPECT_EQ(DailyChallengeSystem::GenerateId(platform::DateTime(2026, 2, 14, 10, 30, 0)), 45 * 1000000 + 10 * 10000 + 30 * 100);
  EXPECT_EQ(DailyChallengeSystem::GenerateId(platform::DateTime(2028, 12, 31, 23, 59, 59)), 366235959);
}

TEST_F(DailyChallengeSystemTest, AFreshChallengeStartsEveryRivalNowAndStampsTheLoadTime) {
  server->challenges = {Challenge(At(5), std::nullopt, {Bot(1, 0), Bot(2, 0)})};
  // Set ahead of the load, so the player's 30 points and two rush duels have to appear in the
  // first published state without a trigger.
  scores->score.SetValue(30);
  scores->rush.SetValue(2);
  Build();
  Run(system->Initialise());
  const DailyChallenge challenge = data->DailyChallenge().Value();
  const std::string now = std::to_string(CustomDate::Now());
  EXPECT_EQ(bots->log, (Strings{"bot 1 starts at " + now, "bot 2 starts at " + now}));
  ASSERT_TRUE(challenge.LastUpdatedAt);
  EXPECT_EQ(*challenge.LastUpdatedAt, CustomDate::DateTimeFromSeconds(CustomDate::Now()));
  EXPECT_EQ(challenge.PlayerScoresMap().at(kUser).Score, 30);
  EXPECT_EQ(challenge.PlayerScoresMap().at(kUser).Progress, 0);
  EXPECT_EQ(challenge.RushDuelsStreak, 3) << "five rush duels, two played";
  EXPECT_EQ(challenge.ChallengeId, DailyChallengeSystem::GenerateId(CustomDate::DateTimeFromSeconds(At(5))));
  // Both rivals went from a stored 0 to 100 and so count as changed. Measured against the started
  // scores there would be no difference to report.
  EXPECT_EQ(server->calls, (Strings{"get", "report 1:100 2:100"})) << "the baseline is the stored scores, not the started ones";
}

TEST_F(DailyChallengeSystemTest, ALoadAfterTheFinishCatchesUpOnlyToTheFinish) {
  // Updated 4 hours before the finish, loaded 10 hours after it.
  server->challenges = {Challenge(At(9) - 34 * 3600, At(9) - 14 * 3600, {Bot(1, 7)})};
  Build();
  Run(system->Initialise());
  EXPECT_EQ(bots->log, (Strings{"bot 1 catches up 4 h"}));
  EXPECT_EQ(ScoreOf(1), 11);
}

TEST_F(DailyChallengeSystemTest, PointsReportOnlyTheRivalsThatChangedAndRushReportsNone) {
  // The hour from 08:00 to 09:00 brings the rivals to 11 and 21 during the load. Setting the
  // player to 40 then lifts the enemy to 41 and leaves rival 1 at 11, so one entry differs.
  server->challenges = {Challenge(At(5), At(8), {Bot(1, 10), Bot(2, 20, true, 2)})};
  Start();
  scores->score.SetValue(40);
  Frames();
  EXPECT_EQ(server->calls, (Strings{"report 2:41|2"})) << "the enemy followed; the other rival and the player are not sent";
  EXPECT_EQ(ScoreOf(kUser), 40);
  EXPECT_EQ(bots->log, (Strings{"bot 1 player 40", "bot 2 player 40"}));
  server->calls.clear();
  scores->rush.SetValue(2);
  Frames();
  // A rush change moves no rival, yet the report still goes out with an empty list. The streak is
  // what remains of the five rush duels after two, hence 3.
  EXPECT_EQ(server->calls, (Strings{"report"}));
  EXPECT_EQ(data->DailyChallenge().Value().RushDuelsStreak, 3);
}

TEST_F(DailyChallengeSystemTest, EachTemporalTriggerGivesOneRivalTheTimeSinceThePreviousOne) {
  // With a single rival, whichever one the system picks for a gain must be this one, so the log
  // can be compared exactly.
  server->challenges = {Challenge(At(5), At(8), {Bot(1, 0)})};
  Start();
  AdvanceMinutes(10);
  // The first gain is measured from the load. The duel and the scheduled event that follow are
  // measured from the trigger before them, whatever its kind, so no minute counts twice: 10, 20
  // and 5 make 35.
  screen->value.SetValue(true);
  Frames();
  AdvanceMinutes(20);
  duel->value.SetValue(true);
  Frames();
  AdvanceMinutes(5);
  clocks->ScheduleEvent();
  Frames();
  EXPECT_EQ(bots->log, (Strings{"bot 1 gains 10 min", "bot 1 gains 20 min", "bot 1 gains 5 min"}));
  EXPECT_EQ(ScoreOf(1), 1 + 35) << "1 from the hour's catch-up at the load";
}

TEST_F(DailyChallengeSystemTest, OverlappingUpdatesRunInTurnAndBothGainsArePublished) {
  server->challenges = {Challenge(At(5), At(8), {Bot(1, 0), Bot(2, 0, true, 3)})};
  Start();
  server->holdReports = true;
  // This update lifts the enemy to 51 and then stops at its held report, leaving its result
  // unpublished while the next trigger arrives.
  scores->score.SetValue(50);
  Frames();
  AdvanceMinutes(30);
  screen->value.SetValue(true);
  Frames();
  ASSERT_EQ(server->held.size(), 1u) << "the second waits for the first's report";
  // Completing the first report lets that update publish, and the waiting one then runs as far as
  // its own report. This is why a second source appears only now.
  server->held.front().SetResult();
  Frames();
  ASSERT_EQ(server->held.size(), 2u);
  server->held.back().SetResult();
  Frames();
  const DailyChallenge challenge = data->DailyChallenge().Value();
  EXPECT_EQ(challenge.PlayerScoresMap().at(kUser).Score, 50);
  // The enemy's follow to 51 and the half hour's gain of one rival, each
  // rival having caught up one point at the load: the later update started
  // from what the earlier published.
  EXPECT_EQ(challenge.PlayerScoresMap().at(1).Score + challenge.PlayerScoresMap().at(2).Score, 1 + 51 + 30);
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(DailyChallengeSystemTest, TheFinishCheckRunsOnceAndLoadsTheNextChallenge) {
  server->challenges = {Challenge(At(5), At(8), {Bot(1, 0)}), Challenge(At(5) + 24 * 3600, std::nullopt, {Bot(3, 0)})};
  Build();
  // Raised before Initialise, when there is no challenge to finish, so the server must not be
  // called at all.
  completed->value.SetValue(true);
  Frames();
  EXPECT_TRUE(server->calls.empty()) << "nothing before the first load";
  completed->value.SetValue(false);
  Run(system->Initialise());
  server->calls.clear();
  // Kept now because the move replaces the current challenge. The old one has to turn up under
  // FinishedDailyChallenge with this id.
  const int64_t first = data->DailyChallenge().Value().ChallengeId;
  // Holding the new challenge's report keeps the move unfinished. The second true falls within it
  // and must not begin another: that would add a second state update and step past the two
  // scripted challenges.
  server->holdReports = true;
  completed->value.SetValue(true);
  completed->value.SetValue(true);
  Frames();
  server->held.front().SetResult();
  Frames();
  EXPECT_EQ(server->calls, (Strings{"state update", "get", "report 3:100"}));
  ASSERT_TRUE(data->FinishedDailyChallenge().Value());
  EXPECT_EQ(data->FinishedDailyChallenge().Value()->Challenge.ChallengeId, first);
  EXPECT_NE(data->DailyChallenge().Value().ChallengeId, first);
  EXPECT_TRUE(data->DailyChallenge().Value().PlayerScoresMap().contains(3));
}

TEST_F(DailyChallengeSystemTest, AFailedFirstPublicationEndsTheSessionAndALaterOnePublishesNothing) {
  server->challenges = {Challenge(At(5), At(8), {Bot(1, 0)})};
  Build();
  server->failReports = true;
  const Task<void> initialise = system->Initialise();
  // Stepped by hand because Run would fail the test on a faulted task, and a fault is the expected
  // end here.
  engine.StepUntil([&] { return initialise.IsCompleted(); }, 100);
  EXPECT_TRUE(initialise.IsFaulted());
  EXPECT_TRUE(initialise.Exception());
  EXPECT_EQ(session->invalidated, 1);
  // The id is still the default 0: a challenge is published only after its report has gone
  // through.
  EXPECT_EQ(data->DailyChallenge().Value().ChallengeId, 0);

  server->failReports = false;
  // The same system can be initialised again after a failure, and it gets the same challenge
  // because no state update has moved the script.
  Run(system->Initialise());
  const DailyChallenge before = data->DailyChallenge().Value();
  server->failReports = true;
  scores->score.SetValue(9);
  Frames();
  // The player's 9 points are absent as well: a refused report drops the whole update and leaves
  // the earlier state as it was.
  EXPECT_EQ(data->DailyChallenge().Value(), before);
  // The count covers both failures, so the first one reached the test through its task alone and
  // not through the sink. The session count also stays at 1, since a later failure does not end
  // the session.
  EXPECT_EQ(unhandled.size(), 1u) << "the failed update reaches the error sink";
  EXPECT_EQ(session->invalidated, 1);
}

TEST_F(DailyChallengeSystemTest, TheChallengeCountFollowsTheInventoryAlsoBeforeTheLoad) {
  Build();
  // Initialise has not run and no frame is stepped, so the link to the inventory exists once the
  // system is built and passes the number on at once.
  inventory->DailyChallengesNumChanged(4);
  EXPECT_EQ(data->DailyChallengeNumber().Value(), 4);
}

}  // namespace
}  // namespace game::features::daily_challenge
