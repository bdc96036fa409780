// The part-upgrade lesson on the real lesson state: the first step at the
// rod selector's rods button, the second at the affordable part's upgrade
// button in the rods tab (whichever way the tab was opened), what keeps
// either step away, and a rods tab without the row it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/cards_menu/rods/rod_parameters_view.h"
#include "game/features/cards_menu/tutorial/upgrade_rod_part_tutorial_presenter.h"
#include "game/features/rod_selector/rod_selector_layouts.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "game/tutorial/tests/rods_lessons_support.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "game/ui/popup_service.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/tap_points.h"
#include "game/ui/view_entries.h"

namespace game::tutorial::testing {
namespace {

namespace ps = game::player_state;
namespace fcm = game::features::cards_menu;
using Presenter = fcm::UpgradeRodPartTutorialPresenter;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using RodParameterType = fcm::RodParameterType;

// Item ids used below: kSoft for the currency, kRare for the part cards.
constexpr int16_t kSoft = 1;
constexpr int16_t kRare = 3;
// Values of the tutorial progress item. The upgrade lesson's pass is recorded as 4, and 2 + 4
// gives the 6 that stands for both lessons passed.
constexpr int32_t kRodChangePassed = 2;
constexpr int32_t kBothPassed = 6;

// The next step of each part costs 250 coins and five rare cards of that
// part.
ps::RodCardPtr PricedRod() { return ps::testing::MakePricedRodCard(1, {ItemType::Currency, kSoft, 250}, kRare, 5); }

// Joins three things the presenter watches: the selector and rods entries that say which view is
// open, the lesson state built from the inventory and the equipped rod, and the duel flag. Tests
// change one of them and read the overlays.
class UpgradeRodPartLesson : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    // Built on the rig's stack, manager and layers, so a popup shown through the rig is the one
    // the presenter can find.
    popups = std::make_shared<ui::QbPopupService>(rig.stack, rig.manager, rig.manager, rig.manager, nullptr, rig.layers);
    // The wheel as the scene lays it out, open, its rods button where the
    // lesson's arrow is looked for.
    selector = features::rod_selector::BuildRodSelectorLayout(toolkit->content.get(), nlohmann::json());
    selector->Show();
    selector->RodsButton()->transform().SetPosition({1700, 300, 0});

    auto rodsObject = platform::engine::GameObject::Create("RodsMenu");
    rodsObject->AddComponent<platform::engine::RectTransform>();
    rodsPopup = rodsObject->AddComponent<ui::testing::TestView>();
    auto parametersObject = platform::engine::GameObject::Create("Parameters", &rodsObject->transform());
    parametersObject->AddComponent<platform::engine::RectTransform>();
    // The view sits on a child of the rods popup. The presenter finds it through that popup, which
    // is why one test can break the lookup by changing the parent.
    parameters = fcm::BuildRodParametersView(*parametersObject);
    // What the rods tab's presenter does with a press: it takes the lock
    // for its request.
    parameters->UpgradePressed += [this](RodParameterType type) {
      pressed.push_back(type);
      toolkit->lock->Activate();
    };
    rig.Provide(ui::QuellbayPopups::RodsMenu, rodsPopup);

