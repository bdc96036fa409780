/*
 * Plays the successful-catch screen on the frame clock and checks its texts, bar, badge and
 * overlay as the sequence goes on. A test describes the round with Catch, sets the star total or
 * the stats without combo where they matter, and calls ShowAndUpdate; after that, things move only
 * as frames are stepped. Most waits poll for a visible sign of a stage, such as IsResultPresented
 * or a text reaching its value. Haptics and claims go into one events list, so their order can be
 * compared.
 */
#include <gtest/gtest.h>

#include "game/features/reward_screens/tests/result_screens_fixture.h"
#include "platform/engine/time.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens::testing {
namespace {

class SuccessScreen : public ResultScreensTest {
 protected:
  void SetUp() override {
    ResultScreensTest::SetUp();
    screen = BuildSuccessfulFishingLayout();
    objects.push_back(platform::engine::SharedOf(screen->gameObject()));
    screen->Construct(localisation, inventory, milestone, rewardsData, blockedStars, combo, resultStats, overlay, vibrations);
    // The stars list and the rarity label take their own dependencies; constructing the screen
    // does not stand in for this.
    screen->_starsList->Construct(overlay);
    screen->_rarity->Construct(localisation, cardsSettings);
    screen->ClaimClicked += [this] { events.push_back("claim"); };
  }

  // Shown and filled as the round does, then the frames until `done`.
  bool ShowUntil(const std::function<bool()>& done, int frames = 1200) {
    screen->ShowAndUpdate(*state);
    return net.engine.StepUntil(done, frames);
  }
  // The limit of 1200 frames is 20 s at 1/60 s a frame. A stage that never comes ends in a false
  // result, not an endless loop.
  bool StepUntil(const std::function<bool()>& done, int frames = 1200) { return net.engine.StepUntil(done, frames); }
  std::string Text(const std::shared_ptr<platform::ui::Text>& text) const { return text->text(); }

