// The lures tab's presenter over its model's data and the view without its layout:
// the opening, the equip and upgrade flows with their button locks, the
// closing, and the rods toggle's red dot.
#include "game/features/cards_menu/lures/lures_menu_presenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/cards_menu/models/lure_menu_model.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "game/ui/screens_model.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::features::cards_menu {
namespace {

namespace ps = game::player_state;
using platform::async::Task;
using platform::async::TaskCompletionSource;
using platform::engine::LogType;

// The model as the presenter sees it: an opening selects what the test put
// in the data; the equip and upgrade wait for the test.
class HeldModel final : public ILureMenuModel {
 public:
  // The data object is shared with the presenter, so a selection made through the model reaches
  // the presenter as a change in that data.
  explicit HeldModel(std::shared_ptr<LureMenuData> data) : _data(std::move(data)) {}
  void SetRequestedItemId(std::optional<int16_t>) override {}
  // Initialising completes at once, so an opening is not held up and the data is exactly what the
  // test prepared.
  Task<void> InitialiseAsync(std::optional<platform::async::CancellationToken>) override {
    log.push_back("initialise");
    return Task<void>::CompletedTask();
  }
  // The completion source is created when the call arrives, so a test may touch model->upgrade
  // after the press and not before it. A new call replaces the source, so finish one upgrade
  // before starting another.
  Task<ps::LureCardPtr> UpgradeLureAsync(ps::LureCardPtr lure) override {
    log.push_back("upgrade " + std::to_string(lure->ItemId));
    upgrade.emplace();
    co_return co_await upgrade->Task();
  }
  // Works like the upgrade: the equip stays pending until the test sets a result or an exception
  // on the source made here.
  Task<void> EquipLureAsync(ps::LureCardPtr lure) override {
    log.push_back("equip " + std::to_string(lure->ItemId));
    equip.emplace();
    co_await equip->Task();
  }
  void ReportInfoButtonPressed() override { log.push_back("info"); }
  void SetSelectedLure(int16_t lureId) override {
    log.push_back("select " + std::to_string(lureId));
    // The id is written before the card. Find's result is dereferenced unchecked, so the id must
    // already be in LureCards.
    _data->SelectedLureIdMutable().SetValue(lureId);
    _data->SelectedLureCardMutable().SetValue(*_data->LureCards().Find(lureId));
  }

  std::vector<std::string> log;
  std::optional<TaskCompletionSource<ps::LureCardPtr>> upgrade;
  std::optional<TaskCompletionSource<void>> equip;

 private:
  std::shared_ptr<LureMenuData> _data;
};

// An unlocked card of area 1 that is not equipped.
ps::LureCardPtr Card(int16_t id, int32_t level = 1) {
  // Equipped is cleared because an equipped lure is not equipable, and most tests want a card
  // whose buttons can be used.
  return ps::testing::MakeLureCard(id, level)->With([](ps::LureCardData& card) { card.Equipped = false; });
}

// Pages are kept in order with repeats, so a second request for the same page is seen as a second
// entry.
class RecordingScreens final : public ui::IScreensModel {
 public:
  void ActivatePage(ui::ScreenPageType page) override { pages.push_back(page); }
  void RemovePage(ui::ScreenPageType) override {}
  std::vector<ui::ScreenPageType> pages;
};

// The real view without its layout, keeping what the presenter told it.
class RecordingLuresMenuView final : public LuresMenuView {
 public:
  // The recording overrides fall into two kinds. This one and those that call LuresMenuView record
  // and then run the real behaviour; the button group, sound, vibration and hints overrides record
  // and stop there.
  void JumpToItem(int32_t localId) override {
    CurrentItem = localId;
    LuresMenuView::JumpToItem(localId);
  }
  Task<void> SelectLureAsync(ps::LureCardPtr lure, std::optional<platform::async::CancellationToken> token) override {
    // Stored before the move on the next line, which leaves the parameter empty.
    SelectedLure = lure;
    return LuresMenuView::SelectLureAsync(std::move(lure), token);
  }
  void SetButtonsGroupActiveness(bool active) override { ButtonsGroupActive = active; }
  void SetInteractable(bool interactable) override {
    Interactable = interactable;
    LuresMenuView::SetInteractable(interactable);
  }
  void SetLureIsEquipable(bool equipable) override {
    LureIsEquipable = equipable;
    LuresMenuView::SetLureIsEquipable(equipable);
  }
  void SetHasEnoughCards(bool enough) override {
    HasEnoughCards = enough;
    LuresMenuView::SetHasEnoughCards(enough);
  }
  void SetCanPurchaseUpgrade(bool can) override {
    CanPurchaseUpgrade = can;
    LuresMenuView::SetCanPurchaseUpgrade(can);
  }
  void PlayUpgradeSound() override { ++UpgradeSoundsPlayed; }
  void PlayVibration() override { ++VibrationsPlayed; }
  void HideHints() override { HintsShown = false; }

