// The cards menu page: its tabs replace each other, the currency bar goes
// with the lures, the scene is hidden while the page is active.
#include <gtest/gtest.h>

#include "game/features/cards_menu/cards_menu_page.h"
#include "game/ui/testing/screens_test_rig.h"

namespace game::features::cards_menu {
namespace {

using ui::testing::Log;
using ui::testing::TestView;
using P = ui::QuellbayPopups;
using T = ui::ScreenPageType;

// Runs the page system over a real screen model and layer, with test views in place of the popups.
// Activating a page makes the system change the entry data of the lures, the rods and the bar; the
// two binders turn the menu entries into shown or hidden views, and the bar's changes go into the
// log beside the scene's. Tests therefore check either a view's active flag or the order of log
// lines. The main game page is added so that there is somewhere to leave to.
class CardsMenu : public ui::testing::UiTest {
 protected:
  CardsMenu() {
    // The scene controller is bound before the system receives the container and runs Init, so a
    // lookup at either point finds it.
    container->Bind<ui::ISceneMonoController>().FromInstance(rig.scene);
    page = std::make_shared<CardsMenuPageData>(area, lures, rods);
    rig.layer->AddPage(page);
    rig.layer->AddPage(std::make_shared<ui::FixedScreenPageData<T::MainGame>>());
    system = std::make_shared<CardsMenuPageSystem>(rig.model, rig.layer, luresSystem, rodsSystem, barSystem, *container,
                                                   rig.service);
    system->Init();
    views[P::LuresMenu] = MakeView<TestView>("lures");
    views[P::RodsMenu] = MakeView<TestView>("rods");
    views[P::AreaSelector] = MakeView<TestView>("areas");
    for (auto& [id, view] : views) {
      // Views start inactive, so Open returns true only after something has shown the view.
      view->gameObject().SetActive(false);
      rig.popups.Provide(id, view);
    }
    // The root view shows each tab's popup while its entry is enabled.
    for (auto [id, binder] : {std::pair{P::LuresMenu, &luresBinder}, std::pair{P::RodsMenu, &rodsBinder}})
      *binder = std::make_shared<ui::ViewToEntryStateBinder>(std::make_shared<ui::GenericPopupFactory>(id, rig.service));
    // Binding comes after the views are handed to the popup service, so a binder that shows its
    // entry finds a view there.
    luresBinder->BindViewEntryData(*lures);
    rodsBinder->BindViewEntryData(*rods);
    barSubscription = bar->State().Subscribe([this](const ui::ResourcesGroupGenericViewEntryState& state) {
      log.push_back(state.Enabled ? "bar on" : "bar off");
    });
    // Drops the lines logged during set-up, including the one the bar subscription writes at once
    // for its current state.
    log.clear();
  }
  ~CardsMenu() override {
    barSubscription->Dispose();
    luresBinder->Dispose();
    rodsBinder->Dispose();
  }
  // Valid only for the three ids stored by the constructor: operator[] inserts a null view for an
  // unknown id, and the call then dereferences it.
  bool Open(P id) { return views[id]->gameObject().activeSelf(); }

  ui::testing::ScreensRig rig{log};
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>();
  std::shared_ptr<ui::AreaSelectorViewEntryData> area = std::make_shared<ui::AreaSelectorViewEntryData>();
  std::shared_ptr<ui::LuresMenuViewEntryData> lures = std::make_shared<ui::LuresMenuViewEntryData>();
  std::shared_ptr<ui::RodsMenuViewEntryData> rods = std::make_shared<ui::RodsMenuViewEntryData>();
  std::shared_ptr<ui::ResourcesGroupGenericViewEntryData> bar = std::make_shared<ui::ResourcesGroupGenericViewEntryData>();
  std::shared_ptr<ui::LuresMenuViewEntrySystem> luresSystem = std::make_shared<ui::LuresMenuViewEntrySystem>(lures);
  std::shared_ptr<ui::RodsMenuViewEntrySystem> rodsSystem = std::make_shared<ui::RodsMenuViewEntrySystem>(rods);
  std::shared_ptr<ui::ResourcesGroupGenericViewEntrySystem> barSystem =
      std::make_shared<ui::ResourcesGroupGenericViewEntrySystem>(bar);
  std::shared_ptr<CardsMenuPageData> page;
  std::shared_ptr<CardsMenuPageSystem> system;
  std::map<P, std::shared_ptr<TestView>> views;
  // Only the two tabs have binders. The area selector's view is shown through the popup service,
  // which is why its test looks at the recorded calls.
  std::shared_ptr<ui::ViewToEntryStateBinder> luresBinder, rodsBinder;
  platform::DisposablePtr barSubscription;
};

TEST_F(CardsMenu, ActivationOpensTheLuresWithTheBarOverAHiddenScene) {
  // The rods entry is already active before the page opens, and activation must still end on the
  // lures alone.
  rodsSystem->Activate();
  rig.model->ActivatePage(T::CardsMenu);
  EXPECT_TRUE(Open(P::LuresMenu));
  EXPECT_FALSE(Open(P::RodsMenu));
  EXPECT_EQ(bar->State().Value().Enabled, true);
  // The scene must be hidden last, after the bar's line.
  EXPECT_EQ(log.back(), "scene hidden");
}

TEST_F(CardsMenu, TheRodsReplaceTheLuresAndKeepTheBar) {
  rig.model->ActivatePage(T::CardsMenu);
  log.clear();
  rodsSystem->Activate();
  EXPECT_FALSE(Open(P::LuresMenu));
  EXPECT_TRUE(Open(P::RodsMenu));
  // Looks at each line since the switch, so a bar that went off and came straight back on would
  // fail too.
  for (const auto& line : log) EXPECT_NE(line, "bar off");
}

TEST_F(CardsMenu, AnAreaSelectorRequestedBeforeActivationShowsAtOnceWithItsLures) {
  area->WriteState().SetValue({true, true, false});
  EXPECT_FALSE(Open(P::AreaSelector));
  rig.model->ActivatePage(T::CardsMenu);
  // An assertion that stops the test here keeps front() below from being called on an empty list.
  ASSERT_TRUE(Open(P::AreaSelector));
  ASSERT_EQ(rig.recording->Shown.front().Id, P::AreaSelector);
  EXPECT_TRUE(std::any_cast<ui::AreaSelectorParams>(rig.recording->Shown.front().Model).ShowLures);
}

TEST_F(CardsMenu, LeavingRestoresTheSceneAndHidesBothMenusAndTheBar) {
  rig.model->ActivatePage(T::CardsMenu);
  log.clear();
  rig.model->ActivatePage(T::MainGame);
  EXPECT_FALSE(Open(P::LuresMenu));
  EXPECT_FALSE(Open(P::RodsMenu));
  EXPECT_FALSE(bar->State().Value().Enabled);
  // Searches the whole log because the bar also writes a line on leaving, and the order of the two
  // is left open.
  EXPECT_NE(std::find(log.begin(), log.end(), "scene shown"), log.end());
  // Disposing with the scene removes the page; nothing to return to throws.
  system->Dispose();
  // The fixture holds its own pointer to the page, so the flag can still be read after the system
  // is disposed.
  EXPECT_TRUE(page->IsRemoved().Value());
}

}  // namespace
}  // namespace game::features::cards_menu