  std::shared_ptr<SuccessfulFishingController> screen;
};

TEST_F(SuccessScreen, WithoutComboCountsUpToTheRecordAndPresentsOnlyAfterTheCountUp) {
  Catch(2, 0);
  std::vector<std::string> atPresented;
  // The texts are copied inside the notification, so they are the values on screen at the moment
  // of presenting. Read after the wait, they could already have moved on.
  auto subscription = screen->IsResultPresented.Subscribe([&](bool presented) {
    if (presented) atPresented = {Text(screen->_weightText), Text(screen->_coinsText), Text(screen->_pointsText), Text(screen->_starsText)};
  });
  screen->ShowAndUpdate(*state);
  EXPECT_FALSE(screen->IsResultPresented.Value());
  // Half a second in, the count-up must still be running.
  Frames(30);
  EXPECT_FALSE(screen->IsResultPresented.Value()) << "still counting";
  ASSERT_TRUE(StepUntil([&] { return screen->IsResultPresented.Value(); }));
  EXPECT_EQ(atPresented, (std::vector<std::string>{Weight(1234), "40", "120", "2/3"}));
  EXPECT_TRUE(resultStats->asked.empty()) << "no combo: the record's values as they are";
  EXPECT_EQ(blockedStars->levels, std::vector<int16_t>{LureLevel});
  EXPECT_EQ(Text(screen->_name), "Perch");
  EXPECT_TRUE(screen->_newFishIcon->activeSelf());
  EXPECT_FALSE(screen->_bestFishIcon->activeSelf());
}

// No combo waits the pause before the combo and the one that replaces its
// count-up: the bar starts fading 1 (bar) + 1 + 1 + 0.5 s after the result is presented.
TEST_F(SuccessScreen, WithoutComboNothingGlowsAndBothWaitsPass) {
  Catch(2, 0);
  ASSERT_TRUE(ShowUntil([&] { return screen->IsResultPresented.Value(); }));
  const double presented = platform::engine::Time::time();
  const auto& bar = screen->_starsList->_progressBarGroup;
  bool glowed = false;
  // The animator is sampled while the frames pass, because a glow that came and went before the
  // bar faded would be missed by a single look at the end.
  ASSERT_TRUE(StepUntil([&] {
    glowed |= screen->_statsAnimator->CurrentStateName() == SuccessfulFishingController::StatsGlowState;
    return bar->alpha() < 1;
  }));
  EXPECT_NEAR(platform::engine::Time::time() - presented, 3.5, 0.05);
  EXPECT_FALSE(glowed);
  EXPECT_EQ(Text(screen->_weightTextGlow), "0");
  EXPECT_EQ(Text(screen->_coinsTextGlow), "0");
  EXPECT_FALSE(overlay->gameObject().activeSelf());
}

TEST_F(SuccessScreen, ComboCountsUpFromTheStatsWithoutItAndJumpsThePoints) {
  Catch(3, 0, 5);
  // Points, coins, stars and weight without the combo. The first count-up ends on these (80, 30,
  // 2/3 and 1000); the combo then carries them to the record's 120, 40, 3/3 and 1234.
  resultStats->stats = {80, 30, 2, 1000};
  std::vector<std::string> atPresented;
  auto subscription = screen->IsResultPresented.Subscribe([&](bool presented) {
    if (presented) atPresented = {Text(screen->_weightText), Text(screen->_coinsText), Text(screen->_pointsText), Text(screen->_starsText)};
  });
  ASSERT_TRUE(ShowUntil([&] { return screen->IsResultPresented.Value(); }));
  EXPECT_EQ(atPresented, (std::vector<std::string>{Weight(1000), "30", "80", "2/3"}));
  // The stats are asked for once, with the record's final points and the combo's coefficient.
  ASSERT_EQ(resultStats->asked.size(), 1u);
  EXPECT_EQ(resultStats->asked[0].fishId, FishId);
  EXPECT_DOUBLE_EQ(resultStats->asked[0].points, 120);
  EXPECT_DOUBLE_EQ(resultStats->asked[0].comboCoef, 1.5);
  EXPECT_EQ(resultStats->asked[0].locationId, 1);

  // Stops on the first frame that shows 120. The coins still read 30 there, which is what tells a
  // jump from a count.
  ASSERT_TRUE(StepUntil([&] { return Text(screen->_pointsText) == "120"; }));
  EXPECT_EQ(Text(screen->_coinsText), "30") << "the points jump, the rest counts on";
  EXPECT_EQ(screen->_statsAnimator->CurrentStateName(), SuccessfulFishingController::StatsGlowState);
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  // The glow copies count along with the plain texts, so when the glowing weight arrives the
  // others must have arrived as well.
  ASSERT_TRUE(StepUntil([&] { return Text(screen->_weightTextGlow) == Weight(1234); }));
  EXPECT_EQ(Text(screen->_coinsText), "40");
  EXPECT_EQ(Text(screen->_coinsTextGlow), "40");
  EXPECT_EQ(Text(screen->_weightText), Weight(1234));
  EXPECT_EQ(Text(screen->_weightTextGlow), Weight(1234));
  EXPECT_EQ(Text(screen->_starsText), "3/3");
  EXPECT_EQ(Text(screen->_starsTextGlow), "3/3");
  EXPECT_EQ(Text(screen->_pointsText), "120");
}

// The bar's end: the right edge of the last reached slot (slots 100 wide),
// plus half a slot when the combo added no star.
TEST_F(SuccessScreen, ComboAddingNoStarMovesTheBarHalfAStarOn) {
  struct Row {
    int32_t comboBonus;
    int32_t starsBeforeCombo;
    float barWidth;
  };
  // The catch has two stars in all three rows. Without a combo the bar ends at 2 x 100 = 200. With
  // a combo and two stars already, none is added: 200 + 50 = 250. With one star before, the combo
  // adds the second and the bar ends at 200 again.
  for (const Row row : {Row{0, 2, 200}, Row{5, 2, 250}, Row{5, 1, 200}}) {
    // Gives 2, 502 and 501, a different number for each row.
    SCOPED_TRACE(row.comboBonus * 100 + row.starsBeforeCombo);
    screen->Hide(true);
    Catch(2, 0, row.comboBonus);
    resultStats->stats = {80, 30, row.starsBeforeCombo, 1000};
    const auto& bar = screen->_starsList->_progressBarGroup;
    ASSERT_TRUE(ShowUntil([&] { return screen->IsResultPresented.Value(); }));
    float width = 0;
    ASSERT_TRUE(StepUntil([&] {
      // Read before the fade is tested, so width holds the bar's size on the frame the fade
      // begins.
      width = screen->_starsList->_progressBar->sizeDelta().x;
      return bar->alpha() < 1;
    }));
    EXPECT_NEAR(width, row.barWidth, 0.5f);
  }
}

TEST_F(SuccessScreen, WithoutNewStarsTheBadgeStaysHiddenAndNoStarFlies) {
  Catch(3, 0);
  rewardsData->stars.SetValue(13);
  bool badgeShown = false;
  bool flying = false;
  screen->ShowAndUpdate(*state);
  // 600 frames are ten seconds. Both flags gather over the whole run, since a badge that appeared
  // and hid again would not be seen at the end.
  for (int frame = 0; frame < 600; ++frame) {
    Frames(1);
    badgeShown |= screen->_faBadge->IsShown();
    flying |= screen->StarsAnimationPlayed();
  }
  EXPECT_FALSE(badgeShown);
  EXPECT_FALSE(flying);
  EXPECT_EQ(screen->_faBadge->CurrentStars(), 13);
  EXPECT_FALSE(screen->_bestFishIcon->activeSelf());
  EXPECT_FLOAT_EQ(screen->_starsList->_progressBarGroup->alpha(), 0) << "the bar faded all the same";
}

TEST_F(SuccessScreen, ANewThirdStarFliesToTheBadgeWhichCountsFromTheTotalBeforeIt) {
  Catch(3, 1);
  // The total already includes the new star, so the badge has to start from 13 - 1 = 12 and reach
  // 13 when the star lands.
  rewardsData->stars.SetValue(13);
  screen->ShowAndUpdate(*state);
  EXPECT_EQ(screen->_faBadge->CurrentStars(), 12);
  EXPECT_EQ(screen->_faBadge->NextStepStars(), 30);
  EXPECT_TRUE(screen->_bestFishIcon->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return screen->StarsAnimationPlayed(); }));
  EXPECT_TRUE(screen->_faBadge->IsShown());
  EXPECT_EQ(screen->_faBadge->CurrentStars(), 12);
  // The total must not change while the star is in the air, so the wait runs to the end of the
  // flight before 13 is expected.
  ASSERT_TRUE(StepUntil([&] { return !screen->StarsAnimationPlayed(); }));
  EXPECT_EQ(screen->_faBadge->CurrentStars(), 13) << "one star landed";
  EXPECT_EQ(screen->_faBadge->_starProgressText->text(), "13/30");
  ASSERT_TRUE(StepUntil([&] { return !screen->_faBadge->IsShown(); }));
  EXPECT_EQ(screen->_faBadge->CurrentStars(), 13);
}

