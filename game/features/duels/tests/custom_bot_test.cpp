// The custom duels' bot: when its throws start and end against the duel's
// projected finish, whether it lands them, which lure and scripted row each
// uses, what it reports to the server and what a resumed duel's stored
// throws tell it. The frames move the game clock; the bot's controller is
// ticked each frame as the duel loop ticks it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/duels/bot/bot_opponent_controller.h"
#include "game/features/duels/bot/custom_bot_input_strategy.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/features/duels/tests/bot_fixture.h"
#include "game/networking/testing/scripted_network.h"
#include "libs/foundation/custom_random.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/async/error_sink.h"
#include "platform/async/unobserved_task_exception.h"
#include "platform/engine/game_object.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/request_and_response/duel_records.h"

namespace game::features::duels {
namespace {

using nlohmann::json;
using networking::testing::ScriptedNetwork;
using Orvendal::Common::CustomRandom;
using services::balancing::testing::ShippedRows;
using Code = ::Common::Protocol::CustomErrorCode;
namespace RAR = ::Common::Protocol::RequestAndResponse;

// A scripted fish row: the mini-game, the fishing time range and the pause after.
struct FishRow {
  // The duel type comes first and the row's index last; the third number tells apart the two lures
  // of a Master duel.
  std::string key;
  int minigame = 6;
  // An equal minimum and maximum leaves nothing to the draw. With these defaults a throw lasts 6 +
  // 3 = 9 seconds and the next starts 3 seconds later, so throws start 12 seconds apart.
  int fishingMin = 3;
  int fishingMax = 3;
  int pause = 3;
  // The key of a row in the bait bonus table built in Tables: 1 has a bonus of 1.0 and 2 one of
  // 1.25.
  int baitBonus = 1;
};

json FishRows(const std::vector<FishRow>& rows) {
  json out = json::array();
  for (const FishRow& row : rows)
    out.push_back({{"key", row.key},
                   {"values",
                    {{"LurePercentProgressMin", 10},
                     {"LurePercentProgressMax", 30},
                     {"MinigameTime", row.minigame},
                     {"BotBaitBonusId", row.baitBonus},
                     {"FishingTimeMin", row.fishingMin},
                     {"FishingTimeMax", row.fishingMax},
                     {"AfterFishingPause", row.pause},
                     {"BotCombo", 1.0},
                     {"ActiveBoosters", json::array()},
                     {"LureFishCatchFailChance", 0.0}}}});
  return {{"rows", out}};
}

// The shipped schedule, with Simple 1 and Master 1 custom or not and the bot's catches forced or not.
json Schedule(bool custom, bool botWins) {
  json rows = ShippedRows("DuelBotSchedulerGSI", {});
  for (auto& row : rows["rows"]) {
    if (row["key"] == "Simple,1" || row["key"] == "Master,1") {
      row["values"]["IsCustom"] = custom;
      row["values"]["BotWins"] = botWins;
    }
  }
  return rows;
}

// The tables a custom duel reads: the changed schedule, the test's fish rows, two bait bonuses,
// and shipped rows for the rest. With startingRows at its default of 0 there are no scripted
// opening throws, so the fish rows serve from the first throw on.
json Tables(const std::vector<FishRow>& rows, bool custom = true, bool botWins = false, int startingRows = 0) {
  json starting = json::array();
  for (int i = 1; i <= startingRows; ++i) {
    starting.push_back({{"key", "Simple,1," + std::to_string(i)},
                        {"values",
                         {{"Lure", 1},
                          {"LurePercentProgressMin", 10},
                          {"LurePercentProgressMax", 30},
                          {"MinigameTime", 6},
                          {"BotBaitBonusId", 1},
                          {"FishingTimeMin", 3},
                          {"FishingTimeMax", 3},
                          {"AfterFishingPause", 3},
                          {"BotCombo", 1.0},
                          {"ActiveBoosters", json::array()},
                          {"LureFishCatchFailChance", 0.0}}}});
  }
  json tables = {{"DuelBotSchedulerGSI", Schedule(custom, botWins)},
                 {"DuelBotCustomFishGSI", FishRows(rows)},
                 {"DuelBotStartingFishGSI", {{"rows", starting}}},
                 {"BotBaitBonusGSI",
                  {{"rows",
                    json::array({{{"key", "1"}, {"values", {{"Bonus", 1.0}, {"X", 0.5}, {"Y", 0.5}, {"Z", 0.5}, {"BalanceCoef", 1}}}},
                                 {{"key", "2"}, {"values", {{"Bonus", 1.25}, {"X", 0.5}, {"Y", 0.5}, {"Z", 0.5}, {"BalanceCoef", 1}}}}})}}}};
  for (const char* table : {"FishGSI", "LocationGSI", "LurePercentGSI", "RarityCoefsGSI", "RodGSI", "ComboConfigGSI",
                            "FishStarsPercentageGSI", "FishingConfigGSI"})
    tables[table] = ShippedRows(table, {});
  return tables;
}

// A throw as a resumed duel gets it back. Lure and fish share one id here, and the 100 points are
// the same for every stored throw.
DuelRodThrowDTO Stored(int16_t lure, int32_t start, int32_t end, uint8_t baitBonus = 0) {
  DuelRodThrowDTO action = testing::Throw(lure, 100, start, end);
  action.LureId = lure;
  action.ThrowTheBaitBonus = baitBonus;
  return action;
}

// Runs the bot's strategy, its replay controller and a scripted server on one clock. Build
// prepares the duel, AnswerReports queues the server's answers, Begin starts the duel and
// PlayUntil moves the frames; a test then reads the queue, the reports and the collected errors.
class CustomBotTest : public testing::BotInputTest {
 protected:
  // The clock's value when a duel begins. Times such as 1002 or 1011 in the tests are absolute, 2
  // and 11 seconds after it.
  static constexpr int32_t Start = 1000;

