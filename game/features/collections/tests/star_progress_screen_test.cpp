// The star progress screen: where the track opens, how the bar stands and
// fills from the last viewed stars, the claims and how each kind of reward
// arrives, the plus buttons leading to the shop, and what a closed or
// disposed screen does with a late grant.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/features/cards/boosters/boosters_status_view.h"
#include "game/features/collections/fish_collections_page.h"
#include "game/features/collections/star_progress/star_progress_bar.h"
#include "game/features/collections/star_progress/star_progress_presenter.h"
#include "game/features/collections/star_progress/star_progress_screen_layout.h"
#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_step_view_pool.h"
#include "game/features/collections/star_progress/star_progress_steps_view.h"
#include "game/features/collections/star_progress/star_progress_view.h"
#include "game/features/collections/star_progress/star_progress_view_installer.h"
#include "game/features/collections/star_progress/star_reward_view.h"
#include "game/features/collections/star_progress/rewards_milestone_indicator.h"
#include "game/features/collections/tests/star_screen_rig.h"
#include "game/fishing/hud/current_lure_card.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/cards/base_card_view.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/popup_providers.h"
#include "game/ui/resources_bar.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "platform/di/di_container.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::testing {
namespace {

using State = star_progress::StarsProgressStepState;
using Currency = ::Common::Base::Types::Enums::CurrencyItemType;
using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;

// Currency id 1 is expected to fly to the soft counter and id 2 to the hard one, so tests pick the
// expected destination by choosing between these two values.
const ItemValue Soft{ItemType::Currency, 1, 100};
const ItemValue Hard{ItemType::Currency, 2, 5};

class StarProgressScreen : public StarScreenTest {
 protected:
  // Entries at 10, 20, ... stars, each giving soft currency.
  void EvenTrack(int entries) {
    // Entry k sits at 10 * k stars, so EvenTrack(3) gives thresholds 10, 20 and 30. The screen
    // adds a start entry at index 0, which is why step k in the tests is also entry k of this
    // list, with no shift by one.
    std::vector<StarEntry> track;
    for (int k = 1; k <= entries; ++k) track.push_back({10 * k, {Soft}});
    Track(std::move(track));
  }
  // Dereferences the bar without a check, so it can only be used once Install() has built the
  // screen.
  star_progress::StarProgressBar& Bar() const { return *track->ProgressBar(); }
  float FillWidth() const { return Bar()._progressBar->sizeDelta().x; }
  // One flag per milestone, the start entry's first. A track of three entries therefore gives four
  // flags, and {true, true, false, false} means that entry 1 is the last one reached.
  std::vector<bool> Reached() const {
    std::vector<bool> reached;
    for (const auto& milestone : Bar().Milestones) reached.push_back(milestone->IsReached);
    return reached;
  }
  // Gives -1 when the canvas does not override its sorting, because the stored order can still
  // hold a number that has no effect then. The part must carry a Canvas, as the pointer is used
  // unchecked.
  int SortingOf(const platform::engine::Component& part) const {
    const auto canvas = part.gameObject().GetComponent<platform::ui::Canvas>();
    return canvas->overrideSorting() ? canvas->sortingOrder() : -1;
  }
};

// The focused entry stands third from the left, so the leftmost index is the focused step minus 2:
// step 7 gives 5, waiting reward 9 gives 7, step 16 gives 14. Early steps open at 0 instead, and a
// reward past the track opens it at its last entry, 15.
TEST_F(StarProgressScreen, TheTrackOpensWithTheLowestWaitingRewardThirdFromTheLeft) {
  struct Case {
    const char* name;
    int32_t starStep;
    std::vector<int16_t> pending;
    int32_t leftmost;
    bool warned;
  };
  const Case cases[] = {
      {"nothing waits: the current step decides", 7, {}, 5, false},
      {"up to step 4 the track starts at its start", 3, {}, 0, false},
      {"the lowest waiting reward decides", 13, {12, 9}, 7, false},
      {"every entry reached", 16, {}, 14, false},
      {"a reward waiting beyond the track: its end", 16, {20}, 15, true},
  };
  EvenTrack(15);
  Install();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one installed screen, so the rewards of the case before have to go first; a
    // leftover 9 would otherwise decide the focus of every later case.
    rewardsData->PendingRewardStarStepsAccess().Clear();
    for (const int16_t step : c.pending) Pend(step);
    // Five stars below the step's own threshold: step 7 gives 65 stars, past entry 6 at 60 and
    // short of entry 7 at 70. Step 16 gives 155, past the last entry at 150. The last viewed stars
    // equal the current ones, so no fill runs.
    Player(10 * c.starStep - 5, c.starStep, 10 * c.starStep - 5);
    // Without this a focus warning from an earlier case would count for this one.
    logs->Clear();
    Open();
    EXPECT_EQ(LeftmostEntry(), c.leftmost);
    EXPECT_EQ(Warned("[StarProgressView] Focus entry"), c.warned);
    for (const int16_t step : c.pending) {
      // The track ends at entry 15, so the reward waiting at step 20 has no entry whose state
      // could be asked for.
      if (step >= 16) continue;
      EXPECT_EQ(StateOf(step), State::Available) << step;
    }
    Close();
  }
  EXPECT_EQ(Step(0)._firstStepText->activeSelf(), true);
}

