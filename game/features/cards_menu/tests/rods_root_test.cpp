// The rods tab's frame and its presenter over the real rods model and view
// system: the opening, the hidden-mode toggle and its lock, the equip
// button's state, the area selector and the ways out.
#include "game/features/cards_menu/rods/rods_root_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/features/cards_menu/cards_menu_tabs.h"
#include "game/features/cards_menu/composition/rods_menu_layout.h"
#include "game/features/cards_menu/composition/rods_menu_views_installer.h"
#include "game/features/cards_menu/item3d/arrows_navigation.h"
#include "game/features/cards_menu/item3d/item_3d_render.h"
#include "game/features/cards_menu/models/rod_menu_model.h"
#include "game/features/cards_menu/new_area_section.h"
#include "game/features/cards_menu/rods/rod_card_list_view.h"
#include "game/features/cards_menu/rods/rod_info_section.h"
#include "game/features/cards_menu/rods/rod_parameters_view.h"
#include "game/features/cards_menu/rods/rod_score_sections.h"
#include "game/features/cards_menu/tests/rods_tab_fixture.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace game::features::cards_menu {
namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using rods_testing::Rod;
using rods_testing::RodsTabTest;

// Keeps the activated pages in call order, so that a test can compare the whole list; removals are
// ignored and leave no trace here.
class RecordingScreens final : public ui::IScreensModel {
 public:
  void ActivatePage(ui::ScreenPageType page) override { pages.push_back(page); }
  void RemovePage(ui::ScreenPageType) override {}
  std::vector<ui::ScreenPageType> pages;
};

// The real model's face with an initialisation that fails.
class FailingModel final : public IRodMenuModel {
 public:
  void SetRequestedItemId(std::optional<int16_t>) override {}
  platform::async::Task<bool> SetRodFavoriteStatusAsync(int16_t, bool) override { co_return false; }
  platform::async::Task<bool> UpgradeRodPartAsync(int16_t, RodParameterType) override { co_return false; }
  platform::async::Task<void> InitialiseAsync() override {
    throw std::runtime_error("the rods could not be read");
    // Never reached, but the keyword makes the function a coroutine: the exception then goes to
    // the task's promise and does not leave the call itself, which is how a failing asynchronous
    // initialisation behaves.
    co_return;
  }
  platform::async::Task<void> EquipRodAsync(int16_t) override { co_return; }
};

std::shared_ptr<ui::BaseViewController> Container(const std::string& name, engine::Transform* parent) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  return object->AddComponent<ui::BaseViewController>();
}

// Builds a small view by hand and joins it to a presenter over the base fixture's model, view data
// and view system. Tests set up state first and then call OpenTab, because the constructor creates
// only the view, not the presenter.
class RodsRootTest : public RodsTabTest {
 protected:
  RodsRootTest() {
    // Laid out inactive, as a template is, so that the view wakes with its elements.
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    auto* at = &root->transform();
    auto button = [at](const std::string& name) {
      return engine::GameObject::Create(name, at)->AddComponent<widgets::Button>();
    };
    // The view is added while the root is inactive, and its references are filled in below before
    // the root is switched on.
    view = root->AddComponent<RodsRootView>();
    view->_closeButton = button("Close");
    view->_locationsButton = button("Locations");
    view->_hiddenModeButtonContainer = Container("HiddenModeButton", at);
    view->_hiddenStateToggle = engine::GameObject::Create("Toggle", &view->_hiddenModeButtonContainer->transform())
                                   ->AddComponent<widgets::Toggle>();
    view->_rightBottomButtonsContainer = Container("RightBottomButtons", at);
    view->_equipButton = engine::GameObject::Create("Equip", &view->_rightBottomButtonsContainer->transform())
                             ->AddComponent<widgets::Button>();
    // Starts hidden so that a test can see whether the opening shows it: a successful opening
    // does, a failed initialisation leaves it as it is here.
    view->_hiddenModeButtonContainer->gameObject().SetActive(false);
    // Must stay the last step, after every element the view refers to has been assigned.
    root->SetActive(true);
  }
  // The presenter goes first, while the view, the screens and the systems it was given still
  // exist.
  ~RodsRootTest() override { presenter.reset(); }

