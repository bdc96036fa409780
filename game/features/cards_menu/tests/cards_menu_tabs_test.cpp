// The rods popup's tab bar and new-area section: the lures toggle locked for
// the first second of each showing, hidden in a duel, both hidden together
// in hidden mode, and the lures red dot made from the current area's lures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/features/cards_menu/cards_menu_tabs.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/new_area_section.h"
#include "game/networking/api_protocol.h"
#include "game/networking/localisation_data_provider.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "game/ui/widgets/red_dot_badges.h"

namespace game::features::cards_menu {
namespace {

namespace engine = platform::engine;
namespace ps = player_state;

// Runs the three sub-presenters of the rods popup against views assembled by hand under one root
// view. The lures tab presenter works with the duel state and the entry to activate, while the
// rods tab and new-area presenters share one RodsMenuVData, through which hidden mode reaches
// both. A test sets up state, calls ShowPopup to bind and show, steps the engine to let time pass,
// then reads the views. HidePopup ends a showing, and the next ShowPopup binds everything again.
class Activations final : public ui::IActivatable {
 public:
  void Activate() override { ++activations; }
  void Deactivate() override {}
  int activations = 0;
};

class TutorialTexts final : public networking::ILocalisationDataProvider {
 public:
  // The literal holds a backslash and the letter n as two characters, not a line break. The header
  // test expects a real break, so the conversion has to happen in the view.
  std::string GetTutorialText(const std::string& key) const override { return "<" + key + ">\\nnext line"; }
  std::string GetLocalisedKey(const std::string& key) const override { return key; }
};

class RodsPopupSections : public ui::testing::UiTest {
 protected:
  RodsPopupSections() {
    // The presenters already exist here, since member initialisers run before the constructor
    // body. The area is 3, the same one AddLure fills, so added lures count as the current area's.
    inventory->Items[ps::UserInventory::PersonalId(ps::PersonalItemType::CurrentLocation)] = 3;
    root = MakeView<ui::testing::TestView>("RodsRoot");
    tabs = MakeTabs();
    section = MakeSection();
  }
  ~RodsPopupSections() override {
    // The presenters are unrelated types, so each is cast to the shared interface to fit in one
    // list.
    for (auto* presenter : {static_cast<platform::IDisposable*>(luresTabs.get()), static_cast<platform::IDisposable*>(rodsTabs.get()),
                            static_cast<platform::IDisposable*>(newArea.get())})
      presenter->Dispose();
  }

  std::shared_ptr<CardsMenuTabsView> MakeTabs() {
    auto object = engine::GameObject::Create("Tabs", &root->transform());
    // The object stays inactive while its fields are filled and Construct runs. Activating it last
    // means the view's enable step finds the animator and the tab type already set.
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    auto view = object->AddComponent<CardsMenuTabsView>();
    view->_luresToggle = engine::GameObject::Create("LuresToggle", &object->transform())->AddComponent<platform::ui::Toggle>();
    view->LuresRedDotTarget = engine::GameObject::Create("LuresDot", &object->transform())->AddComponent<engine::RectTransform>();
    view->_animator = object->AddComponent<platform::ui::Animator>();
    // The tab type must be known before activation, because enabling the view is what writes it to
    // the animator.
    view->Construct(CardsMenuTabType::RodsTab);
    object->SetActive(true);
    return view;
  }
  std::shared_ptr<NewAreaSectionView> MakeSection() {
    auto object = engine::GameObject::Create("NewArea", &root->transform());
    // Same order as for the tabs: inactive first, then fields and texts, and active only when
    // complete.
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    auto view = object->AddComponent<NewAreaSectionView>();
    view->_selectAreaButton = engine::GameObject::Create("Select", &object->transform())->AddComponent<platform::ui::Button>();
    view->_headerText = engine::GameObject::Create("Header", &object->transform())->AddComponent<platform::ui::Text>();
    view->Construct(std::make_shared<TutorialTexts>());
    object->SetActive(true);
    return view;
  }
  // As the rods popup binds its sub-presenters when it is shown.
  void ShowPopup() {
    // Each presenter learns of the root view before it gets its own view and before the root is
    // shown, so none of them misses the showing.
    for (auto* presenter : {static_cast<ui::IRootViewTracker*>(luresTabs.get()), static_cast<ui::IRootViewTracker*>(rodsTabs.get()),
                            static_cast<ui::IRootViewTracker*>(newArea.get())})
      presenter->Track(root->AsPopup());
    // Both tab presenters receive the same view: one handles the lures toggle, the other the bar's
    // visibility and the red dot.
    static_cast<ui::IPresenter&>(*luresTabs).SetView(tabs->AsPopup());
    static_cast<ui::IPresenter&>(*rodsTabs).SetView(tabs->AsPopup());
    static_cast<ui::IPresenter&>(*newArea).SetView(section->AsPopup());
    // Showing comes last because it starts the presenters' work, such as the toggle's one-second
    // lock.
    root->Show();
  }
  void HidePopup() { root->Hide(); }
  // Returns whether the click was taken; a toggle that is not interactable gives false.
  bool PressLuresToggle() { return tabs->_luresToggle->Click(); }
  void AddLure(int16_t id) { locationLures->Of(3).Set(id, ps::testing::MakeLureCard(id, 1, {}, 3)); }

