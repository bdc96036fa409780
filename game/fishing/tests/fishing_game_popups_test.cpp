// Popups over the fishing screen: the navigator moves the round's machine
// to Screen and back around the popups that cover the game, and the popups
// configurator starts and ends the screen's popup presenters.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "game/fishing/hub/fishing_game_popups_configurator.h"
#include "game/fishing/tests/fishing_test_support.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/testing/popup_test_support.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::fishing {
namespace {

namespace ui = game::ui;
using S = sm::FishingGameStates;
using P = ui::QuellbayPopups;
using ui::testing::TestView;

// A navigation record with what `set` changes.
ui::PopupNavigationValues With(const std::function<void(ui::PopupNavigationValues&)>& set) {
  ui::PopupNavigationValues values;
  set(values);
  return values;
}

// Joins a recorded round to the popup rig. The navigator reaches the machine through the provider,
// so a test can replace or remove the machine after the navigator is built.
class FishingPopups : public ui::testing::UiTest {
 public:
  FishingPopups() {
    // The navigator already exists at this point, as members are built before the constructor
    // body, so it has to look the machine up at the time of use.
    machines->SetInstance(round.machine);
    for (auto id : {P::Settings, P::Profile, P::AreaSelector, P::NewAreaRewards, P::DailyChallengeReward,
                    P::DailyChallenge, P::ChestSlots})
      Register(id);
  }
  void Register(P id) {
    // The view is kept in the map as well as handed to the rig, because Close and the record
    // checks need to reach it by its id.
    views[id] = MakeView<TestView>(ToString(id));
    rig.Provide(id, views[id]);
  }
  std::shared_ptr<ui::IPopup> Show(P id, ui::PopupNavigationValues values = {}) {
    // Goes straight to the navigator, without the popup service, so no presenter takes part.
    return navigator->ShowPopup(id, std::make_shared<ui::CustomPopupNavigation>(values), {});
  }
  // Hides the view itself, and the stack and the navigator have to react to that.
  void Close(P id) { views[id]->Hide(); }

