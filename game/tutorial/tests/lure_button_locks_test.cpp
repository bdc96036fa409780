// The hub's button locks that lift with the catch count.
#include <gtest/gtest.h>

#include <memory>

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/tutorial/lessons/lures_tutorial_lessons.h"
#include "game/tutorial/tests/lures_tutorial_lessons_fixture.h"
#include "game/ui/resources_bar.h"
#include "game/ui/testing/resources_bar_rig.h"

namespace game::tutorial::testing {
namespace {

// Checks that the hub's lures button stays locked below 2 catches and its shop group below 4.
// AddLessons binds the two locks, RespondCatches moves the count, and scene.Advance enters or
// leaves the hub, since the locks hold only while the hub shows. The shop group includes the plus
// buttons of the resources bar, which a separate presenter also switches off when a cards tab
// opens. The level table has to be in place before the base SetUp, which loads the tables.
class ButtonLocks : public LureLessons {
 protected:
  void SetUp() override {
    // The level bars of the resources bar read the level table.
    tables["UserLevelProgressionGSI"] =
        services::balancing::testing::Rows({{"1", {{"ExperienceForNextLevel", 100}}}, {"2", {{"ExperienceForNextLevel", 250}}}});
    LureLessons::SetUp();
    resourcesBar = ui::testing::MakeResourcesBar(toolkit->content.get());
    // The plus buttons start switched on, so that finding them off later can only be the work of a
    // lock.
    resourcesBar->TogglePlusButtons(true);
  }
  // Kept out of SetUp because the tests differ in whether the locks are bound outside the hub or
  // while it shows.
  void AddLessons() {
    lureMenu = Bind<LockLureMenuActivationStrategy, LockLureMenuStatesConfigurator>(
        std::make_shared<LockLureMenuReadyToFishingStateStrategy>(hub));
    shop = Bind<LockShopGroupActivationStrategy, LockShopGroupStatesConfigurator>(
        std::make_shared<LockShopGroupReadyToFishingStateStrategy>(hub, resourcesBar));
  }
  // The button has two signs of being locked, its input and the fade over it, and both must be
  // clear.
  bool LuresButtonUsable() const { return hub->_luresButton->interactable() && !hub->_luresButtonFade->activeSelf(); }
  bool ShopUsable() const {
    return hub->_shopButton->interactable() && hub->_offerButton->interactable() && PlusButtonsOn();
  }
  bool NothingLocked() const {
    return hub->_luresButton->interactable() && !hub->_luresButtonFade->activeSelf() && hub->_shopButton->interactable() &&
           hub->_offerButton->interactable() && PlusButtonsOn();
  }

  bool PlusButtonsOn() const { return ui::testing::PlusButtonsOn(*resourcesBar); }

  std::shared_ptr<ui::ResourcesModelViewController> resourcesBar;
  std::shared_ptr<LockLureMenuActivationStrategy> lureMenu;
  std::shared_ptr<LockShopGroupActivationStrategy> shop;
};

TEST_F(ButtonLocks, EachLockHoldsInTheHubBelowItsCatchCount) {
  struct Case {
    int32_t catches;
    bool luresUsable, shopUsable;
  };
  AddLessons();
  // The counts step across both limits: 1 locks both, 2 and 3 free the lures button alone, and 4
  // frees the shop group too.
  for (const auto& c : {Case{0, false, false}, Case{1, false, false}, Case{2, true, false}, Case{3, true, false},
                        Case{4, true, true}}) {
    SCOPED_TRACE(c.catches);
    scene.RespondCatches(c.catches);
    // From the second case on, the hub is left with locks still held, so this step also shows that
    // leaving gives every button back.
    scene.Advance(S::BaitThrowingMiniGame);
    EXPECT_TRUE(NothingLocked()) << "outside the hub";
    scene.Advance(S::ReadyToFishing);
    EXPECT_EQ(LuresButtonUsable(), c.luresUsable);
    EXPECT_EQ(ShopUsable(), c.shopUsable);
  }
}

TEST_F(ButtonLocks, ACardsTabOpenedBeforeTheShopUnlocksSwitchesThePlusButtonsOffForGood) {
  auto lures = std::make_shared<ui::LuresMenuViewEntryData>();
  auto rods = std::make_shared<ui::RodsMenuViewEntryData>();
  scene.RespondCatches(1);
  auto presenter = std::make_shared<LockShopGroupCardsMenuPresenter>(Model(), balancing, lures, rods, resourcesBar);
  EXPECT_TRUE(PlusButtonsOn()) << "a closed tab locks nothing";
  lures->WriteState().SetValue({true});
  EXPECT_FALSE(PlusButtonsOn());
  // Switched on by hand between the steps, so that a close that wrongly switched them off would
  // show.
  resourcesBar->TogglePlusButtons(true);
  lures->WriteState().SetValue({false});
  EXPECT_TRUE(PlusButtonsOn()) << "closing the tab gives nothing back and takes nothing";
  rods->WriteState().SetValue({true});
  EXPECT_FALSE(PlusButtonsOn());

  resourcesBar->TogglePlusButtons(true);
  rods->WriteState().SetValue({false});
  scene.RespondCatches(4);
  lures->WriteState().SetValue({true});
  EXPECT_TRUE(PlusButtonsOn()) << "the shop is open from its catch count on";

  lures->WriteState().SetValue({false});
  // Back to a count that locks, so that the disposed presenter, and not the catch count, must
  // explain why the buttons stay on.
  scene.RespondCatches(1);
  presenter->Dispose();
  rods->WriteState().SetValue({true});
  EXPECT_TRUE(PlusButtonsOn()) << "disposed, it listens no more";
}

TEST_F(ButtonLocks, TheLocksLiftAtOnceWhenTheCountIsReachedWhileTheHubShows) {
  scene.RespondCatches(1);
  AddLessons();
  EXPECT_TRUE(NothingLocked()) << "added outside the hub: nothing until it is entered";
  scene.Advance(S::ReadyToFishing);
  ASSERT_FALSE(LuresButtonUsable());
  ASSERT_FALSE(ShopUsable());
  // No state change happens here: the new count alone must lift the lock, and at 2 the shop group
  // has to stay locked.
  scene.RespondCatches(2);
  EXPECT_TRUE(LuresButtonUsable());
  EXPECT_FALSE(ShopUsable());
  scene.RespondCatches(4);
  EXPECT_TRUE(NothingLocked());
  // Entering again at 4 catches must not bring back a lock that was lifted during the last visit.
  scene.Advance(S::BaitThrowingMiniGame);
  scene.Advance(S::ReadyToFishing);
  EXPECT_TRUE(NothingLocked());
}

TEST_F(ButtonLocks, AddedWhileTheHubShowsTheyLockAtOnce) {
  scene.Advance(S::ReadyToFishing);
  // The count arrives in the hub but before the lessons are bound, so binding has to apply the
  // locks without waiting for an entry.
  scene.RespondCatches(1);
  AddLessons();
  EXPECT_FALSE(LuresButtonUsable());
  EXPECT_FALSE(ShopUsable());
}

}  // namespace
}  // namespace game::tutorial::testing
