// The lures tab's dormant pieces, run alone: the guided tour once something
// subscribes it to the tab, and the level-up strategy once something enters
// it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/features/cards_menu/lures_menu_view.h"
#include "game/player_state/user_inventory.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/tutorial/lessons/lure_upgrade_menu.h"
#include "game/tutorial/lessons/lures_menu_tutorial_presenter.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "game/tutorial/tests/lure_upgrade_menu_fixture.h"
#include "game/ui/main_screen/level_progress_bar.h"
#include "game/ui/main_screen/main_screen_layouts.h"
#include "game/ui/popup_service.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/view_entries.h"
#include "platform/engine/time.h"

namespace game::tutorial::testing {
namespace {

using features::cards_menu::LuresMenuView;

// Sets up the tab with everything the tour points at, but starts nothing. Each test makes the
// piece it needs, either the tour or the level-up strategy, and drives it through the tab's entry
// or the view.
class LuresMenuPieces : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    popups = std::make_shared<ui::QbPopupService>(rig.stack, rig.manager, rig.manager, rig.manager, nullptr, rig.layers);
    auto object = platform::engine::GameObject::Create("LuresMenu");
    object->AddComponent<platform::engine::RectTransform>();
    view = object->AddComponent<LuresMenuView>();
    view->LureCardListView = MakeLureCarousel(*toolkit, cardsPool);
    // The carousel's own rectangle doubles as the card list area, so a hint on CardList is a hint
    // on the carousel.
    view->CardList = view->LureCardListView->gameObject().GetComponent<platform::engine::RectTransform>();
    // The carousel is 1200 wide about x 960 and so spans 360 to 1560, which puts the arrow
    // positions 400 and 1520 just inside its two edges.
    view->LeftArrowHintPosition = toolkit->MakeRect("LeftArrowHint", {60, 60}, {400, 600});
    view->RightArrowHintPosition = toolkit->MakeRect("RightArrowHint", {60, 60}, {1520, 600});
    view->EquipButton = Button("Equip", {960, 300});
    view->InfoUiMask = toolkit->MakeRect("InfoArea", {300, 200}, {300, 800});
    view->FishRenderMask = toolkit->MakeRect("FishArea", {400, 400}, {1500, 700});
    view->InfoTutorialButton = Button("Info", {1700, 900});
    view->UpgradeButton = Button("Upgrade", {960, 150});
    view->LevelProgressBar = ui::BuildLevelProgressBar(*toolkit->MakeRect("LevelBarHolder", {400, 40}, {960, 1040}));
    rig.Provide(ui::QuellbayPopups::LuresMenu, view);

    skip = toolkit->MakeRect("Skip", {100, 100}, {1800, 1000})->gameObject().AddComponent<ui::TutorialSkipButtonController>();
    block = toolkit->MakeRect("InfoBlock", {600, 400}, {960, 540})->gameObject().AddComponent<ui::UpgradeInformationBlockController>();
    block->_okButton = Button("BlockOk", {960, 400});
    icons = toolkit->MakeRect("Icons", {10, 10}, {0, 0})->gameObject().AddComponent<ui::SpecialTutorialIconsController>();
    icons->_bigRoundArrows = toolkit->MakeRect("BigArrows", {100, 100}, {0, 0});
    icons->_bigRoundArrows->gameObject().SetActive(false);
    icons->Construct();
  }
  // The tour is dropped while the toolkit and the scene it was given still stand.
  void TearDown() override {
    tour.reset();
    LessonTest::TearDown();
  }
  std::shared_ptr<platform::ui::Button> Button(const std::string& name, platform::engine::Vector2 at) {
    auto button = toolkit->MakeRect(name, {200, 100}, at)->gameObject().AddComponent<platform::ui::Button>();
    button->gameObject().AddComponent<platform::ui::Image>();
    return button;
  }
  // Subscribes straight away, so the next enabling of the tab's entry can start the tour. A second
  // call replaces the earlier tour, so a test that loops drops the old one first.
  void MakeTour() {
    tour = std::make_shared<LuresMenuTutorialPresenter>(popups, tab, Model(), localisation, scene.host, toolkit->timeScale,
                                                        toolkit->shadow, toolkit->arrows, toolkit->lock, toolkit->hints,
                                                        toolkit->intents, toolkit->okButton, skip, block, icons);
    tour->Subscribe();
  }
  // Unlike the upgrade fixture's OpenTab, this fills no cards, as the tour only needs the areas
  // and buttons. The wait lets the first step come up and time come to a stop.
  void OpenTab() {
    rig.Show(ui::QuellbayPopups::LuresMenu);
    tab->WriteState().SetValue({true});
    Seconds(0.6f);
  }
  // Presses the step's "Ok" and lets the pause ease off.
  void Ok() {
    toolkit->okButtonWidget->Click();
    Seconds(0.6f);
  }
  // Counts calls since the list was last cleared, so a visit sent twice shows as 2.
  int Visits() const { return static_cast<int>(std::count(scene.network->calls.begin(), scene.network->calls.end(), "LureMenuVisit")); }
  bool HintOn(const platform::engine::RectTransform& rect) const { return toolkit->hints->CheckHintIsActive(rect); }

