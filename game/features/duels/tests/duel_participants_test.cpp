/*
 * Checks the player's and the bot's sides of a duel: how finished throws become points, what
 * identity and status they report, and what a reset clears. SetUp builds both sides and starts a
 * Simple duel with lure 7, so a test that needs Master points has to start or initialize the duel
 * again. Throws go in with a start and an end time, the clock is set by hand, and the totals are
 * read back from the side. The last test puts a duel state model over the same two sides and
 * follows the standing from their totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/duels/points/master_points_processor.h"
#include "game/features/duels/points/simple_points_processor.h"
#include "game/features/duels/tests/duels_fixture.h"
#include "game/networking/local_user_data.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"

namespace game::features::duels {
namespace {

using testing::Throw;
namespace Enums = ::Common::Base::Types::Enums;
namespace Data = ::Common::Protocol::Data;

class DuelParticipantsTest : public testing::DuelsTest {
 protected:
  void SetUp() override {
    DuelsTest::SetUp();
    Build();
    StartDuel(DuelType::Simple, {7});
  }
};

TEST_F(DuelParticipantsTest, PastThrowsAreCreditedInStartOrderUpToTheFirstStillRunning) {
  struct Case {
    const char* name;
    int32_t now;
    std::vector<DuelRodThrowDTO> throws;
    int32_t total, count;
  };
  // Halves are the subtle case: 57.5 rounds to 58 and 56.5 to 56, giving 114. Rounding halves up
  // would give 58 + 57 = 115, and summing before rounding would give 114 too, so the two throws
  // test the tie rule rather than where rounding happens.
  const Case cases[] = {
      // Given out of order: sorted, the pass stops at B, so the finished C waits.
      {"stops at a running throw", 37,
       {Throw(7, 30, 30, 35), Throw(7, 20, 15, 40, false), Throw(7, 10, 10, 20)}, 10, 1},
      {"an end equal to now is over", 20, {Throw(7, 10, 10, 20)}, 10, 1},
      {"a throw not landed is skipped", 50, {Throw(7, 10, 10, 20, false), Throw(7, 4, 21, 30)}, 4, 1},
      {"halves to even", 100, {Throw(7, 57.5, 10, 20), Throw(7, 56.5, 21, 30)}, 58 + 56, 2},
      {"nothing to replay", 100, {}, 0, 0},
  };
  for (const Case& c : cases) {
    // Reset drops the points object, so StartDuel must follow before anything is replayed. Without
    // the pair, totals would carry over from one case to the next.
    player->Reset();
    StartDuel(DuelType::Simple, {7});
    SetNow(c.now);
    player->ProcessPastActions(c.throws);
    EXPECT_EQ(player->TotalPoints(), c.total) << c.name;
    EXPECT_EQ(player->FishCount(), c.count) << c.name;
    for (const PointsEntry& entry : player->GetPointsAs<SimplePointsProcessor>()->CaughtFishes()) {
      // Replayed throws are marked as not being user actions, which tells them apart from a catch
      // made live.
      EXPECT_FALSE(entry.IsUserAction) << c.name;
    }
  }
}

TEST_F(DuelParticipantsTest, TheBotQueuesEveryThrowInStartOrderAndCreditsOnlyThoseOver) {
  SetNow(37);
  bot->SetAndProcessActions({Throw(7, 30, 30, 35), Throw(7, 20, 15, 40, false), Throw(7, 10, 10, 20)});
  EXPECT_EQ(bot->TotalPoints(), 10);
  std::vector<int32_t> starts;
  for (const DuelRodThrowDTO& action : bot->Actions) starts.push_back(action.StartTime);
  EXPECT_EQ(starts, (std::vector<int32_t>{10, 15, 30}));
  // At 37 the throw from 10 to 20 is over, while the one from 15 to 40 still runs. The replay
  // count therefore stays at 1, although all three throws are queued.
  EXPECT_EQ(bot->ReplayedActions, 1u);
}

TEST_F(DuelParticipantsTest, TheBotsStatusIsAnnouncedOnlyWhenItChanges) {
  int changes = 0;
  const auto subscription = bot->StatusDataChanged.Add([&] { ++changes; });
  bot->SetStatusData({BotStatus::Fishing, Throw(7, 10, 10, 20)});
  // The status is compared without its throw: a second Fishing with fish 8 neither raises the
  // event nor replaces the stored throw of fish 7.
  bot->SetStatusData({BotStatus::Fishing, Throw(8, 30, 21, 30)});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(bot->GetStatusData().Action->FishId, 7) << "the same status keeps its throw";
  bot->SetStatusData({BotStatus::Caught, std::nullopt});
  EXPECT_EQ(changes, 2);

  Data::DuelBotDTO record;
  record.BotId = 9;
  record.Name = "Bot";
  record.Rank = 120;
  record.Difficulty = Enums::BotDifficultyEnum::Hard;
  record.AvatarId = 3;
  record.CountryId = 4;
  bot->UpdateWithData(record);
  EXPECT_EQ(bot->Id(), 9);
  EXPECT_EQ(bot->Name(), "Bot");
  EXPECT_EQ(bot->Rank(), 120);
  EXPECT_EQ(bot->Difficulty(), Enums::BotDifficultyEnum::Hard);
  EXPECT_EQ(bot->AvatarId(), 3);
  EXPECT_EQ(bot->CountryId(), 4);
}

TEST_F(DuelParticipantsTest, EmptySlotsHoldEachSidesPlaceholderRod) {
  // SetUp has already built the sides and started a Simple duel, so this second Build needs its
  // own StartDuel.
  Build({}, 5, 0, {{"RodGSI", services::balancing::testing::ShippedRows("RodGSI", {})}});
  StartDuel(DuelType::Master, {7, 8});
  for (const auto& [lure, slot] : bot->AvailableFishes()) {
    EXPECT_EQ(slot->Value(), PointsEntry(lure, 1, 0, BoosterTypeEnum::None, false)) << "the first rod of the list";
  }
  // No rod is equipped here.
  EXPECT_EQ(FindSlot(player->AvailableFishes(), 8)->Value().RodId, 0);
  EXPECT_EQ(player->AvailableFishes().front().first, 7) << "slots keep the duel's lure order";
}

TEST_F(DuelParticipantsTest, AskingForTheOtherKindOfPointsLogsAndGivesNone) {
  EXPECT_EQ(player->GetPointsAs<MasterPointsProcessor>(), nullptr);
  // The error is checked before the matching request below, so exactly one message comes from
  // asking for the wrong kind.
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Incorrect duel type for MasterPointsProcessor!"}));
  EXPECT_NE(player->GetPointsAs<SimplePointsProcessor>(), nullptr);

  StartDuel(DuelType::Master, {7, 8});
  EXPECT_NE(bot->GetPointsAs<MasterPointsProcessor>(), nullptr);
  EXPECT_EQ(bot->GetPointsAs<SimplePointsProcessor>(), nullptr);
}

TEST_F(DuelParticipantsTest, ThePlayersIdentityIsTheInventorys) {
  using Personal = Enums::PersonalItemType;
  EXPECT_EQ(player->AvatarId(), 0);
  EXPECT_EQ(player->CountryId(), 0);
  EXPECT_EQ(player->Rank(), 0);
  inventory->items[{player_state::ItemType::Personal, static_cast<int16_t>(Personal::Rank)}] = 140;
  inventory->items[{player_state::ItemType::Personal, static_cast<int16_t>(Personal::CountryId)}] = 5;
  // Writing the player's rank has no effect on what is read: 140 still comes from the inventory,
  // and an item that is absent there reads as 0.
  player->SetRank(300);
  EXPECT_EQ(player->Rank(), 140);
  EXPECT_EQ(player->CountryId(), 5);
  EXPECT_EQ(player->AvatarId(), 0);
  EXPECT_TRUE(player->IsLocalPlayer());
  userData->SetUserId(42);
  EXPECT_EQ(player->Id(), 42);

  // The bot's rank is its own to write.
  bot->SetRank(300);
  EXPECT_EQ(bot->Rank(), 300);
  EXPECT_FALSE(bot->IsLocalPlayer());
}

TEST_F(DuelParticipantsTest, ResetDropsThePointsTheLureAndTheStanding) {
  player->SelectLure(7);
  player->Winning().SetValue(BattleState::Win);
  player->AddPoints(PointsEntry(7, 1, 40, BoosterTypeEnum::None, true));
  player->Reset();
  // The points object is gone after a reset, yet TotalPoints can still be called and gives 0.
  EXPECT_EQ(player->Points(), nullptr);
  EXPECT_EQ(player->SelectedLureId().Value(), 0);
  EXPECT_EQ(player->Winning().Value(), BattleState::Draw);
  EXPECT_EQ(player->TotalPoints(), 0);
}

// The duel state over the real sides: its lure choice is what the radar
// reads, and its standing follows both totals.
TEST_F(DuelParticipantsTest, TheDuelStateDrivesTheRealSides) {
  // SetUp left both sides in a Simple duel. They are cleared so that InitializePoints can set them
  // up for the Master type chosen below.
  player->Reset();
  bot->Reset();
  player_state::DuelStateModel duel(player, bot, std::make_shared<player_state::testing::FakeGameRulesBalancing>());
  duel.DuelType = DuelType::Master;
  duel.InitializePoints();
  duel.AvailableLures = std::vector<int16_t>{7, 8};
  // The first lure of the list, 7, becomes the player's choice until another is selected.
  duel.UpdateAvailableLures();
  EXPECT_EQ(duel.PlayerModel->SelectedLureId().Value(), 7);
  player->SelectLure(8);
  EXPECT_EQ(duel.PlayerModel->SelectedLureId().Value(), 8);

  // The standing is recomputed when either side scores: 0 against 30 is a loss for the player,
  // then 30 against 30 is a draw.
  bot->AddPoints(PointsEntry(8, 1, 30, BoosterTypeEnum::None, false));
  EXPECT_EQ(player->Winning().Value(), BattleState::Lose);
  EXPECT_EQ(bot->Winning().Value(), BattleState::Win);
  player->AddPoints(PointsEntry(7, 1, 30, BoosterTypeEnum::None, true));
  EXPECT_EQ(player->Winning().Value(), BattleState::Draw);
  EXPECT_EQ(duel.PlayerModel->FishCount(), 1);
}

}  // namespace
}  // namespace game::features::duels
