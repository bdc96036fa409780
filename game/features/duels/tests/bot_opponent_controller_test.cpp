// The bot's replay: every finished throw scored once, whether it ended
// before a resume or during the duel, and the status the opponent panel
// shows through a throw's life.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/features/duels/bot/bot_opponent_controller.h"
#include "game/features/duels/points/simple_points_processor.h"
#include "game/features/duels/tests/duels_fixture.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"

namespace game::features::duels {
namespace {

using testing::Throw;
using Op = Orvendal::Logger::CapturingLogWriter::Op;

// Every test begins with a Simple duel over lure 7 and a controller over the fixture's bot model.
// Throws are loaded into the model after the clock is set, because loading already scores those
// that are over at that moment; the ticks score the rest.
class BotOpponentControllerTest : public testing::DuelsTest {
 protected:
  void SetUp() override {
    DuelsTest::SetUp();
    Build();
    StartDuel(DuelType::Simple, {7});
    controller = std::make_unique<BotOpponentController>(bot);
  }
  // One tick at the given time, with no ticks in between, so a jump can pass several starts and
  // ends at once.
  void TickAt(double seconds) {
    SetRealNow(seconds);
    controller->Tick();
  }
  std::vector<std::string> PruneLines() const {
    std::vector<std::string> lines;
    for (auto& line : logWriter->Texts(Op::Debug))
      if (line.find("Bot pruned") != std::string::npos) lines.push_back(line);
    return lines;
  }