  std::shared_ptr<RodsRootViewPresenter> MakePresenter(std::shared_ptr<IRodMenuModel> face) {
    return std::make_shared<RodsRootViewPresenter>(vData, data, std::move(face), vSystem, screens, shared, areaSelector,
                                                   resources);
  }
  // Opens the tab with the given model face, or with the fixture's real model when none is passed.
  // The presenter is kept in a member because the opening goes on over later frames, after SetView
  // has returned.
  void OpenTab(std::shared_ptr<IRodMenuModel> face = nullptr) {
    presenter = MakePresenter(face ? face : model);
    static_cast<ui::IPresenter&>(*presenter).SetView(view->AsPopup());
    // Waits for a selected rod or for a recorded failure, whichever comes first; without the
    // second condition a failing model would use up the whole limit. The result is not checked, so
    // a test that needs the selection has to assert it.
    engine.StepUntil([this] { return vData->SelectedItemData().Value() != nullptr || !unhandled.empty(); }, 20);
  }
  bool ToggleInteractable() const { return view->_hiddenStateToggle->interactable(); }
  bool EquipInteractable() const { return view->_equipButton->interactable(); }
  bool ResourcesShown() const { return resourcesData->State().Value().Enabled; }

  std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
  // The data object is shared with the system declared after it: the presenter acts through the
  // system and the tests read the outcome from the data. The data must be declared first, since
  // members are initialised in declaration order; the same holds for the resources pair.
  std::shared_ptr<ui::AreaSelectorViewEntryData> areaSelectorData = std::make_shared<ui::AreaSelectorViewEntryData>();
  std::shared_ptr<ui::AreaSelectorViewEntrySystem> areaSelector = std::make_shared<ui::AreaSelectorViewEntrySystem>(areaSelectorData);
  std::shared_ptr<ui::ResourcesGroupGenericViewEntryData> resourcesData = std::make_shared<ui::ResourcesGroupGenericViewEntryData>();
  std::shared_ptr<ui::ResourcesGroupGenericViewEntrySystem> resources =
      std::make_shared<ui::ResourcesGroupGenericViewEntrySystem>(resourcesData);
  std::shared_ptr<engine::GameObject> root = engine::GameObject::Create("RodsMenu");
  std::shared_ptr<RodsRootView> view;
  std::shared_ptr<RodsRootViewPresenter> presenter;
};

TEST_F(RodsRootTest, HiddenModeLeftOnFromAnEarlierVisitOpensOffWithTheBarAndButtonsShown) {
  vData->HiddenModeActive().SetValue(true);
  // Set without notifying, so that the leftover state is staged without the view's toggle event
  // running before the tab is opened.
  view->_hiddenStateToggle->SetIsOnWithoutNotify(true);
  view->_rightBottomButtonsContainer->gameObject().SetActive(false);
  OpenTab();
  EXPECT_FALSE(vData->HiddenModeActive().Value());
  EXPECT_FALSE(view->_hiddenStateToggle->isOn());
  EXPECT_TRUE(ResourcesShown());
  EXPECT_TRUE(view->_rightBottomButtonsContainer->gameObject().activeSelf());
  EXPECT_TRUE(view->_hiddenModeButtonContainer->gameObject().activeSelf()) << "the toggle's container shows at every opening";
  EXPECT_EQ(Selected(), 1) << "the selection is published again after the model is ready";
}

TEST_F(RodsRootTest, TheToggleSwitchesHiddenModeAndASecondPressWithinTheLockMeetsADisabledToggle) {
  OpenTab();
  // The opening locks the toggle as well, so a click before this wait would be refused for the
  // wrong reason.
  ASSERT_TRUE(engine.StepUntil([this] { return ToggleInteractable(); }, 100)) << "the opening's own lock ends";
  ASSERT_TRUE(view->_hiddenStateToggle->Click());
  EXPECT_TRUE(vData->HiddenModeActive().Value());
  EXPECT_FALSE(ResourcesShown());
  EXPECT_FALSE(ToggleInteractable());
  EXPECT_FALSE(view->_hiddenStateToggle->Click()) << "the second press is refused";
  // A second press that got through would have flipped the mode back to false, so a value that is
  // still true shows it had no effect.
  EXPECT_TRUE(vData->HiddenModeActive().Value());

  // Taken with no frame stepped since the click, so the measured time starts with the lock.
  const double lockedAt = platform::engine::Time::time();
  ASSERT_TRUE(engine.StepUntil([this] { return ToggleInteractable(); }, 100));
  // Only the lower bound is checked here, with a millisecond of slack for rounding: 0.5995 s
  // passes and 0.59 s fails. The upper bound is the step limit of the wait above.
  EXPECT_GE(platform::engine::Time::time() - lockedAt, 0.6 - 1e-3) << "locked for 600 ms of game time";
  ASSERT_TRUE(view->_hiddenStateToggle->Click());
  EXPECT_FALSE(vData->HiddenModeActive().Value());
  EXPECT_TRUE(ResourcesShown());
}