TEST_F(StarProgressScreen, ClaimingTheHigherOfTwoWaitingRewardsLeavesTheLowerOneWaiting) {
  EvenTrack(15);
  Pend(9);
  Pend(12);
  // 125 stars pass entry 12 at 120 but not entry 13 at 130, so both waiting rewards can be claimed
  // and entry 13 is still locked.
  Player(125, 13, 125);
  Install();
  Open();
  ASSERT_TRUE(Press(12));
  EXPECT_TRUE(LoaderOn(12)) << "the button waits for the server";
  EXPECT_EQ(ClaimsSent(), std::vector<int16_t>{13}) << "pending step 12 is the server's step 13";
  Grant({Soft});
  EXPECT_EQ(StateOf(12), State::Claimed);
  // The grant may only change the entry whose claim it answers. Redrawing entry 9 as claimed, or
  // putting a loader on it, would take a reward from the player's view that is still waiting.
  EXPECT_EQ(StateOf(9), State::Available);
  EXPECT_FALSE(LoaderOn(9));
  EXPECT_EQ(StateOf(13), State::Locked);
}

// The fill is linear between two milestones. For 40 stars it is 300 + 200 * (40 - 30) / (50 - 30)
// = 400, and for 55 stars 500 + 200 * (55 - 50) / (70 - 50) = 550. The viewed stars have to be
// reported when the fill starts, without waiting for its end.
TEST_F(StarProgressScreen, TheBarFillsFromTheLastViewedStarsToTheCurrentOnesAndReportsThemOnce) {
  Track({{30, {Soft}}, {50, {Soft}}, {70, {Soft}}});
  Player(55, 3, 40);
  Install();
  // Slow enough that the frame the fill starts on moves it by a hair.
  Bar()._progressBarAnimDuration = 10;
  // The screen is shown directly and stepped only until the presenter turns active, so that the
  // width is read at the start of the fill.
  pages->ShowStarsProgressScreen();
  ASSERT_TRUE(Settle([this] { return presenter->IsActive(); }));
  // 40 stars: entry 1 reached and half the way to entry 2 (milestones at
  // 100 + 200 i along the fill).
  EXPECT_NEAR(FillWidth(), 400, 0.5);
  EXPECT_EQ(Reached(), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(LastViewedReports(), std::vector<int32_t>{55}) << "reported as the fill starts";
  // One second more than the fill's duration of 10, so the width read next is the final one and
  // can be compared without a wide tolerance.
  Seconds(11);
  // 55 stars: entry 2 reached and a quarter of the way to entry 3.
  EXPECT_FLOAT_EQ(FillWidth(), 550);
  EXPECT_EQ(Bar()._starsTotalText->text(), "55");
  EXPECT_EQ(Reached(), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(LastViewedReports(), std::vector<int32_t>{55}) << "once, though the view and the presenter both try";

  Close();
  Player(55, 3, 55);  // the server's answer to the report
  Open();
  EXPECT_FLOAT_EQ(FillWidth(), 550);
  // Viewed and current stars are both 55 now, so reopening draws the final width straight away and
  // adds no second report to the list.
  EXPECT_FALSE(view->ProgressBarAnimationNeeded());
  EXPECT_EQ(LastViewedReports(), std::vector<int32_t>{55});
}

// Widths follow from milestones at 100 + 200 i. Being past the last threshold stops at entry 3's
// milestone, 100 + 200 * 3 = 700. Two thresholds of 30 leave a span of zero stars, which must not
// be divided by, so the bar stays on entry 1 at 300. Six of 30 stars give 100 + 200 * 6 / 30 =
// 140.
TEST_F(StarProgressScreen, TheBarIsDrawnAtOnceWhenNothingIsToFillOrTheStepIsOutOfReach) {
  struct Case {
    const char* name;
    std::vector<StarEntry> track;
    int32_t stars, starStep, lastViewed;
    float fill;
    std::vector<bool> reached;
    const char* warning;
  };
  const Case cases[] = {
      {"stars beyond the last threshold: full, even with fewer viewed",
       {{30, {Soft}}, {50, {Soft}}, {70, {Soft}}}, 80, 4, 40, 700, {true, true, true, true}, nullptr},
      {"two equal thresholds: no way between them", {{30, {Soft}}, {30, {Soft}}, {70, {Soft}}}, 30, 2, 30, 300,
       {true, true, false, false}, nullptr},
      {"a fresh player's step 0 is drawn as step 1", {{30, {Soft}}, {50, {Soft}}, {70, {Soft}}}, 6, 0, 6, 140,
       {true, false, false, false}, "[StarProgressView] Star step 0 is below 1"},
  };
  Track(cases[0].track);
  Install();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    logs->Clear();
    Track(c.track);
    Player(c.stars, c.starStep, c.lastViewed);
    Open();
    EXPECT_FLOAT_EQ(FillWidth(), c.fill);
    EXPECT_EQ(Reached(), c.reached);
    // A null warning means that the case makes no demand on the log, not that the log has to be
    // empty.
    if (c.warning) {
      EXPECT_TRUE(Warned(c.warning));
    }
    // This also holds for the first case, where 80 stars stand against 40 viewed: without a fill
    // there is no report either.
    EXPECT_TRUE(LastViewedReports().empty());
    Close();
  }
  // The fresh player's entries are all out of reach.
  for (int32_t k = 1; k <= 3; ++k) EXPECT_EQ(StateOf(k), State::Locked) << k;
}

// The destination follows the currency that was granted, while the entry only supplies the icon
// the flight starts from. Each entry here is configured with soft currency, so the hard flight can
// come from the grant alone.
TEST_F(StarProgressScreen, AGrantedCurrencyFliesFromTheRewardToItsCounter) {
  struct Case {
    ItemValue reward;
    Currency counter;
    bool hardElement;
  };
  // Currency id 4 is neither of the two named ones and falls back to the soft counter and the soft
  // flying element.
  const Case cases[] = {{Soft, Currency::Soft, false}, {Hard, Currency::Hard, true}, {{ItemType::Currency, 4, 3}, Currency::Soft, false}};
  EvenTrack(5);
  for (int16_t k = 1; k <= 3; ++k) Pend(k);
  Player(45, 5, 45);
  Install();
  Open();
  int16_t step = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reward.Id);
    // Flights add up over the presses, so they are cleared to let the size of 1 below speak for
    // this grant alone.
    ClearFlights();
    ASSERT_TRUE(Press(step));
    Grant({c.reward});
    ASSERT_EQ(Flights().size(), 1u);
    const auto flight = Flights().front();
    EXPECT_EQ(flight.Kind, "point");
    EXPECT_EQ(flight.Prototype, view->GetStepRewardIcon(step).get());
    EXPECT_NE(flight.Prototype, nullptr);
    EXPECT_EQ(flight.Destination, bar->GetCurrencyIcon(c.counter));
    EXPECT_EQ(flight.ElementType, (c.hardElement ? ui::FlyingElementUiDestinationUtils::HardCurrencyFlyingElementType
                                                 : ui::FlyingElementUiDestinationUtils::SoftCurrencyFlyingElementType)
                                      .get());
    EXPECT_EQ(StateOf(step), State::Claimed);
    ++step;
  }
}

