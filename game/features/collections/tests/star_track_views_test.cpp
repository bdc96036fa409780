// The star track's views: entries taken from the pool and placed by hand,
// blocks of entries switched on and off by what the visible area shows, the
// entries' texts and states, the bar drawn at once and animated, and the
// reward view's kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/collections/star_progress/reward_icon.h"
#include "game/features/collections/star_progress/rewards_milestone_indicator.h"
#include "game/features/collections/star_progress/star_progress_bar.h"
#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_step_view_pool.h"
#include "game/features/collections/star_progress/star_progress_steps_view.h"
#include "game/features/collections/star_progress/star_reward_view.h"
#include "game/features/collections/tests/star_track_rig.h"
#include "game/player_state/cards/card_data_utils.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/widgets/small_widgets.h"
#include "platform/async/async_semaphore.h"
#include "platform/di/di_container.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::testing {
namespace {

namespace engine = platform::engine;
namespace sp = star_progress;
using ::Common::Base::Types::Enums::ItemType;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using State = sp::StarsProgressStepState;

// Half open, so Range(0, 16) gives entries 0 to 15, in the same form as VisibleSteps returns them.
std::vector<int32_t> Range(int32_t from, int32_t to) {
  std::vector<int32_t> entries;
  for (int32_t i = from; i < to; ++i) entries.push_back(i);
  return entries;
}

std::string StateOf(const sp::RewardsMilestoneIndicator& milestone) { return milestone._animator->CurrentStateName(); }

// Corner 0 is the bottom left one. World coordinates make rectangles with different parents
// comparable, such as an entry and the viewport.
float LeftEdge(const engine::RectTransform& rect) {
  engine::Vector3 corners[4];
  rect.GetWorldCorners(corners);
  return corners[0].x;
}

// Shortcuts into the track's bar. They dereference the track, so MakeTrack has to come first, and
// Milestone(i) also needs SetData to have created entry i.
class StarTrackViews : public StarTrackTest {
 protected:
  sp::StarProgressBar& Bar() const { return *track->ProgressBar(); }
  float FillWidth() const { return Bar()._progressBar->sizeDelta().x; }
  sp::RewardsMilestoneIndicator& Milestone(size_t i) const { return *Bar().Milestones.at(i); }
};

// The pool starts with two copies and has to grow to twenty. The template is scaled in between, so
// the eighteen later copies begin at a different scale from the first two.
TEST_F(StarTrackViews, EntriesAreInjectedPoolCopiesPlacedLeftToRightUnderTheContent) {
  MakeTrack(2);
  const auto pool = container->Resolve<sp::StarProgressStepViewPool>();
  EXPECT_EQ(pool->NumTotal(), 2u);
  // Copies made later start from the template's scale too.
  stepTemplate->transform().SetLocalScale({2, 2, 2});
  track->SetData(20);
  EXPECT_EQ(pool->NumTotal(), 20u);
  EXPECT_EQ(pool->NumActive(), 20u);
  ASSERT_EQ(track->StepViews.size(), 20u);
  ASSERT_EQ(Bar().Milestones.size(), 20u);
  for (size_t i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const auto& step = Step(i);
    EXPECT_NE(&step, stepTemplate.get());
    EXPECT_EQ(step.transform().parent(), track->Content().get());
    // Most copies came from a template at scale 2, so a scale of 1 on every entry means the scale
    // is set when the entry is placed, not inherited from the template.
    EXPECT_EQ(step.transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(step.gameObject().activeSelf());
    const auto rect = step.RectTransform();
    EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0, 0.5f}));
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{0, 0.5f}));
    // Anchored to the content's left edge, the position is the entry's centre: half a width of 100
    // plus 200 for each entry before it, so entry 19 sits at 3900 and ends at 4000, the content's
    // width.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 100.0f + 200.0f * static_cast<float>(i));
    EXPECT_EQ(Bar().Milestones[i], step.MilestoneInidcator);
    // A copy must point to its own milestone. If it kept the template's reference, all entries
    // would light the same one.
    EXPECT_NE(step.MilestoneInidcator, stepTemplate->MilestoneInidcator);
  }
  EXPECT_FLOAT_EQ(track->Content()->sizeDelta().x, 4000);
  EXPECT_FLOAT_EQ(track->Content()->sizeDelta().y, layout.StepSize.y);
  // At the start, ten entries wide: blocks 0 and 1 in, block 2 out.
  EXPECT_EQ(VisibleSteps(), Range(0, 16));
  // Entry 15 starts at 3000, well outside the 2000 in sight, yet it is on because its block begins
  // with entry 8 at 1600. Entry 16 starts at 3200 and opens the next block.
  EXPECT_TRUE(Step(15).IsVisible());
  EXPECT_FALSE(Step(16).IsVisible());

  track->SetScrollEnabled(false);
  EXPECT_FALSE(track->_scrollRect->enabled());
}

