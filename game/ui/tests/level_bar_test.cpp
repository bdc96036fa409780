// The player-info widget and its level bar: experience within the level,
// the level-up fill and effect, the bar that was hidden meanwhile, and the
// fan-out controllers over several widgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ui/main_screen/level_progress_bar.h"
#include "game/ui/main_screen/main_screen_layouts.h"
#include "game/ui/main_screen/player_experience_converter.h"
#include "game/ui/main_screen/player_info_controller.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;

// Each test drives a real player-info widget whose bar reads the small level table below. Level-up
// endings are counted through a subscription held for the fixture's life.
class LevelBar : public testing::UiTest {
 protected:
  LevelBar() {
    root->AddComponent<engine::RectTransform>();
    info = BuildPlayerInfo(root->transform());
    bar = info->ProgressBar();
    ended = bar->AddLvlUpAnimationEnded([this] { ++levelUps; });
  }
  // Shown with these values, as the bar is after it was hidden.
  void ShowAt(int32_t level, int32_t xp) {
    // Values set while the widget is inactive are drawn at once when it is shown again, without
    // the animated fill. Tests use this to reach a known starting state.
    info->gameObject().SetActive(false);
    info->SetLevel(level);
    info->SetXp(xp);
    info->gameObject().SetActive(true);
  }
  float Fill() const { return bar->_fillImage->fillAmount(); }
  std::string Text() const { return bar->_progressText->text(); }
  platform::ui::Animator& LevelUpAnimator() const { return *bar->_vfx->_levelUpEffect->_animator; }
  // The history covers the whole test, so this is a total and not the number of plays since the
  // last change.
  int FullProgressPlays() const {
    const auto& history = LevelUpAnimator().TriggerHistory();
    return static_cast<int>(std::count(history.begin(), history.end(), LevelUpEffectController::FullProgressTrigger));
  }

  // These are running totals: level 1 ends at 100, level 2 at 250 and level 3 at 450. The store is
  // declared first, so it exists before the constructor builds the widget and is destroyed after
  // it.
  testing::LevelTableStore store{{100, 250, 450}};
  std::shared_ptr<engine::GameObject> root = engine::GameObject::Create("Root");
  std::shared_ptr<PlayerInfoController> info;
  std::shared_ptr<LevelProgressBar> bar;
  int levelUps = 0;
  platform::DisposablePtr ended;
};

// Level 2 at 180 has gained 180 - 100 = 80 of 250 - 100 = 150. Experience outside the level is
// clamped: 180 lies below level 3's start at 250 and gives 0, and 400 would be 300 into level 2
// but stops at 150.
TEST_F(LevelBar, TheBarShowsTheExperienceGainedWithinTheLevelOverTheLevelsSpan) {
  struct Row {
    int32_t level, xp;
    const char* shown;
  };
  for (const Row row : {Row{1, 50, "50/100"}, Row{2, 180, "80/150"}, Row{3, 180, "0/200"}, Row{2, 400, "150/150"}}) {
    ShowAt(row.level, row.xp);
    EXPECT_EQ(Text(), row.shown) << row.level << " " << row.xp;
  }
  EXPECT_EQ(bar->MaxLevel, 3) << "the table's last level";
  PlayerExperienceConverter converter;
  EXPECT_EQ(converter.GetTotalXpForStartLevel(1), 0);
  EXPECT_EQ(converter.GetTotalXpForStartLevel(3), 250);
  EXPECT_EQ(converter.GetTotalXpForNextLevel(3), 450);
  EXPECT_TRUE(store.StorageErrors().empty());
}

TEST_F(LevelBar, ALevelWithoutATableRowReadsTheDefaultRowAndDrawsAnEmptyBar) {
  // Draws a half-full bar first, so that the empty one after it is a real change.
  ShowAt(1, 50);
  ShowAt(5, 600);
  EXPECT_EQ(Fill(), 0);
  // The span is zero here, so the fill must come out as 0 and not as the result of a division by
  // zero.
  EXPECT_EQ(bar->MaxProgress(), 0);
  const auto errors = store.StorageErrors();
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Grid 'UserLevelProgressionGSI' not contains key '5', return default."),
            errors.end());
}

TEST_F(LevelBar, ALevelUpFillsToFullPlaysTheEffectAndRestartsFromEmptyOnlyAfterTheEffectsEnd) {
  ShowAt(1, 50);
  ASSERT_FLOAT_EQ(Fill(), 0.5f);
  // Starts the fill from a half to full. The new experience must not redraw the bar until the
  // level-up has ended.
  info->SetLevel(2);
  info->SetXp(180);  // arrives during the fill: drawn after the level-up
  EXPECT_TRUE(bar->IsLevelingUp());
  // A few frames more than the fill needs, so the effect has just begun when the checks run.
  engine.Step(33);  // the half bar left takes half a second
  EXPECT_FLOAT_EQ(Fill(), 1);
  EXPECT_FALSE(bar->IsLevelingUp());
  EXPECT_EQ(FullProgressPlays(), 1);
  engine.Step(30);
  EXPECT_FLOAT_EQ(Fill(), 1) << "full until the effect has ended";
  EXPECT_EQ(levelUps, 0);
  // Together with the 30 frames before it this outlasts the effect, and only then is the end
  // reported and the new level's text drawn.
  engine.Step(40);  // the effect's clip is a second long
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(Text(), "80/150");
  engine.Step(60);
  EXPECT_NEAR(Fill(), 80.0f / 150.0f, 1e-4f);
  // The fill from empty to 80 of 150 is an ordinary move and must not report a second level-up.
  EXPECT_EQ(levelUps, 1);
}

