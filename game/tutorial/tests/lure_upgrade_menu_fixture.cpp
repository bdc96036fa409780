/*
 * Builds the lures menu scene in which the lure upgrade lesson is tested. SetUp puts the view
 * together by hand, with its upgrade button, level bar and a carousel fed from a card pool, and
 * hands it to the popup rig. A test then adjusts the fakes, calls MakePresenter and OpenTab, and
 * raises the upgrade system's events through Upgrade. The outcome is read back from the overlays,
 * the recorded log and the names of the network calls.
 */
#include "game/tutorial/tests/lure_upgrade_menu_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/main_screen/main_screen_layouts.h"

namespace game::tutorial::testing {

using features::cards_menu::LuresMenuView;
using player_state::testing::MakeLureCard;

namespace {

// Leaves the cards untouched, so a carousel built with it has no fade running while a test steps
// frames.
class NoFade final : public features::cards_menu::ICardsFader {
 public:
  void Fade(const std::vector<std::shared_ptr<ui::BaseCardView>>&, float) override {}
  void Dispose() override {}
};

}  // namespace

std::shared_ptr<features::cards_menu::LureCardListView> MakeLureCarousel(TutorialToolkit& toolkit, std::shared_ptr<LureCardsPool> pool) {
  pool->Configure({}, [] {
    auto card = platform::engine::GameObject::Create("LureCard");
    return ui::BuildLureCardView(*card);
  });
  auto rect = toolkit.MakeRect("CardList", {1200, 400}, {960, 600});
  auto list = rect->gameObject().AddComponent<features::cards_menu::LureCardListView>();
  list->_cardsRoot = platform::engine::GameObject::Create("Cards", &rect->transform())->AddComponent<platform::engine::RectTransform>();
  // Both curves are flat from 0 to 10, so every card gets position factor 0 and size factor 1
  // wherever in that span it is sampled.
  list->_cardsPositionScaleCurve = platform::engine::AnimationCurve::Constant(0, 10, 0);
  list->_cardsSizeScaleCurve = platform::engine::AnimationCurve::Constant(0, 10, 1);
  list->Construct(std::make_shared<NoFade>(), std::move(pool));
  return list;
}

LureUpgradeInMenu::LureUpgradeInMenu()
    : rig{uiLog},
      tab(std::make_shared<ui::LuresMenuViewEntryData>()),
      menuLures(std::make_shared<features::cards_menu::LureMenuData>()),
      equipped(std::make_shared<player_state::testing::FakeEquippedLureCardsData>()),
      upgrades(std::make_shared<player_state::testing::FakeCardsUpgradeSystem>()),
      devLog(std::make_shared<services::analytics::testing::RecordingDevelopmentLog>()) {}

LureUpgradeInMenu::~LureUpgradeInMenu() = default;

void LureUpgradeInMenu::SetUp() {
  LessonTest::SetUp();
  balancingProvider = LoadTutorialConfig({});
  popups = std::make_shared<ui::QbPopupService>(rig.stack, rig.manager, rig.manager, rig.manager, nullptr, rig.layers);

  auto object = platform::engine::GameObject::Create("LuresMenu");
  object->AddComponent<platform::engine::RectTransform>();
  view = object->AddComponent<LuresMenuView>();
  view->UpgradeButton = toolkit->MakeRect("UpgradeButton", {200, 100}, {960, 150})->gameObject().AddComponent<platform::ui::Button>();
  view->UpgradeButton->gameObject().AddComponent<platform::ui::Image>();
  // The press reports kChosen whichever card the carousel shows. The handler captures the fixture,
  // so the button must not be pressed after the fixture is gone.
  view->UpgradeButton->onClick += [this] {
    ++upgradePresses;
    view->OnUpgradeButtonPressed(kChosen, {});
  };
  view->LevelProgressBar = ui::BuildLevelProgressBar(*toolkit->MakeRect("LevelBarHolder", {400, 40}, {960, 1040}));
  view->LureCardListView = MakeLureCarousel(*toolkit, cardsPool);
  // The ids go in as 1, 5, 9, which puts kChosen at index 1, the card the lesson scrolls to. The
  // list and the menu data hold the same card objects. The equipped lure, 3, is not among them.
  for (int16_t lure : {int16_t{1}, kChosen, int16_t{9}}) {
    cards.push_back(MakeLureCard(lure, 2));
    menuLures->LureCardsMutable().Add(lure, cards.back());
  }
  rig.Provide(ui::QuellbayPopups::LuresMenu, view);

  equipped->Lure.SetValue(MakeLureCard(kEquipped, 2));
  // Both lures start out affordable; a test that needs otherwise changes this before the tab
  // opens.
  upgrades->affordable = {kEquipped, kChosen};
  Model()->OpenUpgradeLureWindowHintShown.SetValue(true);
}

void LureUpgradeInMenu::TearDown() {
  // A test may have disposed of the presenter already, or never made one. It goes before the base
  // tear-down because it holds the scene's and the toolkit's parts.
  if (presenter) presenter->Dispose();
  presenter.reset();
  LessonTest::TearDown();
}

void LureUpgradeInMenu::MakePresenter() {
  presenter = std::make_shared<LureUpgradeTutorialPresenter>(
      LureUpgradeTutorialPresenter::Menu{popups, tab, menuLures},
      GuideOverlays{toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->guide}, toolkit->hints, localisation,
      scene.host, balancingProvider, LureUpgradeTutorialPresenter::Cards{upgrades, equipped}, Model(), scene.inventory,
      [this] { return loader.presenter; }, devLog->Logger());
}

void LureUpgradeInMenu::OpenTab() {
  rig.Show(ui::QuellbayPopups::LuresMenu);
  // As the tab's presenter fills it on each opening.
  EXPECT_TRUE(view->SetCardsListAsync(cards, 0).IsCompletedSuccessfully());
  tab->WriteState().SetValue({true});
  Seconds(0.5f);
}

// Undoes OpenTab in reverse: the entry is disabled first, then the view is hidden, and one frame
// lets the lesson react.
void LureUpgradeInMenu::CloseTab() {
  tab->WriteState().SetValue({false});
  view->Hide(true);
  scene.engine.Step();
}

std::shared_ptr<platform::engine::RectTransform> LureUpgradeInMenu::UpgradeRect() const {
  return view->UpgradeButton->gameObject().GetComponent<platform::engine::RectTransform>();
}

// Needs the guide and the arrow together, so it turns false once a tap elsewhere hides the guide,
// even if the arrow stays.
bool LureUpgradeInMenu::LessonShown() const { return toolkit->GuideShown() && toolkit->ArrowAt(*UpgradeRect()); }

// Raises the general event first and then the one carrying the card. The affordable set is left as
// it was, so the lesson can run again when the tab is reopened.
void LureUpgradeInMenu::Upgrade() {
  upgrades->OnCardUpgraded();
  upgrades->OnCardLureUpgraded(MakeLureCard(kChosen, 3));
  scene.engine.Step();
}

int LureUpgradeInMenu::ServerCompletions() const {
  return static_cast<int>(std::count(scene.network->calls.begin(), scene.network->calls.end(), "LureUpgradeTutorialCompleted"));
}

}  // namespace game::tutorial::testing