TEST_F(StarTrackViews, ABlockIsInsideWhileAnyPartOfItsEntriesShows) {
  MakeTrack();
  // Block 2 is entry 16 alone, from 3200 to 3400 in the content; the area is 2000 wide.
  track->SetData(17);
  struct Case {
    const char* what;
    float contentX;
    std::vector<int32_t> visible;
  };
  // With the content at -x, the area shows x to x + 2000. At -1199 it ends at 3199, one short of
  // entry 16; at -1201 it ends at 3201 and takes it in, while block 0, which ends at 1600, still
  // shows. At -3399 blocks 0 and 1, ending at 3200, are gone and one unit of entry 16 is left. The
  // cases run in sequence on one track, so the last one also shows blocks coming back.
  const std::vector<Case> cases = {
      {"entry 16 one short of the right edge", -1199, Range(0, 16)},
      {"entry 16's left end inside", -1201, Range(0, 17)},
      {"only entry 16's right end inside", -3399, {16}},
      {"scrolled past everything", -3401, {}},
      {"back at the start", 0, Range(0, 16)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Drag(c.contentX);
    EXPECT_EQ(VisibleSteps(), c.visible);
    // The flag that loading waits on and the switch on the content have to agree for each entry,
    // not just for those at the block's edge.
    for (size_t i = 0; i < 17; ++i) EXPECT_EQ(Step(i).IsVisible(), Step(i)._content->activeSelf()) << i;
  }
}

TEST_F(StarTrackViews, SetPosPutsTheEntrysLeftEdgeAtTheVisibleAreasLeftEdge) {
  MakeTrack();
  track->SetData(20);
  track->SetPos(5);
  // Five entries of 200 lie before entry 5, so the content moves left by 1000.
  EXPECT_FLOAT_EQ(track->Content()->anchoredPosition().x, -1000);
  EXPECT_FLOAT_EQ(LeftEdge(*Step(5).RectTransform()), LeftEdge(*track->_scrollRect->viewport));
  // Entry 12 starts at 2400, so the area reaches 4400, beyond the content's end at 4000. The
  // position is not held back to keep the area filled. Block 0 ends at 1600 and is off; blocks 1
  // and 2 are on.
  track->SetPos(12);
  EXPECT_FLOAT_EQ(LeftEdge(*Step(12).RectTransform()), LeftEdge(*track->_scrollRect->viewport));
  // Seen at once, without waiting for the frame's end.
  EXPECT_EQ(VisibleSteps(), Range(8, 20));
  // Twenty entries allow positions 0 to 19; the count itself is already out of range.
  EXPECT_THROW(track->SetPos(20), platform::ArgumentOutOfRangeException);
  EXPECT_THROW(track->SetPos(-1), platform::ArgumentOutOfRangeException);
}

TEST_F(StarTrackViews, AnEntryShowsItsThresholdAmountAndState) {
  MakeTrack();
  track->SetData(5);
  struct Case {
    sp::StarProgressStepViewData data;
    const char* amount;  // null: the amount hidden
    bool firstStepText, claimButton, availableTint, claimedTint;
  };
  // A currency of 1 shows an empty text and a currency of 2 shows its number, while an area shows
  // its name whatever the amount. The available tint stays on once claimed, but the claim button
  // goes.
  const std::vector<Case> cases = {
      {{0, 0, ItemValue{}, State::FirstStep}, nullptr, true, false, false, false},
      {{1, 30, ItemValue(ItemType::Currency, 1, 1), State::Locked}, "", false, false, false, false},
      {{2, 60, ItemValue(ItemType::Currency, 2, 2), State::Available}, "2", false, true, true, false},
      {{3, 90, ItemValue(ItemType::LocationReward, 2, 1), State::Claimed}, "River", false, false, true, true},
      {{4, 120, ItemValue(ItemType::LocationReward, 1, 5), State::Locked}, "Lake", false, false, false, false},
  };
  for (const auto& c : cases) {
    const auto& step = Step(static_cast<size_t>(c.data.StepId));
    SCOPED_TRACE(c.data.StepId);
    // The task is kept but not waited for: texts and states are set within the call, even while
    // the reward's picture is still unanswered.
    auto loading = Step(static_cast<size_t>(c.data.StepId)).UpdateVisualsAsync(c.data, {});
    EXPECT_EQ(step.StepId(), c.data.StepId);
    EXPECT_EQ(step._starGoal->text(), "<sprite=5>" + std::to_string(c.data.Stars));
    // A null amount means the text object is off, whereas an empty string means it is on with
    // nothing written in it, so the two are checked separately.
    EXPECT_EQ(step._rewardAmount->gameObject().activeSelf(), c.amount != nullptr);
    if (c.amount) {
      EXPECT_EQ(step._rewardAmount->text(), c.amount);
    }
    EXPECT_EQ(step._firstStepText->activeSelf(), c.firstStepText);
    EXPECT_EQ(step._claimButton->gameObject().activeSelf(), c.claimButton);
    EXPECT_EQ(step._availableTint->activeSelf(), c.availableTint);
    EXPECT_EQ(step._claimedTint->activeSelf(), c.claimedTint);
  }
  // Entry 0 has nothing to show: its flights start from its centre.
  EXPECT_EQ(Step(0).GetRewardRectTransform(), Step(0)._centerRect);
  EXPECT_EQ(Step(1).GetRewardRectTransform(),
            Step(1)._stepRewardView->_currencyRewardIcon->Icon->GetComponent<engine::RectTransform>());

  std::vector<int32_t> claimed;
  auto subscription = Step(2).OnClaimedClicked.Add([&claimed](int32_t id) { claimed.push_back(id); });
  EXPECT_TRUE(Step(2)._claimButton->Click());
  // The click reports the id given in the entry's data, which the listener needs to tell entries
  // apart.
  EXPECT_EQ(claimed, std::vector<int32_t>{2});
  EXPECT_EQ(Step(2).LoaderButton(), Step(2)._waitableLoaderButton);
  // Changes the button and tints without new data and without asking for the reward again.
  Step(2).SetState(State::Claimed);
  EXPECT_FALSE(Step(2)._claimButton->gameObject().activeSelf());
  EXPECT_TRUE(Step(2)._claimedTint->activeSelf());
}

TEST_F(StarTrackViews, TheBarEndsBetweenMilestonesByTheProgressAndAtTheLastOneWhateverIt) {
  MakeTrack();
  track->SetData(6);
  // Milestone i sits at 100 + 200 i along the fill.
  track->SetProgressBar(2, 0.5f, 40);
  // Milestone 2 is at 500 and the next one 200 further, so half the progress adds 100.
  EXPECT_FLOAT_EQ(FillWidth(), 600);
  EXPECT_FLOAT_EQ(Bar()._progressBar->sizeDelta().y, 20);
  EXPECT_EQ(Bar()._starsTotalText->text(), "40");
  EXPECT_EQ(Bar().CurrentStars(), 40);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(Milestone(i).IsReached, i <= 2) << i;
    // Drawn at once, the reached milestones go straight to their end state; the Show state belongs
    // to the animated fill.
    EXPECT_EQ(StateOf(Milestone(i)), i <= 2 ? "FARewardMilestoneEnd" : "FARewardMilestoneIdle") << i;
  }
  // Milestone 5 is the last, at 100 + 5 * 200 = 1100. There is no next one to move towards, so the
  // progress has no effect.
  for (const float progress : {0.0f, 0.5f, 1.0f}) {
    track->SetProgressBar(5, progress, 99);
    EXPECT_FLOAT_EQ(FillWidth(), 1100) << progress;
  }
  EXPECT_THROW(track->SetProgressBar(6, 0, 1), platform::ArgumentOutOfRangeException);
}