  void SetUp() override {
    BotInputTest::SetUp();
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { sunk.push_back(error); });
    unobservedSubscription = platform::async::UnobservedTaskException().Add(
        [this](const std::string&, platform::async::UnobservedTaskExceptionEventArgs& args) {
          // An exception without inner ones is stored as null, so it still adds one to the count
          // the tests check.
          unobserved.push_back(args.Exception().InnerExceptions().empty() ? nullptr : args.Exception().InnerExceptions().front());
          args.SetObserved();
        });
    host = platform::engine::GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  }
  // The strategy was given the network, so it is released first. The subscription and the sink
  // both hold lambdas over this test and must be taken down before it is gone.
  void TearDown() override {
    strategy.reset();
    network.reset();
    unobservedSubscription->Dispose();
    platform::async::SetErrorSink({});
    BotInputTest::TearDown();
  }

  // A custom duel of `type` over `lures`, `duration` seconds from Start, and
  // the strategy listening once the fishing round is up.
  void Build(json tables, DuelType type = DuelType::Simple, std::vector<int16_t> lures = {1}, int32_t duration = 60) {
    BuildModels(std::move(tables));
    SetNow(Start);
    userInventory->UpdateItemCount(player_state::UserInventory::PersonalId(player_state::PersonalItemType::CurrentLocation), 1);
    for (const int16_t lure : lures) userInventory->UpdateItemCount({player_state::ItemType::Lure, lure}, 3);
    StartDuel(type, lures);
    bot->UpdateWithData(77, "Bot", 10, BotDifficultyEnum::Easy, 1, 1);
    duel->DuelType = type;
    duel->DuelId = 42;
    // Together with the type this picks the schedule row, here "Simple,1" or "Master,1", the two
    // that Schedule changes.
    duel->CustomDuelId = 1;
    duel->AvailableLures = lures;
    duel->SetTimings(duration, 0);
    manager = std::make_shared<DuelManager>(duel, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Tests call Build once for each case, so a strategy from the previous case may still exist;
    // it goes before the network it was given is replaced.
    strategy.reset();
    network = std::make_unique<ScriptedNetwork>(log);
    strategy = std::make_shared<CustomBotInputStrategy>(bot, player, duel, manager, userInventory, network->Network(), appEvents,
                                                        itemConsts, host);
    controller = std::make_unique<BotOpponentController>(bot);
    // Raised once the strategy exists, because this event is what makes it follow the manager's
    // duel events. Raised earlier, Begin would start nothing.
    appEvents->TriggerInitialStateEntered();
  }
  // Frames of `dt` seconds, the game clock moving with them, until `at`.
  void PlayUntil(double at, double dt = 0.25) {
    // The small margin keeps rounding in the summed steps from adding one more tiny frame at the
    // end.
    while (now < at - 1e-9) {
      // The last step is cut so that the clock lands on the requested time exactly; the tests
      // compare whole seconds.
      now = std::min(at, now + dt);
      SetRealNow(now);
      // The replay ticks before the engine's frame, so a throw the strategy ends in this frame is
      // scored by the tick of the next one.
      controller->Tick();
      engine.Step(1, static_cast<float>(dt));
    }
  }
  // Sets the frame counter back to Start; the clock itself was already set there by Build.
  void Begin() {
    now = Start;
    manager->OnDuelStarted();
  }
  // The bot throws the server was told of, in order.
  std::vector<DuelRodThrowDTO> Reported() const {
    // Other requests and pulls without a throw are passed over, so the size is the number of
    // throws reported, in the order sent.
    std::vector<DuelRodThrowDTO> out;
    for (const auto& request : network->Requests())
      if (const auto* pull = request.TryGet<RAR::DuelBotRodPullRequest>(); pull && pull->BotRodThrowDTO)
        out.push_back(*pull->BotRodThrowDTO);
    return out;
  }
  // Answers are queued before the frames run, as the strategy waits for one after each report.
  // Pushing more than a test uses does no harm to its counts.
  void AnswerReports(size_t count) {
    for (size_t i = 0; i < count; ++i) network->Push(ScriptedNetwork::Ok(RAR::DuelBotRodPullResponse{}));
  }
  void PlayerCatches(int16_t fish, int32_t points) { player->AddPoints(PointsEntry(fish, 1, points, BoosterTypeEnum::None, true)); }

  // Draws for many throws: the lure percent and fish draws, the default fish's shuffle.
  CustomRandom::Script draws{std::vector<double>(400, 0.5), std::vector<int32_t>(400, 0)};
  std::shared_ptr<networking::testing::EventLog> log = std::make_shared<networking::testing::EventLog>();
  std::unique_ptr<ScriptedNetwork> network;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  std::shared_ptr<DuelManager> manager;
  std::shared_ptr<CustomBotInputStrategy> strategy;
  std::unique_ptr<BotOpponentController> controller;
  std::vector<std::exception_ptr> sunk;
  std::vector<std::exception_ptr> unobserved;
  platform::DisposablePtr unobservedSubscription;
  double now = Start;
};

// The two-second delay counts from the later of the duel's start and the end of the last server
// throw: 1000 + 2 = 1002 without any, 1015 + 2 = 1017 with the two given.
TEST_F(CustomBotTest, TheFirstThrowStartsTwoSecondsAfterTheStartOrAfterTheServersThrows) {
  struct Case {
    const char* name;
    std::vector<DuelRodThrowDTO> serverThrows;
    int32_t firstGenerated;
  };
  const Case cases[] = {
      {"no server throws", {}, Start + 2},
      {"after the server's last throw ends", {Stored(1, Start, Start + 6), Stored(1, Start + 8, Start + 15)}, Start + 17},
  };
  for (const Case& c : cases) {
    Build(Tables({{"Simple,1,1,1"}}));
    AnswerReports(10);
    bot->SetAndProcessActions(c.serverThrows);
    Begin();
    PlayUntil(c.firstGenerated);
    // By now the replay has taken the server's throws, which ended at 1006 and 1015, off the
    // queue, so the one left is the generated one.
    ASSERT_EQ(bot->Actions.size(), 1u) << c.name;
    EXPECT_EQ(bot->Actions.back().StartTime, c.firstGenerated) << c.name;
    EXPECT_EQ(bot->Actions.back().UserId, 77) << c.name;
    EXPECT_EQ(bot->Actions.back().DuelId, 42) << c.name;
    EXPECT_EQ(bot->Actions.back().LureId, 1) << c.name;
    EXPECT_EQ(bot->Actions.back().RodId, 1) << c.name;
    EXPECT_TRUE(strategy->IsCycling()) << c.name;
  }
}

TEST_F(CustomBotTest, TheNextThrowStartsThePauseAfterThePlannedEndEvenWhenTheWaitEndedLater) {
  Build(Tables({{"Simple,1,1,1", 6, 3, 3, 3}, {"Simple,1,1,2", 6, 3, 3, 3}}, true, true));
  AnswerReports(10);
  Begin();
  // Planned: 1002 + 6 + 3 = 1011; the frame that ends the wait comes at 1013.
  PlayUntil(1005);
  // A single frame of 8 seconds from 1005 to 1013, which jumps over the planned end at 1011.
  PlayUntil(1013, 8);
  // Two more frames let the report be answered and the next throw be queued. It starts at 1014 and
  // not at 1016, so late frames do not push the schedule back.
  PlayUntil(1013.5);
  ASSERT_EQ(Reported().size(), 1u);
  EXPECT_EQ(Reported()[0].EndTime, 1013) << "ended when the wait did";
  ASSERT_FALSE(bot->Actions.empty());
  EXPECT_EQ(bot->Actions.back().StartTime, 1011 + 3);
}

TEST_F(CustomBotTest, ThrowsWhosePlannedEndPassedDuringTheLastReportAreStillFinishedAndReportedOnce) {
  // Frames 20 s apart: each report ends a frame after its throw, by when the
  // next throw's planned end has passed too.
  Build(Tables({{"Simple,1,1,1"}, {"Simple,1,1,2"}, {"Simple,1,1,3"}, {"Simple,1,1,4"}}, true, true), DuelType::Simple, {1}, 100);
  AnswerReports(10);
  Begin();
  PlayUntil(Start + 100, 20);
  const auto reported = Reported();
  // The starts are 1002, 1014, 1026 and 1038 and the frames come at 1020, 1040, 1060 and so on.
  // From the second throw on, the planned end is already past when the throw is queued, and it
  // must still be closed and reported.
  ASSERT_EQ(reported.size(), 4u);
  for (size_t i = 1; i < reported.size(); ++i)
    EXPECT_EQ(reported[i].StartTime, reported[i - 1].StartTime + 12) << "planned ends and pauses, however late the frames";
  EXPECT_TRUE(bot->Actions.empty()) << "no throw left open in the replay";
  EXPECT_EQ(bot->FishCount(), 4);
}

TEST_F(CustomBotTest, AThrowStartingThreeSecondsOrLessBeforeTheProjectedFinishIsNotQueued) {
  // Throws at 1002-1011 and 1014-1023; the third would start at 1026.
  struct Case {
    int32_t duration;
    size_t generated;
  };
  // With 29 seconds the finish is at 1029, exactly 3 seconds after the third start, which is too
  // close. With 30 it is 4 seconds away, and the throw is queued.
  for (const Case& c : {Case{29, 2}, Case{30, 3}}) {
    Build(Tables({{"Simple,1,1,1"}, {"Simple,1,1,2"}, {"Simple,1,1,3"}}, true, true), DuelType::Simple, {1}, c.duration);
    AnswerReports(10);
    std::vector<int32_t> starts;
    Begin();
    size_t queued = 0;
    while (now < Start + c.duration) {
      PlayUntil(now + 0.25);
      // The replay removes finished throws, so the queue's size would lose them; a new start time
      // at the back marks each newly queued throw. Frames of a quarter second leave no throw
      // unseen between two looks.
      if (!bot->Actions.empty() && (starts.empty() || bot->Actions.back().StartTime != starts.back()))
        starts.push_back(bot->Actions.back().StartTime);
      queued = std::max(queued, starts.size());
    }
    EXPECT_EQ(queued, c.generated) << c.duration;
    EXPECT_FALSE(strategy->IsCycling()) << c.duration;
    EXPECT_EQ(Reported().size(), c.generated) << c.duration << ": each queued throw is reported once";
  }
}

TEST_F(CustomBotTest, NearTheFinishTheThrowEndsAtOnceCaughtOnlyWhileTheBotHasFewerDuelFishThanThePlayer) {
  struct Case {
    const char* name;
    bool botWins;
    int playerCatches;
    bool caught;
  };
  // The first case has the player at one fish and the bot at none, so the bot lands its throw. The
  // last shows that the schedule's forced catch does not hold inside the final 3 seconds: at a
  // level count the fish is lost all the same.
  const Case cases[] = {
      {"the player leads", false, 1, true},
      {"level", false, 0, false},
      {"forced catches end with the last seconds", true, 0, false},
  };
  for (const Case& c : cases) {
    // The throw would run 1002 to 1032; the duel ends at 1020, so the wait ends at 1017.
    Build(Tables({{"Simple,1,1,1", 6, 24, 24, 3}}, true, c.botWins), DuelType::Simple, {1}, 20);
    AnswerReports(10);
    for (int i = 0; i < c.playerCatches; ++i) PlayerCatches(1, 50);
    Begin();
    // One second past the cut at 1017, so that the report has gone out and the replay has had
    // ticks to score the throw.
    PlayUntil(1018);
    const auto reported = Reported();
    ASSERT_EQ(reported.size(), 1u) << c.name;
    EXPECT_EQ(reported[0].EndTime, 1017) << c.name;
    EXPECT_EQ(reported[0].IsCompleted, c.caught) << c.name;
    EXPECT_EQ(bot->TotalPoints() > 0, c.caught) << c.name << ": the replay scores it as decided";
    EXPECT_FALSE(strategy->IsCycling()) << c.name;
  }
}

TEST_F(CustomBotTest, ABotThatAlwaysCatchesLandsEveryThrowUntilTheLastSeconds) {
  Build(Tables({{"Simple,1,1,1"}, {"Simple,1,1,2"}, {"Simple,1,1,3"}, {"Simple,1,1,4"}}, true, true), DuelType::Simple, {1}, 40);
  AnswerReports(10);
  Begin();
  PlayUntil(Start + 40);
  // 1002-1011, 1014-1023, 1026-1035 landed; the fourth, from 1038, is past 1037.
  const auto reported = Reported();
  ASSERT_EQ(reported.size(), 3u);
  for (const auto& action : reported) EXPECT_TRUE(action.IsCompleted) << action.StartTime;
  EXPECT_EQ(reported[1].StartTime, 1014);
  EXPECT_EQ(reported[2].EndTime, 1035);
  // Each landed throw uses up one row, so three of the four are gone and the fourth is untouched.
  EXPECT_EQ(strategy->UsedCustomActions().size(), 3u);
  EXPECT_EQ(bot->FishCount(), 3);
}

// A landed fish uses the only row, so the second throw finds none, logs the error and the bot
// stops after one report. A missed fish frees the row again: throws start at 1002, 1014 and 1026,
// and the one due at 1038 falls within 3 seconds of the finish at 1040, so the bot stops without
// an error.
TEST_F(CustomBotTest, AMissedFishLeavesItsRowForTheNextThrowAndNoRowLeftEndsTheBot) {
  struct Case {
    const char* name;
    bool botWins;
    size_t throws;
    bool logged;
    int32_t landed;
  };
  const Case cases[] = {
      {"landed: the one row is used up", true, 1, true, 1},
      {"missed: the row is used again", false, 3, false, 0},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the error count below does not include the one before.
    logWriter->Clear();
    Build(Tables({{"Simple,1,1,1"}}, true, c.botWins), DuelType::Simple, {1}, 40);
    AnswerReports(10);
    Begin();
    PlayUntil(Start + 40);
    EXPECT_EQ(Reported().size(), c.throws) << c.name;
    const auto errors = Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "No unused custom actions left!"), c.logged ? 1 : 0) << c.name;
    EXPECT_EQ(bot->FishCount(), c.landed) << c.name << ": the replay scores only what was landed";
    EXPECT_FALSE(strategy->IsCycling()) << c.name;
  }
}

