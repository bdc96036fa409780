// The duel totals: the opponent's at once, the player's at the claim after
// its flight; the winning banner through its animation callbacks; the bonus
// view; the fly targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/duels/screens/tests/duel_panels_fixture.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"

namespace game::features::duels::screens {
namespace {

using testing::Catch;

// Adds catches to a duel's participants, or states to its banner, and reads the texts, colours and
// animation triggers that follow. Play comes first and sets the duel type and lures; AssignAll
// then attaches the panels where a test needs live totals. From there the opponent's points show
// by themselves, while the player's wait for Claim. Trigger histories may already hold entries
// from the setup, so tests note the size first and judge what was added after it.
class DuelScoresTest : public testing::DuelPanelsTest {
 protected:
  platform::engine::Color ColorOf(const std::shared_ptr<WinningColor>& view) const { return view->_signature->color(); }
  int movementsEnded = 0;
};

TEST_F(DuelScoresTest, TheOpponentsTotalAndTheColoursChangeAtOnce) {
  Play(DuelType::Simple, {7});
  AssignAll();
  const auto scores = Scores();
  // No Claim follows: one frame must be enough for the opponent's side, and 80 against 0 turns
  // both colours.
  bot->AddPoints(Catch(7, 80, false));
  Frames(1);
  EXPECT_EQ(TextOf(scores->_opponentScore), "80");
  EXPECT_EQ(ColorOf(scores->_playerWinningColor), settings->LoseColor);
  EXPECT_EQ(ColorOf(scores->_opponentWinningColor), settings->WinColor);
}

TEST_F(DuelScoresTest, ThePlayersCatchWaitsForTheClaimThenFliesAndCounts) {
  Play(DuelType::Simple, {7});
  AssignAll();
  const auto scores = Scores();
  auto ended = success->OnMovementEnded.Add(platform::Action([this] { ++movementsEnded; }));
  player->AddPoints(Catch(7, 120, true));
  // A long wait, to show that time alone does not release the player's catch.
  Frames(300);
  EXPECT_EQ(TextOf(scores->_playerScore), "0");
  // The model already has 120 points, but the colours follow the totals on show, and those are
  // still level at 0.
  EXPECT_EQ(ColorOf(scores->_playerWinningColor), settings->DrawColor);
  Claim();
  Frames(1);
  EXPECT_EQ(TextOf(scores->_playerScore), "120");
  EXPECT_EQ(ColorOf(scores->_playerWinningColor), settings->WinColor);
  EXPECT_EQ(movementsEnded, 1) << "the landing tells the catch screen its points arrived";
  // The first press emptied the queue, so the second has nothing left to land and the count stays
  // at 1.
  Claim();
  EXPECT_EQ(movementsEnded, 1) << "a press runs each waiting catch once";
}

TEST_F(DuelScoresTest, TheMasterTotalAndBonusWaitForTheClaimWithoutAFlight) {
  Play(DuelType::Master, {7, 8});
  auto ended = success->OnMovementEnded.Add(platform::Action([this] { ++movementsEnded; }));
  AssignAll();
  const auto scores = std::static_pointer_cast<ScoresWithBonus>(Scores());
  // Kept by reference, so its size grows as triggers fire; the number noted below is the fixed
  // mark to compare with.
  const auto& bonusTriggers = scores->_playerBonus->_animator->TriggerHistory();
  const size_t from = bonusTriggers.size();
  player->AddPoints(Catch(7, 120, true));
  Frames(300);
  EXPECT_EQ(TextOf(scores->_playerScore), "0");
  EXPECT_EQ(bonusTriggers.size(), from);
  Claim();
  Frames(1);
  // Compared with the model's total and not with 120, because the bonus changes what the catch is
  // worth.
  EXPECT_EQ(TextOf(scores->_playerScore), std::to_string(player->TotalPoints())) << "the catch with its bonus";
  EXPECT_EQ(bonusTriggers.size(), from + 1) << "one bonus change, shown once";
  EXPECT_EQ(movementsEnded, 0) << "the Master slots fly the points themselves";
}

TEST_F(DuelScoresTest, AttachingShowsTheCurrentTotalsAtOnce) {
  Play(DuelType::Master, {7, 8});
  // Both catches come before AssignAll. Points that exist when the panels attach are starting
  // values and not new catches, so even the player's total shows without a claim.
  player->AddPoints(Catch(7, 120, true));
  bot->AddPoints(Catch(8, 30, false));
  AssignAll();
  Frames(1);
  EXPECT_EQ(TextOf(Scores()->_playerScore), std::to_string(player->TotalPoints()));
  EXPECT_EQ(TextOf(Scores()->_opponentScore), std::to_string(bot->TotalPoints()));
}

TEST_F(DuelScoresTest, TheBannerFinishesOneShowBeforeItShowsTheNextState) {
  Play(DuelType::Simple, {7});
  const auto banner = Scores()->_winningStatus;
  const auto& history = banner->_animator->TriggerHistory();
  const size_t from = history.size();
  // Copies the triggers fired after the mark at each call, which leaves out whatever the setup had
  // fired.
  const auto since = [&] { return std::vector<std::string>(history.begin() + static_cast<std::ptrdiff_t>(from), history.end()); };

  banner->SetValue(BattleState::Win);
  // The test plays the animation's part and calls the callbacks by hand, so it decides exactly
  // when the show starts and ends.
  banner->ShowStarted();
  EXPECT_TRUE(banner->_winningBack->activeSelf());
  // Arrives in the middle of the Win show. It is remembered and sets off no trigger until the show
  // has reached its idle.
  banner->SetValue(BattleState::Lose);
  EXPECT_EQ(since(), (std::vector<std::string>{"Show"})) << "a change during the show waits for it";
  banner->ShowIdleReached();
  EXPECT_EQ(since(), (std::vector<std::string>{"Show", "Hide"}));
  // The end of the hide starts the waiting Lose show, which makes the third trigger. The losing
  // back itself appears after the next ShowStarted.
  banner->HideIdleReached();
  EXPECT_FALSE(banner->_winningBack->activeSelf());
  EXPECT_EQ(since(), (std::vector<std::string>{"Show", "Hide", "Show"}));
  banner->ShowStarted();
  banner->ShowIdleReached();
  EXPECT_TRUE(banner->_losingBack->activeSelf());
  EXPECT_FALSE(banner->_winningBack->activeSelf());
  banner->SetValue(BattleState::Lose);
  EXPECT_EQ(since().size(), 3u) << "the same state again shows nothing new";
}

TEST_F(DuelScoresTest, TheBannersAnimationRaisesItsOwnCallbacks) {
  Play(DuelType::Simple, {7});
  const auto banner = Scores()->_winningStatus;
  banner->SetValue(BattleState::Win);
  // Here no callback is called by hand; the frames must carry the animation far enough to raise
  // them.
  Frames(40);
  EXPECT_TRUE(banner->Shown());
  EXPECT_TRUE(banner->_winningBack->activeSelf());
  banner->SetValue(BattleState::Lose);
  // More frames than before, since the Win banner has to hide before the Lose banner can show.
  Frames(60);
  EXPECT_TRUE(banner->Shown());
  EXPECT_TRUE(banner->_losingBack->activeSelf());
  EXPECT_FALSE(banner->_winningBack->activeSelf());
}

TEST_F(DuelScoresTest, ABonusViewAnimatesOnlyWhenItsChangeDiffers) {
  Play(DuelType::Master, {7, 8});
  const auto bonus = std::static_pointer_cast<ScoresWithBonus>(Scores())->_opponentBonus;
  const size_t from = bonus->_animator->TriggerHistory().size();
  // The second value is the change: 10 differs from the start, the repeated 10 does not, and 0
  // differs again, which makes two triggers for three updates.
  for (uint8_t change : {uint8_t{10}, uint8_t{10}, uint8_t{0}}) bonus->UpdateModel(BonusData{1, change, 10, 1.1f});
  EXPECT_EQ(bonus->_animator->TriggerHistory().size() - from, 2u);
}

TEST_F(DuelScoresTest, TheFlyTargetsAreTheTwoCountersAndNothingElse) {
  Play(DuelType::Simple, {7});
  const auto scores = Scores();
  using ui::UncommonItemType;
  using ui::UncommonItemTypeItemId;
  EXPECT_EQ(scores->GetElementTransform({UncommonItemType::Points, 1}), scores->_playerScore->RectTransform().get());
  EXPECT_EQ(scores->GetElementTransform({UncommonItemType::Points, 2}), scores->_opponentScore->RectTransform().get());
  // One id above the valid pair, one below it, and a valid id with the wrong type: all three must
  // throw instead of falling back to a counter.
  for (const UncommonItemTypeItemId& other : {UncommonItemTypeItemId{UncommonItemType::Points, 3},
                                              UncommonItemTypeItemId{UncommonItemType::None, 1},
                                              UncommonItemTypeItemId{UncommonItemType::Points, 0}}) {
    SCOPED_TRACE(other.ToString());
    EXPECT_THROW(scores->GetElementTransform(other), platform::NotImplementedException);
    EXPECT_THROW(flyTargets->GetElementTransform(other), platform::NotImplementedException);
  }
  // The scene's targets are the totals of the duel type being played.
  EXPECT_EQ(flyTargets->GetElementTransform({UncommonItemType::Points, 1}), scores->_playerScore->RectTransform().get());
  // The lookup follows the duel type at the moment of the call. Master has no scores here, and
  // that gives null and not an exception, so callers meet two kinds of failure.
  duelState->DuelType = DuelType::Master;
  EXPECT_EQ(flyTargets->GetElementTransform({UncommonItemType::Points, 1}), nullptr) << "no Master interface here";
}

}  // namespace
}  // namespace game::features::duels::screens