  testing::RecordedRound round;
  ui::testing::PopupRig rig{log};
  std::shared_ptr<Quellbay::Utils::CrossSceneProvider<sm::FishingGameStateMachine>> machines =
      std::make_shared<Quellbay::Utils::CrossSceneProvider<sm::FishingGameStateMachine>>();
  std::shared_ptr<ui::FishingGamePopupsNavigator> navigator =
      std::make_shared<ui::FishingGamePopupsNavigator>(machines, rig.stack, rig.manager, rig.manager);
  std::map<P, std::shared_ptr<TestView>> views;
};

TEST_F(FishingPopups, PopupsOverTheHubHoldTheMachineInScreenUntilTheLastOfThemCloses) {
  struct Case {
    const char* name;
    std::function<void(FishingPopups&)> run;
    S state;
    // How often the hub state is entered during the case. It tells a machine that stayed in Screen
    // from one that left and came back.
    int hubStarts;
  };
  const std::vector<Case> cases = {
      {"one popup there and back",
       [](FishingPopups& t) {
         t.Show(P::Settings, With([](auto& v) { v.ReturnBackStates = S::ReadyToFishing; }));
         EXPECT_EQ(t.round.machine->State(), S::Screen);
         t.Close(P::Settings);
       },
       S::ReadyToFishing, 1},
      {"two stacked: Screen until the second closes",
       [](FishingPopups& t) {
         t.Show(P::Settings);
         // The return state of the second popup is not applied on show: the back state is still
         // ReadyToFishing. It takes effect when Profile closes as the last popup, so the machine
         // ends in PreFishingCeremonies and the hub is never started.
         t.Show(P::Profile, With([](auto& v) { v.ReturnBackStates = S::PreFishingCeremonies; }));
         EXPECT_EQ(t.round.machine->BackFromScreenState, S::ReadyToFishing);
         t.Close(P::Settings);
         EXPECT_EQ(t.round.machine->State(), S::Screen);
         t.Close(P::Profile);
       },
       S::PreFishingCeremonies, 0},
      {"skipping state switching stores nothing",
       [](FishingPopups& t) {
         // The popup asks for the stack to be cleared on its close, but with state switching
         // skipped this wish is not recorded. Profile is therefore still in the stack after
         // Settings closes.
         auto popup = t.Show(P::Settings, With([](auto& v) { v.ClearPopupStackOnClose = v.SkipStateSwitching = true; }));
         EXPECT_FALSE(t.navigator->HasRecord(*popup));
         t.Show(P::Profile);
         t.Close(P::Settings);
         EXPECT_EQ(t.rig.stack->PopupsInStack(), 1);
         t.Close(P::Profile);
       },
       S::ReadyToFishing, 1},
      {"clearing the stack on show switches no state",
       [](FishingPopups& t) {
         auto first = t.Show(P::Settings);
         // Showing Profile removes Settings and its record while the machine stays in Screen. Had
         // it passed through the hub in between, the hub would have started twice instead of once.
         t.Show(P::Profile, With([](auto& v) { v.ClearPopupStackOnShow = true; }));
         EXPECT_FALSE(t.navigator->HasRecord(*first));
         EXPECT_EQ(t.rig.stack->PopupsInStack(), 1);
         EXPECT_EQ(t.round.machine->State(), S::Screen);
         t.Close(P::Profile);
       },
       S::ReadyToFishing, 1},
      {"the force flag leaves Screen with another popup open",
       [](FishingPopups& t) {
         t.Show(P::Settings);
         t.Show(P::Profile, With([](auto& v) { v.ForceStateSwitchingWhenNextPopupAvailable = true; }));
         // Settings is still open, which would normally hold the machine in Screen. The flag on
         // the closing popup overrides that.
         t.Close(P::Profile);
         EXPECT_EQ(t.rig.stack->PopupsInStack(), 1);
       },
       S::ReadyToFishing, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    round.WalkTo(S::ReadyToFishing);
    // Taken after the walk to the hub, so the start caused by the walk is not counted for the
    // case.
    const size_t before = round.readyToFishing->Holders.size();
    c.run(*this);
    EXPECT_EQ(round.machine->State(), c.state);
    EXPECT_EQ(round.readyToFishing->Holders.size() - before, static_cast<size_t>(c.hubStarts));
    // The cases share one fixture, and the last one leaves a popup open. The lines from here on
    // empty the stack, leave Screen, restore the back state and end the ceremonies, so that the
    // next walk to the hub starts from a known state.
    ui::IPopupStackExtensions::CloseAllPopups(*rig.stack);
    if (round.machine->State() == S::Screen) round.machine->CloseScreen();
    round.machine->SetBackFromScreenState(S::ReadyToFishing);
    if (round.machine->State() == S::PreFishingCeremonies) round.preFishing->Last().ExitState();
  }
}

TEST_F(FishingPopups, WithoutAMachineAPopupSwitchesNothingAndInARoundTheMachineRaises) {
  // Without a machine the popup is still shown and can be closed. The navigator logs one warning
  // and keeps no record, so the popup does not count among those that affect the machine.
  machines->SetInstance(nullptr);
  auto shown = Show(P::Settings);
  EXPECT_FALSE(navigator->HasRecord(*shown));
  EXPECT_EQ(rig.stack->PopupsInStackThatAffectStateMachine(), 0);
  ASSERT_EQ(Lines(ui::testing::CapturingLogWriter::Op::Warning).size(), 1u);
  Close(P::Settings);
  EXPECT_EQ(rig.stack->PopupsInStack(), 0);

  machines->SetInstance(round.machine);
  round.WalkTo(S::Waiting);
  // The machine refuses to go from Waiting to Screen and its exception reaches the caller. By then
  // the popup is already in the stack and recorded, as the checks below show, while the state is
  // unchanged.
  EXPECT_ANY_THROW(Show(P::Profile));
  EXPECT_EQ(round.machine->State(), S::Waiting);
  EXPECT_EQ(rig.stack->PopupsInStack(), 1);
  EXPECT_TRUE(navigator->HasRecord(*views[P::Profile]));
}

// Records what it is told, into the test's log.
template <class TView>
class Presenter final : public ui::PopupStatePresenter<TView> {
 public:
  // The log is held by reference, so it has to outlive the presenter.
  Presenter(std::string name, ui::testing::Log& log) : name_(std::move(name)), log_(log) {}
  using ui::PopupStatePresenter<TView>::Start;
  // The line is logged before the base class takes the callbacks and the popup. A start that fails
  // on the popup's type does not get this far and leaves no line.
  void Start(std::shared_ptr<sm::BasicStateCallbacks> callbacks, std::shared_ptr<TView> popup) override {
    log_.push_back(name_ + ".Start");
    ui::PopupStatePresenter<TView>::Start(std::move(callbacks), std::move(popup));
  }
  void Exit() override { log_.push_back(name_ + ".Exit"); }
  // Gives the test the callbacks that the base class stored in Start, so it can end the popup from
  // the presenter's side.
  std::shared_ptr<sm::BasicStateCallbacks> Callbacks() const { return this->_callbacks; }

 private:
  std::string name_;
  ui::testing::Log& log_;
};

TEST_F(FishingPopups, TheConfiguratorStartsAndEndsTheScreensPresentersButNeverEndsTheAreaSelectors) {
  round.WalkTo(S::ReadyToFishing);
  auto service = std::make_shared<ui::QbPopupService>(rig.stack, rig.manager, rig.manager, rig.manager, navigator,
                                                      rig.layers);
  ui::testing::Log calls;
  auto settings = std::make_shared<Presenter<TestView>>("Settings", calls);
  auto selector = std::make_shared<Presenter<TestView>>("AreaSelector", calls);
  // Expects OtherView, while the registered popup is a TestView, so its start fails on the cast.
  auto wrong = std::make_shared<Presenter<ui::testing::OtherView>>("DailyChallenge", calls);
  // These presenters fill the remaining places. Their names would appear in the log if the
  // configurator started the wrong one.
  auto other = [&calls](const char* name) { return std::make_shared<Presenter<TestView>>(name, calls); };
  auto configurator = std::make_shared<FishingGamePopupsConfigurator>(
      service, settings, other("Profile"), selector, other("NewAreaRewards"), other("DailyChallengeReward"), wrong);

  ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*service, P::Settings, S::ReadyToFishing);
  // Settings is ended through its callbacks and not by hiding the view, and this way out has to
  // reach Exit too.
  settings->Callbacks()->ExitState();
  ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*service, P::AreaSelector, S::ReadyToFishing);
  Close(P::AreaSelector);
  EXPECT_THROW(ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*service, P::DailyChallenge), platform::InvalidCastException);
  // The close still ends a presenter whose start failed.
  Close(P::DailyChallenge);
  // AreaSelector has a start but no exit, although its popup was closed. DailyChallenge has an
  // exit but no start, because the cast failed before Start was entered.
  EXPECT_EQ(calls, (ui::testing::Log{"Settings.Start", "Settings.Exit", "AreaSelector.Start", "DailyChallenge.Exit"}));
  EXPECT_EQ(round.machine->State(), S::ReadyToFishing);
  // Here the caller asks for the wrong view type, where the case above had a presenter of the
  // wrong type. Both raise the same exception.
  EXPECT_THROW(ui::IQbPopupNavigatorUtils::SetupAndShowPopup<ui::testing::OtherView>(*service, P::Settings,
                                                                                     std::nullopt, {}, false, false, 0, true),
               platform::InvalidCastException);

  configurator->Dispose();
  // Drops what the earlier shows logged, so the final check sees only what happens after Dispose:
  // neither a close nor a new show may reach a presenter.
  calls.clear();
  Close(P::Settings);
  ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*service, P::Profile, std::nullopt, {}, false, false, 0, true);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace game::fishing