  ui::testing::Log uiLog;
  ui::testing::PopupRig rig{uiLog};
  std::shared_ptr<ui::QbPopupService> popups;
  std::shared_ptr<LuresMenuView> view;
  std::shared_ptr<ui::LuresMenuViewEntryData> tab = std::make_shared<ui::LuresMenuViewEntryData>();
  std::shared_ptr<ui::TutorialSkipButtonController> skip;
  std::shared_ptr<ui::UpgradeInformationBlockController> block;
  std::shared_ptr<ui::SpecialTutorialIconsController> icons;
  std::shared_ptr<LuresMenuTutorialPresenter> tour;
  std::shared_ptr<LureCardsPool> cardsPool = std::make_shared<LureCardsPool>();
};

// Steps one, two, four and five end with the shared Ok button, the third with the information
// block's own button, and the sixth with a tap. The checks between the presses follow that order,
// so a step added or moved shifts all that come after it.
TEST_F(LuresMenuPieces, TheTourWalksItsSixStepsPausedAndRecordsTheVisitAtTheFifth) {
  MakeTour();
  OpenTab();
  ASSERT_TRUE(tour->Running());
  EXPECT_TRUE(HintOn(*view->CardList));
  EXPECT_TRUE(toolkit->ArrowAt(*view->EquipButton->gameObject().GetComponent<platform::engine::RectTransform>()));
  EXPECT_FLOAT_EQ(platform::engine::Time::timeScale(), 0) << "paused while the Ok button shows";
  Ok();
  EXPECT_TRUE(HintOn(*view->CardList));
  EXPECT_TRUE(toolkit->ArrowAt(*view->LeftArrowHintPosition)) << "the swipe hint points at both edges";
  EXPECT_TRUE(toolkit->ArrowAt(*view->RightArrowHintPosition));
  Ok();
  // The information block, with everything else locked until its own Ok.
  EXPECT_TRUE(block->gameObject().activeSelf());
  EXPECT_TRUE(toolkit->lock->IsActive());
  block->OkButton()->Click();
  Seconds(0.6f);
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_TRUE(HintOn(*view->FishRenderMask));
  EXPECT_EQ(icons->ActiveIcons(), 1);
  Ok();
  // The Ok just pressed ended the fourth step. The fifth records nothing when it opens, only when
  // its own Ok is pressed, so the count goes from 0 here to 1 below.
  EXPECT_EQ(Visits(), 0);
  Ok();
  EXPECT_EQ(Visits(), 1);
  EXPECT_TRUE(Model()->LureMenuVisited().Value());
  // The description waits for the info button or a tap elsewhere.
  EXPECT_TRUE(tour->Running());
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);
  // The point is away from the info button at {1700, 900}, so this is the tap elsewhere that ends
  // the last step.
  TutorialToolkit::Tap({200, 200});
  Seconds(0.6f);
  EXPECT_FALSE(tour->Running());
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_EQ(toolkit->lock->HoleCount(), 0);
  EXPECT_FLOAT_EQ(platform::engine::Time::timeScale(), 1);
  // Finishing the last step sends no second visit; only a skip does that.
  EXPECT_EQ(Visits(), 1);
}