TEST_F(RodsRootTest, ANewOpeningCancelsThePendingUnlockOfTheEarlierOne) {
  OpenTab();
  // The unlock must still be pending at this point, otherwise the next opening would have nothing
  // to cancel.
  EXPECT_FALSE(ToggleInteractable());
  vSystem->NewView();
  // Running out of steps is the expected result: a surviving unlock from the first opening would
  // make the toggle interactable and end the wait early.
  ASSERT_FALSE(engine.StepUntil([this] { return ToggleInteractable(); }, 60)) << "the earlier opening's token was cancelled";
}

TEST_F(RodsRootTest, TheEquipButtonIsLiveOnlyForAnUnequippedUnlockedRodOfAnUnlockedAreaWithNoActionRunning) {
  OpenTab();
  // Moves the selection from rod 1 to rod 3, the rod that the updates below replace.
  vSystem->SelectNext();
  ASSERT_EQ(Selected(), 3);
  EXPECT_TRUE(EquipInteractable());

  // Each update replaces rod 3 in the model while it stays selected, so the button has to follow
  // the rod's data and not just changes of selection. Every expectation comes without stepping a
  // frame, so the change must arrive at once.
  rods->AddOrUpdateRod(Rod(3, {1}, true));
  EXPECT_FALSE(EquipInteractable()) << "equipped";
  rods->AddOrUpdateRod(Rod(3, {1}, false, true));
  EXPECT_FALSE(EquipInteractable()) << "locked";
  // Back to a plain rod: the button comes on again, which shows that the two flags were what
  // turned it off, and the next check starts from a live button.
  rods->AddOrUpdateRod(Rod(3, {1}));
  EXPECT_TRUE(EquipInteractable());

  // Holds the favourite request open, so that the action is still running when the button is
  // checked.
  rodRequests->held.emplace();
  vSystem->FavoriteCurrentRod(true);
  EXPECT_FALSE(EquipInteractable()) << "an action runs";
  rodRequests->held->SetResult();
  rodRequests->held.reset();
  // Completing the request may take some frames to reach the button, so this check waits where the
  // ones above do not.
  EXPECT_TRUE(engine.StepUntil([this] { return EquipInteractable(); }, 20));
}

TEST_F(RodsRootTest, TheEquipButtonIsOffForTheRodsOfALockedArea) {
  // Requested before the tab opens, so that the opening already works with area 2.
  shared->SetRequestedLocation(2);
  OpenTab();
  // Confirms that area 2 really is locked in this fixture; otherwise the button could be off for
  // some other reason.
  EXPECT_FALSE(data->IsLocationUnlocked());
  EXPECT_FALSE(EquipInteractable());
}

TEST_F(RodsRootTest, TheEquipButtonEquipsTheSelectedRod) {
  OpenTab();
  vSystem->SelectNext();
  view->_equipButton->Click();
  // The request is sent asynchronously, so the test steps until the log has an entry. If none
  // comes, the comparison below fails on an empty log.
  engine.StepUntil([this] { return !log->empty(); }, 20);
  EXPECT_EQ(*log, (rods_testing::EventLog{"RodSelect 3"}));
}

TEST_F(RodsRootTest, TheLocationsButtonOpensTheAreaSelectorWithLures) {
  OpenTab();
  view->_locationsButton->Click();
  // The whole state is compared, so the flag that must stay off is checked along with the two that
  // must be on.
  EXPECT_EQ(areaSelectorData->State().Value(), (ui::AreaSelectorViewEntryState{true, true, false}));
}

