// The scripted tutorial duels: the player's throws as the tracker records
// them, and the bot's answer to each, replayed and scored by the bot's
// controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/duels/bot/bot_opponent_controller.h"
#include "game/features/duels/bot/player_duel_actions_tracker.h"
#include "game/features/duels/bot/tutorial_bot_input_strategy.h"
#include "game/features/duels/duel_state_tutorial_bot_duels_strategy.h"
#include "game/features/duels/tests/bot_fixture.h"
#include "libs/foundation/custom_random.h"

namespace game::features::duels {
namespace {

using nlohmann::json;
using Orvendal::Common::CustomRandom;
using player_state::BoosterTypeEnum;
using Draw = CustomRandom::Draw;

// Builds one row of the tutorial table. The catch-time bounds make a half-open range: 2 and 5
// allow a delay of 2, 3 or 4, while 1 and 2 leave only 1. The score bounds are the same in every
// row, and the totals the tests expect come from `ExpectedPoints`, not from them.
json TutorialRow(int key, int rank, int minDelay, int maxDelay, json effects = json::array()) {
  return {{"key", std::to_string(key)},
          {"values",
           {{"BoosterEffects", std::move(effects)},
            {"BotRank", rank},
            {"BotFishCaughtTimeMin", minDelay},
            {"BotFishCaughtTimeMax", maxDelay},
            {"BotFishScoreMin", 10},
            {"BotFishScoreMax", 50},
            {"BoostersReturn", true},
            {"BotWinsInDraw", false}}}};
}

// Plays a throw as `Receive`, then `Land` or `Lose`, then `TickAt` where the status or score
// matters. Each helper sets the clock before it raises its event, because the recorded start and
// end times are taken from that clock.
class TutorialBotTest : public testing::BotInputTest {
 protected:
  void SetUp() override {
    BotInputTest::SetUp();
    // The two rows differ in rank and delays, so a test can tell from either which one was read.
    Build(json::array({TutorialRow(1, 3, 2, 5), TutorialRow(2, 6, 1, 2)}));
  }
  // The order follows the dependencies: models, then the duel, then the tracker that takes the
  // duel, then the strategy that takes the tracker. A second call replaces the tracker, strategy
  // and controller, which lets one test go through several tables.
  void Build(json rows) {
    BuildModels({{"TutorialDuelGSI", {{"rows", std::move(rows)}}}});
    StartDuel(DuelType::Simple, {7});
    duel->DuelId = 42;
    duel->PlayerModel->SelectLure(7);
    tracker = std::make_shared<PlayerDuelActionsTracker>(duel, fishing, boosters);
    strategy = std::make_shared<TutorialBotInputStrategy>(tutorial, Facade(), tracker, bot);
    controller = std::make_unique<BotOpponentController>(bot);
  }
  // The strategy answers the tracker's events, so both have to run. `Start` also reads the row and
  // sets the bot's rank, so the rows and the count of won duels must be in place before this call.
  void Begin() {
    tracker->StartTracking();
    strategy->Start();
  }
  // The player's fish is received at `at`: the mini-game is over and the cast known.
  void Receive(int32_t at, int64_t throwId, int16_t fishId = 7) {
    SetNow(at);
    duel->ThrowId = throwId;
    fishing->FishData.ItemId = fishId;
    fishing->FishData.TotalHealth = 55.9f;
    fishing->FishData.Weight = 12;
    fishing->FishData.GoldReward = 30;
    fishing->FishData.Points = 140;
    // Raised last, since the cast record is filled from the throw id and fish data set above.
    fishing->FishReceived();
  }
  void Land(int32_t at) {
    SetNow(at);
    fishing->FishPulledUp();
  }
  void Lose(int32_t at) {
    SetNow(at);
    fishing->FishEscaped();
  }
  void TickAt(int32_t at) {
    SetNow(at);
    controller->Tick();
  }

