// The lures tab's half of the lure upgrade lesson: who gets it, the lock
// that lets only the upgrade button through and a level gained by the upgrade.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/user_inventory.h"
#include "game/tutorial/tests/lure_upgrade_menu_fixture.h"
#include "game/ui/main_screen/level_progress_bar.h"

namespace game::tutorial::testing {
namespace {

// The loop runs inside one SetUp, so every case sets all three conditions itself and clears the
// overlays before the next.
TEST_F(LureUpgradeInMenu, OpensOnlyAfterTheHubHintWithAnUpgradeableEquippedLureUntilTheMenuCountsAsVisited) {
  struct Case {
    const char* name;
    bool hubHintShown;
    bool equippedUpgradeable;
    bool menuVisited;
    bool shown;
  };
  // The first case meets every condition and each later one changes just one of them, so a failure
  // points at the condition that was missed.
  for (const auto& c : {Case{"all met", true, true, false, true}, Case{"no hub hint this session", false, true, false, false},
                        Case{"equipped lure not upgradeable, another is", true, false, false, false},
                        Case{"menu already visited", true, true, true, false}}) {
    SCOPED_TRACE(c.name);
    Model()->OpenUpgradeLureWindowHintShown.SetValue(c.hubHintShown);
    Model()->LureUpgradeLureMenuVisited.SetValue(c.menuVisited);
    // When the equipped lure is not affordable the chosen one still is, which shows that the
    // equipped lure decides whether the lesson opens.
    upgrades->affordable = c.equippedUpgradeable ? std::set<int16_t>{kEquipped, kChosen} : std::set<int16_t>{kChosen};
    MakePresenter();
    OpenTab();
    EXPECT_EQ(LessonShown(), c.shown);
    EXPECT_EQ(toolkit->lock->IsActive(), c.shown);
    CloseTab();
    presenter->Dispose();
    presenter.reset();
    toolkit->guide->Hide(true);
    toolkit->arrows->Hide(true);
    // The lock state is let go before the lock is lifted, since a lock held by a lesson ignores a
    // plain Deactivate.
    toolkit->lock->ToggleLockState(false);
    toolkit->lock->RemoveHolesAndDeactivate();
  }
}

TEST_F(LureUpgradeInMenu, OnlyTheUpgradeButtonTakesInputAndTheUpgradeRecordsTheLessonAndFreesTheScreen) {
  MakePresenter();
  OpenTab();
  // The cards are 1, 5, 9, so index 1 has to be lure 5, which is kChosen.
  EXPECT_EQ(view->SelectedItemLocalIdx(), 1) << "the lesson shows the configured card";
  ASSERT_TRUE(view->GetLureCardView(1));
  EXPECT_EQ(view->GetLureCardView(1)->LureCardData()->ItemId, kChosen);
  EXPECT_TRUE(view->ScrollLocked());
  EXPECT_EQ(devLog->Texts(), (std::vector<std::string>{"LureTutorUpgrade"}));
  EXPECT_TRUE(Model()->UpgradeLureHintShown.Value());
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);

  // This point is far from the upgrade button at {960, 150}, so the tap does not reach it and the
  // press count is still 0 afterwards.
  TutorialToolkit::Tap({1700, 900});
  EXPECT_FALSE(toolkit->GuideShown()) << "a tap elsewhere only hides the guide";
  EXPECT_TRUE(toolkit->lock->IsActive());
  toolkit->lock->Deactivate();
  EXPECT_TRUE(toolkit->lock->IsActive()) << "no one else can lift the lock during the lesson";

  TutorialToolkit::Tap(*UpgradeRect());
  EXPECT_EQ(upgradePresses, 1);
  // One frame lets the lesson take in the press; the arrow goes then, while the lock waits for the
  // upgrade events.
  scene.engine.Step();
  EXPECT_FALSE(toolkit->ArrowAt(*UpgradeRect()));
  EXPECT_TRUE(toolkit->lock->IsActive()) << "locked until the upgrade has come back";

  // The second that follows covers the completion call and the loader going up and down again, so
  // the checks below see the settled state.
  Upgrade();
  Seconds(1);
  EXPECT_EQ(ServerCompletions(), 1);
  EXPECT_TRUE(Model()->UpgradeLureHintConfirmed.Value());
  EXPECT_EQ(loader.view->Calls, (std::vector<std::string>{"Show", "Hide"})) << "up while the server answered";
  EXPECT_FALSE(loader.Blocking());
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_FALSE(toolkit->ShadowShown());
  EXPECT_FALSE(view->ScrollLocked());
  EXPECT_FALSE(Model()->LureUpgradeLureMenuVisited.Value()) << "the hub's lesson records the visit later";
}

// Differs from the plain upgrade only in the level change, raised before the upgrade events. There
// one second is enough to free the lock; here it still holds after two, because the lesson waits
// for the level bar.
TEST_F(LureUpgradeInMenu, ALevelGainedByTheUpgradeKeepsTheLockUntilTheLevelBarAnimationEnds) {
  MakePresenter();
  OpenTab();
  TutorialToolkit::Tap(*UpgradeRect());
  scene.engine.Step();
  scene.inventory->OnLevelChanged(2);
  Upgrade();
  Seconds(2);
  EXPECT_TRUE(toolkit->lock->IsActive());
  // The tab's bar fills for the new level; its level-up effect cannot play
  // here, and the level-up ends all the same.
  auto& bar = *view->LevelProgressBar;
  ASSERT_TRUE(bar.isActiveAndEnabled());
  bar._vfx->_levelUpEffect->gameObject().SetActive(false);
  // Starts the bar's fill. The lock is checked at once, while the bar is still moving, and again
  // 1.2 seconds later, when the fill and the level-up have ended.
  bar.SetMaxProgress(150);
  EXPECT_TRUE(toolkit->lock->IsActive()) << "while the bar fills";
  Seconds(1.2f);
  EXPECT_FALSE(toolkit->lock->IsActive());
  toolkit->lock->Activate();
  EXPECT_TRUE(toolkit->lock->IsActive()) << "the lock's state is released too";
}

}  // namespace
}  // namespace game::tutorial::testing