TEST_F(SuccessScreen, ClaimPlaysTheHapticFirstAndTheLoaderTakesNoPress) {
  Catch(2, 0);
  screen->ShowAndUpdate(*state);
  Frames(1);
  screen->BlockClaimButton();
  EXPECT_FALSE(screen->_claimButton->Click());
  EXPECT_TRUE(events.empty());
  screen->UnblockClaimButton();
  EXPECT_TRUE(screen->_claimButton->Click());
  // Calling Claim directly must give the same pair as the button press, haptic before claim.
  screen->Claim();
  EXPECT_EQ(events, (std::vector<std::string>{"haptic 2", "claim", "haptic 2", "claim"}));
}

TEST_F(SuccessScreen, AHideMidSequenceStopsItAndRestoresTheComboTargetAndTheOverlay) {
  Catch(3, 1, 5);
  resultStats->stats = {80, 30, 2, 1000};
  rewardsData->stars.SetValue(13);
  // Remembered before the show, because the combo moves this target under the overlay and the hide
  // has to put it back.
  auto* parent = screen->_comboItemFlyingTarget->parent();
  // Points at 120 mean that the combo has landed while coins, weight and stars still have some way
  // to go: the middle of the sequence.
  ASSERT_TRUE(ShowUntil([&] { return Text(screen->_pointsText) == "120"; }));
  ASSERT_EQ(screen->_comboItemFlyingTarget->parent(), &overlay->transform());
  ASSERT_TRUE(overlay->gameObject().activeSelf());
  bool closed = false;
  screen->OnClose() += [&] { closed = true; };
  screen->Hide();
  // A plain Hide takes frames to finish, so the restored state is checked after the close was
  // reported.
  ASSERT_TRUE(StepUntil([&] { return closed; }));
  EXPECT_FALSE(screen->gameObject().activeSelf());
  EXPECT_EQ(screen->_comboItemFlyingTarget->parent(), parent);
  EXPECT_FALSE(overlay->gameObject().activeSelf());
  EXPECT_FALSE(screen->_faBadge->IsShown());
  EXPECT_FALSE(screen->IsResultPresented.Value());
  const std::string coins = Text(screen->_coinsText);
  // Ten more seconds, enough for a leftover count-up or star flight to betray itself.
  Frames(600);
  EXPECT_EQ(Text(screen->_coinsText), coins) << "the count-up stopped with the hide";
  // 13 - 1 = 12: the badge keeps its starting value because its star did not arrive.
  EXPECT_EQ(screen->_faBadge->CurrentStars(), 12) << "no star landed after the hide";
  EXPECT_FALSE(overlay->gameObject().activeSelf());
}

