// The lures tab's half of the lure upgrade lesson: who gets it, the lock
// that lets only the upgrade button through, a level gained by the upgrade,
// a chosen card that cannot be upgraded, and the tab opened again.
#include <gtest/gtest.h>

#include "game/features/cards_menu/cards_menu_data.h"
#include "game/features/cards_menu/lures_menu_view.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/stand_ins/analytics_services.h"
#include "game/stand_ins/system_popups_services.h"
#include "game/tutorial/lessons/lure_upgrade_menu.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "game/ui/popup_service.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/view_entries.h"

namespace game::tutorial::testing {
namespace {

using features::cards_menu::LuresMenuView;
using player_state::testing::MakeLureCard;

constexpr int16_t kEquipped = 3;
// The shipped tutorial configuration points at the second card.
constexpr int16_t kChosen = 5;

class MenuLures final : public features::cards_menu::ILureMenuData {
 public:
  const platform::reactive::IReadOnlyReactiveDictionary<int16_t, player_state::LureCardPtr>& LureCards() const override {
    return cards;
  }
  platform::reactive::ReactiveDictionary<int16_t, player_state::LureCardPtr> cards;
};

class LureUpgradeInMenu : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    balancingProvider = LoadTutorialConfig({});
    popups = std::make_shared<ui::QbPopupService>(rig.stack, rig.manager, rig.manager, rig.manager, nullptr, rig.layers);

    auto object = platform::engine::GameObject::Create("LuresMenu");
    object->AddComponent<platform::engine::RectTransform>();
    view = object->AddComponent<LuresMenuView>();
    view->UpgradeButton = toolkit->MakeRect("UpgradeButton", {200, 100}, {960, 150})->gameObject().AddComponent<platform::ui::Button>();
    view->UpgradeButton->gameObject().AddComponent<platform::ui::Image>();
    view->UpgradeButton->onClick += [this] {
      ++upgradePresses;
      view->OnUpgradeButtonPressed(kChosen, {});
    };
    view->LevelProgressBar =
        toolkit->MakeRect("LevelBar", {400, 40}, {960, 1040})->gameObject().AddComponent<features::cards_menu::LevelProgressBarView>();
    int16_t position = 0;
    for (int16_t lure : {int16_t{1}, kChosen, int16_t{9}}) {
      auto card = toolkit->MakeRect("Card" + std::to_string(lure), {200, 300}, {400.f + 300 * position++, 600})
                      ->gameObject()
                      .AddComponent<features::cards_menu::LureCardView>();
      card->BaseCardData = MakeLureCard(lure, 2);
      view->CardViews.push_back(card);
      menuLures->cards.Add(lure, card->BaseCardData);
    }
    rig.Provide(ui::QuellbayPopups::LuresMenu, view);

    equipped->Lure.SetValue(MakeLureCard(kEquipped, 2));
    upgrades->affordable = {kEquipped, kChosen};
    Model()->OpenUpgradeLureWindowHintShown.SetValue(true);
  }
  void TearDown() override {
    if (presenter) presenter->Dispose();
    presenter.reset();
    LessonTest::TearDown();
  }

  void MakePresenter() {
    presenter = std::make_shared<LureUpgradeTutorialPresenter>(
        LureUpgradeTutorialPresenter::Menu{popups, tab, menuLures},
        GuideOverlays{toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->guide}, toolkit->hints, localisation,
        scene.host, balancingProvider, LureUpgradeTutorialPresenter::Cards{upgrades, equipped}, Model(), scene.inventory,
        [this] { return loader; }, devLog);
  }
  // The tab's popup opens, then its entry is enabled, as the cards menu
  // does; the lesson then settles on its card.
  void OpenTab() {
    rig.Show(ui::QuellbayPopups::LuresMenu);
    tab->WriteState().SetValue({true});
    Seconds(0.5f);
  }
  void CloseTab() {
    tab->WriteState().SetValue({false});
    view->Hide(true);
    scene.engine.Step();
  }
  std::shared_ptr<platform::engine::RectTransform> UpgradeRect() const {
    return view->UpgradeButton->gameObject().GetComponent<platform::engine::RectTransform>();
  }
  bool LessonShown() const { return toolkit->GuideShown() && toolkit->ArrowAt(*UpgradeRect()); }
  void Upgrade() {
    upgrades->OnCardUpgraded();
    upgrades->OnCardLureUpgraded(MakeLureCard(kChosen, 3));
    scene.engine.Step();
  }
  int ServerCompletions() const {
    return static_cast<int>(std::count(scene.network->calls.begin(), scene.network->calls.end(), "LureUpgradeTutorialCompleted"));
  }