TEST_F(CustomBotTest, InAMasterDuelTheBotFishesTheSlotWhereThePlayerLeadsByMost) {
  struct Case {
    const char* name;
    int32_t player1, player2, bot1, bot2;
    int16_t lure;
  };
  // The margin is the player's points less the bot's in one slot: 300 - 100 = 200 against 120 -
  // 100 = 20 picks lure 1. On equal margins the second slot is taken.
  const Case cases[] = {
      {"margin 200 against 20", 300, 120, 100, 100, 1},
      {"margin 0 against 20", 100, 120, 100, 100, 2},
      {"equal margins", 100, 100, 100, 100, 2},
  };
  for (const Case& c : cases) {
    // One row for each slot, so whichever lure the bot picks has a row to fish with.
    Build(Tables({{"Master,1,1,1"}, {"Master,1,2,1"}}), DuelType::Master, {1, 2});
    AnswerReports(10);
    PlayerCatches(1, c.player1);
    PlayerCatches(2, c.player2);
    bot->AddPoints(PointsEntry(1, 1, c.bot1, BoosterTypeEnum::None, false));
    bot->AddPoints(PointsEntry(2, 1, c.bot2, BoosterTypeEnum::None, false));
    Begin();
    PlayUntil(Start + 2);
    ASSERT_EQ(bot->Actions.size(), 1u) << c.name;
    EXPECT_EQ(bot->Actions.back().LureId, c.lure) << c.name;
    EXPECT_EQ(bot->Actions.back().FishId, c.lure) << c.name << ": the lure's fish";
  }
}