TEST_F(SuccessScreen, TheNextRoundStartsFromZeroWithNothingOfTheLastOneLeft) {
  Catch(3, 1, 5);
  resultStats->stats = {80, 30, 2, 1000};
  rewardsData->stars.SetValue(13);
  ASSERT_TRUE(ShowUntil([&] { return screen->StarsAnimationPlayed(); }));
  // Hides in the middle of the star flight, and the next round starts without a frame in between,
  // so whatever the hide fails to clear is still there for the checks below.
  screen->Hide(true);
  Catch(1, 0);
  screen->ShowAndUpdate(*state);
  EXPECT_FALSE(screen->IsResultPresented.Value());
  for (const auto& text : {screen->_weightText, screen->_coinsText, screen->_pointsText, screen->_weightTextGlow, screen->_coinsTextGlow})
    EXPECT_EQ(Text(text), "0");
  EXPECT_EQ(Text(screen->_starsText), "0/3");
  EXPECT_EQ(Text(screen->_starsTextGlow), "0/3");
  EXPECT_FALSE(screen->_faBadge->IsShown());
  EXPECT_FALSE(screen->StarsAnimationPlayed());
  EXPECT_FLOAT_EQ(screen->_starsList->_progressBar->sizeDelta().x, 0);
  // The stars unlocked by the last catch must be locked again before the new count begins.
  for (const auto& star : screen->_starsList->_stars) EXPECT_EQ(star->State, ui::FishingResultStar::StarState::Locked);
  ASSERT_TRUE(StepUntil([&] { return screen->IsResultPresented.Value(); }));
  EXPECT_EQ(Text(screen->_coinsText), "40");
  EXPECT_EQ(Text(screen->_starsText), "1/3");
}

TEST_F(SuccessScreen, StarsBeyondTheSlotsAreClampedWithAWarning) {
  // Seven stars, five of them new, for a row of three slots.
  Catch(7, 5);
  rewardsData->stars.SetValue(20);
  screen->ShowAndUpdate(*state);
  // Five new stars become three, so the badge starts from 20 - 3 = 17; unclamped it would start
  // from 15.
  EXPECT_EQ(screen->_faBadge->CurrentStars(), 17) << "the new stars are clamped to the row too";
  ASSERT_TRUE(StepUntil([&] { return screen->IsResultPresented.Value(); }));
  EXPECT_EQ(Text(screen->_starsText), "3/3");
  bool warned = false;
  for (const auto& line : gameLog->Texts(CapturingLogWriter::Op::Warning)) warned |= line.find("clamped") != std::string::npos;
  EXPECT_TRUE(warned);
  ASSERT_TRUE(StepUntil([&] { return screen->StarsAnimationPlayed(); }));
  ASSERT_TRUE(StepUntil([&] { return !screen->StarsAnimationPlayed(); }));
  // The three stars that flew bring the badge to the full total, with nothing lost to the
  // clamping.
  EXPECT_EQ(screen->_faBadge->CurrentStars(), 20);
}

}  // namespace
}  // namespace game::features::reward_screens::testing