TEST_F(LevelBar, ALevelChangeWhileHiddenJumpsToTheNewStateWithoutTheLevelUp) {
  ShowAt(1, 50);
  ShowAt(2, 180);
  EXPECT_NEAR(Fill(), 80.0f / 150.0f, 1e-4f);
  // Longer than the fill and the effect take together in the level-up test, so one started by
  // mistake would have finished and been counted.
  engine.Step(120);
  EXPECT_EQ(FullProgressPlays(), 0);
  EXPECT_EQ(levelUps, 0);
}

TEST_F(LevelBar, ALevelUpWithNoEffectToPlayEndsAsSoonAsTheBarIsFull) {
  struct Case {
    const char* name;
    void (*disable)(LevelProgressBar&);
  };
  // The inactive effect first: the second case takes the effect away.
  for (const Case c : {Case{"inactive effect", [](LevelProgressBar& b) { b._vfx->_levelUpEffect->gameObject().SetActive(false); }},
                       Case{"no effect", [](LevelProgressBar& b) { b._vfx->_levelUpEffect = nullptr; }}}) {
    // The counter runs on through both cases, so it is reset to let each expect exactly one.
    levelUps = 0;
    ShowAt(1, 50);
    c.disable(*bar);
    info->SetLevel(2);
    info->SetXp(180);
    engine.Step(33);
    // The end comes with the fill itself. Waiting for an effect that cannot play would leave the
    // bar in its level-up state and hold back later redraws.
    EXPECT_EQ(levelUps, 1) << c.name;
    engine.Step(60);
    EXPECT_NEAR(Fill(), 80.0f / 150.0f, 1e-4f) << c.name;
    EXPECT_FALSE(bar->IsLevelingUp()) << c.name;
    info->SetXp(200);
    engine.Step(60);
    EXPECT_NEAR(Fill(), 100.0f / 150.0f, 1e-4f) << c.name << ": later redraws go on";
  }
}

// The text still shows 350 - 250 = 100 of 200, but the fill is kept at zero because level 3 is the
// table's last. Text and fill therefore disagree on purpose at this level.
TEST_F(LevelBar, AtTheLastLevelTheBarIsEmpty) {
  ShowAt(3, 350);
  EXPECT_EQ(Text(), "100/200");
  EXPECT_EQ(Fill(), 0);
}

TEST_F(LevelBar, ExperienceMovesTwinkleWhileTheyRunAndManualModeWaitsForTheRedraw) {
  ShowAt(1, 10);
  auto& twinkle = *bar->_vfx->_experienceEffect->_animator;
  // The rise from 10 to 60 starts the twinkle within the call, and it is back to idle once the
  // fill has arrived.
  info->SetXp(60);
  EXPECT_EQ(twinkle.CurrentStateName(), ExperienceEffectController::TwinkleTrigger);
  engine.Step(40);
  EXPECT_EQ(twinkle.CurrentStateName(), "Idle");
  EXPECT_FLOAT_EQ(Fill(), 0.6f);

  // New experience is now stored without being drawn. Both the fill and the text stay at 60 until
  // UpdateVisuals is called, which then draws the stored 90.
  bar->SwitchToManualUpdate();
  info->SetXp(90);
  engine.Step(60);
  EXPECT_FLOAT_EQ(Fill(), 0.6f);
  EXPECT_EQ(Text(), "60/100");
  static_cast<ILevelProgressBar&>(*bar).UpdateVisuals();
  engine.Step(60);
  EXPECT_FLOAT_EQ(Fill(), 0.9f);
  EXPECT_EQ(Text(), "90/100");
}

TEST_F(LevelBar, TheFanOutReachesEveryWidgetOnceAndItsHandlesRemoveFromAll) {
  auto second = BuildPlayerInfo(root->transform());
  // Calls and subscriptions go to both widgets, but the transform and rect queries can return only
  // one and answer with the first.
  MultiplyPlayerInfoController both({info, second});
  EXPECT_EQ(both.GetTransform(), &info->transform());
  EXPECT_EQ(both.GetRectTransform(), info->GetRectTransform());
  int clicks = 0;
  auto handle = both.AddAvatarClicked([&] { ++clicks; });
  info->_avatarButton->Click();
  second->_avatarButton->Click();
  EXPECT_EQ(clicks, 2);
  // The single handle stands for the subscriptions on both widgets.
  handle->Dispose();
  info->_avatarButton->Click();
  EXPECT_EQ(clicks, 2);

  both.GetProgressBar()->SwitchToManualUpdate();
  EXPECT_TRUE(info->ProgressBar()->_manualUpdate);
  EXPECT_TRUE(second->ProgressBar()->_manualUpdate);
  both.GetProgressBar()->RestoreUpdateMode();
  EXPECT_FALSE(second->ProgressBar()->_manualUpdate);
  int ends = 0;
  auto endHandle = both.GetProgressBar()->AddLvlUpAnimationEnded([&] { ++ends; });
  // Raised on the second widget alone, so the count shows that the handler was attached there and
  // is called once.
  second->ProgressBar()->LvlUpAnimationEnded();
  EXPECT_EQ(ends, 1);
}

TEST_F(LevelBar, EssentialDataChangesOnlyTheAvatarAndTheName) {
  ShowAt(2, 180);
  // Set beforehand so that the later check can tell a kept rank from one that was reset.
  info->SetRank(7);
  info->SetEssentialData(4, "Rae");
  EXPECT_EQ(info->_nameText->text(), "Rae");
  EXPECT_EQ(info->AvatarId(), 4);
  EXPECT_EQ(info->_rankText->text(), "7");
  EXPECT_EQ(info->Level(), 2);
  // Xp returns the experience gained within the level, 180 - 100, and not the total that was set.
  EXPECT_EQ(info->Xp(), 80);
}

}  // namespace
}  // namespace game::ui
