// The developer controls over championships: the rotation's position, the
// starts and cheats that end in the log, the printed championship and the
// moved times that the scheduler follows.
#if ORV_DEVELOPER_TOOLS
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/systems/championship_debug_system.h"
#include "game/features/championship/systems/championship_rewards_system.h"
#include "game/features/championship/systems/championship_scheduling_system.h"
#include "game/features/championship/tests/lifecycle_doubles.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/async/cancellation.h"
#include "platform/async/clock_timers.h"
#include "platform/engine/log_console.h"

namespace game::features::championship {
namespace {

using namespace testing;
using platform::TimeSpan;

// Ignores each score update. The debug system needs a scores system to be constructed, and nothing
// here checks what it would be told.
class NoScores final : public IChampionshipScoresSystem {
 public:
  void UpdateBotsScores(const std::vector<BotScoreLookup>&) override {}
  void UpdateBotScore(BotScoreLookup) override {}
  void UpdatePlayerFishesStats(const std::vector<ChampionshipFishStats>&) override {}
  void UpdatePlayerFishStats(ChampionshipFishStats) override {}
};

// Puts the debug system on top of the fixture's own data, trigger, rewards and network, so that
// what a control changes is seen by the same objects the tests inspect.
class DebugSystemTest : public LifecycleFixture {
 protected:
  // The members are initialised before this body runs, so the console already exists when it
  // becomes the engine's sink.
  DebugSystemTest() { platform::engine::EngineLog::InstallSink(console); }
  // Runs before the fixture's destructor, so the debug system is disposed while the lifecycle and
  // trigger it was given are still undisposed. The sink is set globally and has to be taken out
  // again, or the next test would log into this console.
  ~DebugSystemTest() override {
    debug->Dispose();
    platform::engine::EngineLog::InstallSink(nullptr);
  }

  static platform::DateTime Now() { return Quellbay::Utils::CustomDateTimeUtils::Now(); }