  std::shared_ptr<ps::UserInventory> inventory = std::make_shared<ps::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<ps::PlayerStateModel> playerState = std::make_shared<ps::PlayerStateModel>(inventory, nullptr, nullptr);
  std::shared_ptr<ps::testing::FakeCardsUpgradeSystem> upgrades = std::make_shared<ps::testing::FakeCardsUpgradeSystem>();
  std::shared_ptr<ps::testing::FakeLocationLureCardsData> locationLures = std::make_shared<ps::testing::FakeLocationLureCardsData>();
  // Keeps spawned dots in a list even after they are given back, so a test can still inspect the
  // first dot after the second has appeared.
  std::shared_ptr<ui::testing::KeepingRedDotService> redDots = std::make_shared<ui::testing::KeepingRedDotService>();
  std::shared_ptr<ps::DuelStateModel> duel = std::make_shared<ps::DuelStateModel>(
      std::make_shared<player_state::testing::FakeDuelParticipantModel>(1), std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
      std::make_shared<ps::testing::FakeGameRulesBalancing>());
  std::shared_ptr<RodsMenuVData> rodsData = std::make_shared<RodsMenuVData>();
  std::shared_ptr<Activations> luresEntry = std::make_shared<Activations>();
  std::shared_ptr<ui::testing::TestView> root;
  std::shared_ptr<CardsMenuTabsView> tabs;
  std::shared_ptr<NewAreaSectionView> section;
  // Members are initialised in the order they are declared, so the presenters must stay below the
  // data and doubles they take.
  std::shared_ptr<CardMenuTabsPresenter> luresTabs = std::make_shared<CardMenuTabsPresenter>(luresEntry, duel);
  std::shared_ptr<RodsMenuTabsPresenter> rodsTabs =
      std::make_shared<RodsMenuTabsPresenter>(rodsData, playerState, upgrades, locationLures, redDots);
  std::shared_ptr<NewAreaSectionPresenter> newArea = std::make_shared<NewAreaSectionPresenter>(rodsData);
};

TEST_F(RodsPopupSections, TheBarPlaysTheRodsTabsLookEachTimeItIsEnabled) {
  EXPECT_EQ(tabs->_animator->GetInteger(CardsMenuTabsView::SelectedTabTypeParameter), 1);
  // Overwrites the 1 left by the activation in MakeTabs, so finding 1 again proves that enabling
  // writes the parameter each time and not just once.
  tabs->_animator->SetInteger(CardsMenuTabsView::SelectedTabTypeParameter, 0);
  tabs->gameObject().SetActive(false);
  tabs->gameObject().SetActive(true);
  EXPECT_EQ(tabs->_animator->GetInteger(CardsMenuTabsView::SelectedTabTypeParameter), 1);
}

TEST_F(RodsPopupSections, TheLuresToggleIsLockedForTheFirstSecondOfEachShowingThenSwitchesToTheLuresTab) {
  ShowPopup();
  EXPECT_FALSE(PressLuresToggle());
  // At 60 steps a second this leaves the toggle six steps short of its unlock; the wait below
  // allows twelve.
  engine.Step(54);  // 0.9 s
  EXPECT_FALSE(PressLuresToggle());
  EXPECT_EQ(luresEntry->activations, 0);
  ASSERT_TRUE(engine.StepUntil([&] { return tabs->_luresToggle->interactable(); }, 12));
  EXPECT_TRUE(PressLuresToggle());
  EXPECT_EQ(luresEntry->activations, 1);

  // A second showing within the first's second: its own full second.
  HidePopup();
  ShowPopup();
  engine.Step(30);
  HidePopup();
  ShowPopup();
  // A lock timer left over from the first showing would end 60 steps after it, which is step 30 of
  // this one. At step 42 the toggle would then already be open, so this check proves that hiding
  // cancels the old timer.
  engine.Step(42);  // 1.2 s after the first of the two, 0.7 s after the second
  EXPECT_FALSE(tabs->_luresToggle->interactable());
  // Up to 20 more steps reach 62 in this showing, just past its full second of 60.
  ASSERT_TRUE(engine.StepUntil([&] { return tabs->_luresToggle->interactable(); }, 20));
}

TEST_F(RodsPopupSections, AfterThePopupHidesTheToggleNoLongerSwitches) {
  ShowPopup();
  // Waits for the unlock first, so the lock cannot be the reason why nothing is activated later.
  ASSERT_TRUE(engine.StepUntil([&] { return tabs->_luresToggle->interactable(); }, 70));
  HidePopup();
  // Changes the value from code, which needs no click. No activation may follow, because the
  // presenter stops listening when the popup hides.
  tabs->_luresToggle->SetIsOn(!tabs->_luresToggle->isOn());
  EXPECT_EQ(luresEntry->activations, 0);
}

TEST_F(RodsPopupSections, InADuelTheLuresToggleIsNotShown) {
  duel->CurrentDuelState.SetValue(ps::DuelStateEnum::Started);
  engine.Step();  // the duel flag follows at the next frame
  ASSERT_TRUE(duel->IsInDuel().Value());
  ShowPopup();
  EXPECT_FALSE(tabs->_luresToggle->gameObject().activeSelf());
  HidePopup();
  // The end of the duel is tested across a new showing: the popup is hidden while the flag
  // changes, and the toggle must come back when it is shown again.
  duel->CurrentDuelState.SetValue(ps::DuelStateEnum::Finished);
  engine.Step();
  ShowPopup();
  EXPECT_TRUE(tabs->_luresToggle->gameObject().activeSelf());
}

TEST_F(RodsPopupSections, HiddenModeHidesTheBarAndTheSectionTogetherAndShowsThemAgain) {
  ShowPopup();
  EXPECT_TRUE(tabs->gameObject().activeSelf());
  EXPECT_TRUE(section->gameObject().activeSelf());
  // No engine step follows, so both views have to react within the write itself.
  rodsData->HiddenModeActive().SetValue(true);
  EXPECT_FALSE(tabs->gameObject().activeSelf());
  EXPECT_FALSE(section->gameObject().activeSelf());
  rodsData->HiddenModeActive().SetValue(false);
  EXPECT_TRUE(tabs->gameObject().activeSelf());
  EXPECT_TRUE(section->gameObject().activeSelf());
}

TEST_F(RodsPopupSections, AShowingInHiddenModeStartsWithBothHidden) {
  // Set before the presenters are bound, so the starting state must come from the current value
  // and not from a change.
  rodsData->HiddenModeActive().SetValue(true);
  ShowPopup();
  EXPECT_FALSE(tabs->gameObject().activeSelf());
  EXPECT_FALSE(section->gameObject().activeSelf());
  HidePopup();
  rodsData->HiddenModeActive().SetValue(false);  // nobody listens while hidden
  // Still hidden from the earlier showing: the presenter stopped listening when the popup hid, so
  // this change does not reach the section.
  EXPECT_FALSE(section->gameObject().activeSelf());
}

TEST_F(RodsPopupSections, TheLuresRedDotFollowsTheCurrentAreasLuresAtEachShowing) {
  // Only lure 12 can be afforded. Area 3 holds just lure 10 at first, so the dot is created but
  // not visible.
  upgrades->affordable = {12};
  AddLure(10);
  ShowPopup();
  ASSERT_NE(rodsTabs->LuresRedDot(), nullptr);
  ASSERT_EQ(redDots->dots.size(), 1u);
  EXPECT_EQ(redDots->dots[0]->parent, tabs->LuresRedDotTarget.get());
  EXPECT_FALSE(ui::testing::Visible(*redDots->dots[0]));

  HidePopup();
  // Added while the popup is hidden, so the dot can show it only if the lures are looked at again
  // on the next showing.
  AddLure(12);
  ShowPopup();
  // The first dot went back; the new one shows the affordable lure.
  ASSERT_EQ(redDots->dots.size(), 2u);
  // Each showing takes one dot and each hiding returns it: two created and one returned means
  // exactly one is in use.
  ASSERT_EQ(redDots->despawned.size(), 1u);
  EXPECT_EQ(redDots->despawned[0], redDots->dots[0]);
  EXPECT_TRUE(ui::testing::Visible(*redDots->dots[1]));
}

TEST_F(RodsPopupSections, TheSectionShowsItsHeaderAndItsButtonRaisesOnNewArea) {
  // The popup is never shown in this test, so the header and the button work from the view's own
  // set-up, without its presenter.
  EXPECT_EQ(section->_headerText->text(), "<UnlockNewArea>\nnext line");
  int raised = 0;
  section->OnNewArea += [&] { ++raised; };
  ASSERT_TRUE(section->_selectAreaButton->Click());
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace game::features::cards_menu