TEST_F(StarProgressScreen, ALureOrACardThatStandsForOneFliesOffAndTheCurrentLureCardPopsUpForItsDelay) {
  // A card is resolved to the item it stands for before its arrival is chosen: card 40 leads to
  // lure 7 and is treated like it, while card 41 leads to a fish, for which no arrival is
  // expected.
  rules->cardItems.try_emplace(40, ItemTypeItemId{ItemType::Lure, 7});
  rules->cardItems.try_emplace(41, ItemTypeItemId{ItemType::Fish, 3});
  struct Case {
    const char* name;
    ItemValue reward;
    bool popsUp;
  };
  const Case cases[] = {{"a lure", {ItemType::Lure, 7, 1}, true},
                        {"a card of a lure", {ItemType::Card, 40, 1}, true},
                        {"a rod", {ItemType::Rod, 5, 1}, true},
                        {"a card of a kind without an arrival", {ItemType::Card, 41, 1}, false}};
  // Entry k holds the same reward as case k. It has to, because the card that flies is the one
  // drawn on the entry, so the track and the cases must be changed together.
  Track({{10, {{ItemType::Lure, 7, 1}}}, {20, {{ItemType::Card, 40, 1}}}, {30, {{ItemType::Rod, 5, 1}}},
         {40, {{ItemType::Card, 41, 1}}}, {50, {Soft}}});
  for (int16_t k = 1; k <= 4; ++k) Pend(k);
  Player(55, 5, 55);
  delays->DelayBeforeLureCardHide = 1.5f;
  Install();
  Open();
  int16_t step = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFlights();
    ASSERT_TRUE(Press(step));
    Grant({c.reward});
    EXPECT_EQ(StateOf(step), State::Claimed);
    if (!c.popsUp) {
      EXPECT_TRUE(Flights().empty());
      EXPECT_FALSE(lureCard->gameObject().activeSelf());
      // This skips the ++step at the end of the loop, so the case that does not pop up has to stay
      // the last one; a case after it would press an entry that is already claimed.
      continue;
    }
    ASSERT_EQ(Flights().size(), 1u);
    EXPECT_EQ(Flights().front().Kind, "card");
    const auto card = view->GetStepRewardIcon(step)->gameObject().GetComponent<ui::BaseCardView>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Flights().front().Card, card.get()) << "the entry's own card flies";
    EXPECT_TRUE(lureCard->gameObject().activeSelf());
    EXPECT_EQ(SortingOf(*lureCard), 11) << "one above the screen";
    // The hide delay is 1.5 s: after 1.4 s the card still shows, and after 1.6 s it has begun to
    // hide.
    Seconds(1.4f);
    EXPECT_EQ(lureCard->_animator->CurrentStateName(), fishing::CurrentLureCardView::ShowState);
    Seconds(0.2f);
    EXPECT_EQ(lureCard->_animator->CurrentStateName(), fishing::CurrentLureCardView::HideState);
    // Entering the hide state does not deactivate the card. The callback for the end of the
    // animation does, and the test calls it by hand before checking that the card is gone.
    lureCard->OnHideAnimationEnd();
    EXPECT_FALSE(lureCard->gameObject().activeSelf());
    EXPECT_EQ(SortingOf(*lureCard), -1) << "its own sorting back once closed";
    // The canvas keeps its own order of 3 with the override switched off, which SortingOf alone
    // cannot tell, since it reports -1 for any order that is not in force.
    EXPECT_EQ(lureCard->gameObject().GetComponent<platform::ui::Canvas>()->sortingOrder(), 3);
    ++step;
  }
}

