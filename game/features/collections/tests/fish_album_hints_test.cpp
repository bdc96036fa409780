// The album's lure-box hints over fish not yet caught, on the frame clock:
// a tap keeps its hint, a hold's release hides it a second later unless
// the fish is held again, and one fish's hint hides only the others waiting
// to hide. A caught fish opens its card instead, the tap sound only on a
// hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/collections/album/fish_album_hints.h"
#include "game/features/collections/album/fish_album_presenter.h"
#include "game/features/collections/tests/album_rig.h"
#include "game/ui/toolkit/hints.h"

namespace game::features::collections::testing {
namespace {

using R = ItemRarity;
using Strings = std::vector<std::string>;

// The text expected over a fish not yet caught. HintOn gives an empty string when that fish shows
// no hint.
const std::string LureBoxes = ui::HintConstants::LureInfoChestLocalization;

class FishAlbumHints : public AlbumTest {
 protected:
  void SetUp() override {
    AlbumTest::SetUp();
    // 11 is caught; 12 and 13 are not.
    Collection({Area(1, "Misty Lake", {Fish(11, R::Common, 1, 1), Fish(12, R::Rare, 0, 0), Fish(13, R::Rare, 0, 0)})}, 1);
    Build();
    Open();
  }
};

TEST_F(FishAlbumHints, TappingAFishNotCaughtTwiceKeepsOneHintOnIt) {
  TapCell(12);
  TapCell(12);
  EXPECT_EQ(HintsShown(), 1);
  EXPECT_EQ(HintOn(12), LureBoxes);
  // Well past the one second after which a released hold would hide its hint.
  Seconds(5);
  EXPECT_EQ(HintOn(12), LureBoxes) << "a tap's hint is never scheduled for hiding";
  EXPECT_FALSE(CardEnabled());
  EXPECT_TRUE(Calls(*model).empty());
}

TEST_F(FishAlbumHints, TheLureBoxHintPointsDownAtTheCell) {
  TapCell(13);
  const auto last = LastHint();
  // Stops the test when no hint was shown, since the dereference below needs one. SizeDelta is
  // guarded the same way.
  ASSERT_TRUE(last);
  const ui::HintData& hint = *last;
  EXPECT_EQ(hint.Position, ui::TextPosition::Up);
  EXPECT_EQ(hint.AnchorPosition, ui::TextAnchorPosition::Down);
  EXPECT_EQ(hint.HintType, ui::HintType::Light);
  EXPECT_EQ(hint.FontSize, 25);
  EXPECT_EQ(hint.TextAlign, platform::ui::TextAlignment::Bottom);
  ASSERT_TRUE(hint.SizeDelta);
  EXPECT_EQ(hint.SizeDelta->x, 210);
  EXPECT_EQ(hint.SizeDelta->y, 145);
  EXPECT_TRUE(hint.ArrowEnable);
  EXPECT_EQ(hint.ArrowPosition, ui::ArrowPosition::Down);
  EXPECT_EQ(hint.Indent, 54);
  EXPECT_TRUE(hint.ShowBack);
  EXPECT_EQ(hint.Priority, 0);
}

// Fish 12 was only tapped, so its hint is not waiting to hide and both hints stay up together.
TEST_F(FishAlbumHints, AnotherFishsTapHidesNothingOfATappedOne) {
  TapCell(12);
  TapCell(13);
  EXPECT_EQ(HintOn(12), LureBoxes);
  EXPECT_EQ(HintOn(13), LureBoxes);
}

TEST_F(FishAlbumHints, AReleasedHoldHidesItsHintOneSecondLater) {
  HoldCell(12);
  EXPECT_EQ(HintOn(12), LureBoxes);
  ReleaseCell(12);
  Seconds(0.9f);
  EXPECT_EQ(HintOn(12), LureBoxes);
  // Brings the total to 1.1 seconds after the release, just past the delay.
  Seconds(0.2f);
  EXPECT_EQ(HintOn(12), "");
}

TEST_F(FishAlbumHints, HoldingTheFishAgainWithinTheSecondCancelsTheHiding) {
  HoldCell(12);
  ReleaseCell(12);
  Seconds(0.5f);
  HoldCell(12);
  // The first release would have hidden the hint half a second into this wait, so a hint still
  // shown proves that hiding was cancelled. The next release starts a full second of its own.
  Seconds(2);
  EXPECT_EQ(HintOn(12), LureBoxes);
  ReleaseCell(12);
  Seconds(1.1f);
  EXPECT_EQ(HintOn(12), "");
}

TEST_F(FishAlbumHints, AnotherFishsHintHidesAHintWaitingToHideAtOnce) {
  HoldCell(12);
  ReleaseCell(12);
  TapCell(13);
  // No time has passed since the release, so the tap on 13 did the hiding, not the timer.
  EXPECT_EQ(HintOn(12), "");
  EXPECT_EQ(HintOn(13), LureBoxes);
  EXPECT_FALSE(presenter->Hints()->IsHidingScheduled(12));
  // Runs past the moment when 12 would have been hidden, to show that its dropped timer does not
  // take 13's hint away.
  Seconds(2);
  EXPECT_EQ(HintOn(13), LureBoxes);
}

TEST_F(FishAlbumHints, HoldingACaughtFishOpensItsCardWithTheTapSoundAndATapWithout) {
  // Leaves a hint on screen first, so the zero count below shows that opening the card removed it.
  TapCell(12);
  TapCell(11);
  EXPECT_TRUE(CardEnabled());
  EXPECT_EQ(Taps(*sound), 0);
  EXPECT_EQ(HintsShown(), 0) << "the card hides the album and its hints";
  // The open card hides the album, so it must be shown again before a cell can be held.
  ShowAlbumAgain();
  HoldCell(11);
  EXPECT_TRUE(CardEnabled());
  EXPECT_EQ(Taps(*sound), 1);
  ReleaseCell(11);
  EXPECT_EQ(Taps(*sound), 1) << "the hold's end does nothing";
  // One selection for the tap and one for the hold; the release adds none.
  EXPECT_EQ(Calls(*model), (Strings{"select fish 11", "select fish 11"}));
}

TEST_F(FishAlbumHints, ClosingTheAlbumHidesEveryHint) {
  // Covers both kinds of hint: 12 has no hiding scheduled, while 13 is waiting to hide when the
  // album closes.
  TapCell(12);
  HoldCell(13);
  ReleaseCell(13);
  PressClose();
  EXPECT_EQ(HintsShown(), 0);
  EXPECT_FALSE(presenter->Hints()->IsHidingScheduled(13));
  Seconds(2);
  EXPECT_EQ(HintsShown(), 0);
}

TEST_F(FishAlbumHints, AFishWithoutACellShowsAndHidesNothing) {
  TapCell(12);
  // No cell has id 99. The hint on 12 came from a tap and is not waiting to hide, so even an
  // exclusive hint request leaves it alone.
  presenter->Hints()->TriggerHintExclusive(99);
  presenter->Hints()->HideHint(99);
  Seconds(2);
  EXPECT_EQ(HintsShown(), 1);
  EXPECT_EQ(HintOn(12), LureBoxes);
}

}  // namespace
}  // namespace game::features::collections::testing
