// The lures tab's half of the lure upgrade lesson: a chosen card that cannot
// be upgraded, the tab opened again and a presenter gone with its scene.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "game/player_state/user_inventory.h"
#include "game/tutorial/tests/lure_upgrade_menu_fixture.h"

namespace game::tutorial::testing {
namespace {

TEST_F(LureUpgradeInMenu, AChosenCardThatCannotBeUpgradedLogsItAndReleasesTheLock) {
  upgrades->affordable = {kEquipped};
  MakePresenter();
  OpenTab();
  EXPECT_EQ(devLog->Texts(), (std::vector<std::string>{"LureTutorCantUpgrade"}));
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_FALSE(LessonShown());
  toolkit->lock->Activate();
  EXPECT_TRUE(toolkit->lock->IsActive()) << "the lock's state is released";
  toolkit->lock->Deactivate();
}

TEST_F(LureUpgradeInMenu, ReopeningTheTabWhileTheLureCanStillBeUpgradedRunsTheLessonAgain) {
  MakePresenter();
  OpenTab();
  TutorialToolkit::Tap(*UpgradeRect());
  scene.engine.Step();
  Upgrade();
  CloseTab();
  EXPECT_FALSE(LessonShown());

  OpenTab();
  EXPECT_TRUE(LessonShown());
  EXPECT_EQ(devLog->Texts(), (std::vector<std::string>{"LureTutorUpgrade", "LureTutorUpgrade"}));
}

TEST_F(LureUpgradeInMenu, APresenterGoneWithItsSceneNoLongerHearsLevelChanges) {
  MakePresenter();
  OpenTab();
  presenter->Dispose();
  presenter.reset();
  scene.inventory->OnLevelChanged(2);
  upgrades->OnCardUpgraded();
  scene.engine.Step();
  EXPECT_EQ(ServerCompletions(), 0);
}

}  // namespace
}  // namespace game::tutorial::testing