TEST_F(StarTrackViews, AMilestoneReachedWhileHiddenShowsReachedOnceItsEntryIsSeen) {
  MakeTrack();
  track->SetData(20);
  // Entry 17 belongs to block 2, which starts at 3200 and is out of sight while the track is at
  // its start.
  track->SetProgressBar(17, 0, 10);
  EXPECT_TRUE(Milestone(17).IsReached);
  // Its entry's content is off: the animator did not play.
  EXPECT_EQ(StateOf(Milestone(17)), "FARewardMilestoneIdle");
  // The area now shows 2400 to 4400, which switches block 2 on. The milestone has to catch up from
  // IsReached, since nothing sets the bar again.
  Drag(-2400);
  EXPECT_EQ(StateOf(Milestone(17)), "FARewardMilestoneEnd");
  // Entry 18 came into sight in the same block but was not reached, so being seen is not enough to
  // light a milestone.
  EXPECT_EQ(StateOf(Milestone(18)), "FARewardMilestoneIdle");
}

TEST_F(StarTrackViews, AnAnimatedFillLightsEachMilestoneAQuarterOfItsWidthBeforeIt) {
  MakeTrack();
  track->SetData(6);
  Bar()._progressBarAnimDuration = 1;
  track->SetProgressBar(1, 0, 10);
  track->SetProgressBarAnimated(3, 0, 30);
  // The current total is the new one as soon as the animation starts; the text is still at the old
  // 10 and catches up frame by frame.
  EXPECT_EQ(Bar().CurrentStars(), 30);
  EXPECT_EQ(Bar()._starsTotalText->text(), "10");
  // Milestones are 40 wide: 2 at 500 lights from 490, 3 at 700 from 690.
  const std::vector<std::pair<size_t, float>> lights = {{2, 490}, {3, 690}};
  // A width of -1 marks a milestone that has not been seen lighting yet, so just the first frame
  // in the Show state is recorded.
  std::vector<float> widthWhenLit(6, -1);
  float before = FillWidth();
  std::vector<std::string> counts;
  // Twenty-five frames of 0.05 make 1.25 seconds, enough for the one-second animation to finish
  // inside the loop.
  for (int frame = 0; frame < 25; ++frame) {
    frames.Step(1, 0.05f);
    counts.push_back(Bar()._starsTotalText->text());
    for (const auto& [index, from] : lights) {
      if (widthWhenLit[index] >= 0 || StateOf(Milestone(index)) != "FARewardMilestoneShow") continue;
      widthWhenLit[index] = FillWidth();
      // The frame before was still short of the threshold and, as checked after the loop, the
      // lighting frame is at or past it. Together they pin the lighting to the very frame that
      // crosses it.
      EXPECT_LT(before, from) << index;
    }
    before = FillWidth();
  }
  for (const auto& [index, from] : lights) {
    EXPECT_GE(widthWhenLit[index], from) << index;
    EXPECT_TRUE(Milestone(index).IsReached) << index;
  }
  EXPECT_FLOAT_EQ(FillWidth(), 700);
  EXPECT_FALSE(Bar().IsAnimating());
  // The milestones before stay as they were; those after are left alone.
  EXPECT_EQ(StateOf(Milestone(1)), "FARewardMilestoneEnd");
  EXPECT_EQ(StateOf(Milestone(4)), "FARewardMilestoneIdle");
  EXPECT_FALSE(Milestone(4).IsReached);
  // The count runs from the old total to the new one.
  for (size_t i = 1; i < counts.size(); ++i) EXPECT_LE(std::stoi(counts[i - 1]), std::stoi(counts[i])) << i;
  EXPECT_LT(std::stoi(counts.front()), 20);
  // Ten frames of 0.05 are half of the one second, so the count is halfway from 10 to 30.
  EXPECT_EQ(counts[9], "20");
  EXPECT_EQ(counts.back(), "30");

  // Disabled, the bar stops where it is.
  track->SetProgressBarAnimated(5, 0, 50);
  frames.Step(2, 0.05f);
  const float stopped = FillWidth();
  EXPECT_GT(stopped, 700);
  Bar().gameObject().SetActive(false);
  EXPECT_FALSE(Bar().IsAnimating());
  // An animation still running would widen the fill in these frames, so an unchanged width means
  // it has stopped and not merely reported so.
  frames.Step(5, 0.05f);
  EXPECT_FLOAT_EQ(FillWidth(), stopped);
}

