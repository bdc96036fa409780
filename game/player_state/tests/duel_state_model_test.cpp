// The duel's state: its timings on the game clock and the countdown pause,
// its lure slots, the standing of the two sides, the reset that a resumed
// duel survives and the every-frame IsInDuel.
#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "libs/foundation/custom_date.h"
#include "platform/system/device_clock.h"
#include "shared_model/protocol/request_and_response/duel_records.h"

namespace game::player_state::testing {
namespace {

using Orvendal::Common::CustomDate;
using player_state::BattleState;
namespace RAR = ::Common::Protocol::RequestAndResponse;
namespace Data = ::Common::Protocol::Data;
namespace Enums = ::Common::Base::Types::Enums;

class DuelStateModelTest : public PlayerStateTest {
 protected:
  DuelStateModelTest() { rules->duelDurations.try_emplace(Enums::DuelType::Simple, 60); }

  void Wait(int seconds) { clock->Advance(platform::TimeSpan::FromSeconds(seconds)); }

  static Data::DuelDTO ResumedDuel(std::optional<std::vector<int16_t>> lures) {
    Data::DuelDTO duel;
    duel.DuelId = 77;
    duel.DuelType = Enums::DuelType::Simple;
    duel.DuelState = Enums::DuelStateEnum::Started;
    duel.DuelDuration = 90;
    duel.DuelElapsedDuration = 40;
    duel.Opponent = std::make_shared<Data::DuelBotDTO>();
    duel.Opponent->BotId = 9;
    duel.DuelLures = std::move(lures);
    return duel;
  }

  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>();
  platform::ScopedDeviceClock scopedClock{clock};
  std::shared_ptr<player_state::testing::FakeDuelParticipantModel> player = std::make_shared<player_state::testing::FakeDuelParticipantModel>(1);
  std::shared_ptr<player_state::testing::FakeDuelParticipantModel> bot = std::make_shared<player_state::testing::FakeDuelParticipantModel>(2);
  std::shared_ptr<testing::FakeGameRulesBalancing> rules = std::make_shared<testing::FakeGameRulesBalancing>();
  DuelStateModel model{player, bot, rules};
};

TEST_F(DuelStateModelTest, Duel) {
  EXPECT_EQ(player->opponent.lock(), bot);
  EXPECT_EQ(bot->opponent.lock(), player);

  // A reply shorter than the balanced duration shows the countdown to the balanced end.
  model.DuelType = Enums::DuelType::Simple;
  struct TimingCase {
    int32_t duration, finish, projected;
  };
  for (const TimingCase& c : {TimingCase{45, 45, 60}, {90, 90, 90}, {60, 60, 60}}) {
    RAR::DuelStartResponse reply;
    reply.DuelDuration = c.duration;
    model.StartDuel(reply);
    EXPECT_EQ(model.StartTime, CustomDate::Now());
    EXPECT_EQ(model.FinishTime - model.StartTime, c.finish) << c.duration;
    EXPECT_EQ(model.ProjectedFinishTime - model.StartTime, c.projected) << c.duration;
  }

  // No last duel: only the flag is written.
  model.SetLastDuelInfo(nullptr);
  EXPECT_FALSE(model.LastDuelWasNotFinished);
  EXPECT_EQ(model.CurrentDuelState.Value(), Enums::DuelStateEnum::Started);

  // A one-slot duel writes past-the-end origins into its only slot.
  RAR::DuelOpponentFindResponse found;
  found.DuelId = 5;
  found.Opponent = std::make_shared<Data::DuelBotDTO>();
  found.Opponent->BotId = 2;
  model.FindOpponent(found);
  EXPECT_EQ(model.CurrentDuelState.Value(), Enums::DuelStateEnum::Init);
  model.AddLure(7, 5);
  EXPECT_EQ(model.AvailableLures, (std::vector<int16_t>{7}));
  model.UpdateAvailableLures();
  EXPECT_EQ(player->selectedLure, 7);
  EXPECT_EQ(bot->availableLures, (std::vector<int16_t>{7}));

  // A slot index below 0 is refused and nothing is written.
  struct LureCase {
    std::optional<std::vector<int16_t>> lures;
    int32_t origin;
  };
  for (const LureCase& c : {LureCase{std::nullopt, 0}, {std::vector<int16_t>{}, 3}, {std::vector<int16_t>{3, 4}, -1}}) {
    model.AvailableLures = c.lures;
    EXPECT_THROW(model.AddLure(8, c.origin), platform::IndexOutOfRangeException) << c.origin;
    EXPECT_EQ(model.AvailableLures, c.lures);
  }

  // No slot to choose from: both sides get none and nothing is selected.
  model.AvailableLures = std::vector<int16_t>{};
  player->calls.clear();
  model.UpdateAvailableLures();
  EXPECT_EQ(player->calls, Strings{"SetAvailableLures 0"});
  EXPECT_TRUE(bot->availableLures.empty());

  // Standing: equal totals, 0 to 0 included, are a draw for both.
  player->winning.SetValue(BattleState::Lose);
  model.InitializePoints();
  EXPECT_EQ(player->winning.Value(), BattleState::Draw);
  EXPECT_EQ(bot->winning.Value(), BattleState::Draw);
  struct PointsCase {
    int32_t player, bot;
    BattleState playerState, botState;
  };
  for (const PointsCase& c : {PointsCase{5, 3, BattleState::Win, BattleState::Lose},
                              {5, 8, BattleState::Lose, BattleState::Win},
                              {8, 8, BattleState::Draw, BattleState::Draw}}) {
    player->points.SetValue(c.player);
    bot->points.SetValue(c.bot);
    EXPECT_EQ(player->winning.Value(), c.playerState) << c.player << ":" << c.bot;
    EXPECT_EQ(bot->winning.Value(), c.botState) << c.player << ":" << c.bot;
  }

  // Two countdown pauses of 5 s and 3 s: the latest one counts.
  model.SetDuelCountdownPause(true);
  Wait(5);
  model.SetDuelCountdownPause(false);
  EXPECT_EQ(model.PauseDuration(), 5);
  Wait(10);
  model.SetDuelCountdownPause(true);
  Wait(2);
  EXPECT_EQ(model.PauseDuration(), 2) << "read while paused";
  Wait(1);
  model.SetDuelCountdownPause(false);
  Wait(4);
  EXPECT_EQ(model.PauseDuration(), 3);
  EXPECT_EQ(model.PauseStartTime, 0);

  // A resumed duel started 40 s ago survives the reset until it is finished.
  const int32_t now = CustomDate::Now();
  const Data::DuelDTO resumed = ResumedDuel(std::vector<int16_t>{4});
  model.SetLastDuelInfo(&resumed);
  EXPECT_EQ(model.StartTime, now - 40);
  EXPECT_EQ(model.FinishTime, now + 50);
  EXPECT_EQ(model.PauseDuration(), 0);
  EXPECT_TRUE(model.IsDuelUiActive.Value());
  EXPECT_EQ(player->selectedLure, 4);
  model.ResetDuel();
  EXPECT_EQ(model.DuelId, 77);
  EXPECT_EQ(model.DuelType, Enums::DuelType::Simple);
  model.LastDuelWasNotFinished = false;
  model.ResetDuel();
  EXPECT_EQ(model.DuelId, 0);
  EXPECT_EQ(model.DuelType, Enums::DuelType::None);
  EXPECT_EQ(player->calls.back(), "Reset");
  EXPECT_EQ(model.CurrentDuelState.Value(), Enums::DuelStateEnum::Started) << "the state is kept";

  // The cancelled duel is the bot's, with the rank the server sent.
  RAR::DuelCancelResponse cancelled;
  cancelled.Rank = 12;
  model.CancelDuel(cancelled);
  EXPECT_FALSE(model.LocalPlayerWon());
  ASSERT_EQ(model.FinishData.Rewards.size(), 1u);
  EXPECT_EQ(model.FinishData.Rewards[0].Type, Enums::ItemType::Personal);
  EXPECT_EQ(model.FinishData.Rewards[0].Id, 11);
  EXPECT_EQ(model.FinishData.Rewards[0].Value, 12);

  // IsInDuel is polled once per frame: it follows the state at the next frame.
  model.CurrentDuelState.SetValue(Enums::DuelStateEnum{});
  engine.Step();
  std::vector<bool> seen;
  auto subscription = model.IsInDuel().Subscribe([&](bool value) { seen.push_back(value); });
  struct Case {
    Enums::DuelStateEnum state;
    bool inDuel;
  };
  for (const Case& c : {Case{Enums::DuelStateEnum::Init, false}, {Enums::DuelStateEnum::LureSelected, true},
                        {Enums::DuelStateEnum::Started, true}, {Enums::DuelStateEnum::Finished, false},
                        {Enums::DuelStateEnum::Locked, true}}) {
    const bool before = model.IsInDuel().Value();
    model.CurrentDuelState.SetValue(c.state);
    EXPECT_EQ(model.IsInDuel().Value(), before) << "not before the frame";
    engine.Step();
    EXPECT_EQ(model.IsInDuel().Value(), c.inDuel) << static_cast<int>(c.state);
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true})) << "only changes";
  subscription->Dispose();
}

}  // namespace
}  // namespace game::player_state::testing
