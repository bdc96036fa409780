// The two star progress tutorials: the run over the screen (dimming, scroll,
// lift, arrow, a hole over the entry) and its end by the entry's claim, the
// tutorials that do not start, and the runs a hide or a disposal ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/collections/fish_collections_page.h"
#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/fish_collections_tutorial_model.h"
#include "game/features/collections/star_progress/star_progress_first_tutorial_presenter.h"
#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_steps_view.h"
#include "game/features/collections/star_progress/star_progress_tutorial_presenter.h"
#include "game/features/collections/star_progress/star_progress_view.h"
#include "game/features/collections/tests/star_screen_rig.h"
#include "game/player_state/user_inventory.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/view_entries.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::testing {
namespace {

using State = star_progress::StarsProgressStepState;
using player_state::PersonalItemType;

const ItemValue Soft{ItemType::Currency, 1, 100};
// The reward that sets the area tutorial's track apart; Ready() places it on entry 3 in place of
// the soft currency.
const ItemValue Area2{ItemType::LocationReward, 2, 1};

enum class Tutorial { FirstReward, AreaReward };

// Gives the parameterised tests readable names. GoogleTest needs names that are unique within the
// suite and made of letters, digits or underscores.
std::string TutorialName(const ::testing::TestParamInfo<Tutorial>& info) {
  return info.param == Tutorial::FirstReward ? "FirstReward" : "AreaReward";
}

class StarProgressTutorials : public StarScreenTest {
 protected:
  // Entries at 10, 20, ... stars; entry 3 gives `third`; the player at
  // `starStep`, entry 3's reward waiting.
  void Ready(Tutorial tutorial, int32_t starStep = 4) {
    // With the default step of 4 the player has 35 stars, past entry 3 at 30, so its waiting
    // reward can be claimed. Step 3 gives 25 stars: the reward waits although the entry has not
    // been reached, which is how a test gets a locked target.
    std::vector<StarEntry> entries;
    for (int k = 1; k <= 8; ++k) entries.push_back({10 * k, {k == 3 && tutorial == Tutorial::AreaReward ? Area2 : Soft}});
    Track(std::move(entries));
    Pend(3);
    Player(10 * starStep - 5, starStep, 10 * starStep - 5);
    // The first-reward tutorial waits for 5 fishings, the area one for 3.
    Fishings(tutorial == Tutorial::FirstReward ? 5 : 3);
  }
  // As the album's tutorials leave it for this screen: held for the first
  // reward's.
  void LockLeftByTheAlbum(Tutorial tutorial) {
    // The toggle comes after the activation, because a held state refuses later changes to the
    // lock.
    inputLock->Activate();
    inputLock->ToggleLockState(tutorial == Tutorial::FirstReward);
  }
  bool IsRunning(Tutorial tutorial) const {
    return tutorial == Tutorial::FirstReward ? firstTutorial->IsRunning() : areaTutorial->IsRunning();
  }
  std::shared_ptr<platform::engine::RectTransform> Rect(int32_t step) const {
    return Step(static_cast<size_t>(step)).RectTransform();
  }
  // An entry without a canvas counts as not lifted. A canvas that overrides its sorting must also
  // have exactly the highlight's order, so that an override made for another purpose is not taken
  // for a lift.
  bool Lifted(int32_t step) const {
    const auto canvas = Step(static_cast<size_t>(step)).gameObject().GetComponent<platform::ui::Canvas>();
    return canvas && canvas->overrideSorting() && canvas->sortingOrder() == ui::ShadowsUiHighlightController::LiftedSortingOrder;
  }
  // Whether the lock lets a touch at the entry's centre through.
  bool TouchReaches(int32_t step) const {
    // The lock works as a raycast filter: a valid location means that the lock itself catches the
    // touch. The result is therefore negated, and a hole over the entry makes it true.
    const auto centre = Rect(step)->position();
    return !inputLock->IsRaycastLocationValid({centre.x, centre.y}, nullptr);
  }
  bool ScrollOn() const { return track->_scrollRect->enabled(); }
  bool Dimmed() const { return shadows->gameObject().activeSelf(); }
  // Nothing of a run is left, not even the lock's held state.
  void ExpectNothingLeft(int32_t step) {
    // Lets the parts of a run that end over time finish before they are checked.
    Seconds(1);
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(Lifted(step));
    EXPECT_EQ(arrows->ArrowCount(), 0);
    EXPECT_EQ(inputLock->HoleCount(), 0);
    EXPECT_FALSE(inputLock->IsActive());
    EXPECT_TRUE(ScrollOn());
    // Activating is the probe here: a state still held by the first-reward tutorial would refuse
    // the change and leave the lock inactive. The lock is switched off again so that the check
    // leaves no trace.
    inputLock->Activate();
    EXPECT_TRUE(inputLock->IsActive()) << "the lock's state is free";
    inputLock->Deactivate();
  }
};

class TutorialRun : public StarProgressTutorials, public ::testing::WithParamInterface<Tutorial> {};

// Both tutorials share the same run over the screen and differ in two points: only the
// first-reward run holds the lock's state, and only it sends a pass when it ends. The area
// tutorial just clears its armed flag.
TEST_P(TutorialRun, DimsScrollsLiftsAndPointsAtItsEntryThenEndsWithItsClaimAndRecordsThePass) {
  const Tutorial tutorial = GetParam();
  Ready(tutorial);
  LockLeftByTheAlbum(tutorial);
  // Marks the area tutorial as in progress before the screen is installed; the end of the test
  // expects the armed flag to be cleared by the claim.
  if (tutorial == Tutorial::AreaReward) tutorialModel->SetLocationClaimTutorialInProgress();
  Install();
  Open();
  ASSERT_TRUE(IsRunning(tutorial));
  EXPECT_TRUE(Dimmed());
  EXPECT_EQ(LeftmostEntry(), 1) << "entry 3 third in view";
  EXPECT_FALSE(ScrollOn());
  EXPECT_TRUE(Lifted(3));
  EXPECT_FALSE(Lifted(2));
  ASSERT_EQ(arrows->ArrowCount(), 1);
  const auto arrow = arrows->ArrowOf(*Rect(3));
  ASSERT_NE(arrow, nullptr);
  EXPECT_GT(arrow->transform().position().x, Rect(3)->position().x) << "from the right";
  EXPECT_TRUE(inputLock->IsActive());
  ASSERT_EQ(inputLock->HoleCount(), 1);
  EXPECT_TRUE(TouchReaches(3));
  // Both neighbours are tried, so a hole that is too wide or shifted to either side would be
  // noticed.
  EXPECT_FALSE(TouchReaches(4));
  EXPECT_FALSE(TouchReaches(2));

  // Someone else switching the lock off: refused while the first-reward run
  // holds its state.
  inputLock->RemoveHolesAndDeactivate();
  EXPECT_EQ(inputLock->IsActive(), tutorial == Tutorial::FirstReward);
  // Makes the hole again after the call above, so that the end of the run has one to remove and
  // the count of zero in ExpectNothingLeft means something.
  inputLock->MakeHole(Rect(3));

  ASSERT_TRUE(Press(3));
  // Entry 3's claim goes out as the server's step 4. The tutorial has to end on the press without
  // swallowing it, or the player would have to press twice.
  EXPECT_EQ(ClaimsSent(), std::vector<int16_t>{4}) << "the same press claims";
  EXPECT_TRUE(LoaderOn(3));
  EXPECT_FALSE(IsRunning(tutorial));
  if (tutorial == Tutorial::FirstReward) {
    EXPECT_EQ(TutorialPassesSent(), 1);
    EXPECT_TRUE(tutorialData->FirstRewardTutorialCompleted().Value());
  } else {
    EXPECT_EQ(TutorialPassesSent(), 0) << "nothing to send for it";
    EXPECT_FALSE(tutorialData->LocationRewardTutorialArmed().Value());
  }
  ExpectNothingLeft(3);
}

// The lock arrives already active from the album, so refusing to start is not enough: the
// presenter also has to release it, or the player would be left on a screen that takes no touches.
TEST_P(TutorialRun, AnEntryThatCannotBePressedStartsNoRunAndTheAlbumsLockIsReleased) {
  const Tutorial tutorial = GetParam();
  // Entry 3's reward waits, yet the player's step has not reached it.
  Ready(tutorial, 3);
  LockLeftByTheAlbum(tutorial);
  Install();
  Open();
  EXPECT_EQ(StateOf(3), State::Locked);
  EXPECT_FALSE(IsRunning(tutorial));
  EXPECT_TRUE(Warned(tutorial == Tutorial::FirstReward ? "[StarProgressFirstTutorialPresenter] Entry 3 has no reward waiting"
                                                       : "[StarProgressTutorialPresenter] Entry 3 has no reward waiting"));
  ExpectNothingLeft(3);
}

INSTANTIATE_TEST_SUITE_P(StarProgressTutorials, TutorialRun, ::testing::Values(Tutorial::FirstReward, Tutorial::AreaReward),
                         TutorialName);

TEST_F(StarProgressTutorials, APassedFirstRewardTutorialShowsNothing) {
  Ready(Tutorial::FirstReward);
  // Records the tutorial as passed through the inventory. The readiness asserted next is still
  // true, so the pass is the only thing that can keep the run from starting.
  inventory->UserResourcesItemsGot(std::vector<player_state::ResourcesItemDTO>{
      {ItemType::Personal, static_cast<int16_t>(PersonalItemType::TutorialProgress), 1}});
  ASSERT_TRUE(tutorialData->FirstRewardTutorialReady().Value());
  Install();
  Open();
  EXPECT_FALSE(firstTutorial->IsRunning());
  EXPECT_FALSE(Dimmed());
  EXPECT_EQ(arrows->ArrowCount(), 0);
  EXPECT_FALSE(inputLock->IsActive());
  EXPECT_TRUE(ScrollOn());
  // With reward 3 waiting the screen itself opens at the start of the track, while a run would
  // scroll to 1. The 0 thus shows that no run has touched the scroll.
  EXPECT_EQ(LeftmostEntry(), 0) << "the screen's own focus";
}

TEST_F(StarProgressTutorials, AnotherEntrysPressAndASecondEnabledStateLeaveTheOneRunWaiting) {
  std::vector<StarEntry> entries;
  for (int k = 1; k <= 8; ++k) entries.push_back({10 * k, {Soft}});
  Track(std::move(entries));
  Pend(2);
  Pend(3);
  Player(35, 4, 35);
  Fishings(5);
  // Rewards 2 and 3 both wait, and the tutorial picks the lower one. The hole, the arrow and the
  // press that ends the run all belong to entry 2.
  ASSERT_EQ(tutorialData->FirstRewardTutorialStep().Value(), 2);
  Install();
  Open();
  EXPECT_TRUE(TouchReaches(2));
  EXPECT_FALSE(TouchReaches(3)) << "the lock keeps the other entry's button out of reach";
  // A press that got there anyway claims its own entry; the run goes on.
  ASSERT_TRUE(Press(3));
  EXPECT_TRUE(firstTutorial->IsRunning());
  EXPECT_TRUE(Dimmed());
  EXPECT_EQ(inputLock->HoleCount(), 1);

  // Writes the state twice without hiding the screen, so its subscribers hear of an enabled screen
  // once more while the run is still waiting. A second run would add another arrow and another
  // hole.
  entry->WriteState().SetValue({true, false});
  entry->WriteState().SetValue({true, true});
  frames.Step(3, 0.1f);
  EXPECT_EQ(arrows->ArrowCount(), 1) << "one run";
  EXPECT_EQ(inputLock->HoleCount(), 1);
  ASSERT_TRUE(Press(2));
  EXPECT_EQ(TutorialPassesSent(), 1);
  EXPECT_FALSE(firstTutorial->IsRunning());
  // In the order of the presses: entry 3 as the server's step 4, then entry 2 as step 3.
  EXPECT_EQ(ClaimsSent(), (std::vector<int16_t>{4, 3}));
}

enum class Ending { Hidden, Disposed };

class EndedRun : public StarProgressTutorials, public ::testing::WithParamInterface<Ending> {};

// A cancelled run has to undo what it did to the screen, but must not count as a pass; otherwise a
// player who merely left the screen would never be offered the tutorial again.
TEST_P(EndedRun, RemovesEverythingRecordsNothingAndLeavesTheTutorialOfferedAgain) {
  Ready(Tutorial::FirstReward);
  LockLeftByTheAlbum(Tutorial::FirstReward);
  Install();
  Open();
  ASSERT_TRUE(firstTutorial->IsRunning());
  // Hiding ends the run through the screen, while disposing acts on the tutorial presenter alone
  // and leaves the screen open. Both must lead to the same clean-up.
  if (GetParam() == Ending::Disposed)
    firstTutorial->Dispose();
  else
    Close();
  EXPECT_FALSE(firstTutorial->IsRunning());
  EXPECT_TRUE(Warned("[StarProgressFirstTutorialPresenter] The tutorial was cancelled"));
  ExpectNothingLeft(3);
  EXPECT_EQ(TutorialPassesSent(), 0);
  EXPECT_FALSE(tutorialData->FirstRewardTutorialCompleted().Value());
  // The run listens to the claim click as well while it waits. A count of 1 shows that its
  // subscription is gone and that the screen's own one was not removed with it.
  EXPECT_EQ(view->OnStepButtonClaimedClick.Count(), 1u) << "only the screen's own claim handler";
  // Only the hidden case goes on, since a disposed presenter is not expected to start a run again.
  if (GetParam() == Ending::Disposed) return;
  Open();
  EXPECT_TRUE(firstTutorial->IsRunning());
  EXPECT_TRUE(Lifted(3));
}

INSTANTIATE_TEST_SUITE_P(StarProgressTutorials, EndedRun, ::testing::Values(Ending::Hidden, Ending::Disposed),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                           return std::string(info.param == Ending::Hidden ? "Hidden" : "Disposed");
                         });

}  // namespace
}  // namespace game::features::collections::testing