  std::shared_ptr<PlayerDuelActionsTracker> tracker;
  std::shared_ptr<TutorialBotInputStrategy> strategy;
  std::unique_ptr<BotOpponentController> controller;
};

TEST_F(TutorialBotTest, TheTrackerRecordsAThrowFromTheReceivedFishToItsPull) {
  SetBooster(BoosterTypeEnum::Weight, true);
  SetBooster(BoosterTypeEnum::Speed, true);
  SetBooster(BoosterTypeEnum::Luck, false);
  std::vector<std::string> events;
  std::vector<DuelRodThrowDTO> seen;
  // The handlers store copies, so `seen[0]` keeps the record as it was before the cast's fields
  // were filled in.
  const auto a = tracker->MinigameFinished.Add([&](DuelRodThrowDTO& action) {
    events.push_back("MinigameFinished");
    seen.push_back(action);
  });
  const auto b = tracker->RodCasted.Add([&](DuelRodThrowDTO& action) {
    events.push_back("RodCasted");
    seen.push_back(action);
  });
  const auto c = tracker->RodPulled.Add([&](DuelRodThrowDTO& action) {
    events.push_back("RodPulled");
    seen.push_back(action);
  });
  tracker->StartTracking();
  Receive(1000, 11);
  ASSERT_EQ(events, (std::vector<std::string>{"MinigameFinished", "RodCasted"}));
  EXPECT_EQ(seen[0].DuelId, 42);
  EXPECT_EQ(seen[0].StartTime, 1000);
  EXPECT_EQ(seen[0].Id, 0) << "the cast is not known yet";
  EXPECT_EQ(seen[0].FishId, 0);
  // This reference points into `seen`, whose next `push_back` may move the elements. It is read
  // only before `Land` adds another record.
  const DuelRodThrowDTO& cast = seen[1];
  EXPECT_EQ(cast.Id, 11);
  EXPECT_EQ(cast.FishId, 7);
  EXPECT_EQ(cast.HP, 55) << "the total health truncated";
  EXPECT_EQ(cast.Weight, 12);
  EXPECT_EQ(cast.Gold, 30);
  EXPECT_EQ(cast.Points, 140);
  EXPECT_EQ(cast.LureId, 7);
  EXPECT_EQ(cast.Boosters, static_cast<BoosterTypeEnum>(1 | 4)) << "the active ones only";
  Land(1012);
  EXPECT_TRUE(seen.back().IsCompleted);
  EXPECT_EQ(seen.back().EndTime, 1012);

  Receive(1020, 12);
  // An escape raises `RodPulled` as well; only `IsCompleted` tells it from a landed fish.
  Lose(1025);
  EXPECT_FALSE(seen.back().IsCompleted);
  EXPECT_EQ(seen.back().EndTime, 1025);
  EXPECT_EQ(seen.back().Id, 12);

  SetBooster(BoosterTypeEnum::Weight, false);
  SetBooster(BoosterTypeEnum::Speed, false);
  Receive(1030, 13);
  ASSERT_TRUE(seen.back().Boosters.has_value()) << "present even when none is active";
  EXPECT_EQ(*seen.back().Boosters, BoosterTypeEnum::None);

  tracker->StopTracking();
  // A whole throw is played after the stop, so neither its cast nor its pull may add an event.
  const size_t before = events.size();
  Receive(1040, 14);
  Land(1045);
  EXPECT_EQ(events.size(), before);
}

TEST_F(TutorialBotTest, TheBotStartsARandomFewSecondsAfterTheCastAndMovesThePlayersStartAlike) {
  // These are all the values the first row's range of 2 to 5 can give.
  for (const int32_t delay : {2, 3, 4}) {
    bot->Actions.clear();
    Begin();
    DuelRodThrowDTO playerThrow;
    // The record is passed by reference and this handler is added after the strategy has started,
    // so the copy shows the start the strategy has already moved.
    const auto seen = tracker->RodCasted.Add([&](DuelRodThrowDTO& action) { playerThrow = action; });
    // A single scripted number is enough: the cast draws the start delay, and the end is drawn
    // only at the pull.
    CustomRandom::Script script({}, {delay});
    Receive(1000, 11);
    EXPECT_EQ(script.Draws(), (std::vector<Draw>{{true, 2, 5}})) << "the row's range, its end excluded";
    // An assertion that stops the test, because `front()` on an empty container is undefined.
    ASSERT_EQ(bot->Actions.size(), 1u);
    const DuelRodThrowDTO& botThrow = bot->Actions.front();
    EXPECT_EQ(botThrow.StartTime, 1000 + delay);
    EXPECT_EQ(playerThrow.StartTime, 1000 + delay);
    EXPECT_EQ(botThrow.DuelId, 42);
    EXPECT_EQ(botThrow.EndTime, 2147483647) << "open until the player's pull";
    EXPECT_EQ(botThrow.Id, 11);
    EXPECT_EQ(botThrow.FishId, 7);
    EXPECT_EQ(botThrow.HP, 55);
    EXPECT_EQ(botThrow.LureId, 7);
    EXPECT_EQ(botThrow.Boosters, BoosterTypeEnum::None) << "the row has no booster effects";
    strategy->Stop();
    tracker->StopTracking();
  }
}

TEST_F(TutorialBotTest, StartingReadsTheRowOfTheNextTutorialDuelForTheBotsRank) {
  Begin();
  EXPECT_EQ(bot->Rank(), 3);
  strategy->Stop();
  // One won duel moves the choice from the row with key 1 to the row with key 2, so the rank goes
  // from 3 to 6 at the next start.
  userInventory->SetMasterDuelsWon(1);
  Begin();
  EXPECT_EQ(bot->Rank(), 6);
  CustomRandom::Script script({}, {1});
  Receive(1000, 11);
  EXPECT_EQ(script.Draws(), (std::vector<Draw>{{true, 1, 2}}));
}

TEST_F(TutorialBotTest, AnEscapedFishGivesAnEscapedBotThrowThatScoresNothing) {
  Begin();
  // Not zero, so that the total of 0 at the end comes from the escape and not from a lack of
  // points.
  bot->ExpectedPoints = 80;
  // The first number delays the start to 1002, the second the end to 1010 + 3 = 1013. The ticks
  // below fall inside the throw, at its end and just after it, when the throw is removed.
  CustomRandom::Script script({}, {2, 3});
  Receive(1000, 11);
  Lose(1010);
  ASSERT_EQ(bot->Actions.size(), 1u);
  EXPECT_FALSE(bot->Actions.front().IsCompleted);
  EXPECT_EQ(bot->Actions.front().EndTime, 1013);
  TickAt(1005);
  EXPECT_EQ(bot->GetStatusData().Status, BotStatus::Fishing);
  TickAt(1013);
  EXPECT_EQ(bot->GetStatusData().Status, BotStatus::Escaped);
  TickAt(1014);
  EXPECT_EQ(bot->TotalPoints(), 0);
  EXPECT_TRUE(bot->Actions.empty());
}

TEST_F(TutorialBotTest, TheSpeedBoosterEffectOfTheRowEndsTheBotsThrowLater) {
  struct Case {
    const char* name;
    json effects;
    bool speed;
    int32_t end;
    BoosterTypeEnum botBoosters;
  };
  // The extra 3 seconds need both Speed on the player's throw and the row's "Boosters,3,3" entry:
  // 1010 + 4 + 3 = 1017, against 1014 otherwise. The bot's own boosters follow the row alone:
  // Weight when it lists an effect, None when it lists none, even if the player has Speed.
  const Case cases[] = {
      {"speed with its effect", json::array({"Boosters,1,2", "Boosters,3,3"}), true, 1010 + 4 + 3, BoosterTypeEnum::Weight},
      {"no speed on the player's throw", json::array({"Boosters,3,3"}), false, 1010 + 4, BoosterTypeEnum::Weight},
      {"speed without an effect for it", json::array({"Boosters,1,2"}), true, 1010 + 4, BoosterTypeEnum::Weight},
      {"no effects", json::array(), true, 1010 + 4, BoosterTypeEnum::None},
  };
  for (const Case& c : cases) {
    // Rebuilt before `Begin`, as the strategy reads its row when it starts.
    Build(json::array({TutorialRow(1, 3, 2, 5, c.effects)}));
    SetBooster(BoosterTypeEnum::Speed, c.speed);
    Begin();
    CustomRandom::Script script({}, {2, 4});
    Receive(1000, 11);
    Land(1010);
    ASSERT_EQ(bot->Actions.size(), 1u) << c.name;
    EXPECT_EQ(bot->Actions.front().EndTime, c.end) << c.name;
    EXPECT_EQ(bot->Actions.front().Boosters, c.botBoosters) << c.name;
    strategy->Stop();
    tracker->StopTracking();
  }
}

TEST_F(TutorialBotTest, ALandedBotFishScoresThePreviousPullsBotPointsZeroBeforeAnyAcrossDuels) {
  Begin();
  // Two numbers for each of the three throws, one for the start and one for the end.
  CustomRandom::Script script({}, {2, 2, 2, 2, 2, 2});
  Receive(1000, 11);
  Land(1010);
  // The pull reply's bot points arrive after the pull-up event.
  bot->ExpectedPoints = 35;
  // The bot's throw ends at 1010 + 2 = 1012, so this tick scores it. It took its points at `Land`,
  // when they were still 0, and the 35 set since then waits for the next pull.
  TickAt(1013);
  EXPECT_EQ(bot->TotalPoints(), 0) << "no pull reply before the first catch";

  Receive(1020, 12);
  Land(1030);
  // Set after `Land`, so the second throw still scores 35 and the 50 is left for the third.
  bot->ExpectedPoints = 50;
  TickAt(1033);
  EXPECT_EQ(bot->TotalPoints(), 35);
  strategy->Stop();
  tracker->StopTracking();

  // The next duel: the sides are reset, the bot model keeps its last bot points.
  bot->Reset();
  player->Reset();
  // Only the duel is started anew, without `Build`, so the same strategy and bot carry the 50
  // over. The total is 50 and not 85 because the reset cleared the 35.
  StartDuel(DuelType::Simple, {7});
  Begin();
  Receive(1100, 21);
  Land(1110);
  TickAt(1113);
  EXPECT_EQ(bot->TotalPoints(), 50);
}

TEST_F(TutorialBotTest, EachPlayerThrowGetsOneBotThrowAndStoppingEndsTheAnswers) {
  Begin();
  // The first throw runs from 1002 to 1012, the second from 1011 + 3 = 1014 to 1020 + 3 = 1023.
  // The second fish is received at 1011, one second before the first bot throw ends.
  CustomRandom::Script script({}, {2, 2, 3, 3});
  Receive(1000, 11);
  Land(1010);
  Receive(1011, 12);
  ASSERT_EQ(bot->Actions.size(), 2u) << "the first is still to end: a new one is queued behind it";
  EXPECT_EQ(bot->Actions[0].Id, 11);
  EXPECT_EQ(bot->Actions[0].EndTime, 1012);
  EXPECT_EQ(bot->Actions[1].Id, 12);
  EXPECT_EQ(bot->Actions[1].StartTime, 1014);
  Land(1020);
  EXPECT_EQ(bot->Actions[0].EndTime, 1012) << "the pull went to its own throw";
  EXPECT_EQ(bot->Actions[1].EndTime, 1023);
  // The tracker is left running, so the missing answer is due to the stopped strategy alone.
  strategy->Stop();
  Receive(1030, 13);
  EXPECT_EQ(bot->Actions.size(), 2u);
}

}  // namespace
}  // namespace game::features::duels

namespace game::features::duels {
namespace {

// The companion of the scripted duels' state runs the bot and the tracker
// it follows from the state's entry to its exit.
TEST_F(TutorialBotTest, TheBotCompanionRunsTheBotAndTheTrackerFromTheDuelsEntryToItsExit) {
  // `Begin` is not called here: the companion has to start both the tracker and the strategy
  // itself.
  DuelStateTutorialBotDuelsStrategy companion(strategy, tracker, tutorial);
  const auto answered = [&](int32_t at, int64_t throwId) {
    // Compares counts instead of expecting a fixed number, because no tick removes the earlier
    // answers from the queue.
    const size_t before = bot->Actions.size();
    Receive(at, throwId);
    Land(at + 5);
    return bot->Actions.size() > before;
  };
  EXPECT_FALSE(answered(1000, 1)) << "before the entry";
  companion.Entry();
  EXPECT_TRUE(answered(1010, 2));
  companion.Exit();
  EXPECT_FALSE(answered(1020, 3)) << "after the exit";
  companion.Entry();
  EXPECT_TRUE(answered(1030, 4)) << "the next duel's entry starts them again";
  companion.Exit();
}

}  // namespace
}  // namespace game::features::duels