TEST_F(RodsRootTest, TheCloseButtonAndTheModelsCloseEventBothLeaveForTheMainPage) {
  struct Case {
    const char* name;
    std::function<void()> close;
  };
  const std::vector<Case> cases = {
      {"close button", [this] { view->_closeButton->Click(); }},
      {"the model's OnCloseMenu", [this] { model->OnCloseMenu.Invoke(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share one recorder; without clearing it the second would find two pages where one
    // is expected.
    screens->pages.clear();
    // Leaving clears the request, so it is set again for each case; otherwise the second would
    // find it empty whatever the close did.
    shared->SetRequestedLocation(2);
    // Opened for the first case only: the second runs on the same presenter, which must therefore
    // still listen to the model after the close button was used.
    if (!presenter) OpenTab();
    c.close();
    EXPECT_EQ(screens->pages, std::vector<ui::ScreenPageType>{ui::ScreenPageType::MainGame});
    EXPECT_FALSE(shared->RequestedActiveLocation().has_value()) << "the requested area is cleared";
  }
}

TEST_F(RodsRootTest, AFailedInitialisationSubscribesAndAttachesNothing) {
  auto failing = std::make_shared<FailingModel>();
  OpenTab(failing);
  // OpenTab also stops at a selected rod, so this wait is for the failure itself; it ends at once
  // if that is already recorded.
  engine.StepUntil([this] { return !unhandled.empty(); }, 20);
  EXPECT_EQ(unhandled.size(), 1u) << "the failure reaches the unobserved-failure sink";
  const bool equipBefore = EquipInteractable();
  vData->EquipButtonLocked().SetValue(!equipBefore);
  EXPECT_EQ(EquipInteractable(), equipBefore) << "the equip state is not followed";
  view->_closeButton->Click();
  view->_locationsButton->Click();
  EXPECT_TRUE(screens->pages.empty());
  EXPECT_FALSE(areaSelectorData->State().Value().Enabled);
  // Raised on the view directly, because a click could be refused by a disabled toggle and would
  // then prove nothing about the subscription.
  view->OnHiddenToggled.Invoke(true);
  EXPECT_FALSE(vData->HiddenModeActive().Value()) << "the toggle is not attached";
  // Still hidden as the constructor left it, since the step of the opening that shows it comes
  // after the initialisation.
  EXPECT_FALSE(view->_hiddenModeButtonContainer->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::features::cards_menu

namespace game::features::cards_menu {
namespace {

// A copy of the template keeps every view the installer binds, each inside
// the copy, and the designer values of the sections reach their builders.
TEST(RodsMenuLayout, ACopyOfTheTemplateHoldsEveryViewItsInstallerBindsInsideItself) {
  platform::engine::FrameDriver frames;
  // The nested group holds the values for the card list's own builder, while canvasSortingOrder
  // belongs to the root view; the checks at the end read back one of each.
  auto made = MakeRodsMenuTemplate({{"canvasSortingOrder", 12}, {"RodCardList", {{"_spacing", 35}}}}, {});
  auto copy = platform::engine::Instantiate(*made);
  auto installer = copy->GetComponent<RodsMenuViewsInstaller>();
  ASSERT_NE(installer, nullptr);
  ASSERT_NE(copy->GetComponent<platform::engine::GameObjectContextComponent>(), nullptr);
  // A null view starts the walk at null and counts as outside, so a binding that was never made
  // fails in the same way as one that points back into the template.
  const auto inside = [&](const platform::engine::Component* part) {
    for (const auto* at = part ? &part->transform() : nullptr; at; at = at->parent())
      if (&at->gameObject() == copy.get()) return true;
    return false;
  };
  // Compared for identity, not just for being inside: the root view sits on the copy's top object,
  // next to the installer.
  EXPECT_EQ(installer->_rodsRootView, copy->GetComponent<RodsRootView>());
  // The views have different types, so they are listed as plain Component pointers; the installer
  // and the copy keep them alive during the loop.
  for (const platform::engine::Component* view :
       std::vector<const platform::engine::Component*>{installer->_cardsMenuTabsView.get(), installer->_rod3dItemRender.get(),
                                                        installer->_rodCardListView.get(), installer->_rodInfoSectionView.get(),
                                                        installer->_rodParametersView.get(), installer->_newAreaSectionView.get(),
                                                        installer->_rodBestScoreSectionView.get(),
                                                        installer->_rodTotalScoreSectionView.get(),
                                                        installer->_arrowsNavigationView.get()})
    EXPECT_TRUE(inside(view));
  // Goes one level deeper: the root view may be the copy's own and still refer to the template's
  // toggle or button.
  EXPECT_TRUE(inside(installer->_rodsRootView->_hiddenStateToggle.get()));
  EXPECT_TRUE(inside(installer->_rodsRootView->_equipButton.get()));
  EXPECT_EQ(installer->_rodsRootView->CanvasSortingOrder(), 12);
  EXPECT_EQ(installer->_rodCardListView->_spacing, 35);
}

}  // namespace
}  // namespace game::features::cards_menu
