// When the red-dot configurators enter and exit their strategies: the hub's
// on ReadyToFishing, the cards tabs' on their view entries, and the area
// badge that follows the screen showing an area-selector button.
#include "game/ui/hub_faces.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/page_data.h"
#include "game/ui/red_dots/red_dot_configurators.h"
#include "game/ui/testing/popup_test_support.h"

namespace game::ui {
namespace {

using S = state_machine::FishingGameStates;
using T = state_machine::FishingGameTriggers;

// Writes to a log it holds by reference, so several strategies can share one log and the order
// between them shows. The log has to outlive the strategy.
class RecordingStrategy final : public RedDotStateStrategy {
 public:
  RecordingStrategy(std::string name, testing::Log& log) : _name(std::move(name)), _log(log) {}
  void Entry() override { _log.push_back(_name + " Entry"); }
  void Exit() override { _log.push_back(_name + " Exit"); }

 private:
  std::string _name;
  testing::Log& _log;
};

// Keeps both the current target and the whole history, so a test can tell a badge that was never
// placed from one that was placed and taken away.
class RecordingTargetStrategy final : public IRectTargetRedDotStrategy {
 public:
  void Entry(platform::engine::RectTransform* target) override {
    Targets.push_back(target);
    // Entry records whatever it is given, null included, so an entry without a target would still
    // show up in Targets.
    OnTarget = target;
  }
  void Exit() override {
    ++Exits;
    OnTarget = nullptr;
  }
  std::vector<platform::engine::RectTransform*> Targets;
  platform::engine::RectTransform* OnTarget = nullptr;
  int Exits = 0;
};

class HubConfigurators : public testing::UiTest {
 protected:
  std::shared_ptr<state_machine::FishingGameStateMachine> machine = std::make_shared<state_machine::FishingGameStateMachine>();
  // StartGame is fired twice because one firing does not yet lead to the state from which the
  // ceremonies can complete. A failed ASSERT_EQ leaves only this helper, not the test that called
  // it.
  void ToReadyToFishing() {
    machine->Fire(T::StartGame);
    machine->Fire(T::StartGame);
    machine->Fire(T::PreFishingCeremoniesCompleted);
    ASSERT_EQ(machine->State(), S::ReadyToFishing);
  }
};

TEST_F(HubConfigurators, BadgesFollowReadyToFishingFromTheNextEntryOn) {
  ToReadyToFishing();
  PriorityRedDotMainScreenConfigurator priority(machine, std::make_shared<RecordingStrategy>("priority", log));
  FreeChestRedDotMainScreenConfigurator freeChest(machine, std::make_shared<RecordingStrategy>("free chest", log));
  // Made while already in the hub: nothing until the hub is entered again.
  EXPECT_TRUE(log.empty());
  // Leaving the hub calls Exit on both strategies although neither was entered, so an Exit must
  // tolerate having no Entry before it. The calls come in the order the configurators were made.
  machine->Fire(T::StartBaitThrowingGame);
  EXPECT_EQ(log, (testing::Log{"priority Exit", "free chest Exit"}));
  log.clear();
  machine->Fire(T::CancelBaitThrowingGame);
  EXPECT_EQ(log, (testing::Log{"priority Entry", "free chest Entry"}));
}

class CardsConfigurators : public testing::UiTest {
 protected:
  // Writes the tab's state as its menu would; the configurator under test hears of it through the
  // same entry data.
  void SetLures(bool enabled) { luresTab->WriteState().SetValue({enabled}); }
  std::shared_ptr<LuresMenuViewEntryData> luresTab = std::make_shared<LuresMenuViewEntryData>();
  std::shared_ptr<RecordingStrategy> strategy = std::make_shared<RecordingStrategy>("lures", log);
};

TEST_F(CardsConfigurators, ATabEntersOncePerOpeningAndExitsOnClose) {
  LureCardsRedDotLureMenuConfigurator configurator(luresTab, strategy);
  // The tab is closed at this point, and a closed tab at construction must not be reported as an
  // Exit.
  EXPECT_TRUE(log.empty());
  SetLures(true);
  // The forced notification repeats a value that has not changed. The configurator has to ignore
  // it, or the dots would be entered twice for one opening.
  luresTab->WriteState().SetValueAndForceNotify({true});
  EXPECT_EQ(log, (testing::Log{"lures Entry"}));
  SetLures(false);
  SetLures(true);
  EXPECT_EQ(log, (testing::Log{"lures Entry", "lures Exit", "lures Entry"}));
  // The tab is still open here, yet neither Dispose nor the closing after it adds an Exit:
  // disposing ends the subscription and leaves the strategy as it is.
  configurator.Dispose();
  SetLures(false);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(CardsConfigurators, ATabAlreadyOpenGetsItsDotsAtOnce) {
  // Opened before the configurator exists, so it has to act on the current value when it is made
  // and not wait for a change, unlike the hub configurators above.
  SetLures(true);
  LureCardsRedDotLureMenuConfigurator configurator(luresTab, strategy);
  EXPECT_EQ(log, (testing::Log{"lures Entry"}));
}

// Only the location button has a rect, as that is the one the area badge sits on; the other
// buttons answer null.
class HubRects final : public IFishingHubButtonRects {
 public:
  platform::engine::RectTransform* ShopButtonRect() const override { return nullptr; }
  platform::engine::RectTransform* LuresButtonRect() const override { return nullptr; }
  platform::engine::RectTransform* DuelsButtonRect() const override { return nullptr; }
  platform::engine::RectTransform* LocationButtonRect() const override { return location; }
  platform::engine::RectTransform* location = nullptr;
};

class AreaConfigurator : public testing::UiTest {
 protected:
  // The popup's view also serves as the holder of the area button, which is where the configurator
  // gets the badge's target once the popup is up.
  class LuresView final : public testing::Recorded<BaseViewController>, public IAreaSelectorButtonHolder {
   public:
    platform::engine::RectTransform* LocationButton() const override { return Button; }
    platform::engine::RectTransform* Button = nullptr;
  };

  // Both rects are passed on as raw pointers. The fixture's hubButton and luresButton keep their
  // objects alive for as long as the pointers are in use.
  AreaConfigurator() {
    hub->location = hubButton->AddComponent<platform::engine::RectTransform>().get();
    luresView->Button = luresButton->AddComponent<platform::engine::RectTransform>().get();
    rig.Provide(QuellbayPopups::LuresMenu, luresView);
  }
  // Returned by unique_ptr so that a test can destroy the configurator while it is still waiting
  // for a popup.
  std::unique_ptr<AvailableNewLocationRedDotMainScreenConfigurator> Make() {
    return std::make_unique<AvailableNewLocationRedDotMainScreenConfigurator>(strategy, hub, mainPage, luresTab, rodsTab,
                                                                              rig.manager, appLifetime);
  }
  // The two frames after the show let the configurator's wait for the popup resume before a test
  // looks at the result.
  void ShowLuresPopup() {
    rig.Show(QuellbayPopups::LuresMenu);
    engine.Step(2);
  }

  testing::PopupRig rig{log};
  std::shared_ptr<RecordingTargetStrategy> strategy = std::make_shared<RecordingTargetStrategy>();
  std::shared_ptr<HubRects> hub = std::make_shared<HubRects>();
  std::shared_ptr<platform::engine::GameObject> hubButton = platform::engine::GameObject::Create("hub area button");
  std::shared_ptr<platform::engine::GameObject> luresButton = platform::engine::GameObject::Create("lures area button");
  std::shared_ptr<LuresView> luresView = MakeView<LuresView>("lures view");
  std::shared_ptr<MainGameScreenPageData> mainPage = std::make_shared<MainGameScreenPageData>(
      std::make_shared<AreaSelectorViewEntryData>(), std::make_shared<AreaRewardViewEntryData>(),
      std::make_shared<DailyChallengeViewEntryData>(), std::make_shared<PlayerSettingsViewEntryData>(),
      std::make_shared<ChestSlotsViewEntryData>(), std::make_shared<RodSelectorViewEntryData>(),
      std::make_shared<RateUsViewEntryData>());
  std::shared_ptr<LuresMenuViewEntryData> luresTab = std::make_shared<LuresMenuViewEntryData>();
  std::shared_ptr<RodsMenuViewEntryData> rodsTab = std::make_shared<RodsMenuViewEntryData>();
  // Shared with the configurator as the lifetime of the application; none of the tests here
  // cancels it.
  std::shared_ptr<platform::async::CancellationTokenSource> appLifetime =
      std::make_shared<platform::async::CancellationTokenSource>();
};

TEST_F(AreaConfigurator, TheBadgeMovesFromTheMainPageToTheTabOnceItsPopupShows) {
  auto configurator = Make();
  // The main page needs no popup, so the badge is in place within this call, without a frame being
  // stepped.
  mainPage->Enabled.SetValue(true);
  EXPECT_EQ(strategy->OnTarget, hub->LocationButtonRect());
  mainPage->Enabled.SetValue(false);
  EXPECT_EQ(strategy->Exits, 1);
  // The tab being enabled is not enough. Its button belongs to the popup's view, so the badge
  // waits, and two frames alone must not place it.
  luresTab->WriteState().SetValue({true});
  engine.Step(2);
  EXPECT_EQ(strategy->OnTarget, nullptr);  // the popup is not shown yet
  ShowLuresPopup();
  EXPECT_EQ(strategy->OnTarget, luresView->Button);
  // Closing removes the badge at once. This is the second Exit; the first came from leaving the
  // main page.
  luresTab->WriteState().SetValue({false});
  EXPECT_EQ(strategy->Exits, 2);
  EXPECT_EQ(strategy->OnTarget, nullptr);
}

TEST_F(AreaConfigurator, ATabClosedBeforeItsPopupShowsGetsNoBadge) {
  auto configurator = Make();
  luresTab->WriteState().SetValue({true});
  // Closing has to abandon the pending wait, or the popup shown next would get a badge for a
  // closed tab. No Exit is due either, as nothing was entered.
  luresTab->WriteState().SetValue({false});
  ShowLuresPopup();
  EXPECT_TRUE(strategy->Targets.empty());
  EXPECT_EQ(strategy->Exits, 0);
}

TEST_F(AreaConfigurator, NothingResumesIntoADisposedConfigurator) {
  auto configurator = Make();
  luresTab->WriteState().SetValue({true});
  // Destroyed in the middle of the wait. The popup shown afterwards must not bring back code that
  // uses the dead object, and giving up the wait must not surface as an unhandled exception.
  configurator.reset();
  ShowLuresPopup();
  EXPECT_TRUE(strategy->Targets.empty());
  EXPECT_TRUE(unhandled.empty());
}

}  // namespace
}  // namespace game::ui