TEST_F(CustomBotTest, TheReportCarriesTheWholeThrowAndAFailedOneDoesNotStopTheBot) {
  struct Case {
    const char* name;
    ScriptedNetwork::Answer answer;
    bool failure;
  };
  // The first report gets the case's answer and later ones succeed. The two codes for a duel that
  // is gone or over are dropped quietly; the other code and the failed send each surface as one
  // unobserved task exception, and nothing reaches the error sink.
  const Case cases[] = {
      {"accepted", ScriptedNetwork::Ok(RAR::DuelBotRodPullResponse{}), false},
      {"duel not found", ScriptedNetwork::Code(Code::DuelNotFound), false},
      {"after the duel's finish", ScriptedNetwork::Code(Code::DuelRodPullAfterDuelFinished), false},
      {"not a custom duel", ScriptedNetwork::Code(Code::CanNotHandleBotRodsForDuel), true},
      {"not sent", ScriptedNetwork::Throw(std::make_exception_ptr(platform::InvalidOperationException("refused"))), true},
  };
  for (const Case& c : cases) {
    Build(Tables({{"Simple,1,1,1"}, {"Simple,1,1,2"}}, true, true), DuelType::Simple, {1}, 40);
    network->Push(c.answer);
    AnswerReports(5);
    unobserved.clear();
    sunk.clear();
    Begin();
    // The throw ends at 1011; the extra second gives its report time to be answered.
    PlayUntil(1012);
    const auto reported = Reported();
    ASSERT_GE(reported.size(), 1u) << c.name;
    EXPECT_EQ(reported[0].UserId, 77) << c.name;
    EXPECT_EQ(reported[0].DuelId, 42) << c.name;
    EXPECT_EQ(reported[0].StartTime, 1002) << c.name;
    EXPECT_EQ(reported[0].EndTime, 1011) << c.name;
    EXPECT_TRUE(reported[0].IsCompleted) << c.name;
    EXPECT_EQ(reported[0].FishId, 1) << c.name;
    EXPECT_EQ(unobserved.size(), c.failure ? 1u : 0u) << c.name;
    EXPECT_TRUE(sunk.empty()) << c.name;
    // The second throw runs from 1014 to 1023, so 1024 is late enough to see its report.
    PlayUntil(1024);
    EXPECT_EQ(Reported().size(), 2u) << c.name << ": the next throw still comes";
  }
}