    lessons.AnswerPasses(4);
    // Coins and reel cards match the price exactly, 250 and 5, so the reel is just affordable and
    // one coin less closes the lesson. No other part's cards are given.
    SetItems({{ItemType::Personal, static_cast<int16_t>(ps::PersonalItemType::TutorialProgress), kRodChangePassed},
              {ItemType::Currency, kSoft, 250},
              {ItemType::ReelRodPart, kRare, 5}});
    lessons.equipped->rod.SetValue(PricedRod());
    lessons.System();
  }
  // The presenter is disposed while the views and toolkit it listens to still exist, then released
  // before the base tears them down.
  void TearDown() override {
    if (presenter) presenter->Dispose();
    presenter.reset();
    LessonTest::TearDown();
  }
  // Changes just the listed items and leaves other counts as they were, so calls can be layered: a
  // common state first, then one deviation.
  void SetItems(const std::vector<ps::ResourcesItemDTO>& items) {
    for (const auto& item : items) scene.inventory->UpdateItemCount(item.StorageItemId, item.Value);
  }
  // Replaces the pointer without disposing the previous presenter. A test that makes several must
  // dispose each one first, or two would react to the same entries.
  void MakePresenter() {
    presenter = std::make_shared<Presenter>(lessons.System(), lessons.data, selectorEntry, rodsEntry, popups, selector, toolkit->guide,
                                            toolkit->shadow, toolkit->arrows, toolkit->points, toolkit->lock, localisation, duels,
                                            scene.tokenSource);
  }
  void OpenSelector() {
    selectorEntry->WriteState().SetValue({true, false});
    // Two frames pass before the tests look at the overlays, one more than on closing.
    scene.engine.Step(2);
  }
  void CloseSelector() {
    selectorEntry->WriteState().SetValue({false, false});
    scene.engine.Step();
  }
  // The tab's popup shows, then its entry is enabled, as the cards menu
  // page does.
  void OpenRodsTab(bool withPopup = true) {
    // Without the popup the entry still says the tab is open, which is the mismatch the
    // missing-popup case needs.
    if (withPopup) rig.Show(ui::QuellbayPopups::RodsMenu);
    rodsEntry->WriteState().SetValue({true});
    scene.engine.Step(2);
  }
  void CloseRodsTab() {
    rodsEntry->WriteState().SetValue({false});
    // The popup may not have been shown at all, so it is hidden only when it is active.
    if (rodsPopup->gameObject().activeSelf()) rodsPopup->Hide(true);
    scene.engine.Step();
  }
  std::shared_ptr<platform::engine::RectTransform> RectOf(const platform::engine::Component& component) const {
    return component.gameObject().GetComponent<platform::engine::RectTransform>();
  }
  int Step() const { return lessons.data->UpgradeRodPartTutorialStep().Value(); }
  int Warnings(const std::string& line) const {
    // Compares whole lines, so a warning with extra text would not be counted.
    const auto lines = scene.engineLog->Texts(platform::engine::LogType::Warning);
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  // Covers lock, holes, guide, arrows and tap points. The shadow is not included; a test that
  // cares about it asks separately.
  void ExpectOverlayDown() const {
    EXPECT_FALSE(toolkit->lock->IsActive());
    EXPECT_EQ(toolkit->lock->HoleCount(), 0);
    EXPECT_FALSE(toolkit->GuideShown());
    EXPECT_EQ(toolkit->arrows->ArrowCount(), 0);
    EXPECT_EQ(toolkit->points->PointCount(), 0);
  }
  // The arrow is looked for at the row's icon, not at its upgrade button. One hole and one point
  // make sure no other row is offered along with it.
  bool SecondStepShownAt(RodParameterType type) const {
    const auto row = parameters->GetRodParameterView(type);
    return toolkit->lock->IsActive() && toolkit->lock->HoleCount() == 1 && toolkit->points->PointCount() == 1 &&
           toolkit->ArrowAt(*row->IconRectTransform());
  }

  // Declared before the rig, which takes it by reference; members are constructed in this order.
  ui::testing::Log uiLog;
  ui::testing::PopupRig rig{uiLog};
  std::shared_ptr<ui::QbPopupService> popups;
  std::shared_ptr<ui::RodSelectorViewEntryData> selectorEntry = std::make_shared<ui::RodSelectorViewEntryData>();
  std::shared_ptr<ui::RodsMenuViewEntryData> rodsEntry = std::make_shared<ui::RodsMenuViewEntryData>();
  std::shared_ptr<ui::testing::StillDuelFlowManager> duels = std::make_shared<ui::testing::StillDuelFlowManager>();
  std::shared_ptr<features::rod_selector::RodSelectorView> selector;
  std::shared_ptr<ui::testing::TestView> rodsPopup;
  std::shared_ptr<fcm::RodParametersView> parameters;
  // Filled by the handler in SetUp, one entry for each press that gets through to the row's own
  // event.
  std::vector<RodParameterType> pressed;
  RodsLessonsState lessons{scene.inventory, std::make_shared<fcm::RodsMenuData>()};
  std::shared_ptr<Presenter> presenter;
};

TEST_F(UpgradeRodPartLesson, TheSelectorsRodsButtonThenTheReelsUpgradeButtonAndThePassAsTheSecondStepShows) {
  MakePresenter();
  OpenSelector();
  const auto rodsButton = RectOf(*selector->RodsButton());
  EXPECT_TRUE(toolkit->ArrowAt(*rodsButton));
  EXPECT_TRUE(toolkit->GuideShown());
  EXPECT_EQ(toolkit->guide->_text->text(), "<RodPartUpgrade>");
  EXPECT_TRUE(toolkit->lock->IsActive());
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);
  EXPECT_EQ(Step(), 1);

  // The click has to take the first step's overlays down by itself, before the selector is closed.
  selector->RodsButton()->Click();
  scene.engine.Step();
  ExpectOverlayDown();
  CloseSelector();

  OpenRodsTab();
  EXPECT_TRUE(SecondStepShownAt(RodParameterType::Speed)) << "the reel is affordable, the pole is not";
  // The pass is sent when the second step appears and not when the button is pressed, so a player
  // who leaves now has still passed the lesson.
  EXPECT_EQ(lessons.Passes(), std::vector<int>{4}) << "recorded while the pointer shows";

  const auto button = parameters->GetRodParameterView(RodParameterType::Speed)->UpgradeButton();
  // A copy of the scale taken before the wait, so the pulse shows up as a difference after 20
  // frames.
  const auto scale = button->transform().localScale();
  scene.engine.Step(20);
  EXPECT_NE(button->transform().localScale().x, scale.x) << "the button pulses";
  button->Click();
  scene.engine.Step();
  EXPECT_EQ(pressed, std::vector<RodParameterType>{RodParameterType::Speed}) << "the row's own press still upgrades";
  // The handler in SetUp activated the lock during this very press; a frame later it must be free
  // again along with the lesson's own overlays.
  ExpectOverlayDown();
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f) << "the pulse stopped";
  // The press list must stay at one entry, and this click must not leave the lock active either.
  button->Click();
  scene.engine.Step();
  EXPECT_EQ(pressed.size(), 1u) << "a second press while the upgrade runs upgrades nothing";
  EXPECT_FALSE(toolkit->lock->IsActive());
}