  ui::testing::Log uiLog;
  ui::testing::PopupRig rig{uiLog};
  std::shared_ptr<ui::QbPopupService> popups;
  std::shared_ptr<services::balancing::GameBalancingProvider> balancingProvider;
  std::shared_ptr<LuresMenuView> view;
  std::shared_ptr<ui::LuresMenuViewEntryData> tab = std::make_shared<ui::LuresMenuViewEntryData>();
  std::shared_ptr<MenuLures> menuLures = std::make_shared<MenuLures>();
  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> equipped =
      std::make_shared<player_state::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<player_state::testing::FakeCardsUpgradeSystem> upgrades =
      std::make_shared<player_state::testing::FakeCardsUpgradeSystem>();
  std::shared_ptr<stand_ins::ServerResponseLoaderPresenter> loader = std::make_shared<stand_ins::ServerResponseLoaderPresenter>(nullptr);
  std::shared_ptr<stand_ins::DTDLogger> devLog = std::make_shared<stand_ins::DTDLogger>();
  std::shared_ptr<LureUpgradeTutorialPresenter> presenter;
  int upgradePresses = 0;
};

TEST_F(LureUpgradeInMenu, OpensOnlyAfterTheHubHintWithAnUpgradeableEquippedLureUntilTheMenuCountsAsVisited) {
  struct Case {
    const char* name;
    bool hubHintShown;
    bool equippedUpgradeable;
    bool menuVisited;
    bool shown;
  };
  for (const auto& c : {Case{"all met", true, true, false, true}, Case{"no hub hint this session", false, true, false, false},
                        Case{"equipped lure not upgradeable, another is", true, false, false, false},
                        Case{"menu already visited", true, true, true, false}}) {
    SCOPED_TRACE(c.name);
    Model()->OpenUpgradeLureWindowHintShown.SetValue(c.hubHintShown);
    Model()->LureUpgradeLureMenuVisited.SetValue(c.menuVisited);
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
    toolkit->lock->ToggleLockState(false);
    toolkit->lock->RemoveHolesAndDeactivate();
  }
}

TEST_F(LureUpgradeInMenu, OnlyTheUpgradeButtonTakesInputAndTheUpgradeRecordsTheLessonAndFreesTheScreen) {
  MakePresenter();
  OpenTab();
  EXPECT_EQ(view->CurrentItem, 1);
  EXPECT_EQ(view->SelectedLure->ItemId, kChosen);
  EXPECT_TRUE(view->ScrollLocked);
  EXPECT_EQ(devLog->Texts, (std::vector<std::string>{"LureTutorUpgrade"}));
  EXPECT_TRUE(Model()->UpgradeLureHintShown.Value());
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);

  TutorialToolkit::Tap({1700, 900});
  EXPECT_FALSE(toolkit->GuideShown()) << "a tap elsewhere only hides the guide";
  EXPECT_TRUE(toolkit->lock->IsActive());
  toolkit->lock->Deactivate();
  EXPECT_TRUE(toolkit->lock->IsActive()) << "no one else can lift the lock during the lesson";

  TutorialToolkit::Tap(*UpgradeRect());
  EXPECT_EQ(upgradePresses, 1);
  scene.engine.Step();
  EXPECT_FALSE(toolkit->ArrowAt(*UpgradeRect()));
  EXPECT_TRUE(toolkit->lock->IsActive()) << "locked until the upgrade has come back";

  Upgrade();
  Seconds(1);
  EXPECT_EQ(ServerCompletions(), 1);
  EXPECT_TRUE(Model()->UpgradeLureHintConfirmed.Value());
  EXPECT_FALSE(loader->Wanted);
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_FALSE(toolkit->ShadowShown());
  EXPECT_FALSE(view->ScrollLocked);
  EXPECT_FALSE(Model()->LureUpgradeLureMenuVisited.Value()) << "the hub's lesson records the visit later";
}

TEST_F(LureUpgradeInMenu, ALevelGainedByTheUpgradeKeepsTheLockUntilTheLevelBarAnimationEnds) {
  MakePresenter();
  OpenTab();
  TutorialToolkit::Tap(*UpgradeRect());
  scene.engine.Step();
  scene.inventory->OnLevelChanged(2);
  Upgrade();
  Seconds(2);
  EXPECT_TRUE(toolkit->lock->IsActive());
  view->LevelProgressBar->LvlUpAnimationEnded();
  EXPECT_FALSE(toolkit->lock->IsActive());
  toolkit->lock->Activate();
  EXPECT_TRUE(toolkit->lock->IsActive()) << "the lock's state is released too";
}

TEST_F(LureUpgradeInMenu, AChosenCardThatCannotBeUpgradedLogsItAndReleasesTheLock) {
  upgrades->affordable = {kEquipped};
  MakePresenter();
  OpenTab();
  EXPECT_EQ(devLog->Texts, (std::vector<std::string>{"LureTutorCantUpgrade"}));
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
  EXPECT_EQ(devLog->Texts, (std::vector<std::string>{"LureTutorUpgrade", "LureTutorUpgrade"}));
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