// A skip after the fifth step records the visit a second time, as designed.
TEST_F(LuresMenuPieces, TheSkipEndsTheTourAtAnyStepAndRecordsTheVisit) {
  // With 0 presses the skip comes at the first step, with 2 at the information block, and with 4
  // at the sixth step. By then the fifth step has sent its visit and the skip sends another, which
  // gives 2.
  const struct {
    int okPresses;
    int visits;
  } cases[] = {{0, 1}, {2, 1}, {4, 2}};
  for (const auto& c : cases) {
    const int okPresses = c.okPresses;
    SCOPED_TRACE(okPresses);
    // Earlier cases have sent visits too, so the calls are cleared for the count to cover this
    // case alone.
    scene.network->calls.clear();
    MakeTour();
    OpenTab();
    for (int i = 0; i < okPresses; ++i) {
      // The block's own button is not counted as a press. For 4 presses, the first two reach the
      // block, the third round closes it and ends the fourth step, and the last ends the fifth.
      if (block->gameObject().activeSelf()) {
        block->OkButton()->Click();
        Seconds(0.6f);
      }
      Ok();
    }
    skip->OnClick();
    Seconds(0.6f);
    EXPECT_FALSE(tour->Running());
    EXPECT_EQ(Visits(), c.visits);
    EXPECT_FALSE(toolkit->lock->IsActive());
    // Matters most for the case with 2 presses, where the block is still open when the skip is
    // clicked.
    EXPECT_FALSE(block->gameObject().activeSelf());
    EXPECT_EQ(icons->ActiveIcons(), 0);
    EXPECT_FLOAT_EQ(platform::engine::Time::timeScale(), 1);
    // A visited menu starts no tour again.
    tab->WriteState().SetValue({false});
    tab->WriteState().SetValue({true});
    EXPECT_FALSE(tour->Running());
    tour.reset();
    // The skip marked the menu as visited, and a visited menu starts no tour, so without this the
    // next case would have nothing to skip.
    scene.inventory->SetLureMenuVisited(false);
  }
}

// The tour is checked right after the entry is disabled, with no frame in between, so it has to
// stop within that change.
TEST_F(LuresMenuPieces, ClosingTheTabStopsTheTour) {
  MakeTour();
  OpenTab();
  ASSERT_TRUE(tour->Running());
  tab->WriteState().SetValue({false});
  EXPECT_FALSE(tour->Running());
}

// No state machine is involved: the test calls Entry itself, and the exit comes from the end of
// the level bar's animation.
TEST_F(LuresMenuPieces, TheLevelUpStrategyLocksAnUpgradeBrieflyAndOpensTheExperienceScreenAtTheLevelUp) {
  auto screen = std::make_shared<stand_ins::ExperienceTutorialScreen>();
  LevelUpTutorialLureMenuStateStrategy strategy(popups, GuideOverlays{toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->guide},
                                                toolkit->hints, screen, Model(), scene.host);
  rig.Show(ui::QuellbayPopups::LuresMenu);
  strategy.Entry();
  // Calls the view's handler directly instead of tapping the button. The lock has to be up as soon
  // as the call returns and gone again within 0.6 seconds.
  view->OnUpgradeButtonPressed(5, {});
  EXPECT_TRUE(toolkit->lock->IsActive());
  Seconds(0.6f);
  EXPECT_FALSE(toolkit->lock->IsActive());

  // The scroll is locked by hand so that the exit has something to release.
  view->LockScroll();
  // Stands for the end of the bar's level-up animation. It opens the experience screen, marks it
  // as shown and runs the exit in one go.
  view->LevelProgressBar->LvlUpAnimationEnded();
  EXPECT_TRUE(Model()->ExploreNewAreasShown.Value());
  EXPECT_TRUE(screen->Shown);
  EXPECT_FALSE(view->ScrollLocked()) << "the animation's end runs the exit";
  EXPECT_FALSE(Model()->ExploreNewAreasConfirmed.Value());
  // The exit has already run, yet closing the screen still confirms the hint, so the strategy must
  // go on hearing the screen after its exit.
  screen->Close();
  EXPECT_TRUE(Model()->ExploreNewAreasConfirmed.Value());
  // After the exit an upgrade press locks nothing.
  view->OnUpgradeButtonPressed(5, {});
  EXPECT_FALSE(toolkit->lock->IsActive());
}

}  // namespace
}  // namespace game::tutorial::testing