// A granted chest interrupts the screen: the bar is hidden, the rest of the grant is handed over
// as the chest's contents, and the presenter waits for the claim signal. Only that signal brings
// back the bar and, after its delay, the lure card.
TEST_F(StarProgressScreen, AChestGoesToTheChestOpeningAndTheBarAndLureCardComeBackAfterIt) {
  const ItemValue chest{ItemType::Chests, 12, 1};
  Track({{10, {chest}}, {20, {Soft}}});
  Pend(1);
  Player(15, 2, 15);
  delays->DelayLureCardAppearceAfterChest = 2;
  delays->DelayBeforeLureCardHide = 1;
  Install();
  Open();
  EXPECT_EQ(ui::testing::SortingOrder(*bar), 11);
  ASSERT_TRUE(Press(1));
  Grant({chest, Soft, {ItemType::Boosters, 2, 1}});
  ASSERT_EQ(Chests().size(), 1u);
  const auto& handed = Chests().front();
  EXPECT_EQ(handed.ChestId, 12);
  // The chest itself is taken out of the grant and the other items keep their order. Leaving it in
  // would list the chest among its own contents.
  EXPECT_EQ(handed.Contents, (std::vector<ItemValue>{Soft, {ItemType::Boosters, 2, 1}}));
  EXPECT_EQ(handed.Source, static_cast<int32_t>(player_state::ChestSource::CollectionsChests));
  EXPECT_EQ(handed.FishingState, static_cast<int32_t>(state_machine::FishingGameStates::PreFishingCeremonies));
  EXPECT_EQ(handed.Price, 0);
  EXPECT_EQ(handed.OpenSource, static_cast<int32_t>(player_state::ChestOpenSource::General));
  EXPECT_FALSE(bar->gameObject().activeSelf()) << "the bar makes way for the chest";
  EXPECT_EQ(presenter->WaitingChests(), 1u);

  // Longer than the 2 s delay of the lure card, which shows that the delay counts from the claim
  // of the chest and not from the grant.
  Seconds(5);
  EXPECT_FALSE(lureCard->gameObject().activeSelf()) << "nothing before the chest is claimed";
  // Switches the avatar on while the chest is open, so that the check below proves the returning
  // bar hides it again and does not merely find it hidden.
  bar->ShowAvatar(true);
  ChestOpeningClaimed();
  EXPECT_EQ(presenter->WaitingChests(), 0u);
  EXPECT_TRUE(bar->gameObject().activeSelf());
  EXPECT_EQ(ui::testing::SortingOrder(*bar), 11);
  EXPECT_TRUE(bar->_canvasGroup->interactable());
  EXPECT_FALSE(bar->_avatarsRoot->activeSelf());
  // 1.9 s after the claim is just short of the 2 s delay, and 2.1 s is just past it. One more
  // second then exceeds the card's own hide delay of 1.
  Seconds(1.9f);
  EXPECT_FALSE(lureCard->gameObject().activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(lureCard->gameObject().activeSelf());
  EXPECT_EQ(SortingOf(*lureCard), 11);
  Seconds(1);
  EXPECT_EQ(lureCard->_animator->CurrentStateName(), fishing::CurrentLureCardView::HideState);
  // A second signal must find no handler. If the first one were still subscribed, the lure card
  // could be started again for a chest already dealt with.
  ChestOpeningClaimed();
  EXPECT_EQ(lureCard->_animator->CurrentStateName(), fishing::CurrentLureCardView::HideState) << "a one-shot handler";
}

TEST_F(StarProgressScreen, BoostersFlyIntoTheStripWhichStaysAboveTheScreenUntilTheyLand) {
  const ItemValue boosters{ItemType::Boosters, 3, 2};
  Track({{10, {boosters}}, {20, {Soft}}});
  Pend(1);
  Player(15, 2, 15);
  // The boosters wait 0.5 s and fly for 1 s, so they land 1.5 s after the grant. The checks at 1.2
  // s and 1.8 s stand on either side of that.
  strip->_delayBeforeBoosterFly = 0.5f;
  strip->_animDuration = 1;
  delays->DelayBeforeBoostersDisapear = 1;
  Install();
  Open();
  ASSERT_TRUE(Press(1));
  Grant({boosters});
  EXPECT_TRUE(strip->gameObject().activeSelf());
  EXPECT_EQ(SortingOf(*strip), 11);
  EXPECT_TRUE(strip->AnimInProgress());
  Seconds(1.2f);
  EXPECT_TRUE(strip->gameObject().activeSelf()) << "still flying";
  Seconds(0.6f);
  EXPECT_FALSE(strip->AnimInProgress());
  EXPECT_FALSE(strip->gameObject().activeSelf());
  EXPECT_EQ(SortingOf(*strip), 11) << "its order waits for the hide";
  // Now 2.9 s after the grant, which is past the landing at 1.5 s plus the 1 s hide delay. At 1.8
  // s that delay had not run out, so the raised order was still in place.
  Seconds(1.1f);
  EXPECT_EQ(SortingOf(*strip), -1);
}

TEST_F(StarProgressScreen, ThePlusButtonsOpenTheShopOnlyWhileTheScreenIsOpen) {
  EvenTrack(3);
  Player(15, 2, 15);
  Install();
  // The button's event can be raised while the screen is closed, so the presenter itself has to
  // ignore it; the bar being out of sight is not enough.
  bar->PlusButtonClicked(ui::ShopCategory{ShopItemType::Currencies});
  EXPECT_TRUE(ShopCategoriesOpened().empty());
  Open();
  EXPECT_TRUE(bar->gameObject().activeSelf());
  EXPECT_FALSE(bar->_avatarsRoot->activeSelf());
  bar->PlusButtonClicked(ui::ShopCategory{ShopItemType::Currencies});
  EXPECT_EQ(ShopCategoriesOpened(), std::vector<std::string>{"Currencies"});
  EXPECT_EQ(machine->State(), state_machine::FishingGameStates::Shop);
  // The shop took the player to the main page, which closed the screen.
  EXPECT_FALSE(entry->State().Value().Enabled);
  EXPECT_FALSE(bar->gameObject().activeSelf());
  // Opening the shop closed the screen, so this click comes too late and the count stays at the
  // one category opened before.
  bar->PlusButtonClicked(ui::ShopCategory{ShopItemType::Boosters});
  EXPECT_EQ(ShopCategoriesOpened().size(), 1u);
}

// Three answers that must not fly anything: an empty grant still marks its entry as claimed, a
// refusal leaves the entry available, and a grant for a closed screen changes neither the entry
// nor the flights and raises no unhandled error.
TEST_F(StarProgressScreen, AGrantAfterTheScreenClosedOrOfNothingOrARefusalShowsNoArrival) {
  EvenTrack(5);
  for (int16_t k = 1; k <= 3; ++k) Pend(k);
  Player(45, 5, 45);
  Install();
  Open();
  ASSERT_TRUE(Press(1));
  Grant({});
  EXPECT_EQ(StateOf(1), State::Claimed) << "claimed, with nothing to fly";
  EXPECT_TRUE(Warned("[StarProgressPresenter] Step 1 was granted nothing"));

  ASSERT_TRUE(Press(2));
  Refuse();
  EXPECT_EQ(StateOf(2), State::Available);
  EXPECT_TRUE(LoaderOn(2)) << "the request pipeline answers a refusal with its popup and the white state";

  ASSERT_TRUE(Press(3));
  // The claim is already on its way when the screen closes, so its answer reaches a presenter that
  // is no longer active.
  Close();
  Grant({Soft});
  EXPECT_EQ(StateOf(3), State::Available);
  EXPECT_TRUE(Flights().empty());
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(StarProgressScreen, AScreenClosedWhileItsDataIsAppliedStaysInactive) {
  EvenTrack(3);
  Pend(1);
  Player(15, 2, 15);
  Install();
  pages->ShowStarsProgressScreen();
  // No frame is stepped between showing and closing, so the close arrives while the opening is
  // still under way. The frames after it give that opening the chance to finish, and it must not
  // turn the presenter active.
  Close();
  frames.Step(5, 0.1f);
  EXPECT_FALSE(presenter->IsActive());
  bar->PlusButtonClicked(ui::ShopCategory{ShopItemType::Currencies});
  EXPECT_TRUE(ShopCategoriesOpened().empty());
}

TEST_F(StarProgressScreen, ADisposedScreenLeavesNoHandlerOnTheChestOpening) {
  const ItemValue chest{ItemType::Chests, 12, 1};
  Track({{10, {chest}}, {20, {Soft}}});
  Pend(1);
  Player(15, 2, 15);
  Install();
  Open();
  ASSERT_TRUE(Press(1));
  Grant({chest});
  // Asserts that the handler was there before the disposal; otherwise its absence afterwards would
  // prove nothing.
  ASSERT_TRUE(ChestOpeningHeard());
  container->Disposables().Dispose();
  EXPECT_FALSE(ChestOpeningHeard());
  EXPECT_FALSE(view->OnStepButtonClaimedClick.HasSubscribers());
  EXPECT_FALSE(bar->PlusButtonClicked.HasSubscribers());
  // The bar was hidden when the chest was handed over, and only the chest handler shows it again.
  // It stays inactive here because the disposal removed that handler.
  ChestOpeningClaimed();
  EXPECT_FALSE(bar->gameObject().activeSelf());
}

// Entry 1 has an empty reward list and entry 2 a kind that the reward view does not draw. Both
// fall back to the entry's centre as the icon, so a flight always has a place to start from.
TEST_F(StarProgressScreen, AnEntryWithoutARewardIsDrawnWithoutOneAndClaimedWithoutAnArrival) {
  Track({{10, {}}, {20, {{ItemType::Fish, 3, 1}}}, {30, {Soft}}});
  Pend(1);
  Pend(2);
  Player(35, 4, 35);
  Install();
  Open();
  EXPECT_TRUE(Warned("[StarProgressPresenter] Step 1 has no reward"));
  EXPECT_EQ(presenter->ViewData().Steps.at(1).Reward, ItemValue{});
  EXPECT_EQ(Step(1)._stepRewardView->GetRewardRectTransform(), nullptr) << "nothing shown";
  EXPECT_EQ(view->GetStepRewardIcon(1), Step(1)._centerRect);
  ASSERT_TRUE(Press(1));
  Grant({});
  EXPECT_EQ(StateOf(1), State::Claimed);
  EXPECT_TRUE(Flights().empty());

  // A kind the reward view does not show: the coins fly from the entry's centre.
  EXPECT_EQ(view->GetStepRewardIcon(2), Step(2)._centerRect);
  ASSERT_TRUE(Press(2));
  Grant({Soft});
  ASSERT_EQ(Flights().size(), 1u);
  EXPECT_EQ(Flights().front().Prototype, Step(2)._centerRect.get());
}

TEST_F(StarProgressScreen, FailedPicturesAreLoggedAndReportedOnceEachWhileCancelledOnesAreNot) {
  EvenTrack(4);
  Player(25, 3, 25);
  Install();
  Open();
  // Two loads are made to fail and at least one more has to stay open, to be cancelled by the
  // second opening.
  ASSERT_GE(Waiting(), 3u);
  AnswerOldest(true);
  AnswerOldest(true);
  frames.Step(2, 0.1f);
  // The rest are cancelled by the next opening's data.
  Close();
  Open();
  frames.Step(2, 0.1f);
  // The first opening still has cancelled loads that were not answered, so its two failures are
  // held back until the loop below has answered them all.
  EXPECT_EQ(crashes->Exceptions().size(), 0u) << "nothing before every load of an opening has ended";
  while (Waiting() > 0) AnswerOldest(false);
  frames.Step(2, 0.1f);
  // Two failures give two exception reports but a single error line, and the cancelled loads add
  // to neither.
  EXPECT_EQ(crashes->Exceptions().size(), 2u);
  EXPECT_EQ(logs->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error).size(), 1u) << "one line for the opening";
  EXPECT_TRUE(presenter->IsActive());
}

TEST_F(StarProgressScreen, TheInstallerServesTheViewForItsPopupWithItsPoolAndEagerPresenters) {
  auto holder = platform::engine::GameObject::Create("holder");
  // Builds the layout on its own to read the pool size it sets, since the installed screen below
  // is expected to hold a pool of 16.
  EXPECT_EQ(star_progress::BuildStarProgressScreenLayout(&holder->transform()).Installer->_stepsPoolInitialSize, 100);
  platform::engine::Object::Destroy(holder.get());

  EvenTrack(3);
  Install();
  const auto pool = container->Resolve<star_progress::StarProgressStepViewPool>();
  EXPECT_EQ(pool->NumTotal(), 16u) << "made with the container";
  EXPECT_EQ(container->Resolve<star_progress::StarProgressView>(), view);
  std::shared_ptr<ui::IPopup> served;
  for (const auto& provider : container->ResolveAll<ui::IPopupProvider>())
    if (provider->PopupId() == static_cast<int>(ui::QuellbayPopups::StarProgress)) served = provider->Provide();
  ASSERT_NE(served, nullptr);
  // Compares after a cast down from the popup interface, so that it is the view object itself that
  // is matched and not an address of one of its bases.
  EXPECT_EQ(dynamic_cast<star_progress::StarProgressView*>(served.get()), view.get());
  EXPECT_NE(presenter, nullptr);
  EXPECT_NE(firstTutorial, nullptr);
  EXPECT_NE(areaTutorial, nullptr);
  Open();
  // Three configured entries plus the start entry at index 0.
  EXPECT_EQ(track->StepViews.size(), 4u);
  EXPECT_EQ(Step(2).RectTransform()->parent(), track->Content().get());
}

}  // namespace
}  // namespace game::features::collections::testing
