// The opening screen plays each dealt lure card's progress effect once the
// flip has shown the card: hidden while the pack is dealt, then from the
// share of the copies owned before this chest to the share owned now.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/features/chests/tests/chest_reward_view_rig.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/main_screen/lure_card_vfx_controller.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::chests::testing {
namespace {

using Vfx = ui::LureCardVFXController;

// A lure with `owned` copies of the `needed` its next level takes, this chest's included.
ChestCardCompositionPtr LureWithCopies(int16_t id, int32_t won, int32_t owned, int32_t needed, bool locked) {
  player_state::LureUpgradeInfo upgrade;
  // The owned count already includes the copies just won, so the share before the chest is (owned
  // - won) / needed. With won 2, owned 3 and needed 4 the bar runs from 1/4 to 3/4.
  upgrade.Progress = owned;
  upgrade.NextLevelProgress = needed;
  auto card = std::make_shared<const player_state::LureCardData>(
      0, id, ItemRarity::Common, "", "", "", "", false, locked, locked ? 0 : 1, 1, nullptr, owned, "1", "", upgrade,
      player_state::LureStatsRange{}, player_state::LureHighScoresInfo{}, player_state::LureFishingZoneInfo{});
  // The won count travels beside the card and not inside it; without it the starting share could
  // not be worked out.
  return std::make_shared<ChestCardComposition>(std::move(card), won);
}

class ChestLureProgress : public ChestRewardViewTest {
 protected:
  ChestLureProgress() {
    // Cards laid out as the game's, with their effect.
    lurePool->Configure({}, [] { return ui::BuildLureCardView(*engine::GameObject::Create("LureCard")); });
  }
  // Counts over the recorded trigger history, so 0 means the trigger has not fired so far and 1
  // also rules out a repeat.
  static long Triggers(const Vfx& vfx, const char* name) {
    const auto& history = vfx._cardAnimator->TriggerHistory();
    return std::count(history.begin(), history.end(), name);
  }
};

// Three lures cover the cases: the first goes from 1 to 3 of 4 copies, the second is new and goes
// from 0 to 2 of 2, and the third needs 0 and so has no share to show. The currency card is dealt
// too but is not among the lure cards, hence the count of 3.
TEST_F(ChestLureProgress, EachShownLureCardFillsFromItsCopiesBeforeTheChestToItsCopiesNow) {
  Open({LureWithCopies(1, 2, 3, 4, false), LureWithCopies(2, 2, 2, 2, true), LureWithCopies(3, 1, 5, 0, false),
        Simple(SimpleCardType::SoftCurrency, 1, 50)});
  OpenByAnimations();
  ASSERT_EQ(view->LureCards().size(), 3u);
  std::vector<std::shared_ptr<Vfx>> effects;
  for (const auto& card : view->LureCards()) {
    ASSERT_TRUE(card->_lureCardVFXController);
    effects.push_back(card->_lureCardVFXController);
    EXPECT_FALSE(effects.back()->IsPlaying());
  }
  ASSERT_TRUE(UntilFlipped(1));
  ASSERT_TRUE(frames.StepUntil([&] { return effects[0]->IsPlaying(); }, 5));
  EXPECT_TRUE(effects[1]->IsPlaying());
  EXPECT_LT(effects[0]->_progressFill->color().a, 0.5f) << "hidden as the pack came in, now fading in";
  EXPECT_FALSE(effects[2]->IsPlaying()) << "a lure at its top level counts towards nothing";
  EXPECT_FLOAT_EQ(effects[0]->_progressBar->rect().width, 60) << "one of four copies before the chest";
  EXPECT_EQ(effects[1]->_newCardText->text(), "new lure") << "a lure the player had no copy of";
  EXPECT_EQ(Triggers(*effects[1], Vfx::NewLureTriggerHash), 1);
  EXPECT_EQ(Triggers(*effects[0], Vfx::NewLureTriggerHash), 0);

  // 60 steps of 0.05 seconds make 3 seconds, enough for the fill and the fade to end. The width
  // grows from 60 to 180, in step with 1/4 and 3/4 of a full width of 240.
  frames.Step(60, 0.05f);
  EXPECT_FLOAT_EQ(effects[0]->_progressBar->rect().width, 180) << "three of four now";
  EXPECT_FLOAT_EQ(effects[0]->_progressFill->color().a, 1);
  EXPECT_EQ(Triggers(*effects[0], Vfx::LureUpgradeTriggerHash), 0);
  EXPECT_EQ(Triggers(*effects[1], Vfx::LureUpgradeTriggerHash), 1) << "enough copies for its upgrade";
  EXPECT_FLOAT_EQ(effects[2]->_progressFill->color().a, 0);
  EXPECT_EQ(Triggers(*effects[2], Vfx::LureUpgradeTriggerHash), 0);
}

TEST_F(ChestLureProgress, ACardOfALaterPackPlaysWhenItsOwnFlipShowsIt) {
  std::vector<ChestCardCompositionPtr> cards;
  // Nine cards do not fit in one pack, so the last one is dealt with the second. Each has 2 copies
  // with 1 just won, out of 4 needed, and so starts at 1/4.
  for (int16_t id = 1; id <= 9; ++id) cards.push_back(LureWithCopies(id, 1, 2, 4, false));
  Open(cards);
  OpenByAnimations();
  ASSERT_TRUE(UntilFlipped(1));
  frames.Step(60, 0.05f);
  Tap();
  DeckEnds();
  ASSERT_EQ(view->LureCards().size(), 9u);
  const auto& last = view->LureCards().back()->_lureCardVFXController;
  // The ninth card already exists in the list at this point, so its effect must be held back by
  // the deal and not by the card being absent.
  frames.Step(5);
  EXPECT_FALSE(last->IsPlaying()) << "not before its pack comes in";
  DeckEnds();
  ASSERT_TRUE(UntilFlipped(2));
  ASSERT_TRUE(frames.StepUntil([&] { return last->IsPlaying(); }, 5));
  EXPECT_TRUE(last->gameObject().activeInHierarchy()) << "its own slot's flip showed it";
  // A quarter of the 240 width is 60: the bar is caught at its starting share, just after the flip
  // and before the fill has moved on.
  EXPECT_FLOAT_EQ(last->_progressBar->rect().width, 60);
  EXPECT_LT(last->_progressFill->color().a, 0.5f);
}

}  // namespace
}  // namespace game::features::chests::testing
