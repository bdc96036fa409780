// The rod selector's presenter: what an opening selects, previews and turns
// to, how list changes keep or replace the selection, equipping, the
// favourite mark, the way to the rods tab, overlapping selections, a close
// during the first draw, a failed first draw, and the forced close.
#include <gtest/gtest.h>

#include "game/features/rod_selector/testing/rod_selector_view_rig.h"
#include "game/features/rod_selector/tests/presenter_rig.h"

namespace game::features::rod_selector::testing {
namespace {

using Presenter = SelectorPresenter;

// The tests built on this start from a made, still closed presenter over four rods: #2 is equipped
// and #4 is locked, so rod 2 is the one an opening or a fallback should pick.
class OnTheWheel : public SelectorPresenter {
 protected:
  OnTheWheel() {
    SetRods({WheelRod(1), WheelRod(2, true), WheelRod(3), WheelRod({.id = 4, .locked = true})});
    Make();
    // Drops the calls recorded while the presenter was made, so a test's first Take holds only
    // what the test itself caused.
    wheel->Take();
  }
};

TEST_F(Presenter, MadeClosedItAppliesTheClosedStateTheSceneRodAndTheDuelFlag) {
  const auto rod = MakeSceneRod();
  sceneRods->rod.SetValue(rod);
  Make();
  // Take is compared as a whole, so this also shows that no list and no details are drawn while
  // the selector is closed.
  EXPECT_EQ(wheel->Take(), (Calls{"Close at once", "Duel off"}));
  EXPECT_EQ(wheel->pointOfInterest->CenterPointOfInterest(), &rod->centre->transform());
  EXPECT_EQ(rod->lineSetUps, 1) << "the area's line settings";
  duel->IsDuelUiActive.SetValue(true);
  EXPECT_EQ(wheel->Take(), Calls{"Duel on"});
  sceneRods->rod.SetValue(nullptr);
  EXPECT_EQ(wheel->pointOfInterest, nullptr);
}

TEST_F(OnTheWheel, AnOpeningSelectsPreviewsAndTurnsToTheEquippedRod) {
  Open();
  // The order matters: the list comes before any selection, and the details are emptied before the
  // turn and filled only after it, so they do not describe a rod that is not yet at the front.
  EXPECT_EQ(wheel->Take(), (Calls{"Open animated", "Rods #1 #2 #3 #4", "Details none", "Turn #2", "Details #2", "Equip on"}));
  EXPECT_EQ(preview->preview, 2);
  EXPECT_EQ(presenter->SelectedRod()->ItemId, 2);
  EXPECT_TRUE(RedDotOn());
}

TEST_F(OnTheWheel, ListChangesKeepTheSelectedIdOrFallBackToTheEquippedRod) {
  Open();
  wheel->Take();
  // Same id as the selected rod but a new record, which tells matching by id apart from matching
  // by pointer.
  const auto favourite = WheelRod({.id = 2, .equipped = true, .favorite = true});
  Replace(favourite);
  Frames();
  EXPECT_EQ(wheel->Take(), (Calls{"Rods #1 #2 #3 #4", "Details #2 favourite", "Equip on"})) << "the new record, no turn";
  EXPECT_EQ(presenter->SelectedRod(), favourite);

  Press(WheelRod(3));
  Frames(3);
  EXPECT_EQ(preview->preview, 3);
  wheel->Take();
  // With #3 gone the selected id is no longer in the list (1, 2, 4), so the selection goes back to
  // the equipped #2 with a full turn, unlike the in-place redraw above.
  Remove(3);
  Frames(3);
  EXPECT_EQ(wheel->Take(), (Calls{"Rods #1 #2 #4", "Details none", "Turn #2", "Details #2 favourite", "Equip on"}));
  EXPECT_EQ(preview->preview, 2);
}

TEST_F(OnTheWheel, ALockedRodIsPreviewedWithEquipOff) {
  Open();
  wheel->Take();
  Press(WheelRod({.id = 4, .locked = true}));
  Frames(3);
  EXPECT_EQ(wheel->Take(), (Calls{"Details none", "Turn #4", "Details #4", "Equip off"}));
  EXPECT_EQ(preview->preview, 4);
}

TEST_F(OnTheWheel, EquippingTheEquippedRodClosesAndSendsNothingAnotherSendsThenClearsThePreview) {
  Open();
  // Rod 2 is already equipped, so the choice amounts to a plain animated close with no request to
  // send.
  wheel->OnRodEquippedEvent(presenter->SelectedRod());
  Frames();
  EXPECT_FALSE(entry->State().Value().Enabled);
  EXPECT_TRUE(entry->State().Value().Animated);
  EXPECT_TRUE(requests->sent.empty());
  EXPECT_FALSE(preview->preview.has_value());

  Open();
  Press(WheelRod(3));
  Frames(3);
  // Holds the server's answer open so that the two clears, one from the close and one from the
  // answer, can be counted apart.
  requests->heldEquip.emplace();
  const int clears = preview->clears;
  wheel->OnRodEquippedEvent(WheelRod(3));
  EXPECT_EQ(requests->sent, Calls{"RodSelect #3"});
  EXPECT_FALSE(wheel->opened);
  EXPECT_EQ(preview->clears, clears + 1) << "the close clears the preview at once";
  requests->heldEquip->SetResult();
  EXPECT_EQ(preview->clears, clears + 2) << "and the answer clears it again";
}

TEST_F(OnTheWheel, TheFavouriteSendsTheFlippedFlagAndChangesNothingHere) {
  Open();
  wheel->Take();
  // The selected record has Favorite false, so the request asks for on. The presenter's own copy
  // stays as it was until a new record arrives through the list.
  wheel->OnRodFavoriteToggledEvent(presenter->SelectedRod());
  Frames();
  EXPECT_EQ(requests->sent, Calls{"FavoriteRodDeclare #2 on"});
  EXPECT_TRUE(wheel->Take().empty());
  EXPECT_FALSE(presenter->SelectedRod()->Favorite) << "the delta's record brings the change";
}

TEST_F(OnTheWheel, TheRodsButtonOpensTheRodsTabOnTheSelectedRod) {
  Open();
  wheel->RodsClickedEvent();
  EXPECT_EQ(requested->requested, std::vector<std::optional<int16_t>>{2});
  EXPECT_EQ(pages->pages, std::vector<ui::ScreenPageType>{ui::ScreenPageType::CardsMenu});
  EXPECT_TRUE(rodsMenu->State().Value().Enabled);
  EXPECT_TRUE(entry->State().Value().Enabled) << "the wheel stays open";
}

TEST_F(Presenter, WithoutAnEquippedRodOnlyTheListIsDrawnAndTheRodsButtonDoesNothing) {
  // Neither rod is equipped, so the opening has nothing to select: no turn, no details, no
  // preview, and later no rod to hand to the rods tab.
  SetRods({WheelRod(1), WheelRod(3)});
  Make();
  wheel->Take();
  Open();
  EXPECT_EQ(wheel->Take(), (Calls{"Open animated", "Rods #1 #3"}));
  EXPECT_FALSE(preview->preview.has_value());
  wheel->RodsClickedEvent();
  EXPECT_TRUE(requested->requested.empty());
  EXPECT_TRUE(pages->pages.empty());
}

TEST_F(OnTheWheel, AQuickSecondPressWinsTheDetailsTheWheelsSelectionAndThePreview) {
  Open();
  // The turn to rod 1 takes 10 frames and the one to rod 3 only 2, so the older selection would
  // finish last and overwrite the newer one if it were not given up.
  wheel->turnFrames = {{1, 10}, {3, 2}};
  wheel->Take();
  Press(WheelRod(1));
  Frames();
  Press(WheelRod(3));
  // Long enough for both turns to have ended, so a late result of the first press would show in
  // the checks below.
  Frames(15);
  EXPECT_EQ(wheel->shown->ItemId, 3);
  EXPECT_EQ(presenter->SelectedRod()->ItemId, 3);
  EXPECT_EQ(preview->preview, 3);
  EXPECT_TRUE(Errors().empty()) << "the first selection gave way quietly";
}

TEST_F(OnTheWheel, AClosureDuringTheFirstDrawLeavesNoSubscriptionsAndNoPreview) {
  wheel->heldList.emplace();
  auto held = *wheel->heldList;
  entrySystem->ShowRodSelector();
  Frames();
  Close();
  // The list finishes drawing only after the close, so the opening resumes on a closed wheel and
  // must neither select a rod nor subscribe to anything.
  held.SetResult();
  Frames(3);
  wheel->Take();
  EXPECT_FALSE(preview->preview.has_value());
  EXPECT_FALSE(RedDotOn());
  // One try for each source the presenter listens to while open: a press, a list change and the
  // rods button.
  Press(WheelRod(3));
  Replace(WheelRod({.id = 1, .favorite = true}));
  wheel->RodsClickedEvent();
  Frames(3);
  EXPECT_TRUE(wheel->Take().empty()) << "a closed wheel hears nothing";
  EXPECT_FALSE(preview->preview.has_value());
  EXPECT_TRUE(requested->requested.empty());
}

TEST_F(OnTheWheel, AFailedFirstDrawIsReportedAndTheOpenWheelStillAnswers) {
  wheel->heldList.emplace();
  auto held = *wheel->heldList;
  entrySystem->ShowRodSelector();
  // The drawing fails while the selector is still open. The red dot and the answered press below
  // show that the subscriptions are made in spite of the failure.
  held.SetException(std::make_exception_ptr(platform::InvalidOperationException("the list broke")));
  Frames(3);
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(unhandled.size(), 1u) << "reported as the opening's unhandled failure";
  EXPECT_TRUE(RedDotOn());
  wheel->Take();
  Press(WheelRod(3));
  Frames(3);
  EXPECT_EQ(wheel->Take(), (Calls{"Details none", "Turn #3", "Details #3", "Equip on"}));
}

TEST_F(OnTheWheel, ClosingAndReopeningSelectsTheEquippedRodAgain) {
  Open();
  // A press only selects; nothing is equipped, so the next opening returns to rod 2 and not to rod
  // 3.
  Press(WheelRod(3));
  Frames(3);
  Close();
  EXPECT_EQ(presenter->SelectedRod(), nullptr);
  EXPECT_FALSE(preview->preview.has_value());
  EXPECT_FALSE(RedDotOn());
  wheel->Take();
  Open();
  EXPECT_EQ(wheel->Take(), (Calls{"Open animated", "Rods #1 #2 #3 #4", "Details none", "Turn #2", "Details #2", "Equip on"}));
  EXPECT_EQ(preview->preview, 2);
}

TEST_F(OnTheWheel, TheForcedCloseHidesAtOnceAndClearsThePreview) {
  Open();
  wheel->Take();
  entrySystem->ForceHideRodSelector();
  EXPECT_EQ(wheel->Take(), Calls{"Close at once"});
  EXPECT_FALSE(preview->preview.has_value());
  // The forced close left a state that is not animated; the wheel's own close event sets the flag
  // again.
  wheel->OnClosedEvent();
  EXPECT_TRUE(entry->State().Value().Animated) << "a close button asks for the animated close";
}

}  // namespace
}  // namespace game::features::rod_selector::testing