  std::unique_ptr<BotOpponentController> controller;
};

// In the first case the resume at 100 scores the throws that ended at 20 and 35, 30 + 40 = 70, and
// the tick at 120 adds 50. In the second, 40.5 points count as 40. In the third, loading scores 10
// and stops; the throw that ended at 35 waits behind the running one until 40, when both are
// scored, 10 + 20 + 30 = 60.
TEST_F(BotOpponentControllerTest, EveryFinishedThrowIsScoredOnceWhetherItEndedBeforeTheResumeOrDuringTheDuel) {
  struct Case {
    const char* name;
    int32_t restoredAt;
    std::vector<DuelRodThrowDTO> throws;
    int32_t afterRestore;
    // Each tick's time and the total after it.
    std::vector<std::pair<double, int32_t>> ticks;
  };
  const Case cases[] = {
      {"two throws over before the resume", 100,
       {Throw(7, 30, 10, 20), Throw(7, 40, 25, 35), Throw(7, 50, 90, 120)},
       70,
       {{100, 70}, {101, 70}, {120, 120}, {130, 120}}},
      {"a throw ending between the restore and the first tick", 100,
       {Throw(7, 30, 10, 20), Throw(7, 40.5, 50, 105)},
       30,
       {{106, 70}, {107, 70}}},
      // The loading stops at the running throw; the one after it, already
      // over, is the live replay's to score.
      {"a finished throw behind a running one", 37,
       {Throw(7, 10, 10, 20), Throw(7, 20, 15, 40), Throw(7, 30, 30, 35)},
       10,
       {{37, 10}, {40, 60}, {41, 60}}},
      {"a throw not landed is never scored", 100, {Throw(7, 30, 10, 20, false), Throw(7, 40, 50, 110, false)}, 0, {{100, 0}, {111, 0}}},
  };
  for (const Case& c : cases) {
    bot->Reset();
    StartDuel(DuelType::Simple, {7});
    SetNow(c.restoredAt);
    bot->SetAndProcessActions(c.throws);
    EXPECT_EQ(bot->TotalPoints(), c.afterRestore) << c.name;
    // A new controller for each case, so that nothing of the previous replay carries over.
    BotOpponentController replay{bot};
    for (const auto& [at, total] : c.ticks) {
      SetRealNow(at);
      replay.Tick();
      EXPECT_EQ(bot->TotalPoints(), total) << c.name << " at " << at;
    }
    // Whatever is left in the queue must end after the last tick; a finished throw still at the
    // front would be open to a second scoring.
    EXPECT_TRUE(bot->Actions.empty() || bot->Actions.front().EndTime > c.ticks.back().first) << c.name;
  }
}

// The times lie on both sides of the status changes: for a throw from 10 to 20, 10.05 still shows
// Thinks, 19.95 already shows the outcome, and 20.2 is back to Thinks. A throw with fish 0 has no
// outcome to show and stays at Thinks throughout.
TEST_F(BotOpponentControllerTest, AThrowShowsThinksAtItsStartFishingWhileItRunsAndItsOutcomeNearItsEnd) {
  struct Case {
    const char* name;
    DuelRodThrowDTO action;
    std::vector<std::pair<double, BotStatus>> timeline;
    int32_t total;
  };
  const Case cases[] = {
      {"landed", Throw(7, 30, 10, 20),
       {{5, BotStatus::Thinks}, {10.05, BotStatus::Thinks}, {12, BotStatus::Fishing}, {19.95, BotStatus::Caught},
        {20, BotStatus::Caught}, {20.2, BotStatus::Thinks}},
       30},
      {"escaped", Throw(7, 30, 10, 20, false),
       {{10, BotStatus::Thinks}, {15, BotStatus::Fishing}, {19.95, BotStatus::Escaped}, {20, BotStatus::Escaped},
        {21, BotStatus::Thinks}},
       0},
      {"no fish", Throw(0, 30, 10, 20, false),
       {{10, BotStatus::Thinks}, {15, BotStatus::Thinks}, {19.95, BotStatus::Thinks}, {20, BotStatus::Thinks}},
       0},
  };
  for (const Case& c : cases) {
    bot->Reset();
    StartDuel(DuelType::Simple, {7});
    SetNow(0);
    bot->SetAndProcessActions({c.action});
    BotOpponentController replay{bot};
    for (const auto& [at, status] : c.timeline) {
      SetRealNow(at);
      replay.Tick();
      EXPECT_EQ(bot->GetStatusData().Status, status) << c.name << " at " << at;
      // Both ends belong to the throw: on the tick at 20 it is still the current action, although
      // that same tick takes it off the queue.
      const bool running = at >= c.action.StartTime && at <= c.action.EndTime;
      EXPECT_EQ(bot->CurrentAction.has_value(), running) << c.name << " at " << at;
    }
    EXPECT_EQ(bot->TotalPoints(), c.total) << c.name;
  }
}

// At 22 the first throw is over and the second starts only at 25, so the lure has to come from the
// last throw begun and not from a running one.
TEST_F(BotOpponentControllerTest, TheCurrentThrowsLureIsTheBotsSelectedLure) {
  SetNow(0);
  auto first = Throw(7, 30, 10, 20);
  first.LureId = 7;
  auto second = Throw(8, 30, 25, 30);
  second.LureId = 8;
  bot->SetAndProcessActions({first, second});
  TickAt(12);
  EXPECT_EQ(bot->SelectedLureId().Value(), 7);
  EXPECT_EQ(bot->GetStatusData().Action->LureId, 7);
  TickAt(22);
  EXPECT_EQ(bot->SelectedLureId().Value(), 7) << "between throws the lure stays";
  TickAt(26);
  EXPECT_EQ(bot->SelectedLureId().Value(), 8);
}

TEST_F(BotOpponentControllerTest, PausedSecondsPutOffTheEndOfAThrow) {
  SetNow(0);
  bot->SetAndProcessActions({Throw(7, 30, 10, 20)});
  // Ten paused seconds move the end from 20 to 30, so the tick at 29.9 must still find the throw
  // queued and unscored.
  controller->timeInPause = 10;
  for (const double at : {20.0, 25.0, 29.9}) {
    TickAt(at);
    EXPECT_EQ(bot->TotalPoints(), 0) << at;
    EXPECT_EQ(bot->Actions.size(), 1u) << at;
  }
  TickAt(30);
  EXPECT_EQ(bot->TotalPoints(), 30);
  EXPECT_TRUE(bot->Actions.empty());
}

TEST_F(BotOpponentControllerTest, TheSameStatusOnManyTicksIsAnnouncedOnce) {
  SetNow(0);
  bot->SetAndProcessActions({Throw(7, 30, 10, 20), Throw(7, 30, 21, 30)});
  int changes = 0;
  const auto subscription = bot->StatusDataChanged.Add([&] { ++changes; });
  TickAt(10);  // Thinks: the first write after the initial no-status value
  EXPECT_EQ(changes, 1);
  TickAt(12);
  TickAt(13);
  TickAt(18);
  EXPECT_EQ(changes, 2) << "Fishing, once";
  TickAt(19.95);
  TickAt(20);
  EXPECT_EQ(changes, 3) << "Caught, once";
  // No tick falls between 20 and 22, so Caught changes straight to Fishing without a Thinks that
  // would add to the count.
  TickAt(22);
  TickAt(25);
  EXPECT_EQ(changes, 4) << "the next throw's Fishing, once";
}

TEST_F(BotOpponentControllerTest, ThrowsEndingInTheSameTickAreScoredInStartOrderWithOneLine) {
  SetNow(0);
  // Given out of order on purpose: the starts are 12, 5 and 11, and the scores must come out as
  // 30, 40, 50. All three are over by 19.5, so a single tick takes them.
  bot->SetAndProcessActions({Throw(7, 50, 12, 19), Throw(7, 30, 5, 10), Throw(7, 40, 11, 18)});
  TickAt(4);
  EXPECT_TRUE(PruneLines().empty()) << "no line for a tick that prunes nothing";
  TickAt(19.5);
  std::vector<int32_t> scored;
  for (const PointsEntry& entry : bot->GetPointsAs<SimplePointsProcessor>()->CaughtFishes()) scored.push_back(entry.Points);
  EXPECT_EQ(scored, (std::vector<int32_t>{30, 40, 50}));
  EXPECT_EQ(bot->TotalPoints(), 120);
  EXPECT_EQ(PruneLines(), (std::vector<std::string>{"[Duel] Bot pruned 3 actions"}));
}

TEST_F(BotOpponentControllerTest, ASurrenderShowsSurrenderedWithoutAThrow) {
  SetNow(0);
  bot->SetAndProcessActions({Throw(7, 30, 10, 20)});
  TickAt(12);
  ASSERT_EQ(bot->GetStatusData().Status, BotStatus::Fishing);
  // Called in the middle of a throw, to show that surrendering also clears the action from the
  // status and does not wait for the throw to end.
  controller->Surrender();
  EXPECT_EQ(bot->GetStatusData().Status, BotStatus::Surrendered);
  EXPECT_FALSE(bot->GetStatusData().Action.has_value());
}

TEST_F(BotOpponentControllerTest, TheFactoryMakesANewControllerForEachRunOverTheModelItIsGiven) {
  platform::di::DiContainer container;
  container.BindFactory<BotOpponentController::Factory>().Binding().AsSingle();
  const auto factory = container.Resolve<BotOpponentController::Factory>();
  const auto first = factory->Create(bot);
  EXPECT_NE(factory->Create(bot), first);
  SetNow(0);
  bot->SetAndProcessActions({Throw(7, 30, 10, 20)});
  // The same address, not equal contents: the controller works on the model's own queue, so throws
  // added to the model later reach it.
  EXPECT_EQ(&first->Actions(), &bot->Actions);
  // The clock is moved by hand because TickAt would tick the fixture's controller instead of this
  // one.
  SetNow(20);
  first->Tick();
  EXPECT_EQ(bot->TotalPoints(), 30);
}

}  // namespace
}  // namespace game::features::duels