TEST_F(UpgradeRodPartLesson, TheFirstStepNeedsTheRodChangePassedAReadyLessonAndNoDuel) {
  struct Case {
    const char* name;
    std::vector<ps::ResourcesItemDTO> items;
    bool inDuel;
  };
  const int16_t flags = static_cast<int16_t>(ps::PersonalItemType::TutorialProgress);
  // Each row breaks one condition. The duel row needs no item changes, and 249 coins are one short
  // of the price of 250.
  const Case cases[] = {
      {"in a duel", {}, true},
      {"rod change not passed", {{ItemType::Personal, flags, 0}}, false},
      {"already passed", {{ItemType::Personal, flags, kBothPassed}}, false},
      {"coins spent", {{ItemType::Currency, kSoft, 249}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores the two items the rows alter before applying the row's own, so no case inherits the
    // one before it. The five reel cards from SetUp stay untouched.
    SetItems({{ItemType::Personal, flags, kRodChangePassed}, {ItemType::Currency, kSoft, 250}});
    SetItems(c.items);
    duels->InDuel.SetValue(c.inDuel);
    MakePresenter();
    OpenSelector();
    ExpectOverlayDown();
    EXPECT_FALSE(toolkit->ShadowShown());
    EXPECT_EQ(Step(), 0);
    CloseSelector();
    // Ends this case's presenter before the next is made, so just one of them watches the selector
    // entry.
    presenter->Dispose();
  }
  // The counter-check: the same calls with every condition met do reach step 1, so the cases above
  // were kept out by their own deviation and not by the set-up.
  duels->InDuel.SetValue(false);
  SetItems({{ItemType::Personal, flags, kRodChangePassed}, {ItemType::Currency, kSoft, 250}});
  MakePresenter();
  OpenSelector();
  EXPECT_EQ(Step(), 1) << "all conditions met again";
}

TEST_F(UpgradeRodPartLesson, TheRodsTabOpenedFromTheMenuAtStepOneShowsTheSecondStepForTheParameterThen) {
  // Takes the reel cards away and makes line and handle affordable together. The part is chosen
  // when the tab opens, so the step moves from Speed to Combo, and of the two candidates the line
  // wins.
  SetItems({{ItemType::LineRodPart, kRare, 5}, {ItemType::HandleRodPart, kRare, 5}, {ItemType::ReelRodPart, kRare, 0}});
  // Puts the lesson at step 1 without the selector, as if the first step had been done earlier.
  lessons.System()->PassUpgradeRodPartTutorialFirstStep();
  MakePresenter();
  OpenRodsTab();
  EXPECT_TRUE(SecondStepShownAt(RodParameterType::Combo)) << "line before handle";
  EXPECT_FALSE(toolkit->GuideShown());
}

TEST_F(UpgradeRodPartLesson, APassedLessonShowsNothingAnywhere) {
  SetItems({{ItemType::Personal, static_cast<int16_t>(ps::PersonalItemType::TutorialProgress), kBothPassed}});
  // Even with the step already at 1 the recorded pass has to win, both at the selector and in the
  // rods tab, and no second pass may be sent.
  lessons.System()->PassUpgradeRodPartTutorialFirstStep();
  MakePresenter();
  OpenSelector();
  CloseSelector();
  OpenRodsTab();
  ExpectOverlayDown();
  EXPECT_TRUE(lessons.Passes().empty());
}

TEST_F(UpgradeRodPartLesson, AMissingPopupOrParametersViewReleasesTheLockWarnsAndTheStepShowsNextTime) {
  lessons.System()->PassUpgradeRodPartTutorialFirstStep();
  MakePresenter();

  // The entry opens with no popup behind it. The presenter must give the lock back, since a lock
  // left active here would block the whole screen.
  OpenRodsTab(false);
  ExpectOverlayDown();
  EXPECT_EQ(Warnings(Presenter::NoRodsPopup), 1);
  CloseRodsTab();

  // Detaches the parameters view from the popup. The fixture's pointer keeps hold of it so that it
  // can be attached again below.
  parameters->gameObject().transform().SetParent(nullptr);
  OpenRodsTab();
  ExpectOverlayDown();
  EXPECT_EQ(Warnings(Presenter::NoParametersView), 1);
  // Neither failure used the lesson up: nothing was recorded and the step is still 1, which is
  // what lets the next opening try again.
  EXPECT_TRUE(lessons.Passes().empty());
  EXPECT_EQ(Step(), 1);
  CloseRodsTab();

  // With the view back under the popup the same presenter shows the step and records its pass, so
  // the failed attempts left no state in its way.
  parameters->gameObject().transform().SetParent(&rodsPopup->transform());
  OpenRodsTab();
  EXPECT_TRUE(SecondStepShownAt(RodParameterType::Speed));
  EXPECT_EQ(lessons.Passes(), std::vector<int>{4});
}

}  // namespace
}  // namespace game::tutorial::testing
