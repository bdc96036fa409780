// The album's two tutorials on the frame clock, through the real input lock
// and raycaster: the rewards button lifted, pointed at from the left and the
// only thing to touch; the first-reward run once with the guide, ending with
// the lock on and held for the star progress screen; the location-reward run
// on every opening without it; and a run cut short by the presenters'
// disposal taking everything down.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/features/collections/album/fish_album_tutorial_presenters.h"
#include "game/features/collections/album/fish_album_view.h"
#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/tests/album_rig.h"
#include "game/ui/toolkit/input_lock.h"
#include "platform/engine/transform.h"

namespace game::features::collections::testing {
namespace {

using R = ItemRarity;

class FishAlbumTutorials : public AlbumTest {
 protected:
  void SetUp() override {
    AlbumTest::SetUp();
    Collection({Area(1, "Misty Lake", {Fish(11, R::Common, 1, 1)})}, 1);
    SetStars(*stars, 10, true);
  }
  void FirstRewardReady() { tutorial->SetFirstTutorialReady(true); }
  void LocationRewardReady() { tutorial->SetLocationTutorialReady(true); }
  // What the star progress screen's tutorial does when it finishes.
  void StarScreenReleasesTheLock() {
    lock->ToggleLockState(false);
    lock->RemoveHolesAndDeactivate();
  }
  bool Highlighted() const {
    const auto button = RewardsButtonRect();
    return ShadowShown() && ArrowLeftOf(*button) && HoleOver(*button);
  }
};

TEST_F(FishAlbumTutorials, TheFirstRewardRunHighlightsTheRewardsButtonAFrameAfterTheFillWithTheGuide) {
  FirstRewardReady();
  Build();
  ActivatePage();
  EXPECT_TRUE(LockActive());
  EXPECT_TRUE(LockStateHeld());
  EXPECT_FALSE(HoleOver(*RewardsButtonRect())) << "the album is laid out first";
  Frames(2);
  EXPECT_TRUE(Highlighted());
  EXPECT_EQ(lock->HoleCount(), 1);
  EXPECT_TRUE(GuideShown());
  EXPECT_EQ(GuideText(), "Claim your stars");
  EXPECT_TRUE(firstTutorial->IsRunning());
  EXPECT_FALSE(locationTutorial->IsRunning());
}

TEST_F(FishAlbumTutorials, ATapBesideTheButtonHidesOnlyTheGuide) {
  FirstRewardReady();
  Build();
  Open();
  Frames(2);
  TapOutside();
  Frames(10);
  EXPECT_FALSE(GuideShown());
  EXPECT_TRUE(Highlighted());
  EXPECT_FALSE(StarScreenEnabled()) << "the lock swallowed the tap";
  EXPECT_TRUE(firstTutorial->IsRunning());
}

TEST_F(FishAlbumTutorials, PressingTheRewardsButtonOpensTheStarScreenFirstThenTakesTheHighlightDown) {
  FirstRewardReady();
  Build();
  Open();
  Frames(2);
  bool highlightedWhenTheStarScreenOpened = false;
  auto watch = OnStarScreenOpened(
      [this, &highlightedWhenTheStarScreenOpened] { highlightedWhenTheStarScreenOpened = HoleOver(*RewardsButtonRect()); });
  TapRewardsButton();
  watch->Dispose();
  EXPECT_TRUE(StarScreenEnabled());
  EXPECT_TRUE(highlightedWhenTheStarScreenOpened);
  Seconds(1);
  EXPECT_FALSE(ShadowShown());
  EXPECT_EQ(lock->HoleCount(), 0);
  EXPECT_FALSE(ArrowLeftOf(*RewardsButtonRect()));
  EXPECT_FALSE(GuideShown());
  // Left for the star progress screen's first tutorial.
  EXPECT_TRUE(LockActive());
  EXPECT_TRUE(LockStateHeld());
  EXPECT_FALSE(firstTutorial->IsRunning());
  EXPECT_TRUE(firstTutorial->Presented());
}

TEST_F(FishAlbumTutorials, TheFirstRewardRunComesOnceInThePresentersLife) {
  FirstRewardReady();
  Build();
  Open();
  Frames(2);
  TapRewardsButton();
  Seconds(1);
  StarScreenReleasesTheLock();
  ShowAlbumAgain();
  PressClose();
  Open();
  Frames(5);
  ASSERT_TRUE(tutorial->FirstRewardTutorialReady().Value());
  EXPECT_FALSE(LockActive());
  EXPECT_FALSE(ShadowShown());
  EXPECT_FALSE(GuideShown());
  EXPECT_FALSE(firstTutorial->IsRunning());
}

TEST_F(FishAlbumTutorials, ACompletedFirstRewardTutorialDoesNotRun) {
  FirstRewardReady();
  tutorial->SetFirstTutorialCompleted();
  Build();
  Open();
  Frames(5);
  EXPECT_FALSE(LockActive());
  EXPECT_FALSE(firstTutorial->Presented());
}

TEST_F(FishAlbumTutorials, TheLocationRewardRunComesOnEveryOpeningWithoutTheGuide) {
  LocationRewardReady();
  Build();
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    if (opening == 0)
      Open();
    else
      ShowAlbumAgain();
    Frames(2);
    EXPECT_TRUE(Highlighted());
    EXPECT_FALSE(GuideShown());
    EXPECT_FALSE(LockStateHeld());
    TapRewardsButton();
    Seconds(1);
    EXPECT_TRUE(StarScreenEnabled());
    EXPECT_FALSE(ShadowShown());
    EXPECT_EQ(lock->HoleCount(), 0);
    EXPECT_TRUE(LockActive()) << "the star progress screen's tutorial takes over";
    EXPECT_FALSE(locationTutorial->IsRunning());
  }
}

TEST_F(FishAlbumTutorials, BothTutorialsRunOnOneOpeningAndOnePressEndsBoth) {
  FirstRewardReady();
  LocationRewardReady();
  Build();
  Open();
  Frames(2);
  EXPECT_TRUE(firstTutorial->IsRunning());
  EXPECT_TRUE(locationTutorial->IsRunning());
  EXPECT_TRUE(Highlighted());
  EXPECT_TRUE(GuideShown());
  // The location run switched the lock on before the first one held it.
  for (const auto& line : Warnings()) EXPECT_EQ(line.find("input lock"), std::string::npos) << line;
  TapRewardsButton();
  Seconds(1);
  EXPECT_FALSE(firstTutorial->IsRunning());
  EXPECT_FALSE(locationTutorial->IsRunning());
  EXPECT_FALSE(ShadowShown());
  EXPECT_EQ(lock->HoleCount(), 0);
  EXPECT_TRUE(LockStateHeld());
}

TEST_F(FishAlbumTutorials, DisposingThePresentersEndsAWaitingRunWithEverythingRemovedAndTheLockReleased) {
  FirstRewardReady();
  Build();
  Open();
  Frames(2);
  ASSERT_TRUE(Highlighted());
  const auto first = firstTutorial;
  const auto button = RewardsButtonRect();
  const auto album = view;
  DisposeContainer();
  Seconds(1);
  EXPECT_FALSE(ShadowShown());
  EXPECT_EQ(lock->HoleCount(), 0);
  EXPECT_FALSE(ArrowLeftOf(*button));
  EXPECT_FALSE(GuideShown());
  EXPECT_FALSE(LockStateHeld());
  EXPECT_FALSE(LockActive());
  EXPECT_FALSE(first->IsRunning());
  EXPECT_TRUE(first->Presented()) << "a cancelled run still counts";
  bool warned = false;
  for (const auto& line : Warnings()) warned = warned || line.find("FishAlbumFirstTutorialPresenter") != std::string::npos;
  EXPECT_TRUE(warned);
  // The view's press no longer reaches a run.
  EXPECT_FALSE(album->OnRewardPressed.HasSubscribers());
}

TEST_F(FishAlbumTutorials, DisposingBeforeTheHighlightCancelsTheFramesWait) {
  LocationRewardReady();
  Build();
  ActivatePage();
  ASSERT_TRUE(LockActive());
  const auto button = RewardsButtonRect();
  DisposeContainer();
  Frames(3);
  EXPECT_FALSE(LockActive());
  EXPECT_EQ(lock->HoleCount(), 0);
  EXPECT_FALSE(ArrowLeftOf(*button));
}

}  // namespace
}  // namespace game::features::collections::testing