// One view takes all the rewards in turn, so each case also checks that the part shown before is
// switched off.
TEST_F(StarTrackViews, TheRewardViewShowsOnePartPerKindAndKeepsTheSameRewardUnchanged) {
  // Card 5 stands for lure 7 and card 6 for rod 3; the view has to look the item up before it can
  // choose a part.
  rules->cardItems.try_emplace(5, ItemTypeItemId(ItemType::Lure, 7));
  rules->cardItems.try_emplace(6, ItemTypeItemId(ItemType::Rod, 3));
  const auto view = MakeRewardView();
  const auto lureCard = view->_lureCard;
  // The card counts are running totals over the cases, not counts per case, so reordering or
  // inserting a case changes the numbers after it.
  struct Case {
    const char* what;
    ItemValue reward;
    const char* shown;  // the part on afterwards; "" for none
    bool asksPicture;
    int lureCards, rodCards;
  };
  // The first three cases all come down to lure 7, so the lure count stays at 1: the comparison
  // with the reward on show is made on the item the card stands for, and the amount is ignored.
  const std::vector<Case> cases = {
      {"a card standing for lure 7", ItemValue(ItemType::Card, 5, 1), "lure", false, 1, 0},
      {"the same card with another amount", ItemValue(ItemType::Card, 5, 4), "lure", false, 1, 0},
      {"lure 7 itself", ItemValue(ItemType::Lure, 7, 1), "lure", false, 1, 0},
      {"a currency", ItemValue(ItemType::Currency, 2, 100), "currency", true, 1, 0},
      {"a card standing for rod 3", ItemValue(ItemType::Card, 6, 1), "rod", false, 1, 1},
      {"a rod part", ItemValue(ItemType::ReelRodPart, 2, 3), "rodPart", false, 1, 1},
      {"a chest", ItemValue(ItemType::Chests, 4, 1), "chest", true, 1, 1},
      {"a booster", ItemValue(ItemType::Boosters, 2, 2), "booster", true, 1, 1},
      {"an area", ItemValue(ItemType::LocationReward, 1, 1), "location", true, 1, 1},
      {"a kind it does not know", ItemValue(ItemType::Fish, 1, 1), "", false, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t askedBefore = Asked().size();
    // Kinds with a star picture stay unfinished until the test answers; the others are complete
    // when the call returns.
    auto shown = view->SetRewardAsync(c.reward, {});
    EXPECT_EQ(Asked().size() - askedBefore, c.asksPicture ? 1u : 0u);
    if (c.asksPicture) {
      EXPECT_EQ(Asked().back(), ItemTypeItemId(c.reward.Type, c.reward.Id));
      EXPECT_FALSE(shown.IsCompleted());
      AnswerOldest();
    }
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    const std::string part = c.shown;
    EXPECT_EQ(view->_lureCard->gameObject().activeSelf(), part == "lure");
    EXPECT_EQ(view->_rodCard->gameObject().activeSelf(), part == "rod");
    EXPECT_EQ(view->_rodPartCard->gameObject().activeSelf(), part == "rodPart");
    EXPECT_EQ(view->_currencyRewardIcon->Container->activeSelf(), part == "currency");
    EXPECT_EQ(view->_chestRewardIcon->Container->activeSelf(), part == "chest");
    EXPECT_EQ(view->_boosterRewardIcon->Container->activeSelf(), part == "booster");
    EXPECT_EQ(view->_locationRewardIcon->Container->activeSelf(), part == "location");
    EXPECT_EQ(LureCardsAsked(*lureCards), c.lureCards);
    EXPECT_EQ(RodCardsAsked(*rodCards), c.rodCards);
    // Stays null for the rod part and the unknown kind, so the view is expected to give no
    // rectangle for them.
    std::shared_ptr<engine::RectTransform> rect;
    if (part == "lure") rect = view->_lureCard->RectTransform();
    if (part == "rod") rect = view->_rodCard->RectTransform();
    for (const auto& [name, icon] : {std::pair{"currency", view->_currencyRewardIcon}, std::pair{"chest", view->_chestRewardIcon},
                                     std::pair{"booster", view->_boosterRewardIcon}, std::pair{"location", view->_locationRewardIcon}}) {
      // Compares a std::string with the name, so the texts are matched and not their addresses.
      if (part == name) {
        rect = icon->Icon->GetComponent<engine::RectTransform>();
        // An assertion that stops the test, because the next line dereferences the sprite.
        ASSERT_NE(icon->Icon->sprite(), nullptr);
        EXPECT_EQ(icon->Icon->sprite()->name(), "reward");
      }
    }
    EXPECT_EQ(view->GetRewardRectTransform(), rect);
    if (part == "lure") {
      // The first amount stays: a reward of the same kind and id changes nothing.
      EXPECT_EQ(view->Reward().Value, 1);
      EXPECT_EQ(view->_lureCard->LureCardData()->ItemId, 7);
      EXPECT_TRUE(view->_lureCard->AllowAsyncIconDownload);
    }
    if (part == "rod") {
      EXPECT_EQ(view->_rodCard->BaseCardData()->ItemId, 3);
    }
    if (part == "rodPart") {
      EXPECT_EQ(view->_rodPartCard->Data.CardType, player_state::SimpleCardType::RodPart);
      EXPECT_EQ(view->_rodPartCard->Data.CardId, player_state::CardDataUtils::EncodeRodPart(ItemType::ReelRodPart, 2));
      // The amount is kept in the card's data although its text is hidden, since the entry has an
      // amount text of its own.
      EXPECT_EQ(view->_rodPartCard->Data.CardAmount, 3);
      EXPECT_FALSE(view->_rodPartCard->_amountText->gameObject().activeSelf());
    }
  }
}

TEST_F(StarTrackViews, AFailedOrCancelledPictureFailsTheTaskAndTheSameRewardLoadsAgain) {
  const auto view = MakeRewardView();
  const ItemValue chest(ItemType::Chests, 4, 1);
  auto failed = view->SetRewardAsync(chest, {});
  AnswerOldest(true);
  ASSERT_TRUE(failed.IsFaulted());
  // Reading the exception also marks the fault as seen; one left unread would reach the fixture's
  // error sink and fail TearDown.
  EXPECT_THROW(std::rethrow_exception(failed.Exception()), platform::InvalidOperationException);
  EXPECT_EQ(view->_chestRewardIcon->Icon->sprite(), nullptr);

  platform::async::CancellationTokenSource source;
  auto cancelled = view->SetRewardAsync(chest, source.Token());
  // The second request shows that a failed reward is not remembered as shown, or the same chest
  // would have been skipped as unchanged.
  EXPECT_EQ(Asked().size(), 2u);
  // Cancelled while the picture is still on its way. The picture then arrives after all, but it
  // must not be put on the icon.
  source.Cancel();
  AnswerOldest();
  EXPECT_TRUE(cancelled.IsCanceled());
  EXPECT_EQ(view->_chestRewardIcon->Icon->sprite(), nullptr);

  auto shown = view->SetRewardAsync(chest, {});
  EXPECT_EQ(Asked().size(), 3u);
  AnswerOldest();
  EXPECT_TRUE(shown.IsCompletedSuccessfully());
  EXPECT_NE(view->_chestRewardIcon->Icon->sprite(), nullptr);
  // Now that the chest is on show, asking for it again completes at once and the number of
  // requests stays at three.
  EXPECT_TRUE(view->SetRewardAsync(chest, {}).IsCompletedSuccessfully());
  EXPECT_EQ(Asked().size(), 3u);
}

}  // namespace
}  // namespace game::features::collections::testing