TEST_F(CustomBotTest, AResumedDuelCountsItsStoredThrowsByTheirLengthPlusTheMinigame) {
  // Lengths of 5 s: with the 6 s mini-game, 11 s, only the first row's range;
  // a difference (1 s) would fall in the second row's.
  const std::vector<FishRow> rows = {{"Simple,1,1,1", 6, 10, 12, 4, 2}, {"Simple,1,1,2", 6, 0, 3, 4, 2}, {"Simple,1,1,3", 6, 3, 3, 2, 1}};
  // The single starting row accounts for the first stored throw, which leaves two to be matched
  // against the fish rows: 5 + 6 = 11 lies within 10 to 12.
  Build(Tables(rows, true, true, 1));
  AnswerReports(10);
  // The clock moves before the throws are loaded, so all three, the last ending at 1025, count as
  // already over.
  SetNow(Start + 30);
  // One scripted starting throw, then two the bot generated; all over.
  bot->SetAndProcessActions(
      {Stored(1, Start, Start + 9), Stored(1, Start + 12, Start + 17, 25), Stored(1, Start + 20, Start + 25, 25)});
  now = Start + 30;
  manager->OnDuelResumed();
  const auto& used = strategy->UsedCustomActions();
  ASSERT_EQ(used.size(), 2u);
  for (const auto& key : used) EXPECT_EQ(key.Index, 1) << "the first row, once for each stored throw";
  ASSERT_FALSE(bot->Actions.empty());
  EXPECT_EQ(bot->Actions.back().StartTime, Start + 30 + 4) << "the matched row's pause from now";
  // The largest int32_t: no clock time reaches it, so the replay cannot finish the throw before
  // the strategy sets a real end.
  EXPECT_EQ(bot->Actions.back().EndTime, 2147483647) << "the new throw stays open until its catch is decided";
}