  int32_t CurrentItem = 0;
  ps::LureCardPtr SelectedLure;
  // Starting values matter: this flag and Interactable begin true, so the locked area test sees
  // false only if the presenter said so. The equip, card and purchase flags begin false for the
  // same reason, as the opening test expects true.
  bool ButtonsGroupActive = true;
  bool Interactable = true;
  bool LureIsEquipable = false;
  bool HasEnoughCards = false;
  bool CanPurchaseUpgrade = false;
  bool HintsShown = true;
  int UpgradeSoundsPlayed = 0;
  int VibrationsPlayed = 0;
};

class LuresMenuPresenterTest : public ps::testing::PlayerStateTest {
 protected:
  // The presenter is built over cards 11, 13 and 17 with 13 selected, but it gets no view yet. A
  // test can therefore still change the data, such as the area lock, before it calls Open.
  LuresMenuPresenterTest() {
    inventory = MakeInventory();
    appEvents->OnStorageSynced.Trigger();
    for (const int16_t id : {11, 13, 17}) data->LureCardsMutable().Add(id, Card(id));
    Select(13);
    presenter = std::make_shared<LuresMenuPresenter>(model, data, areaSelector, rodsMenu, screens, upgrades, rodDots, dots, inventory,
                                                     shared);
    view = root->AddComponent<RecordingLuresMenuView>();
    // The target for the rods toggle's red dot is set before the view is handed over, since the
    // dot is made during the opening.
    view->RodsRedDotTarget = root->AddComponent<platform::engine::RectTransform>();
  }
  // Releases the presenter while the view, the data and the services it was built over still
  // exist.
  ~LuresMenuPresenterTest() override { presenter.reset(); }

  // Writes straight to the data and bypasses the model, so the setup leaves no "select" entry in
  // the log that the tests compare.
  void Select(int16_t id) {
    data->SelectedLureIdMutable().SetValue(id);
    data->SelectedLureCardMutable().SetValue(*data->LureCards().Find(id));
  }
  // SetView is called through the IPresenter interface, and the frames after it let the opening
  // run to its end.
  void Open() {
    static_cast<ui::IPresenter&>(*presenter).SetView(view);
    Frames();
  }
  // Five steps rather than one leave room for work that continues over several frames.
  void Frames() {
    for (int i = 0; i < 5; ++i) engine.Step();
  }
  // Ids are listed in the view's own order, so comparisons check the sorting as well as the
  // contents.
  std::vector<int16_t> Carousel() const {
    std::vector<int16_t> ids;
    for (const auto& card : view->LureCards()) ids.push_back(card->ItemId);
    return ids;
  }