  std::shared_ptr<platform::engine::CapturingLogSink> console = std::make_shared<platform::engine::CapturingLogSink>();
  std::shared_ptr<ChampionshipBotScoresData> botScores = std::make_shared<ChampionshipBotScoresData>(data);
  std::shared_ptr<ChampionshipPlayerScoreData> playerScore = std::make_shared<ChampionshipPlayerScoreData>(data);
  std::shared_ptr<ChampionshipDebugSystem> debug = std::make_shared<ChampionshipDebugSystem>(
      data, botScores, playerScore, std::make_shared<ChampionshipLeaderboardData>(botScores, playerScore), std::make_shared<NoScores>(),
      lifecycle, trigger, rewards, network);
};

// The configured ids 9, 2 and 5 sort to 2, 5, 9. The stored position names the place last used, so
// 0 stands for event 2 and the next start is place 1, event 5.
TEST_F(DebugSystemTest, TheForcedPositionIsAPlaceInTheSortedListNotAnEventId) {
  struct Case {
    int32_t position;
    std::vector<uint8_t> creates;
  };
  // Events 2, 5 and 9: -1 restarts at the first, the last position stops the rotation.
  for (const Case& c : std::vector<Case>{{-1, {2}}, {0, {5}}, {2, {}}}) {
    // The position is read back before any frame runs, because the rotation overwrites it as soon
    // as it picks the next event.
    debug->SetForcedEvent(c.position);
    EXPECT_EQ(StoredPosition(), c.position);
    // Only the ids are cleared. The pending list keeps its older entries, so indexes into the two
    // lists no longer agree after this; Settle walks the pending list and does not mind.
    network->creates.clear();
    // A claim makes the rotation look again.
    if (!appEvents->OnGameEntered.Triggered()) {
      // Only the first round starts up and enters the game. Later rounds reuse the initialised
      // systems, which must not be initialised twice.
      StartUp();
      EnterGame();
    } else {
      rewards->ChampionshipRewardsClaimed.Invoke();
    }
    Frames();
    EXPECT_EQ(network->creates, c.creates) << c.position;
    // Failing the open request ends the start under way, which would otherwise hold the rotation
    // in the next round.
    Settle(*network);
  }
}

// A push message for 7 is left unanswered, so the start flag is set when the debug start for 8 is
// made.
TEST_F(DebugSystemTest, AStartBypassesTheStartFlagAndItsFailureEndsInTheLog) {
  StartUp();
  Push({{"ChampionshipEventID", "7"}});
  Frames();
  // The request goes out inside the call, unlike that of a push message: the list is checked
  // before another frame runs.
  debug->StartNewChampionship(8);
  EXPECT_EQ(network->creates, (std::vector<uint8_t>{7, 8}));
  // Index 1 is the debug request for 8. Index 0, the message's request for 7, stays open, which is
  // why the flag is still set at the end.
  network->Fail(1, "debug start refused");
  Frames();
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("debug start refused"), std::string::npos);
  // The message's start is still under way.
  EXPECT_TRUE(data->ChampionshipStartingInProgress());
}

TEST_F(DebugSystemTest, ServerCommandsAreForwardedAndTheirFailuresLogged) {
  // Replaces the result of both cheats, so the two calls below give one error line each.
  network->cheatResult = [] {
    return Task<void>::FromException(std::make_exception_ptr(platform::InvalidOperationException("cheat refused")));
  };
  debug->CheatFinishChampionship(4);
  debug->CheatSetPlayerPoints(4, 11, 950);
  Frames();
  // The double notes the arguments before it returns the failed task, so a refused cheat still
  // leaves its trace here.
  EXPECT_EQ(network->cheatFinishes, std::vector<uint8_t>{4});
  EXPECT_EQ(network->cheatPoints, (std::vector<ScriptedNetworkHandler::CheatPoints>{{4, 11, 950}}));
  EXPECT_EQ(Errors().size(), 2u);
}

// No result has been set in the data, so the claim has nothing to hand out. The refusal must end
// as an error line and not as an exception out of the cheat call.
TEST_F(DebugSystemTest, AClaimWithoutAResultLogsWhyTheRewardsSystemRefusedIt) {
  // The real rewards system refuses before it awaits anything.
  ChampionshipDebugSystem claims(data, botScores, playerScore, std::make_shared<ChampionshipLeaderboardData>(botScores, playerScore),
                                 std::make_shared<NoScores>(), lifecycle, trigger,
                                 std::make_shared<ChampionshipRewardsSystem>(data, network, tables), network);
  claims.CheatClaimChampionshipReward();
  Frames();
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Can not receive reward, no results available"), std::string::npos);
}

TEST_F(DebugSystemTest, TheCurrentChampionshipIsPrintedToTheConsole) {
  debug->LogCurrentChampionship();
  start->StartChampionship(Record(4));
  debug->LogCurrentChampionship();
  // The printout goes to the engine's console, not to the log writer that Errors() reads. The
  // first line comes from the call made before any championship was started.
  const auto lines = console->Texts(platform::engine::LogType::Log);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Current championship is NULL");
  EXPECT_EQ(lines[1], "Current championship is:\n" + data->CurrentChampionship().Value()->ToString());
  EXPECT_NE(lines[1].find("ChampionshipInfo { EventName = Cup 4, StartedAt = "), std::string::npos) << lines[1];
}

TEST_F(DebugSystemTest, ThePlayersScoreCanNeverBeSetDirectly) {
  start->StartChampionship(Record(4));
  // Zero is refused like any other score, so there is no value that works as a reset.
  for (int32_t score : {0, 500}) {
    try {
      debug->SetDebugPlayerScore(score);
      ADD_FAILURE() << "accepted " << score;
    } catch (const platform::InvalidOperationException& e) {
      EXPECT_NE(std::string(e.what()).find("Can not set the score directly anymore. You have to change player fish stats instead"),
                std::string::npos);
    }
  }
  // Still the total of the record's two fishes, 120 + 50.
  EXPECT_EQ(data->CurrentChampionship().Value()->PlayerScore.Score, 170);
}

TEST_F(DebugSystemTest, AFinishMovedIntoThePastCompletesTheChampionshipAndTheSchedulerFinishesIt) {
  // The test never advances these timers, so the finish has to follow from the moved time itself.
  auto timers = std::make_shared<platform::async::ManualClockTimers>();
  auto scheduler = std::make_shared<ChampionshipSchedulingSystem>(data, timers, std::make_shared<platform::async::CancellationTokenSource>());
  int finishes = 0;
  scheduler->ChampionshipFinishEvent += [&finishes] { ++finishes; };
  scheduler->Initialise();
  start->StartChampionship(Record(4, -600, 3600));
  Frames();
  ASSERT_EQ(data->CurrentChampionshipStatus().Value(), ChampionshipStatus::InProgress);

  // The record began 600 seconds ago, so a finish 30 seconds ago still lies after the start.
  const platform::DateTime past = Now() - TimeSpan::FromSeconds(30);
  debug->SetDebugChampionshipFinishTime(past);
  EXPECT_EQ(data->CurrentChampionship().Value()->ChampionshipInfo.FinishedAt, past);
  // The status has changed by the time the setter returns. The scheduler's event is checked only
  // after frames have run.
  EXPECT_EQ(data->CurrentChampionshipStatus().Value(), ChampionshipStatus::Completed);
  Frames();
  EXPECT_EQ(finishes, 1);
  scheduler->Dispose();
}

TEST_F(DebugSystemTest, MovedTimesRepublishOnlyWithAChampionship) {
  // With no championship published, both setters return quietly and create nothing.
  debug->SetDebugChampionshipStartTime(Now());
  debug->SetDebugChampionshipFinishTime(Now());
  EXPECT_FALSE(data->CurrentChampionship().Value());

  start->StartChampionship(Record(4, -600, 3600));
  const BotScoresPtr scores = data->CurrentChampionship().Value()->Scores;
  const platform::DateTime later = Now() + TimeSpan::FromMinutes(5);
  // The championship was in progress. With its start now five minutes ahead, the status has to
  // fall back to Pending.
  debug->SetDebugChampionshipStartTime(later);
  const OptionalChampionship moved = data->CurrentChampionship().Value();
  EXPECT_EQ(moved->ChampionshipInfo.StartedAt, later);
  // Moving a time carries the existing bot scores over to the republished championship.
  EXPECT_EQ(moved->Scores, scores);
  EXPECT_EQ(data->CurrentChampionshipStatus().Value(), ChampionshipStatus::Pending);
}

TEST_F(DebugSystemTest, ScoreLogEventsAreMadeOnlyForListenersAndStampedWithTheGameClock) {
  // Nobody listens yet, so the 5 is lost and must not turn up once the handlers are added.
  debug->LogPlayerScore(5);
  std::vector<std::string> heard;
  debug->OnPlayerScoreLogEvent += [&heard](const PlayerScoreEvent& e) { heard.push_back(e.ToString()); };
  debug->OnBotScoreLogEvent += [&heard](const BotScoreEvent& e) { heard.push_back(e.ToString()); };
  debug->OnBotHunterScoreLogEvent += [&heard](const BotHunterScoreEvent& e) { heard.push_back(e.ToString()); };
  debug->LogPlayerScore(6);
  debug->LogBotScore(7);
  // The overload with a range raises the hunter event alone: three calls give three entries, with
  // no second player line for the 8.
  debug->LogPlayerScore(8, {1, 2});
  // One stamp read after the calls fits all three events because the fixture's fake clock stands
  // still between them.
  const std::string stamp = platform::FormatText("{0}", Now());
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "PlayerScoreEvent { Timestamp = " + stamp + ", Score = 6 }",
                       "BotScoreEvent { Timestamp = " + stamp + ", Score = 7 }",
                       "BotHunterScoreEvent { Timestamp = " + stamp + ", Score = 8, HunterScoreBox = ValueRange { Min = 1, Max = 2 } }",
                   }));
}

TEST_F(DebugSystemTest, RawDataIsMissingUntilSet) {
  EXPECT_FALSE(debug->ChampionshipRawData().Value());
  debug->SetRawData(Record(6));
  // Asserted, not expected, since the next line dereferences the value.
  ASSERT_TRUE(debug->ChampionshipRawData().Value());
  EXPECT_EQ(debug->ChampionshipRawData().Value()->ChampionshipEventId.Id, 6);
}

}  // namespace
}  // namespace game::features::championship
#endif