TEST_F(CustomBotTest, TheBotFollowsDuelsOnlyFromTheFirstRoundUntilTheSceneUnloadsAndStopsAtTheResult) {
  Build(Tables({{"Simple,1,1,1"}, {"Simple,1,1,2"}}));
  AnswerReports(10);
  manager->OnDuelStarted();
  EXPECT_TRUE(strategy->IsCycling());
  manager->OnDuelResult();
  EXPECT_FALSE(strategy->IsCycling());
  // The start queues the first throw before any frame runs, so the size is compared with this
  // count and not with zero.
  const size_t queued = bot->Actions.size();
  PlayUntil(Start + 20);
  EXPECT_EQ(bot->Actions.size(), queued) << "no throw after the result";
  EXPECT_TRUE(Reported().empty()) << "nor a report";

  appEvents->TriggerLocationSceneUnloadingStart();
  // Emptied so that a throw left from the first duel does not stay in the replay when the duel is
  // started again.
  bot->Actions.clear();
  Begin();
  EXPECT_FALSE(strategy->IsCycling()) << "unsubscribed with the scene";
}

TEST_F(CustomBotTest, ADuelNotCustomOrWithoutANumberStartsNothing) {
  Build(Tables({{"Simple,1,1,1"}}, false));
  Begin();
  EXPECT_FALSE(strategy->IsCycling()) << "the schedule row is not custom";
  Build(Tables({{"Simple,1,1,1"}}));
  // Changed after the strategy is already listening, so this also shows that the number is not
  // fixed when the strategy is made.
  duel->CustomDuelId = 0;
  Begin();
  EXPECT_FALSE(strategy->IsCycling()) << "no custom number";
  EXPECT_TRUE(bot->Actions.empty());
}

TEST_F(CustomBotTest, WithoutLuresOrForAnUnknownLureTheBotFallsBackToLevelAndOrderOne) {
  Build(Tables({{"Simple,1,1,1"}}));
  AnswerReports(10);
  // Emptied after Build, so the inventory still holds lure 1 while the duel offers none. The bot
  // then works with lure 0, and each of its lookups logs an error and falls back.
  duel->AvailableLures = std::vector<int16_t>{};
  Begin();
  const auto errors = Errors();
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Custom bot could not find any available lures"), errors.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Custom bot could not find level for lure 0. Returning level 1"), errors.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(), "The lure with id 0 is not available"), errors.end());
  // No frame has run yet: the throw is queued by the start itself, from the row "Simple,1,1,1"
  // that the fallback to level and order 1 leads to.
  ASSERT_EQ(bot->Actions.size(), 1u) << "the first row of any lure";
}

}  // namespace
}  // namespace game::features::duels