  // The order of these members is needed: the model is built from data, and the two entry systems
  // further down from their own data objects, so each must be declared after what it uses.
  std::shared_ptr<LureMenuData> data = std::make_shared<LureMenuData>();
  std::shared_ptr<HeldModel> model = std::make_shared<HeldModel>(data);
  std::shared_ptr<ui::AreaSelectorViewEntryData> areaSelectorData = std::make_shared<ui::AreaSelectorViewEntryData>();
  std::shared_ptr<ui::AreaSelectorViewEntrySystem> areaSelector = std::make_shared<ui::AreaSelectorViewEntrySystem>(areaSelectorData);
  std::shared_ptr<ui::RodsMenuViewEntryData> rodsMenuData = std::make_shared<ui::RodsMenuViewEntryData>();
  std::shared_ptr<ui::RodsMenuViewEntrySystem> rodsMenu = std::make_shared<ui::RodsMenuViewEntrySystem>(rodsMenuData);
  std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
  std::shared_ptr<ps::testing::FakeCardsUpgradeSystem> upgrades = std::make_shared<ps::testing::FakeCardsUpgradeSystem>();
  std::shared_ptr<ps::testing::FakeRodCardsRedDotSystem> rodDots = std::make_shared<ps::testing::FakeRodCardsRedDotSystem>();
  std::shared_ptr<ui::testing::KeepingRedDotService> dots = std::make_shared<ui::testing::KeepingRedDotService>();
  std::shared_ptr<ui::CardMenuSharedData> shared = std::make_shared<ui::CardMenuSharedData>();
  std::shared_ptr<platform::engine::GameObject> root = platform::engine::GameObject::Create("LuresMenu");
  std::shared_ptr<RecordingLuresMenuView> view;
  std::shared_ptr<LuresMenuPresenter> presenter;
};

// Covers one view's life after opening: the initial state, a new selection, then cards added,
// removed and replaced while the menu is open.
TEST_F(LuresMenuPresenterTest, AnOpeningShowsTheSelectedLureAndEndsTheCarouselOnIt) {
  data->SetIsLocationUnlocked(true);
  upgrades->affordable = {13};
  Open();
  EXPECT_EQ(model->log, (std::vector<std::string>{"initialise"}));
  EXPECT_EQ(Carousel(), (std::vector<int16_t>{11, 13, 17}));
  // CurrentItem is a position, not an id: card 13 is the second of 11, 13, 17, so the index is 1.
  // Card 17 later gives 2.
  EXPECT_EQ(view->CurrentItem, 1) << "the carousel ends on the selected card";
  ASSERT_TRUE(view->SelectedLure);
  EXPECT_EQ(view->SelectedLure->ItemId, 13);
  EXPECT_TRUE(view->ButtonsGroupActive);
  EXPECT_TRUE(view->Interactable);
  EXPECT_TRUE(view->LureIsEquipable);
  EXPECT_TRUE(view->HasEnoughCards);
  EXPECT_TRUE(view->CanPurchaseUpgrade);

  view->OnLureSelected.Invoke(13);
  EXPECT_EQ(model->log.size(), 1u) << "the selected lure again selects nothing";
  view->OnLureSelected.Invoke(17);
  EXPECT_EQ(model->log.back(), "select 17");
  Frames();
  EXPECT_EQ(view->SelectedLure->ItemId, 17);
  EXPECT_EQ(view->CurrentItem, 2);
  // The affordable set holds 13 alone, so moving to 17 must switch the purchase flag off again.
  EXPECT_FALSE(view->CanPurchaseUpgrade);

  // The three edits come before the frames, so they are taken in together: 11 leaves, 19 joins at
  // the end, and 17 moves to index 1 with its new level.
  data->LureCardsMutable().Add(19, Card(19));
  data->LureCardsMutable().Remove(11);
  data->LureCardsMutable().Set(17, Card(17, 2));
  Frames();
  EXPECT_EQ(Carousel(), (std::vector<int16_t>{13, 17, 19}));
  EXPECT_EQ(view->LureCards()[1]->IntLevel, 2) << "a replaced card is redrawn in place";
}

// The presenter's rule is asked directly, with no view opened. The first row is equipable, and
// each other row spoils one condition of it, so a failure points at the condition concerned.
TEST_F(LuresMenuPresenterTest, OnlyAnUnlockedLureOfAnUnlockedAreaNotEquippedYetIsEquipable) {
  struct Row {
    const char* what;
    std::function<void(ps::LureCardData&)> edit;
    bool equipable;
  };
  const Row rows[] = {
      {"an unlocked lure of area 1", [](ps::LureCardData&) {}, true},
      {"a locked lure", [](ps::LureCardData& card) { card.ItemLocked = true; }, false},
      {"the equipped lure", [](ps::LureCardData& card) { card.Equipped = true; }, false},
      {"a lure of area 2, not unlocked by the player's stars", [](ps::LureCardData& card) { card.LocationId = 2; }, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The row's edit is applied to a newly made card, so rows do not affect each other or the
    // cards in the data.
    EXPECT_EQ(presenter->IsLureEquipable(*Card(13)->With(row.edit)), row.equipable);
  }
}

// Set before Open, so the lock is part of the first state the view receives. It affects the
// buttons and leaves the carousel's contents alone.
TEST_F(LuresMenuPresenterTest, ALockedAreaHidesTheButtonGroupAndDisablesTheButtons) {
  data->SetIsLocationUnlocked(false);
  Open();
  EXPECT_FALSE(view->ButtonsGroupActive);
  EXPECT_FALSE(view->Interactable);
  EXPECT_EQ(Carousel(), (std::vector<int16_t>{11, 13, 17})) << "the cards still show";
}

TEST_F(LuresMenuPresenterTest, AnEquipKeepsTheButtonsLockedUntilItEndsAndAFailureIsLogged) {
  Open();
  // Drops what the opening may have logged, so the exact comparison below sees the equip's message
  // alone.
  engineLog->Clear();
  view->OnEquipLure.Invoke();
  EXPECT_EQ(model->log.back(), "equip 13");
  // Checked without stepping a frame: the lock has to be in place as soon as the press returns, or
  // a quick second press could start another equip.
  EXPECT_TRUE(view->ButtonsLocked());
  // Ends the held equip with a failure. The presenter has to catch it, release the buttons and log
  // it; the empty unhandled list below shows that it did not escape.
  model->equip->SetException(std::make_exception_ptr(platform::InvalidOperationException("refused")));
  Frames();
  EXPECT_FALSE(view->ButtonsLocked());
  EXPECT_EQ(engineLog->Texts(LogType::Log), (std::vector<std::string>{"[LuresMenuPresenter] Rod equip failed"}));
  EXPECT_TRUE(screens->pages.empty()) << "the menu stays open";
  EXPECT_TRUE(unhandled.empty());
}

// The lock spans the whole wait for the model, and sound, vibration and redraw follow the result.
TEST_F(LuresMenuPresenterTest, AnUpgradePlaysTheSoundAndHapticAndRedrawsTheCard) {
  Open();
  platform::async::CancellationTokenSource press;
  view->OnUpgradeButtonPressed.Invoke(13, press.Token());
  EXPECT_TRUE(view->ButtonsLocked());
  model->upgrade->SetResult(Card(13, 2));
  Frames();
  EXPECT_FALSE(view->ButtonsLocked());
  EXPECT_EQ(view->UpgradeSoundsPlayed, 1);
  EXPECT_EQ(view->VibrationsPlayed, 1);
  // The held model does not write the upgraded card into the data, where 13 is still at level 1.
  // The new level can therefore have come only from the card the upgrade returned.
  EXPECT_EQ(view->LureCards()[1]->IntLevel, 2);
}

// The result arrives after the view is hidden and the press is cancelled. It must not play
// feedback or put a card back into the emptied carousel, yet the buttons must end up unlocked for
// the next opening.
TEST_F(LuresMenuPresenterTest, ClosingDuringAnUpgradeUnlocksTheButtonsAndPlaysNothing) {
  Open();
  platform::async::CancellationTokenSource press;
  view->OnUpgradeButtonPressed.Invoke(13, press.Token());
  view->Hide(true);
  press.Cancel();
  Frames();
  EXPECT_TRUE(view->LureCards().empty()) << "the carousel is emptied on hiding";
  // The model ignores the cancellation and still delivers, which is the late answer this test is
  // about.
  model->upgrade->SetResult(Card(13, 2));
  Frames();
  EXPECT_FALSE(view->ButtonsLocked());
  EXPECT_EQ(view->UpgradeSoundsPlayed, 0);
  EXPECT_EQ(view->VibrationsPlayed, 0);
  EXPECT_TRUE(view->LureCards().empty());
}

TEST_F(LuresMenuPresenterTest, TheButtonsRouteAndClosingReturnsToTheMainPage) {
  Open();
  // Set here so that the check after closing means something: the close button must clear the
  // requested location, which would otherwise carry over to the next opening.
  shared->SetRequestedLocation(2);
  view->OnLocationsShown.Invoke();
  EXPECT_FALSE(view->HintsShown);
  // The view entry's whole state is compared, so a change in one of its three flags fails the
  // test.
  EXPECT_EQ(areaSelectorData->State().Value(), (ui::AreaSelectorViewEntryState{true, true, false}));
  view->OnRodsMenuTogglePressed.Invoke();
  EXPECT_TRUE(rodsMenuData->State().Value().Enabled);
  view->OnInfoButtonClick.Invoke();
  EXPECT_EQ(model->log.back(), "info");
  view->OnCloseButtonPressed.Invoke();
  EXPECT_EQ(screens->pages, (std::vector<ui::ScreenPageType>{ui::ScreenPageType::MainGame}));
  EXPECT_FALSE(shared->RequestedActiveLocation().has_value());
  // The model's event takes the same route as the close button, so a second MainGame request is
  // added to the recorded pages.
  model->OnCloseMenu.Invoke();
  EXPECT_EQ(screens->pages.size(), 2u) << "the model's close request too";
}

// Two sets feed one dot, and it is visible while at least one of them has an entry. The steps fill
// and empty them in turn, so each source is seen to light the dot alone.
TEST_F(LuresMenuPresenterTest, TheRodsToggleShowsARedDotWhileARodIsNewOrUpgradeable) {
  Open();
  // An ASSERT, since the lines below index the first dot; it also shows that the opening made
  // exactly one.
  ASSERT_EQ(dots->dots.size(), 1u);
  EXPECT_FALSE(ui::testing::Visible(*dots->dots[0]));
  ps::testing::FakeRodCardsRedDotSystem::Add(rodDots->NewRods, 4);
  EXPECT_TRUE(ui::testing::Visible(*dots->dots[0]));
  // The new rod goes before the upgradeable one comes, so the next visible check rests on
  // Upgradeable alone.
  ps::testing::FakeRodCardsRedDotSystem::Remove(rodDots->NewRods, 4);
  ps::testing::FakeRodCardsRedDotSystem::Add(rodDots->Upgradeable, 2);
  EXPECT_TRUE(ui::testing::Visible(*dots->dots[0]));
  ps::testing::FakeRodCardsRedDotSystem::Remove(rodDots->Upgradeable, 2);
  EXPECT_FALSE(ui::testing::Visible(*dots->dots[0]));
}

}  // namespace
}  // namespace game::features::cards_menu
